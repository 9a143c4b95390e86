// The substance table mirl151.dat: saturation pressures from its constants by
// the program's own formula, against published vapour pressures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/testing.h"
#include "roomthermal/mirl15/substance_file.h"
#include "roomthermal/mirl15/vapour_properties.h"

namespace {

using mirl15::Substance;

struct ShippedTable {
  platform::testing::TestSystem t;
  mirl15::SubstanceTable table;
  ShippedTable() {
    t.InstallData("datafail/mirl151.dat");
    platform::ChDir("c:\\mirl\\datafail");
    mirl15::ReadSubstanceFile(table);
  }
  Substance Named(const char* utf8) const {
    const std::string name = platform::ToCp866(utf8);
    for (int r = 1; r <= table.Count(); ++r)
      if (mirl15::SubstanceOf(table, r).name == name) return mirl15::SubstanceOf(table, r);
    ADD_FAILURE() << "no record " << utf8;
    return {};
  }
};

float Pressure(const Substance& s, float t) { return mirl15::SaturationPressure(s.F, s.K, s.n, t); }

// Antoine equation lg P[mmHg] = A - B / (C + t), Pa.
double Antoine(double A, double B, double C, double t) { return std::pow(10.0, A - B / (C + t)) * 133.322; }

TEST(ShippedSubstances, AnilineAtRoomTemperatureAndAtItsBoilingPoint) {
  ShippedTable s;
  const Substance aniline = s.Named("Анилин");
  // 0.49 mmHg (65 Pa) at 25 °C is about 44 Pa at 20 °C; boiling point 184.1 °C.
  EXPECT_NEAR(Pressure(aniline, 20), 44, 4.4);
  EXPECT_NEAR(Pressure(aniline, 25), 65.3, 3.3);
  EXPECT_NEAR(Pressure(aniline, 184.1f), 101325, 2000);
}

TEST(ShippedSubstances, RefittedSolventsWithinFivePercentOfTheirAntoineEquations) {
  // Constants of Lange's Handbook; each fit meets its Antoine curve at the
  // normal boiling point as well.
  struct Case {
    const char* name;
    double A, B, C;
  } cases[] = {{"Спирт изопропиловый", 8.11778, 1580.92, 219.61},
               {"Хлороформ", 6.95465, 1170.966, 226.232},
               {"Четыреххлористый углерод", 6.87926, 1212.021, 226.409}};
  ShippedTable s;
  for (const Case& c : cases) {
    const Substance sub = s.Named(c.name);
    for (float t : {0.f, 20.f, 40.f}) {
      const double reference = Antoine(c.A, c.B, c.C, t);
      EXPECT_NEAR(Pressure(sub, t), reference, 0.05 * reference) << c.name << " " << t;
    }
    const double boiling = c.B / (c.A - std::log10(760.0)) - c.C;
    EXPECT_NEAR(Pressure(sub, static_cast<float>(boiling)), 101325, 0.02 * 101325) << c.name;
  }
}

}  // namespace
