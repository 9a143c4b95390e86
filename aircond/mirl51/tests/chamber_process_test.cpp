#include "aircond/mirl51/chamber_process.h"

#include <gtest/gtest.h>

#include <cmath>

#include "aircond/mirl51/psychrometrics.h"
#include "aircond/mirl51/spray_efficiency.h"
#include "platform/arith.h"
#include "platform/errors.h"

namespace mirl51 {
namespace {

constexpr float kP = 101300;

ChamberValues Values(float t1, float I1, float t2, float I2, float L = 10000, float dn = 7, int ex = 1) {
  ChamberValues v;
  v.t1 = t1, v.I1 = I1, v.t2 = t2, v.I2 = I2, v.L = L, v.dn = dn, v.ex = ex;
  return v;
}

float Limit(const ChamberValues& v) { return ProcessLimitTemperature(v.t1, v.I1, v.t2, v.I2, kP); }

// The cooling screen starts the chilled water at floor(tlim), the heating
// screen the heated water at floor(tlim + 5) when it is below the limit.
ProcessResult Cool(Series series, ChamberValues& v) {
  const float tlim = Limit(v);
  v.tc = std::floor(tlim);
  return PolytropicCooling(series, v, tlim);
}
ProcessResult Heat(Series series, ChamberValues& v) {
  const float tlim = Limit(v);
  if (v.tc < tlim) v.tc = std::floor(tlim + 5);
  return PolytropicHeating(series, v, tlim);
}

// What every polytropic result must satisfy: the flows add up, the water
// mixes to the spray temperature, the heat the water takes or gives is the
// heat of the air, the nozzles work within their pressures.
void ExpectSoundRegime(Series series, const ChamberValues& v, const ProcessResult& r, bool heating) {
  ASSERT_EQ(r.stop, Stop::None);
  EXPECT_GE(r.Gs, 0);
  EXPECT_GE(r.Gr, 0);
  EXPECT_NEAR(r.Gs + r.Gr, r.Gw, 1e-5 * r.Gw);
  EXPECT_NEAR(r.Gs * v.tc + r.Gr * r.tw2, r.Gw * r.tw, 1e-4 * r.Gw * std::fabs(r.tw) + 1);
  const double air = v.L * 353.0 / (v.t1 + 273.0);
  EXPECT_NEAR(r.Gw * 4.19 * std::fabs(r.tw2 - r.tw), air * std::fabs(v.I1 - v.I2), 1e-4 * air * std::fabs(v.I1 - v.I2));
  EXPECT_NEAR(r.Gw, r.mu * air, 1e-5 * r.Gw);
  EXPECT_LE(r.n, NozzleCount(series, v.N, v.ex));
  EXPECT_GE(r.Pn, LowestNozzlePressure(series));
  if (!r.Approximate()) {
    EXPECT_LE(r.Pn, heating ? HighestHeatingPressure(series) : 180.0f);
  }
  // Cooling water warms up in the chamber, heating water cools down.
  if (heating)
    EXPECT_LT(r.tw2, r.tw);
  else
    EXPECT_GT(r.tw2, r.tw);
}

TEST(ChamberProcess, PolytropicRegimesAreSound) {
  struct Case {
    Series series;
    ChamberValues v;
    bool heating;
  };
  const Case cases[] = {
      {Series::Ktc2a, Values(25, 30, 15, 39), true},
      {Series::Ktc3, Values(25, 30, 15, 39), true},
      {Series::Ktc2a, Values(25, 30, 15, 39, 10000, 5, 2), true},
      {Series::Ktc3, Values(20, 25, 24, 45, 60000, 10), true},
      {Series::Ktc2a, Values(28, 55, 15, 38, 10000, 5), false},
      {Series::Ktc2a, Values(28, 55, 15, 38, 50000, 6, 2), false},
      {Series::Ktc3, Values(28, 55, 15, 38), false},
      {Series::Ktc3, Values(30, 60, 16, 40, 150000, 10), false},
      {Series::Ktc2a, Values(20, 50, 10, 35, 10000, 5), false},  // approximate
  };
  for (Case c : cases) {
    SCOPED_TRACE(testing::Message() << (c.series == Series::Ktc3 ? "КТЦ-3 " : "КТЦ-2а ") << c.v.t1 << "/"
                                    << c.v.I1 << " -> " << c.v.t2 << "/" << c.v.I2 << " L " << c.v.L);
    const ProcessResult r = c.heating ? Heat(c.series, c.v) : Cool(c.series, c.v);
    ExpectSoundRegime(c.series, c.v, r, c.heating);
  }
}

TEST(ChamberProcess, HeatingDefaultsWorkedValues) {
  ChamberValues v;
  const float tlim = Limit(v);
  EXPECT_NEAR(tlim, 14.12, 0.01);
  const ProcessResult r = Heat(Series::Ktc2a, v);
  EXPECT_EQ(v.tc, 19);  // floor(tlim + 5)
  EXPECT_EQ(v.N, 1);
  EXPECT_NEAR(r.tw, 15.0, 1e-4);
  EXPECT_NEAR(r.tw2, 14.11, 0.01);
  EXPECT_NEAR(r.mu, 2.406, 0.001);
  EXPECT_NEAR(r.Gw, 28498, 2);
  EXPECT_NEAR(r.Gs, 5200, 2);
  EXPECT_NEAR(r.Gr, 23298, 2);
  EXPECT_EQ(r.n, 42);
  EXPECT_NEAR(r.Pn, 65.2, 0.05);
  EXPECT_FALSE(r.Approximate());
}

TEST(ChamberProcess, Ktc3HeatingNeverShowsNegativeHeatSourceFlow) {
  // Heated water just above the limit: hotter water is needed, so the
  // heated-water temperature is raised until both flows are positive.
  ChamberValues v;
  v.tc = 14.5f;
  const ProcessResult r = Heat(Series::Ktc3, v);
  ExpectSoundRegime(Series::Ktc3, v, r, true);
  EXPECT_EQ(v.tc, 15.5f);
  EXPECT_NEAR(r.Gs, 19000, 100);
  EXPECT_NEAR(r.Gr, 8100, 100);
}

TEST(ChamberProcess, CoolingWaterStepsInSinglePrecision) {
  // Rounding down to 0.1 a single-precision tw loses a step now and then;
  // the rounds the regime takes depend on it.
  ChamberValues v = Values(28, 55, 15, 38, 10000, 5);
  const ProcessResult r = Cool(Series::Ktc2a, v);
  EXPECT_EQ(r.k, 9);
  EXPECT_NEAR(r.tw, 8.0, 1e-4);
  EXPECT_EQ(v.tc, 8);  // lowered from floor(tlim) = 12 until no recirculation is negative
  EXPECT_EQ(RoundDown01(12.2f), 12.1f);
  EXPECT_EQ(RoundDown01(12.25f), 12.2f);
  EXPECT_EQ(RoundDown01(-0.05f), -0.1f);
}

TEST(ChamberProcess, ApproximateCoolingAfterHundredRounds) {
  ChamberValues v = Values(20, 50, 10, 35, 10000, 5);
  const ProcessResult r = Cool(Series::Ktc2a, v);
  ASSERT_EQ(r.stop, Stop::None);
  EXPECT_GE(r.k, 100);
  EXPECT_TRUE(r.Approximate());
}

TEST(ChamberProcess, SizeSelection) {
  EXPECT_EQ(SelectSize(Series::Ktc2a, 125000), 7);
  EXPECT_EQ(SelectSize(Series::Ktc2a, 125001), 0);
  EXPECT_EQ(SelectSize(Series::Ktc3, 125001), 8);
  EXPECT_EQ(SelectSize(Series::Ktc3, 250001), 0);
  EXPECT_EQ(SelectSize(Series::Ktc2a, 1), 1);
  EXPECT_EQ(SelectSize(Series::Ktc3, 31500), 3);

  ChamberValues v = Values(25, 30, 15, 39, 125001);
  EXPECT_EQ(Heat(Series::Ktc2a, v).stop, Stop::Capacity);
  EXPECT_EQ(v.N, 0);
  ChamberValues w = Values(28, 55, 15, 38, 125001, 5);
  EXPECT_EQ(Cool(Series::Ktc2a, w).stop, Stop::Capacity);
  ChamberValues a = Values(25, 45, 17, 45, 125001, 4);
  EXPECT_EQ(AdiabaticCooling(Series::Ktc2a, a, kP).stop, Stop::Capacity);

  // Once chosen the size stays, whatever the air flow.
  ChamberValues kept = Values(25, 30, 15, 39, 125001);
  kept.N = 3;
  EXPECT_EQ(Heat(Series::Ktc2a, kept).stop, Stop::None);
  EXPECT_EQ(kept.N, 3);
}

TEST(ChamberProcess, ExecutionTakesTheOtherNozzleRow) {
  EXPECT_EQ(NozzleCount(Series::Ktc2a, 1, 1), 42);
  EXPECT_EQ(NozzleCount(Series::Ktc2a, 1, 2), 54);
  EXPECT_EQ(NozzleCount(Series::Ktc3, 10, 1), 552);
  EXPECT_EQ(NozzleCount(Series::Ktc3, 10, 2), 624);
  ChamberValues one = Values(25, 30, 15, 39, 10000, 6, 1);
  EXPECT_EQ(Heat(Series::Ktc2a, one).n, 42);
  ChamberValues two = Values(25, 30, 15, 39, 10000, 6, 2);
  EXPECT_EQ(Heat(Series::Ktc2a, two).n, 54);
}

TEST(ChamberProcess, NozzlePressureLaws) {
  // Each law and its inverse: the flow per nozzle that gives a pressure.
  EXPECT_NEAR(NozzlePressure(Series::Ktc2a, 38.5f * std::pow(5.0f, 1.58f), 5), 100, 1e-3);
  EXPECT_NEAR(NozzlePressure(Series::Ktc3, 118.2f, 7), 1, 1e-5);
  EXPECT_NEAR(NozzlePressure(Series::Ktc3, 412, 10), 1, 1e-5);
  EXPECT_NEAR(NozzlePressure(Series::Ktc3, 118.2f * std::pow(100.0f, 0.454f), 7), 100, 0.01);
}

TEST(ChamberProcess, AdiabaticWorkedValues) {
  ChamberValues v = Values(25, 45, 17, 45, 10000, 4);
  const ProcessResult r = AdiabaticCooling(Series::Ktc2a, v, kP);
  ASSERT_EQ(r.stop, Stop::None);
  EXPECT_NEAR(r.tw, 16.33, 0.01);
  EXPECT_NEAR(r.E, 0.923, 0.001);
  EXPECT_NEAR(r.mu, 1.468, 0.001);
  EXPECT_NEAR(r.Gw, 17393, 2);
  EXPECT_EQ(r.n, 42);
  EXPECT_NEAR(r.Pn, 147, 0.5);
  // The ratio found gives back the efficiency needed.
  EXPECT_NEAR(AdiabaticEfficiency(r.mu), r.E, 1e-4);
  EXPECT_NEAR(r.Gw, r.mu * 10000 * 353.0 / 298, 1);
  EXPECT_FALSE(r.HighWaterFlow());
}

TEST(ChamberProcess, AdiabaticOutOfRange) {
  // Final air colder than the water, or warmer than the initial air: no
  // water ratio gives that.
  ChamberValues below = Values(25, 45, 15, 45, 10000, 4);
  EXPECT_EQ(AdiabaticCooling(Series::Ktc2a, below, kP).stop, Stop::Incorrect);
  ChamberValues warmer = Values(25, 45, 27, 45, 10000, 4);
  EXPECT_EQ(AdiabaticCooling(Series::Ktc3, warmer, kP).stop, Stop::Incorrect);
  // No temperature change: no water, the nozzles run out, division by zero.
  ChamberValues same = Values(25, 45, 25, 45, 10000, 4);
  try {
    AdiabaticCooling(Series::Ktc2a, same, kP);
    ADD_FAILURE() << "no error";
  } catch (const platform::RunTimeError& e) {
    EXPECT_EQ(e.code, platform::kErrDivisionByZero);
  }
  platform::ClearArithmetic();
}

TEST(ChamberProcess, AdiabaticHighWaterFlow) {
  // Within a few thousandths of a degree of the wet-bulb temperature the
  // chamber needs much water.
  const float tw = SaturationAtEnthalpy(25, kP, 45).t;
  ChamberValues v = Values(25, 45, tw + 0.003f, 45, 10000, 4);
  const ProcessResult r = AdiabaticCooling(Series::Ktc2a, v, kP);
  ASSERT_EQ(r.stop, Stop::None);
  EXPECT_GT(r.mu, 2.5f);
  EXPECT_TRUE(r.HighWaterFlow());
}

TEST(ChamberProcess, InversesReproduceTheirLaws) {
  EXPECT_NEAR(AdiabaticEfficiency(1), 0.6955, 1e-4);
  EXPECT_NEAR(AdiabaticWaterAirRatio(AdiabaticEfficiency(1)), 1, 2e-4);
  const double E1 = 1 - std::pow(1.885, -0.819);
  EXPECT_NEAR(E1, 0.405, 1e-3);
  EXPECT_NEAR(PolytropicWaterAirRatio(static_cast<float>(E1)), 1, 1e-4);
}

TEST(ChamberProcess, CoolingStops) {
  struct Case {
    ChamberValues v;
    Stop stop;
  };
  const Case cases[] = {
      {Values(25, 50, 10, 25, 10000, 5), Stop::WaterBelowMinus5},
      {Values(20, 70, 10, 30, 10000, 5), Stop::WaterAbove30},
      {Values(20, 40, 20, 25, 10000, 5), Stop::DataError},
  };
  for (Case c : cases) {
    SCOPED_TRACE(testing::Message() << c.v.t1 << "/" << c.v.I1 << " -> " << c.v.t2 << "/" << c.v.I2);
    EXPECT_EQ(Cool(Series::Ktc2a, c.v).stop, c.stop);
  }
  // Chilled water warmer than the limit is refused at once.
  ChamberValues v = Values(28, 55, 15, 38, 10000, 5);
  EXPECT_EQ(PolytropicCooling(Series::Ktc2a, v, 5.0f).stop, Stop::None);
  v.tc = 6;
  EXPECT_EQ(PolytropicCooling(Series::Ktc2a, v, 5.0f).stop, Stop::WaterTemperature);
  v.tc = -6;
  EXPECT_EQ(PolytropicCooling(Series::Ktc2a, v, 5.0f).stop, Stop::WaterTemperature);
}

}  // namespace
}  // namespace mirl51
