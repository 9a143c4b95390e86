// The fan catalogue file: the shipped catalogue, round trips, and files that
// do not fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/errors.h"
#include "platform/testing.h"
#include "ventilation/mirl25/fan_catalogue.h"
#include "common/network/three_point_fit.h"

namespace mirl25 {
namespace {

const char* kPath = "c:\\mirl\\datafail\\mirlilor.dat";

int RaisedCode(const std::function<void()>& f) {
  try {
    f();
  } catch (const platform::RunTimeError& e) {
    return e.code;
  }
  return 0;
}

TEST(FanCatalogueFile, ShippedCatalogueIsWholeAndConsistent) {
  platform::testing::TestSystem t;
  t.InstallData("datafail/mirlilor.dat");
  FanCatalogue c;
  LoadFanCatalogue(c, kPath);
  ASSERT_GE(c.N, 20);
  ASSERT_LE(c.N, 100);
  for (int j = 1; j <= c.N; ++j) {
    const Fan& f = c[j];
    SCOPED_TRACE(platform::ToUtf8(f.text[kBrand]));
    EXPECT_FALSE(f.text[kBrand].empty());
    EXPECT_FALSE(f.text[kMotorBrand].empty());
    EXPECT_GT(f.col[kNominalSpeed], 0);
    EXPECT_EQ(f.col[kSpeed], f.col[kNominalSpeed]);
    EXPECT_EQ(f.col[kCatalogueDiameter], 1);
    EXPECT_LT(f.col[kOptimalFrom], f.col[kOptimalTo]);
    // Across the optimal range the pressure falls within the stated band,
    // the efficiency is that of a good radial fan and the motor carries
    // the shaft power.
    const network::CurveCoefficients p{f.col[1], f.col[2], f.col[3]}, e{f.col[4], f.col[5], f.col[6]},
        n{f.col[7], f.col[8], f.col[9]};
    const float motor = std::stof(f.text[kMotorPower]);
    // Driven straight off its motor: the fan turns no faster than the motor.
    EXPECT_LE(f.col[kNominalSpeed], std::stof(f.text[kMotorSpeed]));
    for (float x : {f.col[kOptimalFrom], f.col[kOptimalTo]}) {
      const float P = network::CurveValue(p, x);
      EXPECT_GE(P, f.col[kPressureFrom] - 1);
      EXPECT_LE(P, f.col[kPressureTo] + 1);
      EXPECT_GT(network::CurveValue(e, x), 60);
      EXPECT_LT(network::CurveValue(e, x), 85);
      const float shaft = network::CurveValue(n, x);
      EXPECT_LT(shaft, motor);
      // Power = flow · pressure / efficiency, within the rounding of the fits.
      EXPECT_NEAR(shaft, x / 3.6f * P / network::CurveValue(e, x) / 10, 0.02f * shaft);
    }
  }
}

TEST(FanCatalogueFile, SaveThenLoadGivesTheSameFans) {
  platform::testing::TestSystem t;
  FanCatalogue c;
  c.N = 2;
  for (int j = 1; j <= 2; ++j) {
    for (int col = 0; col < kStoredColumns; ++col) c[j].col[col] = 1.2345678f * col - 3.5f * j;
    for (int tx = 1; tx <= kTexts; ++tx) c[j].text[tx] = platform::ToCp866("текст " + std::to_string(tx));
  }
  c[1].col[5] = 1.5e-5f;  // exponent form
  c[2].text[kPurpose] = "вытяжка, аспирация"_cp;  // a comma stays in the text
  c[1].col[kNetwork] = 123;  // working columns are never stored
  SaveFanCatalogue(c, kPath);
  const std::string bytes = t.ReadFile(kPath);
  EXPECT_EQ(bytes.substr(0, 4), " 2\r\n");
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 2 * 31 + 1);

