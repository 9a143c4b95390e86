#include <gtest/gtest.h>

#include <cmath>

#include "platform/cp866.h"
#include "platform/testing.h"
#include "ventilation/mirl28/classify.h"
#include "ventilation/mirl28/fan_solver.h"
#include "ventilation/mirl28/junction_solvers.h"
#include "ventilation/mirl28/secant.h"
#include "ventilation/mirl28/tests/network_fixture.h"

namespace mirl28 {
namespace {

using namespace network::duct;
using network::SectionTable;
using testnet::Duct;

// Rows with only nodes and resistances: the solvers read nothing else.
void Section(SectionTable& t, int r, int start, int end, float s) {
  Duct(t, r, start, end, 100, 1);
  t(r, Resistance) = s;
}

TEST(SolveInitialSection, MeetsOneSectionOfEqualResistance) {
  platform::testing::TestSystem sys;
  SectionTable t(2);
  Section(t, 1, 1, 2, 250);
  Section(t, 2, 2, 3, 250);
  t(1, StartPressure) = 200;
  t(1, EndPressure) = 0.1f;
  SolverReport report;
  SolveInitialSection(t, 1, report);
  EXPECT_TRUE(report.Empty());
  EXPECT_NEAR(t(1, EndPressure), 100, 0.01);
  EXPECT_NEAR(t(1, Flow), std::sqrt(100.0 / 250), 1e-5);
  EXPECT_EQ(t(1, StartPressure), 200);
}

TEST(SolveInitialSection, ReachesANodeAtZeroPressure) {
  // The relative stop test alone cannot end at 0 Pa; the absolute one does,
  // and a start from 0 needs no division by a zero step.
  platform::testing::TestSystem sys;
  for (float start : {50.0f, 0.0f}) {
    SectionTable t(2);
    Section(t, 1, 1, 2, 250);
    Section(t, 2, 2, 3, 250);
    t(1, StartPressure) = 200;
    t(1, EndPressure) = start;
    t(2, EndPressure) = -200;
    SolverReport report;
    SolveInitialSection(t, 1, report);
    EXPECT_TRUE(report.Empty());
    EXPECT_NEAR(t(1, EndPressure), 0, 0.01) << start;
    EXPECT_NEAR(t(1, Flow), std::sqrt(200.0 / 250), 1e-4);
  }
}

TEST(SolveInitialSection, TakesTheInletPressureOfAFan) {
  platform::testing::TestSystem sys;
  SectionTable t(3);
  Section(t, 1, 1, 2, 250);
  t(2, StartNode) = t(2, EndNode) = 2;
  t(2, StartPressure) = -300;
  Section(t, 3, 2, 3, 250);
  t(1, StartPressure) = 0;
  SolverReport report;
  SolveInitialSection(t, 1, report);
  EXPECT_EQ(t(1, EndPressure), -300);
  EXPECT_NEAR(t(1, Flow), std::sqrt(300.0 / 250), 1e-5);
}

TEST(Solvers, MoreThanThreeSectionsAtANodeAreRefused) {
  platform::testing::TestSystem sys;
  SectionTable t(5);
  Section(t, 1, 1, 2, 250);
  for (int r = 2; r <= 5; ++r) Section(t, r, 2, 10 + r, 250);
  t(1, StartPressure) = 200;
  t(1, EndPressure) = 7;
  t(1, Flow) = 0.5f;
  const SectionTable before = t;
  SolverReport report;
  SolveInitialSection(t, 1, report);
  SolveInitialSection(t, 1, report);
  EXPECT_EQ(t.rows, before.rows) << "the row is left as it was";
  ASSERT_EQ(report.messages.size(), 1u) << "each message once";
  EXPECT_EQ(platform::ToUtf8(report.messages[0]), "Hерасчетная крестовина 1 ");
}

TEST(SolveFinalSection, AnIsolatedSectionCarriesNothing) {
  platform::testing::TestSystem sys;
  SectionTable t(1);
  Section(t, 1, 1, 2, 250);
  t(1, StartPressure) = 40;
  t(1, EndPressure) = 15;
  t(1, Flow) = 1;
  SolverReport report;
  SolveFinalSection(t, 1, report);
  EXPECT_EQ(t(1, StartPressure), 15);
  EXPECT_EQ(t(1, Flow), 0);
  // With an end pressure of 0 the answer is 0, which the relative test
  // alone would divide by.
  t(1, StartPressure) = 40;
  t(1, EndPressure) = 0;
  SolveFinalSection(t, 1, report);
  EXPECT_EQ(t(1, StartPressure), 0);
  EXPECT_TRUE(report.Empty());
}

TEST(SolveOrdinarySection, BalancesBothNodes) {
  platform::testing::TestSystem sys;
  // 1 -> 2 -> 3 -> 4, all with S = 100, from 300 Pa to 0 Pa: the middle
  // section sees 100 Pa at each end once the others are balanced.
  SectionTable t(3);
  for (int r = 1; r <= 3; ++r) Section(t, r, r, r + 1, 100);
  t(1, StartPressure) = 300;
  t(1, EndPressure) = 200;
  t(3, StartPressure) = 100;
  t(3, EndPressure) = 0;
  t(2, StartPressure) = 150;
  t(2, EndPressure) = 120;
  SolverReport report;
  SolveOrdinarySection(t, 2, report);
  EXPECT_TRUE(report.Empty());
  EXPECT_NEAR(t(2, StartPressure), 200, 0.05);
  EXPECT_NEAR(t(2, EndPressure), 100, 0.05);
  EXPECT_NEAR(t(2, Flow), 1, 1e-4);
}

TEST(SecantFixedPoint, StopsAtItsBound) {
  platform::testing::TestSystem sys;
  // x = -x + 2·... has a fixed point the secant finds at once; an oscillating
  // g (sign flips every call) never settles and must stop at the bound.
  int calls = 0;
  auto flip = [&](float) { return (++calls % 2) ? 1.0f : -3.0f; };
  const SecantResult res = SecantFixedPoint(flip, 5.0f, kPressureTolerance, 0, 50);
  EXPECT_FALSE(res.converged);
  EXPECT_LE(calls, 52);
  const SecantResult lin = SecantFixedPoint([](float x) { return 0.5f * x + 10; }, 3.0f,
                                            kPressureTolerance);
  EXPECT_TRUE(lin.converged);
  EXPECT_NEAR(lin.value, 20, 1e-3);
}

TEST(SolveFanSection, BetweenTwoSections) {
  platform::testing::TestSystem sys;
  SectionTable t(3);
  Section(t, 1, 1, 2, 250);
  t(2, StartNode) = t(2, EndNode) = 2;
  t(2, FanA) = 1000;
  Section(t, 3, 2, 3, 250);
  SolverReport report;
  SolveFanSection(t, 2, report);
  EXPECT_TRUE(report.Empty());
  EXPECT_NEAR(t(2, Flow), std::sqrt(2.0), 1e-4);
  EXPECT_NEAR(t(2, StartPressure), -500, 0.1);
  EXPECT_NEAR(t(2, EndPressure), 500, 0.1);
}

TEST(SolveFanSection, OpenEndedFans) {
  platform::testing::TestSystem sys;
  // Only a discharge section, from an inlet at 0 Pa: the outlet starts at a
  // and with a flat curve stays there.
  SectionTable out(2);
  out(1, StartNode) = out(1, EndNode) = 1;
  out(1, FanA) = 400;
  Section(out, 2, 1, 2, 100);
  SolverReport report;
  SolveFanSection(out, 1, report);
  EXPECT_NEAR(out(1, EndPressure), 400, 0.01);
  EXPECT_NEAR(out(1, Flow), 2, 1e-4);

  // Only a suction section, blowing into 0 Pa: the inlet is at -a + ... on
  // its curve dP = 400 - 100·Q², with the suction section S = 100 from 0 Pa:
  // 100·Q² = 400 - 100·Q², Q = √2.
  SectionTable in(2);
  Section(in, 1, 1, 2, 100);
  in(2, StartNode) = in(2, EndNode) = 2;
  in(2, FanA) = 400;
  in(2, FanC) = 100;
  SolveFanSection(in, 2, report);
  EXPECT_TRUE(report.Empty());
  EXPECT_NEAR(in(2, Flow), std::sqrt(2.0), 1e-4);
  EXPECT_NEAR(in(2, StartPressure), -200, 0.05);
}

TEST(SolveFanSection, WronglyConnectedFans) {
  platform::testing::TestSystem sys;
  SectionTable t(4);
  Section(t, 1, 1, 3, 100);
  Section(t, 2, 2, 3, 100);
  t(3, StartNode) = t(3, EndNode) = 3;
  Section(t, 4, 3, 4, 100);
  t(3, StartPressure) = 5;
  SolverReport report;
  SolveFanSection(t, 3, report);
  EXPECT_EQ(t(3, StartPressure), 5);
  ASSERT_EQ(report.messages.size(), 1u);
  EXPECT_EQ(platform::ToUtf8(report.messages[0]),
            "Больше одного участка подключено к нагнетателю по N 3 ");

  SectionTable lone(2);
  lone(2, StartNode) = lone(2, EndNode) = 9;
  SolveFanSection(lone, 2, report);
  ASSERT_EQ(report.messages.size(), 2u);
  EXPECT_EQ(platform::ToUtf8(report.messages[1]), "Вентилятор без сети по номеру  2 ");
}

TEST(FanRise, DoesNotRunBackwards) {
  EXPECT_EQ(FanRise(600, 10, 150, -1), 600);
  EXPECT_EQ(FanRise(600, 10, 150, 0), 600);
  EXPECT_FLOAT_EQ(FanRise(600, 10, 150, 2), 600 + 20 - 600);
}

}  // namespace
}  // namespace mirl28
