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
#include "platform/files.h"
#include "platform/keys.h"
#include "tests/file_mutants.h"
#include "ventilation/mirl25/fan_catalogue.h"
#include "ventilation/mirl25/screens.h"
#include "common/network/three_point_fit.h"

namespace mirl25 {
namespace {

const char* kPath = "c:\\mirl\\datafail\\mirlilor.dat";

using platform::testing::ErrorOf;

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

TEST(FanCatalogueFile, ShippedCatalogueSavedUnchangedIsTheSameFile) {
  platform::testing::TestSystem t;
  t.InstallData("datafail/mirlilor.dat");
  const std::string shipped = t.ReadFile(kPath);
  FanCatalogue c;
  LoadFanCatalogue(c, kPath);
  SaveFanCatalogue(c, kPath);
  EXPECT_EQ(t.ReadFile(kPath), shipped);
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
  EXPECT_EQ(ErrorOf([&] { LoadFanCatalogue(c, kPath); }), platform::kErrFileNotFound);
  // A file shorter than its count: nothing of it is taken.
  t.WriteFile(kPath, " 2\r\n 1450\r\n");
  EXPECT_EQ(ErrorOf([&] { LoadFanCatalogue(c, kPath); }), platform::kErrInputPastEnd);
  EXPECT_EQ(c.N, 1);
  EXPECT_EQ(c[1].text[kBrand], "old"_cp);
  // A count that is not a whole number of fans.
  t.WriteFile(kPath, " 1.5\r\n");
  EXPECT_EQ(ErrorOf([&] { LoadFanCatalogue(c, kPath); }), platform::kErrBadData);
  t.WriteFile(kPath, "-1\r\n");
  EXPECT_EQ(ErrorOf([&] { LoadFanCatalogue(c, kPath); }), platform::kErrBadData);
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

namespace mirl25 {
namespace {

void ExpectSameFans(const FanCatalogue& a, const FanCatalogue& b, const std::string& what) {
  ASSERT_EQ(a.N, b.N) << what;
  for (int j = 1; j <= a.N; ++j) {
    // Columns within the seven digits of the free format, texts exactly.
    for (int col = 0; col < kStoredColumns; ++col)
      EXPECT_NEAR(a[j].col[col], b[j].col[col], 1e-6 * std::fabs(b[j].col[col])) << what << " fan " << j << " column " << col;
    for (int tx = 1; tx <= kTexts; ++tx) EXPECT_EQ(a[j].text[tx], b[j].text[tx]) << what << " fan " << j << " text " << tx;
  }
}

TEST(FanCatalogueFile, EveryCatalogueSavedReadsBackTheSame) {
  platform::testing::TestSystem t;
  t.InstallData("datafail/mirlilor.dat");
  FanCatalogue c;
  LoadFanCatalogue(c, kPath);
  const int shipped = c.N;
  // Generated fans: commas, quotes, blanks that matter, Cyrillic, long
  // texts and extreme numbers.
  const std::string texts[] = {
      "Ц4-70, исп. 1"_cp, "\"Ц4-70\" исп. 1"_cp, "  с отступом"_cp, "хвост  "_cp, ",",
      "Р-4 \"Б\"", std::string(200, '\xA0'), "a,b,\"c\"", "", "пять, шесть, семь"_cp,
  };
  const float numbers[] = {3.402823e38f, -3.402823e38f, 1.175494e-38f, -1e-30f, 0.f, 1e7f, 1234567.f, -.5f, 1e-4f, 2820.f};
  for (int k = 0; k < 3; ++k) {
    Fan fan;
    for (int col = 0; col < kStoredColumns; ++col) fan.col[col] = numbers[(col + k) % 10];
    for (int tx = 1; tx <= kTexts; ++tx) {
      const std::string& text = texts[(tx + k) % 10];
      fan.text[tx] = platform::ItemReadsBack(text) ? text : "x";  // the editor takes no other
    }
    c.N += 1;
    c.fans.resize(std::max<size_t>(c.fans.size(), c.N + 1));
    c[c.N] = fan;
  }
  SaveFanCatalogue(c, kPath);
  FanCatalogue back;
  LoadFanCatalogue(back, kPath);
  ExpectSameFans(back, c, "saved");
  EXPECT_EQ(back.N, shipped + 3);
  // A text that needs no quotes is written as it stands; one that does, in quotes.
  const std::string bytes = t.ReadFile(kPath);
  EXPECT_NE(bytes.find("\r\nР-4 \"Б\"\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\n\"Ц4-70, исп. 1\"\r\n"_cp), std::string::npos);
}

// Every damaged copy of the shipped catalogue is either read whole and saved
// back with every line, or refused with the catalogue in memory unchanged; the
// fan menu then does not open, so its editor cannot save over the file.
TEST(FanCatalogueFile, DamagedFilesAreRefusedAndNeverSavedOver) {
  platform::testing::TestSystem t;
  t.InstallData("datafail/mirlilor.dat");
  const std::string shipped = t.ReadFile(kPath);
  FanCatalogue original;
  LoadFanCatalogue(original, kPath);
  platform::ChDir("c:\\mirl\\datafail");
  int refused = 0;
  for (const mutants::Mutant& m : mutants::MutantsOf(shipped, true)) {
    t.WriteFile(kPath, m.bytes);
    FanCatalogue& c = Catalogue();
    c = original;
    const int code = ErrorOf([&] { LoadFanCatalogue(c); });
    if (code == 0) {
      // Saved back with every line it held (a text with a comma now in
      // quotes), and read again the same.
      SaveFanCatalogue(c);
      EXPECT_EQ(mutants::TrimmedLines(t.ReadFile(kPath)).size(), mutants::TrimmedLines(m.bytes).size()) << m.what;
      FanCatalogue again;
      LoadFanCatalogue(again);
      ExpectSameFans(again, c, m.what);
      continue;
    }
    ++refused;
    ASSERT_TRUE(code == platform::kErrBadData || code == platform::kErrInputPastEnd) << m.what << " " << code;
    ExpectSameFans(c, original, m.what);
    // The fan menu, its editor (8) and the save (Enter).
    t.keys.Key("8").Key(platform::keys::KeyEnter);
    EXPECT_EQ(ErrorOf([] { FanMenu(); }), code) << m.what;
    EXPECT_EQ(t.ReadFile(kPath), m.bytes) << m.what;
  }
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace mirl25