  FanCatalogue back;
  back[1].col[kNetwork] = 77;
  LoadFanCatalogue(back, kPath);
  ASSERT_EQ(back.N, 2);
  for (int j = 1; j <= 2; ++j) {
    for (int col = 0; col < kStoredColumns; ++col)
      EXPECT_NEAR(back[j].col[col], c[j].col[col], 1e-6 * std::max(1.f, std::fabs(c[j].col[col]))) << j << " " << col;
    for (int tx = 1; tx <= kTexts; ++tx) EXPECT_EQ(back[j].text[tx], c[j].text[tx]);
  }
  EXPECT_EQ(back[1].col[kNetwork], 77);  // the loader leaves the working values
}

TEST(FanCatalogueFile, EmptyCatalogue) {
  platform::testing::TestSystem t;
  FanCatalogue c;
  SaveFanCatalogue(c, kPath);
  EXPECT_EQ(t.ReadFile(kPath), " 0\r\n");
  // Fan 0 filled in: saved as fan 1.
  c[0].text[kBrand] = "ВЦ4-75-5"_cp;
  c[0].col[kNominalSpeed] = 1420;
  SaveFanCatalogue(c, kPath);
  EXPECT_EQ(c.N, 1);
  FanCatalogue back;
  LoadFanCatalogue(back, kPath);
  ASSERT_EQ(back.N, 1);
  EXPECT_EQ(back[1].text[kBrand], "ВЦ4-75-5"_cp);
  EXPECT_EQ(back[1].col[kNominalSpeed], 1420);
}

TEST(FanCatalogueFile, ReloadForgetsUnsavedEditsOfTheEmptyRow) {
  platform::testing::TestSystem t;
  t.WriteFile(kPath, " 0\r\n");
  FanCatalogue c;
  LoadFanCatalogue(c, kPath);
  c[0].text[kBrand] = "ВЦ4-75-5"_cp;  // typed in, never saved
  c[0].col[kNominalSpeed] = 1420;
  c[0].col[kNetwork] = 80;
  LoadFanCatalogue(c, kPath);
  EXPECT_EQ(c.N, 0);
  EXPECT_TRUE(c[0].CatalogueEmpty());
  EXPECT_EQ(c[0].col[kNetwork], 80);  // a working value, kept for the run
}

TEST(FanCatalogueFile, FilesThatDoNotFit) {
  platform::testing::TestSystem t;
  FanCatalogue c;
  c.N = 1;
  c[1].text[kBrand] = "old"_cp;
  // Missing file.
  EXPECT_EQ(RaisedCode([&] { LoadFanCatalogue(c, kPath); }), platform::kErrFileNotFound);
  // A file shorter than its count: nothing of it is taken.
  t.WriteFile(kPath, " 2\r\n 1450\r\n");
  EXPECT_EQ(RaisedCode([&] { LoadFanCatalogue(c, kPath); }), platform::kErrInputPastEnd);
  EXPECT_EQ(c.N, 1);
  EXPECT_EQ(c[1].text[kBrand], "old"_cp);
  // A count that is not a whole number of fans.
  t.WriteFile(kPath, " 1.5\r\n");
  EXPECT_EQ(RaisedCode([&] { LoadFanCatalogue(c, kPath); }), platform::kErrBadData);
  t.WriteFile(kPath, "-1\r\n");
  EXPECT_EQ(RaisedCode([&] { LoadFanCatalogue(c, kPath); }), platform::kErrBadData);
  // More than 100 fans: the table grows, and a save keeps them all.
  std::string big = " 101\r\n";
  for (int j = 1; j <= 101; ++j) {
    for (int col = 0; col < kStoredColumns; ++col) big += " " + std::to_string(j) + "\r\n";
    for (int tx = 1; tx <= kTexts; ++tx) big += "\r\n";
  }
  t.WriteFile(kPath, big);
  LoadFanCatalogue(c, kPath);
  EXPECT_EQ(c.N, 101);
  EXPECT_EQ(c[101].col[0], 101);
  SaveFanCatalogue(c, kPath);
  EXPECT_EQ(t.ReadFile(kPath), big);
}

}  // namespace
}  // namespace mirl25
