/*
 * Range checks for a network table: the header values are tested first, then each row from 1 to
 * RowCount(), and the first value refused ends the check.
 */
#include "heatsupply/mirl31/value_limits.h"

#include "heatsupply/mirl31/columns.h"

namespace mirl31 {

bool RoughnessAcceptable(float ke) { return ke >= 0 && ke <= kMaxPipeRoughness; }

bool TemperatureAcceptable(float t) { return t >= 0 && t <= 200; }

namespace {

bool RowAcceptable(const network::SectionTable& t, int r) {
  // Written as a negated >= so that NaN is refused too; a test for < 0 would let it through.
  for (int c : {StartNode, EndNode, PipeDiameter, SectionLength, OrificeDiameter, ValvePairs, BendPairs,
                UCompensatorPairs, GlandCompensatorPairs, DesignFlow})
    if (!(t(r, c) >= 0)) return false;
  for (int c : {TeePassage, TeeTurn, TeeDivision})
    if (t(r, c) != 0 && t(r, c) != 1) return false;
  const RowKind kind = KindOf(t, r);
  const bool pumpRow = kind == RowKind::Source || kind == RowKind::Booster;
  // Source and Booster rows pass with any DesignLoss, even a negative one.
  return pumpRow || t(r, DesignLoss) >= 0;
}

}  // namespace

bool ProjectAcceptable(const network::SectionTable& t) {
  if (!RoughnessAcceptable(t.roughness) || !TemperatureAcceptable(t.temperature)) return false;
  for (int r = 1; r <= t.RowCount(); ++r)
    if (!RowAcceptable(t, r)) return false;
  return true;
}

}  // namespace mirl31
