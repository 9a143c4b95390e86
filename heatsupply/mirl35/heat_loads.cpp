/*
 * Works out heating, ventilation, hot-water and technological heat loads, keeping no state between
 * calls. Products are formed in double and stored as float, and later results build on the stored
 * ones, so the order of the assignments matters. The small helpers leave CheckArithmetic to the
 * load functions that call them.
 */
#include "heatsupply/mirl35/heat_loads.h"

#include <array>
#include <cmath>

#include "platform/arith.h"

namespace mirl35 {

using platform::Store;

// Equals 1 at -30 °C. It needs to below 9: at 9 the divisor is zero, and above it the root's
// argument is negative.
float OutdoorCorrection(float to) {
  return Store(platform::Sqrt(platform::Div(-39.0, static_cast<double>(to) - 9)));
}

BuildingLoads KnownBuildingLoads(float to, float V, float ti, float qo, float qv) {
  BuildingLoads r;
  r.beta = OutdoorCorrection(to);
  const double dt = static_cast<double>(ti) - to;
  r.Qo = Store(dt * qo * r.beta * V / 3600);
  r.Qv = Store(dt * qv * r.beta * V / 3600);
  platform::CheckArithmetic();
  return r;
}

// For U = 1000 this gives 48 / 63.1 + 2.06 = 2.82.
float HourlyUnevenness(float U) {
  return Store(platform::Div(48.0, platform::Pow(U, 0.6f)) + 2.06f);
}

HotWaterHeat KnownDistrictHotWater(float U, float a, float T) {
  HotWaterHeat r;
  r.Qm = Store(platform::Div(static_cast<double>(U) * a * 230285, static_cast<double>(T) * 3600 * 1000));
  r.K = HourlyUnevenness(U);
  r.Qmax = Store(static_cast<double>(r.K) * r.Qm);
  platform::CheckArithmetic();
  return r;
}

HotWaterHeat PlannedDistrictHotWater(float U, float a) {
  HotWaterHeat r;
  r.Qm = Store((1.2f * static_cast<double>(a) + 1.2f * 25.0) * U * 209350 / 86400000);
  r.K = HourlyUnevenness(U);
  r.Qmax = Store(static_cast<double>(r.K) * r.Qm);
  platform::CheckArithmetic();
  return r;
}

// Takes 1 to 12 storeys; at() throws for other numbers.
float FloorAreaDensity(int storeys) {
  static constexpr std::array<float, 12> kDensity = {1600, 3000, 3900, 4200, 4800, 5100,
                                                     5500, 6000, 6300, 6500, 6600, 6700};
  return kDensity.at(storeys - 1);
}

// The fractional power needs the absolute value, so -16 and 16 both give q = 93 + 6.2 * 8 = 142.6.
// The total comes to 1.35 Qr.
DistrictLoads PlannedDistrictLoads(float to, float F, int storeys) {
  DistrictLoads r;
  r.q = Store(93 + static_cast<double>(6.2f) * platform::Pow(std::fabs(to), 0.75f));
  r.Qr = Store(static_cast<double>(r.q) * (F / 1000.0) * FloorAreaDensity(storeys));
  r.Qp = Store(0.25f * static_cast<double>(r.Qr));
  r.Qh = Store(static_cast<double>(r.Qr) + r.Qp);
  r.Qv = Store(0.4f * static_cast<double>(r.Qp));
  r.total = Store(static_cast<double>(r.Qh) + r.Qv);
  platform::CheckArithmetic();
  return r;
}

float TechnologicalHeat(float q, float n, float h) {
  const float Q = Store(platform::Div(static_cast<double>(q) * n, static_cast<double>(h) * 3600));
  platform::CheckArithmetic();
  return Q;
}

}  // namespace mirl35
