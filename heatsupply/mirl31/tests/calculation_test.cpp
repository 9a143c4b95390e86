/*
 * Builds small heat networks in memory, runs the network calculation on them and compares outcome,
 * messages, table columns and branch results with values worked out by hand. The networks come
 * from MakeNetwork or Branched and pass through Calculate, which changes them in place and records
 * the messages in order. Rows count from 1, and a row that feeds others stands below them. Running
 * the same network again is not a repeat, because the second run starts from the flows the first
 * one left. Consumer and computed losses are in kPa while pump curves and characteristics work in
 * Pa, hence the factors of 1000.
 */
#include "heatsupply/mirl31/calculation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "heatsupply/mirl31/tests/harness.h"
#include "platform/cp866.h"

namespace mirl31 {
namespace {

using test::MakeNetwork;
using test::RowValues;

// Equality covers both text and row, so whole message lists can be compared and a right text on
// the wrong row still fails.
struct Message {
  std::string text;  // UTF-8
  int row;
  bool operator==(const Message&) const = default;
};

struct Recorded {
  CalculationResult result;
  std::vector<Message> messages;
};

// The network is taken by reference and keeps its results after the call, which the tests with
// repeated runs rely on. If the calculation throws, the recorded messages are lost with the local
// record.
Recorded Calculate(HeatNetwork& net) {
  Recorded r;
  // The callback's text is converted to UTF-8 before it is stored; otherwise it would not match
  // the literals in the tests.
  r.result = NetworkCalculation(net, [&](const std::string& text, int row) {
    r.messages.push_back({platform::ToUtf8(text), row});
  });
  return r;
}

// The example of the calculation: a consumer, a 100 mm pipe and the source
// with the pump points (300 kPa, 0), (250, 10), (100, 20).
const RowValues kConsumer{2, 0, 0, 0, 1, 50};
const RowValues kPipe{1, 2, 100, 100};
// The last three values are a, b and c of the head a + b·G − c·G² in Pa: at 10 kg/s, 300000 −
// 500·100 = 250000, and at 20 kg/s, 300000 − 500·400 = 100000.
const RowValues kSource{0, 1, 0, 0, 0, 0, 300000, 0, 500};

TEST(Calculation, ThreeRowExampleInTwentyRows) {
  HeatNetwork net = MakeNetwork(20, {kConsumer, kPipe, kSource});
  Recorded r = Calculate(net);
  EXPECT_EQ(r.result.outcome, CalculationOutcome::Done);
  EXPECT_EQ(r.messages, (std::vector<Message>{{"Источник теплоты по N=", 3}}));
  const network::SectionTable& t = net.table;
  // A consumer's resistance follows from its given loss and flow: 50 kPa · 1000 / 1² = 50000.
  EXPECT_FLOAT_EQ(t(1, Resistance), 50000);
  EXPECT_EQ(t(2, DesignFlow), 1);
  EXPECT_EQ(t(3, DesignFlow), 1);
  EXPECT_NEAR(t(2, Resistance), 544.9, 0.1);
  // For the source this column holds the pump head at the design flow in kPa: (300000 − 500·1²) /
  // 1000 = 299.5.
  EXPECT_NEAR(t(3, DesignLoss), 299.5, 0.05);
  // One flow runs through all three rows in series, so G² = 300000 / (50000 + 544.9 + 500) = 5.877
  // and G = 2.4243.
  for (int row = 1; row <= 3; ++row) EXPECT_NEAR(t(row, ComputedFlow), 2.4243, 1e-4) << row;
  EXPECT_NEAR(t(1, ComputedLoss), 293.86, 0.01);
  // The pump head at the operating point carries the whole network.
  const double G = t(3, ComputedFlow);
  EXPECT_NEAR((300000 - 500 * G * G) / 1000, t(3, ComputedLoss), 1e-3);

  // A second run uses the computed flows in the friction factor.
  Calculate(net);
  // The larger flow lowers the friction factor and with it the pipe's resistance, so the operating
  // flow rises slightly. The reference t shows the new values because it refers to the network's
  // own table.
  EXPECT_NEAR(t(2, Resistance), 523.1, 0.1);
  EXPECT_NEAR(t(3, ComputedFlow), 2.4248, 1e-4);
}

TEST(Calculation, SourceInTheLastRowOfAThreeRowTableIsReportedAndTheRunGoesOn) {
  HeatNetwork net = MakeNetwork(3, {kConsumer, kPipe, kSource});
  Recorded r = Calculate(net);
  EXPECT_EQ(r.result.outcome, CalculationOutcome::Done);
  // The same three rows in a table of twenty give only the second message. The list is compared
  // whole, so the order counts too.
  EXPECT_EQ(r.messages, (std::vector<Message>{{"Пропущен участок или нарушена их последовательность N=", 3},
                                              {"Источник теплоты по N=", 3}}));
}

TEST(Calculation, ChecksThatStop) {
  struct Case {
    const char* what;
    HeatNetwork net;
    Message last;
  } cases[] = {
      {"no consumer flow", MakeNetwork(20, {{2, 0, 0, 0, 0, 50}, kPipe, kSource}), {"Hе введён расход N=", 1}},
      {"no diameter", MakeNetwork(20, {kConsumer, {1, 2, 0, 100}, kSource}),
       {"Не введен диаметр трубопровода на участке - ", 2}},
      {"no length", MakeNetwork(20, {kConsumer, {1, 2, 100, 0}, kSource}),
       {"Не введена длина трубопровода на участке - ", 2}},
      {"no pump", MakeNetwork(20, {kConsumer, kPipe, {0, 1}}), {"Нет данных по насосам, N", 3}},
      {"no consumer loss", MakeNetwork(20, {{2, 0, 0, 0, 1, 0}, kPipe, kSource}), {"Нет давления по N=", 1}},
      {"negative consumer flow", MakeNetwork(20, {{2, 0, 0, 0, -1, 50}, kPipe, kSource}),
       {"Введите расход на участке N=", 1}},
      {"pipe feeding nothing", MakeNetwork(20, {kConsumer, kPipe, {5, 6, 100, 100}, kSource}),
       {"Проверьте нумерацию участков сети N=", 3}},
      // A fall-back curve that never meets the network: no operating point.
      {"no operating point", MakeNetwork(20, {kConsumer, kPipe, {0, 1, 0, 0, 0, 0, -1000, 0, 0}}),
       {"Нет данных по насосам, N", 3}},
      // A consumer fed by no row.
      {"nothing feeds", MakeNetwork(20, {{7, 0, 0, 0, 1, 50}, kConsumer, kPipe, kSource}),
       {"Oшибка нумерации участков N=", 1}},
  };
  for (Case& c : cases) {
    // The 9 is a marker: if row 1 still holds it after the run, no computed flow was written
    // there.
    for (int r = 1; r <= c.net.RowCount(); ++r) c.net.table(r, ComputedFlow) = 9;
    Recorded r = Calculate(c.net);
    EXPECT_EQ(r.result.outcome, CalculationOutcome::Stopped) << c.what;
    ASSERT_FALSE(r.messages.empty()) << c.what;
    // Only the last message is compared, since notices may come before the one that stops the run.
    EXPECT_EQ(r.messages.back(), c.last) << c.what;
    // A stopped run leaves the computed results as they were.
    EXPECT_EQ(c.net.table(1, ComputedFlow), 9) << c.what;
  }
}

TEST(Calculation, BoosterInTheLastRowIsANumberingErrorNotAReadPastTheTable) {
  // The booster has node 2 at both ends and the table has exactly four rows, so no row stands
  // below it to feed it.
  HeatNetwork net = MakeNetwork(4, {{3, 0, 0, 0, 1, 50}, {2, 3, 100, 100}, {1, 2, 100, 100},
                                    {2, 2, 0, 0, 0, 0, 50000, 0, 100}});
  Recorded r = Calculate(net);
  EXPECT_EQ(r.result.outcome, CalculationOutcome::Stopped);
  EXPECT_EQ(r.messages.back(), (Message{"Ошибка нумерации участков N=", 4}));
}

TEST(Calculation, RingsAndOpenRings) {
  // Two pipes into node 3: an open ring, noted for both, and the run goes on
  // (with the flows counted twice).
  HeatNetwork open = MakeNetwork(20, {{3, 0, 0, 0, 1, 50}, {2, 3, 100, 100}, {1, 3, 100, 100},
                                      {1, 2, 100, 100}, {0, 1, 0, 0, 0, 0, 300000, 0, 500}});
  Recorded r = Calculate(open);
  EXPECT_EQ(r.result.outcome, CalculationOutcome::Done);
  // Searched for rather than compared as a list, so other messages of the run may stand beside it.
  EXPECT_NE(std::find(r.messages.begin(), r.messages.end(), Message{"Кольцо разомкнуто по N=", 2}),
            r.messages.end());
  EXPECT_NE(std::find(r.messages.begin(), r.messages.end(), Message{"Кольцо разомкнуто по N=", 3}),
            r.messages.end());

  HeatNetwork ring = MakeNetwork(20, {{4, 0, 0, 0, 1, 50}, {1, 4, 100, 100}, {2, 4, 100, 100},
                                      {3, 4, 100, 100}, {0, 1, 0, 0, 0, 0, 300000, 0, 500}});
  r = Calculate(ring);
  EXPECT_EQ(r.result.outcome, CalculationOutcome::Ring);
  // Three pipes end in node 4, and here the run gives up with Ring, while two pipes into one node
  // above were only noted.
  EXPECT_EQ(r.result.ringCounter, 3);
}

TEST(Calculation, EmptyTableIsDoneWithoutMessages) {
  HeatNetwork net;
  Recorded r = Calculate(net);
  EXPECT_EQ(r.result.outcome, CalculationOutcome::Done);
  EXPECT_TRUE(r.messages.empty());
}

// A source feeding a head pipe that splits at node 2 into branch pipes to
// consumers. Branch k has consumer loss dP[k] at 1 kg/s.
HeatNetwork Branched(const std::vector<float>& consumerLoss, const std::vector<float>& length) {
  HeatNetwork net;
  const int branches = static_cast<int>(consumerLoss.size());
  // Branch k takes rows 2k+1 (consumer) and 2k+2 (its pipe), followed by the head pipe and the
  // source. Two branches thus fill rows 1 to 4, with the head in row 5 and the source in row 6.
  net.Replace(network::SectionTable(2 * branches + 2, 0.5f, 80));
  int row = 1;
  for (int k = 0; k < branches; ++k) {
    test::SetRow(net.table, row++, {static_cast<float>(10 + k), 0, 0, 0, 1, consumerLoss[k]});
    // The length list must have at least as many entries as the loss list, as it is indexed
    // without a check.
    test::SetRow(net.table, row++, {2, static_cast<float>(10 + k), 80, length[k]});
  }
  test::SetRow(net.table, row++, {1, 2, 150, 200});
  test::SetRow(net.table, row, {0, 1, 0, 0, 0, 0, 600000, 0, 2000});
  return net;
}

TEST(Calculation, ParallelBranchesSplitBySquareRootsOfTheirCharacteristics) {
  const std::vector<std::vector<float>> losses = {{50, 200}, {30, 80, 150}, {100, 100}};
  for (const std::vector<float>& loss : losses) {
    HeatNetwork net = Branched(loss, std::vector<float>(loss.size(), 150));
    ASSERT_EQ(Calculate(net).result.outcome, CalculationOutcome::Done);
    const int branches = static_cast<int>(loss.size());
    const int head = 2 * branches + 1;
    const double F = net.branch[head].flow;
    double sum = 0;
    for (int k = 0; k < branches; ++k) {
      const int i = 2 * k + 2;
      sum += net.branch[i].flow;
      for (int m = 0; m < branches; ++m) {
        const int j = 2 * m + 2;
        // Gi/Gj = √(Sj/Si), so the branches lose the same pressure.
        EXPECT_NEAR(net.branch[i].flow / net.branch[j].flow,
                    std::sqrt(net.branch[j].characteristic / net.branch[i].characteristic), 1e-5);
        EXPECT_NEAR(net.branch[i].drop, net.branch[j].drop, net.branch[j].drop * 1e-5);
      }
      // The consumer takes the whole flow of its branch pipe.
      EXPECT_EQ(net.branch[i - 1].flow, net.branch[i].flow);
    }
    EXPECT_NEAR(sum, F, F * 1e-5);
    // The folded characteristic of the node carries the same loss.
    const double nodeS = net.branch[head].characteristic - net.table(head, Resistance);
    EXPECT_NEAR(nodeS * F * F, net.branch[2].drop, net.branch[2].drop * 1e-5);
  }
}

TEST(Calculation, BranchWithFourTimesTheCharacteristicGetsAThird) {
  // Same pipes, consumers of 200 and 50 kPa at 1 kg/s: S differs by about
  // four, so the first branch gets a little over F/3 of the flow.
  HeatNetwork net = Branched({200, 50}, {1, 1});
  // Nearly zero rather than zero, because a pipe without length stops the run. The pipes then
  // hardly add to the consumers' 200000 and 50000.
  net.table(2, SectionLength) = 0.0001f;
  net.table(4, SectionLength) = 0.0001f;
  Calculate(net);
  const double ratio = net.branch[1].characteristic / net.branch[3].characteristic;
  EXPECT_NEAR(ratio, 4, 0.01);
  // The flows stand as 1 to √ratio, so the first branch's share of the head pipe in row 5 is 1 /
  // (1 + √4) = 1/3.
  EXPECT_NEAR(net.branch[2].flow / net.branch[5].flow, 1 / (1 + std::sqrt(ratio)), 1e-5);
  EXPECT_NEAR(net.branch[2].flow / net.branch[5].flow, 1.0 / 3, 0.002);
}

TEST(Calculation, PumpOperatingPointMeetsTheNetwork) {
  struct Case {
    float a, b, c, consumerLoss;
  } cases[] = {{300000, 0, 500, 50}, {200000, 3000, 800, 120}, {150000, -2000, 100, 20},
               {500000, 10000, 0, 400}};
  for (const Case& c : cases) {
    HeatNetwork net = MakeNetwork(2, {{1, 0, 0, 0, 1, c.consumerLoss}, {0, 1, 0, 0, 0, 0, c.a, c.b, c.c}});
    ASSERT_EQ(Calculate(net).result.outcome, CalculationOutcome::Done);
    const double S = net.branch[2].characteristic, G = net.branch[2].flow;
    EXPECT_NEAR(S, 1000.0 * c.consumerLoss, 1e-6 * S);
    // The operating point solves a + b·G − c·G² = S·G². What remains is divided by a, so one limit
    // suits pumps of different size.
    EXPECT_LT(std::fabs(c.a + c.b * G - c.c * G * G - S * G * G) / c.a, 1e-5) << c.a;
    EXPECT_GT(G, 0);
  }
}

TEST(Calculation, BoosterSettlesOnTheNetworkBehindItLessItsHead) {
  // Consumer, pipe, booster, pipe, source.
  HeatNetwork net = MakeNetwork(5, {{3, 0, 0, 0, 1, 150}, {2, 3, 80, 200},
                                    {2, 2, 0, 0, 0, 0, 80000, 0, 2000},
                                    {1, 2, 80, 200}, {0, 1, 0, 0, 0, 0, 120000, 0, 3000}});
  // Starts at a value meant to differ from the characteristic, so that the loop makes at least one
  // run.
  float before = -1;
  int runs = 0;
  // The booster's head depends on the flow through it, so the calculation is repeated on its own
  // results until the characteristic stops changing exactly. Reaching 50 runs counts as not
  // settling.
  for (; runs < 50 && net.branch[3].characteristic != before; ++runs) {
    before = net.branch[3].characteristic;
    ASSERT_EQ(Calculate(net).result.outcome, CalculationOutcome::Done);
  }
  EXPECT_LT(runs, 50);
  const double G = net.branch[3].flow;
  const double H = 80000 - 2000 * G * G;
  EXPECT_GT(H, 0);
  // B(booster) = S_fed − H/G²: the booster takes its head off what it feeds.
  EXPECT_NEAR(net.branch[3].characteristic, net.branch[2].characteristic - H / (G * G),
              net.branch[3].characteristic * 1e-4);
  EXPECT_EQ(net.branch[3].flow, net.branch[4].flow);
  EXPECT_EQ(net.table(3, Resistance), net.branch[3].characteristic);
  EXPECT_NEAR(net.table(3, DesignLoss), (80000 - 2000 * G * G) / 1000, 0.01);
}

TEST(Calculation, DivisionByZeroAtTheSourceGoesToTheTrap) {
  // S + c = 0 at the source.
  HeatNetwork net = MakeNetwork(2, {{1, 0, 0, 0, 1, 50}, {0, 1, 0, 0, 0, 0, 300000, 0, -50000}});
  try {
    Calculate(net);
    // Reached only if nothing was thrown.
    FAIL();
  } catch (const platform::RunTimeError& e) {
    EXPECT_EQ(e.code, platform::kErrDivisionByZero);
  }
}

}  // namespace
}  // namespace mirl31
