/*
 * Sizes orifice plates, either for the rows of a network or for a single duct. Both paths turn a
 * pressure loss into a loss coefficient, then into an area ratio through UsableAreaRatio, and
 * finally into a diameter through a square root. For a network the present plate is corrected by
 * the ratio of two such results, one at the required flow and one at the present flow, and is
 * moved only half way per call, so repeated passes bring it closer.
 */
#include "ventilation/mirl28/diaphragms.h"

#include <cmath>

#include "platform/arith.h"
#include "ventilation/mirl28/resistances.h"
#include "common/network/duct_columns.h"

namespace mirl28 {

using namespace network::duct;
using platform::Div;
using platform::Pow;

float DiaphragmAreaRatio(float z) {
  return static_cast<float>(0.1770592f * Pow(z, 0.5f) - 7.687613f * Pow(z, 0.33333f) + 1 +
                            48.35913f * Pow(z, 0.25f) - 87.31499f * Pow(z, 0.2f) +
                            46.16642f * Pow(z, 0.166666f));
}

float UsableAreaRatio(float z) {
  if (z <= 0.136f) return 1;
  if (z >= 4840) return 0.0191f;
  return DiaphragmAreaRatio(z);
}

void SizeDiaphragms(network::SectionTable& t, bool flowsSettled) {
  const float rho = AirDensity(t.temperature);
  const float nu = AirViscosity(t.temperature);
  for (int r = 1; r <= t.RowCount(); ++r) {
    if (!IsConnectedDuct(t, r)) continue;
    float& d0 = t(r, OrificeDiameter);
    // Anything below 1 mm, negative entries included, is stored as 0, meaning no diaphragm.
    if (d0 < 1) {
      d0 = 0;
      continue;
    }
    if (d0 != std::floor(d0)) continue;  // a fixed diaphragm
    const float required = t(r, RequiredFlow);
    const float flow = t(r, Flow);
    // Required flow is in m3/h and the solved flow in m3/s, hence the 3600.
    if (required == 0 || static_cast<float>(required / 3600.0) == flow) continue;
    // Nothing to measure against: no flow yet, a reversed one, or no duct.
    const float diameter = t(r, Diameter);
    if (required < 0 || flow <= 0 || diameter <= 0) continue;

    const float dp = std::fabs(t(r, StartPressure) - t(r, EndPressure));
    const float dm = static_cast<float>(diameter / 1000.0);
    const float area = static_cast<float>(3.1416f * static_cast<double>(dm) * dm / 4);
    const double zetaLocal = LocalZetaSum(t, r);
    const float ke = RowRoughness(t, r);
    // The loss coefficient left for the diaphragm when the section runs at
    // velocity v.
    auto diaphragmZeta = [&](float v) {
      const float re = static_cast<float>(Div(static_cast<double>(v) * dm, nu));
      const float lambda = FrictionFactor(ke, diameter, re);
      const float zeta =
          static_cast<float>(lambda * 1000.0 * t(r, Length) / diameter + zetaLocal);
      // The duct's own friction and local losses at v are taken off the drop; what is left,
      // divided by the velocity pressure, is the diaphragm's share. It is negative when the duct
      // alone uses more than dp.
      const float pd = static_cast<float>(dp - static_cast<double>(v) * v * zeta * rho / 2);
      return static_cast<float>(Div(2.0 * pd, static_cast<double>(v) * v * rho));
    };
    const float zRequired = diaphragmZeta(static_cast<float>(Div(required, 3600.0 * area)));
    const float zCurrent = diaphragmZeta(static_cast<float>(Div(flow, area)));
    // The section alone takes the whole drop: this drop says nothing about the
    // diaphragm the required flow needs.
    if (zRequired <= 0 || zCurrent <= 0) continue;
    const float mRequired = UsableAreaRatio(zRequired);
    const float mCurrent = UsableAreaRatio(zCurrent);
    // Areas go with the square of the diameter, hence the root. With mRequired a quarter of
    // mCurrent and d0 = 200, dn is 100 and the averaged d0 becomes 150.
    const float dn = static_cast<float>(
        std::floor(platform::Sqrt(Div(mRequired, mCurrent)) * d0 + 0.7));
    d0 = static_cast<float>(std::floor((static_cast<double>(d0) + dn) / 2 + 0.7));
    platform::CheckArithmetic();
    if (d0 < 10) {
      d0 = 10;
      continue;
    }
    // Removal takes two steps: a wider result is first cut to the duct diameter, and only a result
    // exactly equal to it on settled flows becomes 0.
    if (d0 >= diameter) d0 = flowsSettled && d0 == diameter ? 0 : diameter;
  }
}

// Takes the duct velocity from the hourly flow, the coefficient from the loss, and the inner size
// from the area ratio. A loss of 60 Pa at 10 m/s gives z = 1 and a ratio of about 0.70, so the
// opening is about 0.84 of the duct diameter and the air in it runs at about 14.3 m/s.
ThinDiaphragm ThinDiaphragmFor(float ductDiameterM, float flowM3h, float lossPa) {
  const double d = ductDiameterM, l = flowM3h;
  const float v = static_cast<float>(Div(4 * l, 11309.76f * d * d));
  const float z = static_cast<float>(Div(2.0 * lossPa, 1.2f * static_cast<double>(v) * v));
  ThinDiaphragm result;
  result.innerDiameter = static_cast<float>(platform::Sqrt(UsableAreaRatio(z)) * d);
  const double d0 = result.innerDiameter;
  result.innerVelocity = static_cast<float>(Div(4 * l, 11309.76f * d0 * d0));
  platform::CheckArithmetic();
  return result;
}

}  // namespace mirl28
