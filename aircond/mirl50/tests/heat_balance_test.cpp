// The heat balance of every result, against physical constants taken apart
// from the program's own: the air warms by the heat shown between the
// temperatures shown, the water gives it off, and the heaters chosen
// transfer it (k·F·Δt).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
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

// L m3/h of air, measured at the outlet, warmed from t1 to t2, W.
double AirHeatBetween(double L, double t1, double t2) {
  const double rho = kPressure / (kAirR * (t2 + 273.15));
  return L / 3600.0 * rho * kAirCp * (t2 - t1);
}

double WaterHeat(const HeaterSelection& r, const HeaterInputs& in) {
  return r.Gw / 3600.0 * kWaterCp * (double(in.tw1) - r.tw2o);
}

// Counterflow through the heaters, by the effectiveness of the exchanger:
// ε = (1 − e^(−NTU(1−Cr))) / (1 − Cr·e^(−NTU(1−Cr))), NTU = kF/Cmin, with the
// air's capacity rate at its outlet density and the water's of its flow.
double CounterflowHeat(const HeaterSelection& r, const HeaterInputs& in) {
  const double K = HeatTransferCoefficient(r.m, r.vrho, r.w);
  const double kF = K * r.n * r.heater.F * r.np;
  const double rho = kPressure / (kAirR * (r.t2o + 273.15));
  const double air = in.L / 3600.0 * rho * kAirCp, water = r.Gw / 3600.0 * kWaterCp;
  const double cMin = std::min(air, water), cr = cMin / std::max(air, water), ntu = kF / cMin;
  const double e = std::exp(-ntu * (1 - cr));
  const double effectiveness = std::fabs(1 - cr) < 1e-9 ? ntu / (1 + ntu) : (1 - e) / (1 - cr * e);
  return effectiveness * cMin * (double(in.tw1) - in.t1);
}

// The selection's own test at the typed temperatures: the rows chosen
// cover the load with the arithmetic mean difference.
double TypedTransfer(const HeaterSelection& r, const HeaterInputs& in) {
  const double K = HeatTransferCoefficient(r.m, r.vrho, r.w);
  const double dt = (double(in.tw1) + in.tw2) / 2 - (double(in.t1) + in.t2) / 2;
  return K * r.n * r.heater.F * r.np * dt;
}

std::vector<HeaterInputs> Inputs() {
  std::vector<HeaterInputs> inputs;
  for (float L : {6000.f, 10000.f, 18000.f, 35000.f, 60000.f, 90000.f, 130000.f, 170000.f, 240000.f})
    for (float t1 : {-35.f, -23.f, -10.f, 5.f})
      for (float t2 : {12.f, 18.f, 25.f, 40.f})
        for (float tw1 : {95.f, 130.f, 150.f})
          for (float tw2 : {50.f, 70.f, 85.f})
            for (int type : {1, 2}) inputs.push_back({L, t1, t2, tw1, tw2, type});
  // Where the old outlet passes swung for ever, took the root of a negative
  // heat or settled on frozen water.
  for (HeaterInputs in : {HeaterInputs{10000, 15, 18, 150, 140, 1}, HeaterInputs{10000, -30, -27, 150, 70, 1},
                          HeaterInputs{10000, -30, -27, 70, 50, 1}, HeaterInputs{46000, -35, -25, 80, 70, 1},
                          HeaterInputs{10000, -20, 0, 130, 110, 1}, HeaterInputs{10000, -40, -30, 60, 45, 1}})
    inputs.push_back(in);
  // Random plausible inputs.
  std::mt19937 gen(50);
  auto uniform = [&gen](double a, double b) { return float(std::uniform_real_distribution<double>(a, b)(gen)); };
  for (int i = 0; i < 2000; ++i) {
    HeaterInputs in;
    in.L = uniform(3000, 255000);
    in.t1 = uniform(-40, 5);
    in.t2 = uniform(std::max(10.0, in.t1 + 5.0), 45);
    in.tw1 = uniform(70, 150);
    in.tw2 = uniform(30, in.tw1 - 10);
    in.type = 1 + i % 2;
    inputs.push_back(in);
  }
  return inputs;
}

TEST(HeatBalance, EveryResultCloses) {
  int ktc3Results = 0;
  for (const Series* series : {&Ktc2a(), &Ktc3()}) {
    for (const HeaterInputs& in : Inputs()) {
      HeaterSelection r = SelectHeaters(*series, in, series->SelectSize(in.type, in.L));
      if (!r.HasResult()) continue;
      SCOPED_TRACE(::testing::Message() << (series == &Ktc2a() ? "КТЦ-2а" : "КТЦ-3") << " L=" << in.L
                                        << " t1=" << in.t1 << " t2=" << in.t2 << " tw1=" << in.tw1
                                        << " tw2=" << in.tw2 << " type=" << in.type);
      // The load is the air's warming between the typed temperatures.
      EXPECT_NEAR(r.Q, AirHeatBetween(in.L, in.t1, in.t2), r.Q * kTolerance);
      // The heat shown warms the air to the outlet shown ...
      EXPECT_NEAR(r.Qo, AirHeatBetween(in.L, in.t1, r.t2o), r.Qo * kTolerance);
      // ... and the water gives it off down to the outlet shown.
      EXPECT_GT(r.Gw, 0);
      EXPECT_NEAR(WaterHeat(r, in), r.Qo, r.Qo * kTolerance);
      // Neither stream passes the other's inlet temperature.
      EXPECT_GE(r.tw2o, in.t1);
      EXPECT_LT(r.tw2o, in.tw1);
      EXPECT_GT(r.t2o, in.t1);
      EXPECT_LE(r.t2o, in.tw1);
      if (series->HasOutletIteration()) {
        // The heaters chosen transfer that heat with the flows through them.
        ++ktc3Results;
        EXPECT_NEAR(CounterflowHeat(r, in), r.Qo, r.Qo * kTolerance);
      } else {
        EXPECT_GE(TypedTransfer(r, in), r.Q * (1 - kTolerance));
      }
    }
  }
  // The inputs reach КТЦ-3 results in numbers.
  EXPECT_GT(ktc3Results, 1000);
}

}  // namespace
}  // namespace mirl50
