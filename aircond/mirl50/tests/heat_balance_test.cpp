// The heat balance of every result, against physical constants taken apart
// from the program's own: the air warms by the load, the water gives it off,
// and the heaters chosen transfer it (k·F·Δt).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "aircond/mirl50/heat_transfer.h"
#include "aircond/mirl50/heater_selection.h"

namespace mirl50 {
namespace {

constexpr double kAirCp = 1005;     // J/(kg·K), dry air
constexpr double kAirR = 287.05;    // J/(kg·K), gas constant of dry air
constexpr double kPressure = 101325;
constexpr double kWaterCp = 4190;   // J/(kg·K), water at 70-130 °C
constexpr double kTolerance = 0.005;

double AirHeat(const HeaterInputs& in) {
  const double rho = kPressure / (kAirR * (in.t2 + 273.15));
  return in.L / 3600.0 * rho * kAirCp * (double(in.t2) - in.t1);
}

double WaterHeat(const HeaterSelection& r, const HeaterInputs& in) {
  return r.Gw / 3600.0 * kWaterCp * (double(in.tw1) - r.tw2o);
}

// The heat the installed surface transfers at the mean temperatures shown.
double TransferredHeat(const HeaterSelection& r, const HeaterInputs& in) {
  const double K = HeatTransferCoefficient(r.m, r.vrho, r.w);
  const double dt = (double(in.tw1) + r.tw2o) / 2 - (double(in.t1) + r.t2o) / 2;
  return K * r.n * r.heater.F * r.np * dt;
}

std::vector<HeaterInputs> Grid() {
  std::vector<HeaterInputs> grid;
  for (float L : {6000.f, 10000.f, 18000.f, 35000.f, 60000.f, 90000.f, 130000.f, 170000.f, 240000.f})
    for (float t1 : {-35.f, -23.f, -10.f, 5.f})
      for (float t2 : {12.f, 18.f, 25.f, 40.f})
        for (float tw1 : {95.f, 130.f, 150.f})
          for (float tw2 : {50.f, 70.f, 85.f})
            for (int type : {1, 2}) grid.push_back({L, t1, t2, tw1, tw2, type});
  return grid;
}

TEST(HeatBalance, EveryResultCloses) {
  int results = 0, settled = 0;
  for (const Series* series : {&Ktc2a(), &Ktc3()}) {
    for (const HeaterInputs& in : Grid()) {
      HeaterSelection r = SelectHeaters(*series, in, series->SelectSize(in.type, in.L));
      if (!r.HasResult()) continue;
      ++results;
      SCOPED_TRACE(::testing::Message() << (series == &Ktc2a() ? "КТЦ-2а" : "КТЦ-3") << " L=" << in.L
                                        << " t1=" << in.t1 << " t2=" << in.t2 << " tw1=" << in.tw1
                                        << " tw2=" << in.tw2 << " type=" << in.type);
      // Water flows, from the heater's inlet to its outlet, and the outlet
      // shown is liquid water between the entering air and the entering water.
      EXPECT_GT(r.Gw, 0);
      EXPECT_GT(r.tw2o, 0);
      EXPECT_GT(r.tw2o, in.t1);
      EXPECT_LT(r.tw2o, in.tw1);
      EXPECT_LT(r.t2o, in.tw1);
      // The load is the air's warming between the typed temperatures.
      EXPECT_NEAR(r.Q, AirHeat(in), AirHeat(in) * kTolerance);
      // The water gives off the load between its inlet and the outlet shown.
      EXPECT_NEAR(WaterHeat(r, in), r.Qo, r.Qo * kTolerance);
      const double transferred = TransferredHeat(r, in);
      if (series->HasOutletIteration() && !r.outletUnsettled) {
        // At the outlet temperatures the iteration reached, the heaters
        // transfer just the load.
        ++settled;
        EXPECT_NEAR(transferred, r.Qo, r.Qo * kTolerance);
      } else {
        // At the typed temperatures the rows chosen cover the load.
        EXPECT_GE(transferred, r.Q * (1 - kTolerance));
      }
    }
  }
  // The grid reaches both kinds of result in numbers.
  EXPECT_GT(results, 1000);
  EXPECT_GT(settled, 200);
}

}  // namespace
}  // namespace mirl50
