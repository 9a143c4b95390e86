// The graphs and the actual flow against values worked independently of the
// code: the classic form of the heating graph with its mixing and radiator
// balances, the raised graph row by row, and the actual flow found by plain
// bisection on the building's heat balance.
#include <gtest/gtest.h>

#include <cmath>

#include "heatsupply/mirl34/actual_flow.h"
#include "heatsupply/mirl34/graph_point.h"
#include "heatsupply/mirl34/temperature_graphs.h"
#include "platform/testing.h"

namespace mirl34 {
namespace {

struct GraphCase {
  float T1D, t1, t2, to, ti;  // design values
  float tn, T1, T2;           // outdoor and the graph there, worked by hand
};

// A 150/70 network on 95/70 radiators at -26 °C and the 130/70 one at -23 °C.
// Classic form: T1 = ti + dt Q^0.8 + (dT - theta/2) Q, with dt the radiators'
// mean excess at design, dT the network drop and theta the radiators' drop.
class GraphPointReference : public ::testing::TestWithParam<GraphCase> {};

TEST_P(GraphPointReference, ClassicGraphWithItsMixingAndRadiatorBalances) {
  platform::testing::TestSystem t;
  const GraphCase c = GetParam();
  const float tm = (c.t1 + c.t2) / 2;
  float T1 = 0, T2 = 0;
  GraphPoint(c.ti, c.tn, c.to, tm, c.T1D, c.t2, T1, T2);
  EXPECT_NEAR(T1, c.T1, 0.01) << c.tn;
  EXPECT_NEAR(T2, c.T2, 0.01) << c.tn;
  // The elevator mixes the network supply with the return at the design ratio
  // u; the heating supply t3 so obtained must give the radiators a drop in
  // proportion to the load and a mean excess in proportion to Q^0.8.
  const double Q = (c.ti - c.tn) / (c.ti - c.to);
  const double u = (c.T1D - c.t1) / (c.t1 - c.t2);
  const double t3 = (T1 + u * T2) / (1 + u);
  EXPECT_NEAR(t3 - T2, (c.t1 - c.t2) * Q, 0.01) << c.tn;
  EXPECT_NEAR((t3 + T2) / 2 - c.ti, (tm - c.ti) * std::pow(Q, 0.8), 0.01) << c.tn;
}

INSTANTIATE_TEST_SUITE_P(
    Networks, GraphPointReference,
    ::testing::Values(GraphCase{150, 95, 70, -26, 18, -10, 105.88f, 54.97f},
                      GraphCase{150, 95, 70, -26, 18, 0, 77.16f, 44.44f},
                      GraphCase{150, 95, 70, -26, 18, 8, 53.06f, 34.87f},
                      GraphCase{130, 95, 70, -23, 18, 8, 50.45f, 35.81f},
                      GraphCase{150, 95, 70, -30, 18, -10, 99.28f, 52.62f}));

TEST(RaisedGraph, WorkedRowsOf130To70) {
  // th 60, tc 5, Qh/Qo 0.25: delta 18; at the cut-off (0.845 °C, return
  // 44.90) delta2 = 18 (39.90 - 5)/55 = 11.42, so 76.58 and 33.47.
  platform::testing::TestSystem t;
  const GraphInput in{130, 95, 70, -23, 18};
  const RaisedInput r{60, 5, 1000, 250};
  const Raised s = RaisedCutoff(in, r);
  ASSERT_TRUE(s.possible);
  EXPECT_NEAR(s.T1cr, 76.58, 0.02);
  EXPECT_NEAR(s.T2cr, 33.47, 0.02);
  struct Row {
    float tn, T1, T2;
  };
  const auto rows = RaisedGraphRows(in, r, s, 1);
  for (const Row w : {Row{-23, 130, 52}, Row{-20, 122.94f, 49.33f}, Row{-11, 103.30f, 42.87f},
                      Row{-2, 83.12f, 35.85f}, Row{0, 78.53f, 34.19f}, Row{1, 76.58f, 33.47f},
                      Row{8, 76.58f, 33.47f}}) {
    const auto row = rows[static_cast<size_t>(w.tn + 23)];
    ASSERT_EQ(row.tn, w.tn);
    EXPECT_NEAR(row.T1, w.T1, 0.02) << w.tn;
    EXPECT_NEAR(row.T2, w.T2, 0.02) << w.tn;
  }
}

TEST(ActualFlow, AgreesWithABisectionOnTheHeatBalance) {
  // 130/70 on 95/70, 1000 kW, -10 °C outside, 98 °C measured supply. The
  // references solve LMTD = Q^0.8 (tmD - tiD) for the indoor temperature and
  // then bisect the flow until the model's return is the measured one.
  struct Case {
    float T2m, G, ti;
  };
  for (const Case c : {Case{55, 13.210f, 17.087f}, Case{20, 3.9662f, 4.752f}, Case{60, 15.909f, 18.827f},
                       Case{65, 19.426f, 20.569f}}) {
    platform::testing::TestSystem t;
    FlowInput in;
    in.T1D = 130;
    in.t1D = 95;
    in.T2D = 70;
    in.toD = -23;
    in.tn = -10;
    in.tiD = 18;
    in.Qo = 1000;
    in.T1m = 98;
    in.T2m = c.T2m;
    const FlowResult r = ActualFlow(in);
    ASSERT_TRUE(r.solved) << c.T2m;
    EXPECT_NEAR(r.GD, 14.330, 0.001);
    EXPECT_NEAR(r.G / c.G, 1, 0.003) << c.T2m;
    EXPECT_NEAR(r.ti, c.ti, 0.05) << c.T2m;
  }
}

}  // namespace
}  // namespace mirl34
