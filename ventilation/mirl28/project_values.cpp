/*
 * Holds the limits as plain tests, shared by the typing screens and by LoadProject, which refuses
 * a file that fails them.
 */
#include "ventilation/mirl28/project_values.h"

#include "common/network/duct_columns.h"

namespace mirl28 {

using namespace network::duct;

bool AcceptedRoughness(float mm) { return mm >= 0; }

// Both limits are themselves refused; the lower one also keeps t + 273 in AirDensity above zero.
bool AcceptedTemperature(float celsius) { return celsius > -100 && celsius < 600; }

bool NonNegativeColumn(int column) {
  return column == Diameter || column == Length || column == OrificeDiameter ||
         column == Roughness || column == RequiredFlow;
}

bool AcceptedProject(const network::SectionTable& t) {
  if (!AcceptedRoughness(t.roughness) || !AcceptedTemperature(t.temperature)) return false;
  for (int r = 1; r <= t.RowCount(); ++r) {
    const bool fan = IsFanRow(t, r);
    for (int c = network::kFirstStoredColumn; c <= network::kLastStoredColumn; ++c) {
      // Only FanA and FanB are excused on a fan row; its other listed columns are still tested.
      if (!NonNegativeColumn(c) || (fan && (c == FanA || c == FanB))) continue;
      if (t(r, c) < 0) return false;
    }
  }
  return true;
}

}  // namespace mirl28
