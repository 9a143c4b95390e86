// Compact jets: stratification at the outlet, the cut to the outlet
// velocity, the signed temperature difference, and the program's screens.
#include <gtest/gtest.h>

#include <cmath>

#include "menu/frame/program.h"
#include "menu/frame/screen_test.h"
#include "platform/keys.h"
#include "platform/testing.h"
#include "ventilation/mirl220/compact_jet.h"
#include "ventilation/mirl220/compact_jet_types.h"
#include "ventilation/mirl220/mirl220.h"

namespace mirl220 {
namespace {

using platform::keys::KeyEnter;
using platform::keys::KeyEsc;
using platform::keys::KeyPgUp;

// A room with round results: two distributors share 20000 m3/h and 12 m of width, and h = 5 lies
// halfway between the zone top at 2 and the ceiling at 8. The tilt stays at 0 unless a test sets
// it.
CompactJetInput Room(int type, float t0, float h) {
  CompactJetInput in;
  in.type = type;
  in.Lr = 20000;
  in.N = 2;
  in.Lz = 20;
  in.Wr = 12;
  in.H = 8;
  in.t0 = t0;
  in.tz = 20;
  in.tmin = 18;
  in.tmax = 22;
  in.vn = 0.3f;
  in.K = 1.4f;
  in.xw = 10;
  in.h = h;
  in.hz = 2;
  in.F = 0.25f;
  return in;
}

// Runs the three steps in the order they depend on each other. The input is taken by reference so
// that a test can see the clamped tilt and height.
CompactJetState Prepared(CompactJetInput& in) {
  CompactJetState st;
  AfterConditions(in, st);
  AfterFreeArea(in, st);
  Recalculate(in, st);
  return st;
}

// Types 3 and 4 have both limits at 0, which fixes their tilt.
TEST(CompactJet, TypeTable) {
  struct Case { int type; float m, n, zeta, lo, hi; bool groups; } cases[] = {
      {1, 6.3f, 4.5f, 1.25f, -10, 35, false}, {2, 6.2f, 5.1f, 1.9f, -10, 30, false},
      {3, 4, 3, 2, 0, 0, true}, {4, 4, 3, 3.2f, 0, 0, false},
      {5, 4.5f, 3.2f, 2.2f, -45, 45, true}, {6, 6.3f, 5.1f, 1.3f, -30, 30, true}};
  for (const Case& c : cases) {
    const CompactJetType& t = CompactJetTypes(c.type);
    EXPECT_EQ(t.m, c.m);
    EXPECT_EQ(t.n, c.n);
    EXPECT_EQ(t.zeta, c.zeta);
    EXPECT_EQ(t.tiltMin, c.lo);
    EXPECT_EQ(t.tiltMax, c.hi);
    EXPECT_EQ(t.grilleGroups, c.groups);
  }
}

// The heights 2, 8 and 5 give a rise of 0, 1 and 0.5, so the middle cases are 14 + 6 · 0.5 = 17
// and 20 + 3 · 0.5 = 21.5.
TEST(CompactJet, AmbientTemperatureAtTheOutletFollowsTheStratification) {
  platform::testing::TestSystem s;
  struct Case { float t0, h, te; } cases[] = {
      {14, 2, 14}, {14, 8, 20}, {14, 5, 17},   // cold: from t0 at the zone top to tz at the ceiling
      {30, 2, 20}, {30, 8, 23}, {30, 5, 21.5f}};  // warm: up to 3 K above the zone
  for (const Case& c : cases) {
    CompactJetInput in = Room(1, c.t0, c.h);
    EXPECT_NEAR(Prepared(in).te, c.te, 1e-5) << c.t0 << " " << c.h;
  }
}

TEST(CompactJet, IsothermalAtTheOutletGivesTheZoneDifferenceEverywhere) {
  // t0 < tz and h = hz: te = t0, Hc = 0, dT = te - tz at every point.
  platform::testing::TestSystem s;
  CompactJetInput in = Room(1, 14, 2);
  CompactJetState st = Prepared(in);
  // An exact comparison is possible because the rise is exactly 0 and te is then t0 itself.
  EXPECT_EQ(st.Hc, 0);
  float direct = 0;
  // 14 - 20 = -6: the sign of t0 - te is 0, so the jet's own difference drops out.
  for (const CompactRow& r : CompactJetTable(in, st, direct)) EXPECT_FLOAT_EQ(r.dT, -6) << r.x;
}

TEST(CompactJet, VelocityNeverAboveTheOutletVelocity) {
  platform::testing::TestSystem s;
  // With tz = 20 the three supplies are colder than, equal to and warmer than the zone; at h = 5
  // their te is 16, 20 and 21.5.
  for (int type = 1; type <= 6; ++type)
    for (float t0 : {12.0f, 20.0f, 28.0f}) {
      CompactJetInput in = Room(type, t0, 5);
      // Applies only to types that can tilt; for types 3 and 4 Recalculate turns it back to 0.
      in.tilt = 10;
      CompactJetState st = Prepared(in);
      float direct = 0;
      std::vector<CompactRow> rows = CompactJetTable(in, st, direct);
      // Without this check an empty table would pass, as the loop below would compare nothing.
      ASSERT_EQ(rows.size(), 20u);
      for (const CompactRow& r : rows) EXPECT_LE(r.v, st.vo) << type << " " << t0 << " " << r.x;
    }
}

TEST(CompactJet, DerivedValues) {
  platform::testing::TestSystem s;
  CompactJetInput in = Room(1, 30, 5);
  CompactJetState st = Prepared(in);
  EXPECT_FLOAT_EQ(st.Az, 48);  // 12 / 2 · 8
  EXPECT_FLOAT_EQ(st.L1, 10000);
  EXPECT_NEAR(st.vo, 10000 / (0.25 * 3600), 1e-4);
  EXPECT_NEAR(st.lj, 0.6 * 6.3 * std::sqrt(48.0), 1e-4);
  EXPECT_NEAR(st.dTallow, 0.8 * 4, 1e-6);
  // 353 / 303 is the air density at the supply temperature, with 303 = 273 + 30. At vo = 11.11 the
  // loss comes to about 89.9 Pa.
  EXPECT_NEAR(st.dP, st.vo * st.vo * 1.25 * (353.0 / 303) / 2, 1e-3);
  CompactJetInput cold = Room(1, 14, 5);
  // The same span of 4 degrees with a supply colder than the zone takes the factor 0.4, giving 1.6
  // instead of 3.2.
  EXPECT_NEAR(Prepared(cold).dTallow, 0.4 * 4, 1e-6);
}

// A height of 9 is above the 8 m ceiling and a tilt of 50 above the 35 degrees of type 1. Type 4
// allows no tilt, so even 3 degrees goes back to 0.
TEST(CompactJet, ClampsTiltAndHeight) {
  platform::testing::TestSystem s;
  CompactJetInput in = Room(1, 14, 9);
  in.tilt = 50;
  // Called for its effect on in; the returned state is not needed.
  Prepared(in);
  EXPECT_EQ(in.tilt, 35);
  EXPECT_EQ(in.h, 8);
  CompactJetInput fixed = Room(4, 14, 2);
  fixed.tilt = 3;
  Prepared(fixed);
  EXPECT_EQ(fixed.tilt, 0);
}

class Mirl220Screens : public frame::testing::ScreenTest {
 public:
  // The checks after a run look at the screen on which the keys ran out, so each key list decides
  // where the program stops.
  void Run() { RunProgramUntilKeysEnd<Mirl220>("2"); }
};

TEST_F(Mirl220Screens, MenuAndReturnToMirl22) {
  // Neither key belongs to a menu item, so the menu must still be there afterwards.
  t.keys.Key("7").Key("a");
  Run();
  EXPECT_EQ(t.Row(5), "ГОРИЗОНТАЛЬНЫЕ И НАКЛОННЫЕ КОМПАКТНЫЕ СТРУИ") << t.Dump();
  EXPECT_EQ(t.Row(7), "Воздухораспределитель ВСП   - 1");
  EXPECT_EQ(t.Row(12), "Решотка типа РB             - 6");
  EXPECT_EQ(t.Row(14), "Выход - <Esc>");
  t.keys.Key(KeyEsc);
  // Written before leaving and compared afterwards, to show that the return to mirl22 keeps the
  // contents as they were.
  t.WriteFile("c:\\mirl\\datafail\\mirl.dat", " 0             0 \r\n 0             0 \r\n2\r\n");
  Mirl220 p;
  const platform::testing::ProgramStarted launched = RunProgramToStart(p);
  EXPECT_EQ(launched.name, "mirl22.obj");
  EXPECT_EQ(launched.directory, "C:\\MIRL\\OBJEKTS");
  EXPECT_EQ(t.ReadFile("c:\\mirl\\datafail\\mirl.dat"), " 0             0 \r\n 0             0 \r\n2\r\n");
}

// Type 5 (grille РР) in groups of two, up to the catalogue's tilt prompt.
void GrilleRun(platform::testing::TestSystem& t, const char* type) {
  // The answers follow the order of the prompts, from the row's flow to the group size. The zone
  // height of 0 stands for the default 2 m, and the last two values make an area of 0.032 · 2 =
  // 0.064.
  t.keys.Key(type);
  for (const char* l : {"3000", "2", "10", "8", "5", "14", "20", "18", "22", "0.3", "1.4", "5", "4", "0",
                        "0.032", "2"})
    t.keys.Line(l);
}

TEST_F(Mirl220Screens, WalkToTheResult) {
  GrilleRun(t, "5");
  t.keys.Line("0");
  // PgUp raises the height from 4 to 4.1, Enter leaves the table, and p prints from the closing
  // prompt.
  t.keys.Key(KeyPgUp).Key(KeyEnter).Key("p");
  Run();
  EXPECT_EQ(t.Row(1), "РЕЗУЛЬТАТЫ РАСЧЕТА ВОЗДУХОРАСПРЕДЕЛИТЕЛЯ: решотка РР") << t.Dump();
  EXPECT_EQ(t.Row(11), "Действительная площадь воздухораспределителя, м2 .064");
  EXPECT_EQ(t.Row(12), "Высота установки воздухораспределителя,  4.1 м");
  EXPECT_TRUE(ScreenHas("Потери давления в воздухораспределителе,"));
  EXPECT_TRUE(ScreenHas("Для коректирования нажмите - <Enter>; для печати - <P>; для выхода - <Esc>."));
  std::vector<std::string> printed = t.printer.Lines();
  ASSERT_GT(printed.size(), 5u);
  // Index 1, because the printed block starts with a blank line.
  EXPECT_EQ(printed[1], "РЕЗУЛЬТАТЫ РАСЧЕТА ВОЗДУХОРАСПРЕДЕЛИТЕЛЯ: решотка РР");
  EXPECT_EQ(printed[4], "Количество воздухораспределителей в одном ряду, шт 2 ");
}

TEST_F(Mirl220Screens, CatalogueAndTiltPrompt) {
  // The tilt is left unanswered, so the catalogue screen is still showing with its last prompt
  // open.
  GrilleRun(t, "5");
  Run();
  EXPECT_EQ(t.Row(2), "Параметры воздухораспределителя") << t.Dump();
  EXPECT_EQ(t.Row(4), "  Марка  │ Pасход воздуха │  Размер │ Площадь │");
  EXPECT_TRUE(ScreenHas("и количество решоток в группе, шт? 2"));
  EXPECT_TRUE(ScreenHas("Задайте угол наклона (от -45 (вверх) до + 45 (вниз)), град?"));
}

TEST_F(Mirl220Screens, WallPanelKeepsItsHeight) {
  // Type 4: h above hz is lowered to it, PgUp does nothing.
  t.keys.Key("4");
  // Type 4 has no group question, so the area 1.5 is followed directly by the tilt. The height of
  // 4 is above the zone height of 2.
  Lines({"6000", "1", "10", "6", "5", "14", "20", "18", "22", "0.3", "1.4", "5", "4", "2", "1.5", "0"});
  t.keys.Key(KeyPgUp);
  Run();
  EXPECT_EQ(t.Row(2), " X, м │  V, м/с │ dT, С │  Высота установки воздухораспределителя,  2.0 м") << t.Dump();
}

TEST_F(Mirl220Screens, FailedTestStartsTheDialogueAgain) {
  t.keys.Key("1");
  // A flow of 0 fails the first check, right after the second answer. Enter at the closing prompt
  // then opens the same type's dialogue from its first question.
  Lines({"0", "1"});
  t.keys.Key(KeyEnter);
  Run();
  EXPECT_EQ(t.Row(5), "РАСЧЕТ ВОЗДУХОРАСПРЕДЕЛИТЕЛЯ:  ВСП") << t.Dump();
  EXPECT_EQ(t.Row(6), " (воздухораспределитель для сосредоточенной подачи воздуха)");
}

}  // namespace
}  // namespace mirl220
