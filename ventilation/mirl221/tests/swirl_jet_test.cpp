// Swirled jets: the coefficients between the two sets, the entry values,
// and the program's screens.
#include <gtest/gtest.h>

#include <cmath>

#include "menu/frame/program.h"
#include "menu/frame/screen_test.h"
#include "platform/keys.h"
#include "platform/testing.h"
#include "ventilation/mirl221/mirl221.h"
#include "ventilation/mirl221/swirl_jet.h"
#include "ventilation/mirl221/swirl_jet_types.h"

namespace mirl221 {
namespace {

using platform::keys::KeyEnter;
using platform::keys::KeyEsc;

// A common case of four distributors with 1000 m3/h each, supply air 4 K cooler than the zone and
// an allowed velocity of 1.4 * 0.3 = 0.42 m/s. Tests change just what they study.
SwirlJetInput Hall(int type, float F, float h) {
  SwirlJetInput in;
  in.type = type;
  in.L = 4000;
  in.N = 4;
  in.t0 = 16;
  in.tz = 20;
  in.tlim = 18;
  in.vn = 0.3f;
  in.K = 1.4f;
  in.hz = 2;
  in.h = h;
  in.F = F;
  return in;
}

TEST(SwirlJet, CoefficientsByRelativeHeight) {
  // With a root of 0.2 the ratios are 2, 25, 11.5, 3 and 20: below, above and midway, then the two
  // limits. At the limits the interpolation meets the fixed sets, so rounding to either side does
  // not matter.
  struct Case { float dh, m, n; } cases[] = {{0.4f, 0.7f, 0.6f}, {5, 3.2f, 2.8f}, {2.3f, 1.95f, 1.7f},
                                             {0.6f, 0.7f, 0.6f}, {4, 3.2f, 2.8f}};
  for (const Case& c : cases) {
    SwirlJetCoefficients k = Coefficients(Hall(0, 0.04f, 2 + c.dh));  // √F = 0.2
    EXPECT_NEAR(k.m, c.m, 1e-5) << c.dh;
    EXPECT_NEAR(k.n, c.n, 1e-5) << c.dh;
    EXPECT_EQ(k.zeta, 1.4f);
  }
  // Type 1 has equal m and n in both sets, so the height must not show. The ratios of about 1.4,
  // 11 and 28 go through all three branches.
  for (float h : {2.5f, 6.0f, 12.0f}) {
    SwirlJetCoefficients k = Coefficients(Hall(1, 0.13f, h));
    EXPECT_EQ(k.m, 0.8f);
    EXPECT_EQ(k.n, 0.65f);
  }
}

TEST(SwirlJet, CoefficientsByRegulation) {
  SwirlJetInput in = Hall(4, 0.13f, 5);
  // Degrees of 2 and -1 are clamped to 1 and 0. At 0.5 the values lie halfway, as in (5.1 + 1.1) /
  // 2 = 3.1.
  struct Case { float r, m, n, zeta; } cases[] = {
      {2, 1.1f, 0.8f, 1.4f}, {1, 1.1f, 0.8f, 1.4f}, {-1, 5.1f, 4.2f, 5.9f}, {0.5f, 3.1f, 2.5f, 3.65f}};
  for (const Case& c : cases) {
    in.r = c.r;
    SwirlJetCoefficients k = Coefficients(in);
    EXPECT_NEAR(k.m, c.m, 1e-5) << c.r;
    EXPECT_NEAR(k.n, c.n, 1e-5) << c.r;
    EXPECT_NEAR(k.zeta, c.zeta, 1e-5) << c.r;
  }
  for (int type : {4, 5, 8, 9}) EXPECT_TRUE(SwirlJetTypes(type).Adjustable()) << type;
  for (int type : {0, 1, 2, 3, 6, 7}) EXPECT_FALSE(SwirlJetTypes(type).Adjustable()) << type;
}

// Equal temperatures give H = 100, and 100 / 0.36 is far above the limit of 100, so Kn stays 1.
TEST(SwirlJet, IsothermalJetHasNoBuoyancyCorrection) {
  platform::testing::TestSystem s;
  SwirlJetInput in = Hall(1, 0.13f, 5);
  in.t0 = in.tz = 20;
  SwirlJetResult r = CalculateSwirlJet(in);
  EXPECT_EQ(r.H, 100);
  EXPECT_EQ(r.Kn, 1);
  // Beyond the core the velocity falls as 1 / dh: v·dh = √F·vo·m.
  EXPECT_NEAR(r.v * r.dh, std::sqrt(0.13) * r.vo * 0.8, 1e-5);
  EXPECT_NEAR(r.dP, r.vo * r.vo * 1.3 * (353.0 / 293) / 2, 1e-4);
  // 3 K under the distributor, less the decay.
  EXPECT_NEAR(r.dT, 3 - 3 * std::sqrt(0.13) * 0.65 / r.dh, 1e-5);
}

TEST(SwirlJet, SupplyThreeAboveTheZoneGivesExactlyThree) {
  platform::testing::TestSystem s;
  SwirlJetInput in = Hall(2, 0.2f, 4);
  // The supply equals the zone plus 3 K, so the sign term is zero and the result is 3 without
  // rounding, which allows an exact comparison.
  in.t0 = 23;
  EXPECT_EQ(CalculateSwirlJet(in).dT, 3);
}

TEST(SwirlJet, ColdSupplyBendsAndWarns) {
  platform::testing::TestSystem s;
  SwirlJetInput in = Hall(0, 0.05f, 3);
  // Doubles the flow to 2000 m3/h each, about 11 m/s through 0.05 m2, so that the velocity on
  // entry is well over 0.42.
  in.L = 8000;
  in.t0 = 10;
  SwirlJetResult r = CalculateSwirlJet(in);
  EXPECT_GE(r.Kn, 1);
  EXPECT_TRUE(r.velocityWarning);
  EXPECT_NEAR(r.dTallow, 0.4 * 2, 1e-6);
  // 13 K below the air under the distributor, decayed over the path.
  EXPECT_NEAR(r.dT, 3 - 13 * std::sqrt(0.05) * r.c.n / (r.Kn * r.dh), 1e-5);
  EXPECT_FALSE(r.temperatureWarning);
  // Moves the limit to half a degree below the zone. The allowed difference drops from 0.8 to 0.4
  // * 0.5 = 0.2, which the unchanged jet now exceeds.
  in.tlim = 19.5f;
  EXPECT_TRUE(CalculateSwirlJet(in).temperatureWarning);
}

class Mirl221Screens : public frame::testing::ScreenTest {
 public:
  void Handover() { ScreenTest::Handover("2"); }
  void Run() { RunProgramUntilKeysEnd<Mirl221>("2"); }
};

TEST_F(Mirl221Screens, MenuAndReturnToMirl22) {
  // No menu item has this key, so the run ends with the menu still on the screen.
  t.keys.Key("a");
  Run();
  EXPECT_EQ(t.Row(5), "ПОДАЧА ВОЗДУХА СВЕРХУ-ВНИЗ ЗАКРУЧЕННЫМИ СТРУЯМИ") << t.Dump();
  EXPECT_EQ(t.Row(7), "Воздухораспределитель ПРМ     - 0");
  EXPECT_EQ(t.Row(16), "Воздухораспределитель ПРМп    - 9");
  EXPECT_EQ(t.Row(18), "Выход - <Esc>");
  t.keys.Key(KeyEsc);
  Handover();
  Mirl221 p;
  const platform::testing::ProgramStarted launched = RunProgramToStart(p);
  EXPECT_EQ(launched.name, "mirl22.obj");
  EXPECT_EQ(launched.directory, "C:\\MIRL\\OBJEKTS");
}

TEST_F(Mirl221Screens, WalkThroughAFixedType) {
  t.keys.Key("0");
  // Answers in the order asked: flow, count, supply, zone and limit temperatures, mobility, K,
  // zone height, installation height, spacing, free area. The installation height equals the zone
  // height on purpose.
  Lines({"4000", "4", "16", "20", "18", "0.3", "1.4", "2", "2", "3", "0.08"});
  t.keys.Key("P");
  Run();
  EXPECT_EQ(t.Row(2), "РЕЗУЛЬТАТЫ РАСЧЕТА ВОЗДУХОРАСПРЕДЕЛИТЕЛЯ ПРМ") << t.Dump();
  EXPECT_EQ(t.Row(9), "Высота установки воздухораспределителя, м 2.1");  // h = hz becomes hz + 0.1
  EXPECT_TRUE(ScreenHas("(Рекомендуемый диапазон скоростей 2-20м/с )"));
  EXPECT_TRUE(ScreenHas("Для коректирования нажмите - <Enter>; для печати - <P>; для выхода - <Esc>."));
  std::vector<std::string> printed = t.printer.Lines();
  ASSERT_GT(printed.size(), 6u);
  EXPECT_EQ(printed[1], "РЕЗУЛЬТАТЫ РАСЧЕТА ВОЗДУХОРАСПРЕДЕЛИТЕЛЯ ПРМ");
  EXPECT_EQ(printed[5], "Количество в-ха на 1 воздухораспределитель, м3/час 1000 ");
}

TEST_F(Mirl221Screens, AdjustableTypeAsksTheRegulationAndEnterAsksTheHeight) {
  t.keys.Key("4");
  // One distributor, so no spacing is asked: 4 is the height, 0.13 the free area and 0.5 the
  // degree of regulation.
  Lines({"4000", "1", "16", "20", "18", "0.3", "1.4", "2", "4", "0.13", "0.5"});
  t.keys.Key(KeyEnter);
  Run();
  EXPECT_EQ(t.Row(5), "Высота установки воздухораспределителя (выше раб.зоны), м?") << t.Dump();
}

TEST_F(Mirl221Screens, CatalogueOfTheType) {
  t.keys.Key("7");
  // The answers stop after the spacing, which leaves the catalogue and the question for the free
  // area on the screen.
  Lines({"1000", "2", "16", "20", "18", "0.3", "1.4", "2", "3.5", "3"});
  Run();
  EXPECT_EQ(t.Row(1), "Количество в-ха на 1 воздухораспределитель, м3/час 500") << t.Dump();
  EXPECT_EQ(t.Row(3), "───────────┬──────┬────────┬────────┬──────────────┐");
  EXPECT_EQ(t.Row(7), " ВЭЦ-2.8   │  7.0 │ 70*140 │  0.01  │   144-288    │");
  EXPECT_EQ(t.Row(13), "Выберите тип воздухораспределителя и задайте eго площадь живого");
  EXPECT_EQ(t.Row(14), "сечения, м2?");
}

}  // namespace
}  // namespace mirl221
