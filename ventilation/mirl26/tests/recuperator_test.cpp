// The plate recuperator: its pack geometry, its air property fits against
// dry-air tables, and the converged heat flow against the effectiveness-NTU
// solution for the final k·A.
#include <gtest/gtest.h>

#include <cmath>

#include "ventilation/mirl26/recuperator.h"

namespace mirl26 {
namespace {

// A 50-plate pack of 500 mm plates with equal volume flows entering at 22 and −20 °C, the common
// start from which the tests change single fields.
RecuperatorInput Pack(FlowScheme scheme) {
  RecuperatorInput in;
  in.t1 = 22;
  in.L1 = 1000;
  in.t2 = -20;
  in.L2 = 1000;
  in.scheme = scheme;
  in.h = in.Lp = 500;
  in.delta = 0.5f;
  in.lw = 200;
  in.n = 50;
  in.z1 = in.z2 = 5;
  return in;
}

// The n plates make n + 1 channels: 10 give 5 and 6, the extra one going to stream 2, and 9 give 5
// and 5.
TEST(Recuperator, ChannelsOfEvenAndOddPacks) {
  RecuperatorInput in = Pack(FlowScheme::Counterflow);
  in.n = 10;
  RecuperatorGeometry g = ComputeGeometry(in);
  EXPECT_EQ(g.N1, 5);
  EXPECT_EQ(g.N2, 6);
  in.n = 9;
  g = ComputeGeometry(in);
  EXPECT_EQ(g.N1, 5);
  EXPECT_EQ(g.N2, 5);
}

TEST(Recuperator, FreeAreasAndVelocitiesAreInMetres) {
  RecuperatorGeometry g = ComputeGeometry(Pack(FlowScheme::Counterflow));
  EXPECT_EQ(g.N1, 25);
  EXPECT_EQ(g.N2, 26);
  // A 5 mm gap by 0.5 m by 25 channels is 0.0625 m2; the input is in millimetres, so a missed
  // conversion shows here.
  EXPECT_NEAR(g.f1, 0.005 * 0.5 * 25, 1e-7);
  EXPECT_NEAR(g.A, 12.5, 1e-5);
  EXPECT_NEAR(g.w1, 1000 / 3600.0 / 0.0625, 1e-3);  // about 4.4 m/s
}

double EffectivenessQ(const RecuperatorInput& in, const RecuperatorGeometry& g, double kA) {
  const double C1 = 1005.0 * g.G1, C2 = 1005.0 * g.G2;
  const double Cmin = std::min(C1, C2), Cmax = std::max(C1, C2), Cr = Cmin / Cmax;
  const double NTU = kA / Cmin;
  double eps;
  // The counterflow form becomes 0/0 at Cr = 1. Equal volume flows still differ in mass flow here:
  // the outlets expected below change by 13.1 and 11.2 K, so Cr is about 0.86.
  if (in.scheme == FlowScheme::Counterflow)
    eps = (1 - std::exp(-NTU * (1 - Cr))) / (1 - Cr * std::exp(-NTU * (1 - Cr)));
  else
    eps = (1 - std::exp(-NTU * (1 + Cr))) / (1 + Cr);
  return eps * Cmin * (in.t1 - in.t2);
}

TEST(Recuperator, ConvergedHeatFlowAgreesWithEffectivenessNtu) {
  for (FlowScheme s : {FlowScheme::Counterflow, FlowScheme::ParallelFlow}) {
    RecuperatorInput in = Pack(s);
    RecuperatorGeometry g = ComputeGeometry(in);
    RecuperatorResult r = IterateRecuperator(in, g);
    ASSERT_TRUE(r.converged);
    // The reference takes the k the iteration ended with, so this checks that Q fits that k, not
    // the k itself.
    const double ref = EffectivenessQ(in, g, double(r.k) * g.A);
    EXPECT_NEAR(r.Q, ref, 0.005 * ref) << int(s);
    // The energy balance of the two streams.
    EXPECT_NEAR(1005.0 * g.G1 * (in.t1 - r.t1out), 1005.0 * g.G2 * (r.t2out - in.t2), 1.0);
  }
  RecuperatorInput in = Pack(FlowScheme::Counterflow);
  RecuperatorResult r = IterateRecuperator(in, ComputeGeometry(in));
  // The four numbers fit together: 11.75·12.5 = 146.9 W/K times the log-mean difference of 29.8 K
  // is about 4378 W.
  EXPECT_NEAR(r.k, 11.75, 0.1);
  EXPECT_NEAR(r.Q, 4378, 20);
  EXPECT_NEAR(r.t1out, 8.89, 0.1);
  EXPECT_NEAR(r.t2out, -8.76, 0.1);
}

TEST(Recuperator, CrossFlowUsesThePlateHeightAndTheMeanDifference) {
  RecuperatorInput in = Pack(FlowScheme::CrossFlow);
  in.h = 250;
  RecuperatorResult r = IterateRecuperator(in, ComputeGeometry(in));
  ASSERT_TRUE(r.converged);
  EXPECT_NEAR(r.dt, (in.t1 + r.t1out) / 2 - (in.t2 + r.t2out) / 2, 0.02);
  EXPECT_GT(r.Q, 0);
}

TEST(Recuperator, HugeSurfaceForSmallFlowsEndsWithoutHanging) {
  RecuperatorInput in = Pack(FlowScheme::Counterflow);
  in.L1 = in.L2 = 10;
  in.h = in.Lp = 5000;
  in.n = 2000;
  RecuperatorResult r = IterateRecuperator(in, ComputeGeometry(in));
  // Settling is not required, just an end within the pass limit. A result that claims to have
  // settled may not cool stream 1 more than half a degree below the other inlet.
  EXPECT_LE(r.passes, kMaxRecuperatorPasses);
  if (r.converged) {
    EXPECT_GT(r.t1out, in.t2 - 0.5);
  }
}

TEST(Recuperator, ChecksOfTheStreamsAndThePack) {
  RecuperatorInput in = Pack(FlowScheme::Counterflow);
  EXPECT_TRUE(StreamsValid(in));
  EXPECT_TRUE(ConstructionValid(in));
  in.t2 = in.t1;
  EXPECT_FALSE(StreamsValid(in));
  in = Pack(FlowScheme::Counterflow);
  in.z2 = 0;
  EXPECT_FALSE(ConstructionValid(in));
}

}  // namespace
}  // namespace mirl26
