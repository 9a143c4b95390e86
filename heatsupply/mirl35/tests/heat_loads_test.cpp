// Keys 1 to 5: the worked values and independent references (the handbook
// correction for the specific characteristics, the district hot-water formula
// of the heat-network norms, an energy balance of hot water).
#include <gtest/gtest.h>

#include <cmath>

#include "heatsupply/mirl35/heat_loads.h"
#include "platform/errors.h"

namespace mirl35 {
namespace {

TEST(OutdoorCorrection, ExactPointsAndTheHandbookTable) {
  EXPECT_FLOAT_EQ(OutdoorCorrection(-30), 1);
  EXPECT_FLOAT_EQ(OutdoorCorrection(-4), std::sqrt(3.0f));
  // Handbook correction coefficients, referred to -30 °C.
  struct Case {
    float to, handbook;
  } cases[] = {{0, 2.05f}, {-10, 1.45f}, {-20, 1.17f}, {-25, 1.08f}, {-40, 0.90f}, {-50, 0.82f}};
  for (const Case& c : cases) EXPECT_NEAR(OutdoorCorrection(c.to), c.handbook, 0.035) << c.to;
  EXPECT_THROW(OutdoorCorrection(9), platform::RunTimeError);
  EXPECT_THROW(OutdoorCorrection(12), platform::RunTimeError);
}

TEST(KnownBuildingLoads, HeatingAndVentilation) {
  // 20000 m3, 18 °C inside, -30 outside, 1.47 and 0.3 kJ/(m3 h °C).
  const BuildingLoads r = KnownBuildingLoads(-30, 20000, 18, 1.47f, 0.3f);
  EXPECT_FLOAT_EQ(r.beta, 1);
  EXPECT_NEAR(r.Qo, 48 * 1.47 * 20000 / 3600, 1e-3);
  EXPECT_NEAR(r.Qv, 48 * 0.3 * 20000 / 3600, 1e-3);
  const BuildingLoads warm = KnownBuildingLoads(-4, 1000, 18, 2, 0);
  EXPECT_NEAR(warm.Qo, 22 * 2 * std::sqrt(3.0) * 1000 / 3600, 1e-3);
  EXPECT_EQ(warm.Qv, 0);
}

TEST(PlannedDistrictLoads, WorkedExampleAndStoreys) {
  const DistrictLoads r = PlannedDistrictLoads(-20, 10, 5);
  EXPECT_NEAR(r.q, 151.64, 0.01);
  EXPECT_NEAR(r.Qr, 7278.5, 0.1);
  EXPECT_NEAR(r.Qp, 1819.6, 0.1);
  EXPECT_NEAR(r.Qh, 9098.2, 0.1);
  EXPECT_NEAR(r.Qv, 727.9, 0.1);
  EXPECT_NEAR(r.total, 9826.1, 0.1);
  // The public buildings' shares of the norms: 25% heating, 40% of it air.
  EXPECT_NEAR(r.Qp, 0.25 * r.Qr, 1e-3);
  EXPECT_NEAR(r.total, r.Qr * (1 + 0.25 + 0.25 * 0.4), 0.01);
  const float densities[] = {1600, 3000, 3900, 4200, 4800, 5100, 5500, 6000, 6300, 6500, 6600, 6700};
  for (int s = 1; s <= 12; ++s) EXPECT_EQ(FloorAreaDensity(s), densities[s - 1]) << s;
  // The same flux for a warm or a cold temperature of the same size.
  EXPECT_EQ(PlannedDistrictLoads(20, 1, 1).q, PlannedDistrictLoads(-20, 1, 1).q);
}

TEST(DistrictHotWater, AgainstTheNormsAndAnEnergyBalance) {
  // Planned district: 1.2·m·(a + 25)·(55 - 5)·4.187/(24·3.6) W.
  const HotWaterHeat planned = PlannedDistrictHotWater(1000, 105);
  EXPECT_NEAR(planned.Qm, 1.2 * 1000 * (105 + 25) * 50 * 4.187 / 86.4 / 1000, 0.01);
  EXPECT_NEAR(planned.Qm, 377.99, 0.01);
  EXPECT_NEAR(planned.K, 2.8207, 1e-4);
  EXPECT_NEAR(planned.Qmax, planned.K * planned.Qm, 1e-3);
  // Known district over 24 h: water heated by 55 K, c = 4.187 kJ/(kg K).
  const HotWaterHeat known = KnownDistrictHotWater(1000, 105, 24);
  EXPECT_NEAR(known.Qm, 1000 * 105 * 4.187 * 55 / 86400, 0.01);
  EXPECT_NEAR(known.Qm, 279.86, 0.01);
  EXPECT_NEAR(known.Qmax, 789.42, 0.02);
  // Half the period, twice the mean heat.
  EXPECT_NEAR(KnownDistrictHotWater(1000, 105, 12).Qm, 2 * known.Qm, 1e-3);
  EXPECT_NEAR(HourlyUnevenness(1), 50.06, 1e-4);
}

TEST(TechnologicalHeat, MegajoulesOverTheHoursOfFullLoad) {
  // 3.6 MJ per unit, a million units, 1000 h: 1 MW.
  EXPECT_FLOAT_EQ(TechnologicalHeat(3.6f, 1e6f, 1000), 1);
  EXPECT_NEAR(TechnologicalHeat(500, 20000, 8760), 500.0 * 20000 / (8760 * 3600.0), 1e-6);
}

}  // namespace
}  // namespace mirl35
