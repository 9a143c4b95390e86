/*
 * Works out from node numbers alone which rows begin the network, end it or are fans, and fills in
 * zero pressures so that the solvers have somewhere to start. The two feeding tests scan the whole
 * table per call, and both the classification and the pressure presets rest on them.
 */
#include "ventilation/mirl28/classify.h"

#include "common/network/duct_columns.h"

namespace mirl28 {

using namespace network::duct;

bool NothingFeeds(const network::SectionTable& t, int r) {
  for (int i = 1; i <= t.RowCount(); ++i)
    if (!t.IsEmptyRow(i) && t.EndNode(i) == t.StartNode(r)) return false;
  return true;
}

bool FeedsNothing(const network::SectionTable& t, int r) {
  for (int i = 1; i <= t.RowCount(); ++i)
    if (!t.IsEmptyRow(i) && t.StartNode(i) == t.EndNode(r)) return false;
  return true;
}

void ClassifySections(network::SectionTable& t) {
  for (int r = 1; r <= t.RowCount(); ++r) {
    if (t.IsEmptyRow(r)) continue;
    float type = kOrdinary;
    if (NothingFeeds(t, r)) type = kInitial;
    // A duct joined to nothing passes both tests and ends as final. A fan passes neither, since
    // its own row starts and ends at its node, so it needs the separate test below.
    if (FeedsNothing(t, r)) type = kFinal;
    if (t.StartNode(r) == t.EndNode(r)) type = kFan;
    t(r, SectionType) = type;
  }
}

void ClearSectionTypes(network::SectionTable& t) {
  for (int r = 1; r <= t.RowCount(); ++r) t(r, SectionType) = 0;
}

void PresetPressures(network::SectionTable& t) {
  const int n = t.RowCount();
  // P0: the least (signed) non-zero end pressure among the sections that feed
  // nothing; such a section with no start pressure starts from its end pressure.
  bool found = false;
  float p0 = 0;
  for (int r = 1; r <= n; ++r) {
    if (t.IsEmptyRow(r) || !FeedsNothing(t, r)) continue;
    const float end = t(r, EndPressure);
    // The comparison is signed: end pressures of 20 and -50 give a P0 of -50.
    if (end != 0 && (!found || end < p0)) {
      p0 = end;
      found = true;
    }
    if (t(r, StartPressure) == 0) t(r, StartPressure) = end;
  }
  if (!found) p0 = 0.1f;
  for (int r = 1; r <= n; ++r) {
    if (t.IsEmptyRow(r)) continue;
    if (FeedsNothing(t, r)) {
      // Reached only when the end pressure is 0 too, because the first loop has copied a non-zero
      // one.
      if (t(r, StartPressure) == 0) t(r, StartPressure) = p0;
    } else if (NothingFeeds(t, r)) {
      if (t(r, EndPressure) == 0) t(r, EndPressure) = p0;
    } else {
      if (t(r, StartPressure) == 0) t(r, StartPressure) = p0;
      if (t(r, EndPressure) == 0) t(r, EndPressure) = p0;
    }
  }
}

}  // namespace mirl28
