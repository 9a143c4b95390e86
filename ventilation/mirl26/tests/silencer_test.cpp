// The silencer sizing against values worked by hand from its formulas, its
// table lookups at their boundaries and the search of the cross-section.
#include <gtest/gtest.h>

#include <cmath>

#include "ventilation/mirl26/silencer.h"
#include "ventilation/mirl26/tables.h"

namespace mirl26 {
namespace {

SilencerInput Defaults() {
  SilencerInput in;
  in.runs.push_back(DuctRun{});
  return in;
}

TEST(Silencer, DefaultsGiveTheWorkedBandsAndResult) {
  SilencerResult r = CalculateSilencer(Defaults());
  EXPECT_NEAR(r.dLroom, -5.11, 0.01);
  const OctaveBand& b63 = r.bands[0];
  EXPECT_EQ(b63.frequency, 63);
  EXPECT_EQ(b63.permissible, 54);
  EXPECT_NEAR(b63.Lf, 81, 0.5);
  EXPECT_NEAR(b63.Lg, 23, 0.5);
  EXPECT_NEAR(b63.La, 15, 0.5);
  EXPECT_NEAR(b63.dL, 30, 0.5);
  EXPECT_NEAR(b63.length, 6.1, 0.05);
  const OctaveBand& b500 = r.bands[3];
  EXPECT_NEAR(b500.Lf, 61, 0.5);
  EXPECT_NEAR(b500.Lg, 28, 0.5);
  EXPECT_NEAR(b500.La, 3, 0.5);
  EXPECT_NEAR(b500.dL, 52, 0.5);
  EXPECT_NEAR(b500.length, 1.6, 0.05);
  EXPECT_FLOAT_EQ(r.lmax, 6.1f);
  EXPECT_FLOAT_EQ(r.Fs, 0.8f);
  EXPECT_EQ(r.Np, 1);
  EXPECT_NEAR(r.vs, 3.472, 1e-3);
  EXPECT_NEAR(r.dPs, 63.4, 0.1);
}

TEST(Silencer, LogarithmFormEqualsDecibels) {
  // 4.343·ln x is 10·lg x.
  for (double x : {0.1, 2.0, 1000.0}) EXPECT_NEAR(4.343 * std::log(x), 10 * std::log10(x), 2e-4 * std::fabs(10 * std::log10(x)));
}

TEST(Silencer, DuctSizeRowAtItsBoundaries) {
  struct { double size; int row; } cases[] = {{250, 10}, {260, 11}, {50, 1}, {1, 1}, {2000, 26}, {2500, 26}};
  for (auto c : cases) EXPECT_EQ(DuctSizeRow(c.size), c.row) << c.size;
  EXPECT_EQ(DuctSizeClass(199), 1);
  EXPECT_EQ(DuctSizeClass(200), 2);
  EXPECT_EQ(DuctSizeClass(799), 3);
  EXPECT_EQ(DuctSizeClass(800), 4);
}

TEST(Silencer, SecondRunOfTheSameDiameterAddsTheSectionChangeTerm) {
  EXPECT_EQ(SectionChangeAttenuation(300, 0), 0);
  EXPECT_NEAR(SectionChangeAttenuation(300, 300), 4.343 * std::log(6.25), 1e-4);
  SilencerInput one = Defaults(), two = Defaults();
  DuctRun second;
  second.length = 0;  // no duct length: only the change of section counts
  two.runs.push_back(second);
  SilencerResult a = CalculateSilencer(one), b = CalculateSilencer(two);
  for (int o = 0; o < 8; ++o) EXPECT_NEAR(b.bands[o].La - a.bands[o].La, 7.96, 0.01);
}

TEST(Silencer, BendsAreSummedPerBand) {
  SilencerInput in = Defaults();
  SilencerResult plain = CalculateSilencer(in);
  in.runs[0].sharp = 2;
  in.runs[0].smooth = 1;
  SilencerResult bent = CalculateSilencer(in);
  for (int o = 1; o <= 8; ++o)
    EXPECT_NEAR(bent.bands[o - 1].La - plain.bands[o - 1].La,
                2 * BendAttenuationTable[0][2][o] + BendAttenuationTable[1][2][o], 1e-4);
}

TEST(Silencer, QuietRoomNeedsNoSilencerInAnyBand) {
  SilencerInput in = Defaults();
  in.L = 500;
  in.P = 50;
  in.type = 6;
  in.runs[0].length = 100;
  in.runs[0].sharp = 5;
  SilencerResult r = CalculateSilencer(in);
  for (const OctaveBand& b : r.bands) {
    if (b.dL < 0) {
      EXPECT_EQ(b.length, 0);
    }
    EXPECT_GE(b.Lg, 0);
  }
}

TEST(Silencer, CrossSectionSearch) {
  struct { double L; float Fs, Np; } cases[] = {
      {10000, 0.8f, 1},    // 0.694 at 4 m/s rounds up to 0.8
      {1000, 0.2f, 1},     // 0.069 at 4 m/s
      {5000, 0.4f, 1},     // 0.347 at 4 m/s
      {36000, 1.6f, 1},    // 1.25 at 8 m/s
      {50000, 0.9f, 2},    // 1.74 at 8 m/s: two in parallel, 0.868 -> 0.9
      // Areas falling exactly on a standard size keep that size.
      {2880, 0.2f, 1},     // 0.2 at 4 m/s
      {4320, 0.3f, 1},     // 0.3 at 4 m/s
      {5760, 0.4f, 1},     // 0.4 at 4 m/s
      {23040, 0.8f, 1},    // 0.8 at 8 m/s
      {25920, 0.9f, 1},    // 0.9 at 8 m/s
      {34560, 1.2f, 1},    // 1.2 at 8 m/s
  };
  for (auto c : cases) {
    float Fs = 0, Np = 0;
    SilencerCrossSection(c.L / 3600, Fs, Np);
    EXPECT_EQ(Np, c.Np) << c.L;
    EXPECT_FLOAT_EQ(Fs, c.Fs) << c.L;
    EXPECT_LE(c.L / 3600 / (Fs * Np), 8.0 + 1e-6);
  }
}

}  // namespace
}  // namespace mirl26
