#include "aircond/mirl51/psychrometrics.h"

#include <gtest/gtest.h>

#include "aircond/mirl51/tests/reference_air.h"

namespace mirl51 {
namespace {

namespace ref = reference;

TEST(Psychrometrics, SaturationPressureAgainstSteamTables) {
  for (int t = 0; t <= 50; ++t) {
    const double expected = ref::SaturationPressure(t);
    EXPECT_NEAR(SaturationPressure(static_cast<float>(t)), expected, 0.005 * expected) << t << " °C";
  }
  // Printed steam-table values as a check on the reference itself.
  EXPECT_NEAR(ref::SaturationPressure(0.01), 611.657, 0.01);
  EXPECT_NEAR(ref::SaturationPressure(20), 2339.2, 0.5);
  EXPECT_NEAR(ref::SaturationPressure(100), 101418, 5);
}

TEST(Psychrometrics, MoistureContentIs622PvOverBMinusPv) {
  for (float pv : {600.0f, 1227.8f, 2337.0f, 12301.0f})
    EXPECT_FLOAT_EQ(MoistureContent(pv, 101300), static_cast<float>(622.0 * pv / (101300.0 - pv)));
  // Saturated air at 20 °C and 101.3 kPa holds about 14.7 g/kg.
  const float ps = SaturationPressure(20);
  EXPECT_NEAR(MoistureContent(ps, 101325), 1000 * ref::HumidityRatio(ref::SaturationPressure(20), 101325),
              0.03);
}

TEST(Psychrometrics, SaturatedEnthalpyAgainstMoistAirEnthalpy) {
  // The cubic stands for the enthalpy of saturated air in the range of spray
  // water temperatures.
  for (int t = 5; t <= 35; t += 5) {
    const double W = ref::HumidityRatio(ref::SaturationPressure(t), 101325);
    const double expected = ref::Enthalpy(t, W);
    EXPECT_NEAR(SaturatedEnthalpy(static_cast<float>(t)), expected, 0.025 * expected) << t << " °C";
  }
  EXPECT_FLOAT_EQ(SaturatedEnthalpy(0), 9.2f);
  EXPECT_NEAR(SaturatedEnthalpy(20), 58.44f, 1e-4);
}

TEST(Psychrometrics, SaturationAtEnthalpyIsTheWetBulbTemperature) {
  struct Case {
    float t, phi;
  };
  const float P = 101300;
  for (const Case c : {Case{25, 0.5f}, Case{30, 0.4f}, Case{20, 0.6f}, Case{35, 0.3f}, Case{28, 0.45f},
                       Case{15, 0.7f}, Case{10, 0.5f}}) {
    const float pv = c.phi * SaturationPressure(c.t);
    const float I = AirEnthalpy(c.t, MoistureContent(pv, P));
    const double W = ref::HumidityRatio(c.phi * ref::SaturationPressure(c.t), P);
    EXPECT_NEAR(SaturationAtEnthalpy(c.t, P, I).t, ref::WetBulb(c.t, W, P), 0.4) << c.t << " °C " << c.phi;
  }
}

TEST(Psychrometrics, SaturationAtEnthalpyWorkedValue) {
  const SaturationState s = SaturationAtEnthalpy(25, 101300, 50);
  EXPECT_NEAR(s.t, 18.05, 0.01);
  EXPECT_NEAR(s.ps, 2069, 1);
  EXPECT_NEAR(s.d, 12.97, 0.01);
  // ps and d belong to each other on the saturation curve.
  EXPECT_NEAR(s.d, 622.0 * s.ps / (101300 - s.ps), 1e-3);
}

TEST(Psychrometrics, ProcessLimitTemperature) {
  const float P = 101300;
  // A vertical process line meets the curve at its own temperature.
  EXPECT_EQ(ProcessLimitTemperature(20, 40, 20, 30, P), 20.0f);
  EXPECT_EQ(ProcessLimitTemperature(20, 30, 20, 40, P), 20.0f);

  // Cooling: the limit lies on the process line and on the saturation curve
  // (its enthalpy on the line saturates at the limit itself).
  const float t1 = 28, I1 = 55, t2 = 15, I2 = 38;
  const float tlim = ProcessLimitTemperature(t1, I1, t2, I2, P);
  EXPECT_LT(tlim, t2);
  const float Iline = I1 - (t1 - tlim) * (I1 - I2) / (t1 - t2);
  EXPECT_NEAR(SaturationAtEnthalpy(tlim, P, Iline).t, tlim, 0.05);

  // A line steep enough to run below -20 °C stops there.
  EXPECT_LT(ProcessLimitTemperature(20, 35, 5, 5, P), -20);

  // Heating, the worked default case of the chamber screen.
  EXPECT_NEAR(ProcessLimitTemperature(25, 30, 15, 39, P), 14.12, 0.01);
  // A line that never meets the curve drifts up and stops above 100 °C at
  // the latest.
  EXPECT_LE(ProcessLimitTemperature(20, 10, 25, 100, P), 101);
}

}  // namespace
}  // namespace mirl51
