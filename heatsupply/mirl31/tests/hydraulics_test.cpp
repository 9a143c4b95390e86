#include "heatsupply/mirl31/hydraulics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "heatsupply/mirl31/tests/harness.h"

namespace mirl31 {
namespace {

using test::MakeNetwork;

// Colebrook–White solved to convergence, as a reference for the three-pass
// friction factor: with the program's rounded constant 0.8686 (what three
// passes should reach) or with the exact 2/ln 10 of the decimal form.
double Colebrook(double re, double relativeRoughness, double factor = 2 / std::log(10.0)) {
  double lambda = 0.02;
  for (int i = 0; i < 200; ++i) {
    const double r = -factor * std::log(2.51 / (re * std::sqrt(lambda)) + relativeRoughness / 3.7);
    lambda = 1 / (r * r);
  }
  return lambda;
}

// The flow (kg/s) that gives the Reynolds number in a pipe of D mm at t °C,
// by the program's own definition of velocity and Re.
float FlowFor(double re, float D, float t) {
  const double v = re * WaterViscosity(t) * 1000 / D;
  return static_cast<float>(v * (D / 1000.0) * (D / 1000.0) * WaterDensity(t) * kPi / 4);
}

double ReynoldsOf(float G, float D, float t) {
  const double v = 4 * G / ((D / 1000.0) * (D / 1000.0) * WaterDensity(t) * kPi);
  return v * D / (WaterViscosity(t) * 1000);
}

TEST(Water, PropertiesFromTheFormulasAndNearSteamTables) {
  EXPECT_NEAR(WaterDensity(80), 972.48f, 972.48 * 1e-6);
  EXPECT_NEAR(WaterDensity(20), 997.68f, 997.68 * 1e-6);
  // IAPWS-IF97 at atmospheric pressure: 971.8 and 998.2 kg/m³.
  EXPECT_NEAR(WaterDensity(80), 971.8, 971.8 * 0.001);
  EXPECT_NEAR(WaterDensity(20), 998.2, 998.2 * 0.001);
  EXPECT_NEAR(WaterViscosity(80), 3.435e-7, 3.435e-7 * 1e-3);
  // Tables: about 3.65e-7 m²/s at 80 °C and 1.004e-6 at 20 °C; the fit is
  // within 7 %.
  EXPECT_NEAR(WaterViscosity(80), 3.65e-7, 3.65e-7 * 0.07);
  EXPECT_NEAR(WaterViscosity(20), 1.004e-6, 1.004e-6 * 0.07);
}

TEST(Friction, ThreeColebrookPassesMeetTheConvergedValue) {
  // Three passes from Altshul's start: within 1e-5 of the converged value for
  // rough pipes; a smooth pipe at Re = 1e5 is 2e-5 off (0.0179897 against
  // 0.0179894).
  struct Case {
    double re, relative, moody, passes;
  } cases[] = {{1e5, 0, 0.01799, 2.5e-5}, {1e5, 0.001, 0.02217, 1e-5}, {1e6, 1e-4, 0.01344, 1e-5}};
  const float D = 100, t = 80;
  for (const Case& c : cases) {
    const float G = FlowFor(c.re, D, t);
    const float ke = static_cast<float>(c.relative * D);
    const double lambda = FrictionFactor(ke, D, G, t);
    const double re = ReynoldsOf(G, D, t);
    const double converged = Colebrook(re, ke / D, 0.8686);
    EXPECT_NEAR(lambda, converged, converged * c.passes) << c.re << " " << c.relative;
    // 0.8686 for 2/ln 10 moves λ by about 2.5e-5 of itself.
    const double exact = Colebrook(re, ke / D);
    EXPECT_NEAR(lambda, exact, exact * (c.passes + 3e-5)) << c.re << " " << c.relative;
    EXPECT_NEAR(lambda, c.moody, 0.00001 + c.moody * 2e-4) << c.re << " " << c.relative;
  }
}

TEST(Friction, LaminarBelowReynolds2000) {
  const float D = 100, t = 80;
  const float below = FlowFor(1999.5, D, t), above = FlowFor(2000.5, D, t);
  const double reBelow = ReynoldsOf(below, D, t);
  EXPECT_NEAR(FrictionFactor(0.5f, D, below, t), 64 / reBelow, 64 / reBelow * 1e-5);
  // Just above, the turbulent branch: far from 64/Re for a rough pipe.
  EXPECT_NEAR(FrictionFactor(0.5f, D, above, t), Colebrook(ReynoldsOf(above, D, t), 0.005), 1e-3);
}

TEST(Friction, ZeroFlowIsADivisionByZero) {
  try {
    FrictionFactor(0.5f, 100, 0, 80);
    FAIL();
  } catch (const platform::RunTimeError& e) {
    EXPECT_EQ(e.code, platform::kErrDivisionByZero);
  }
}

TEST(SectionResistance, HundredMillimetrePipeAgainstDarcyWeisbach) {
  HeatNetwork net = MakeNetwork(1, {{1, 2, 100, 100, 10}});
  SectionResistance(net);
  const float S = net.table(1, Resistance);
  EXPECT_EQ(net.branch[1].characteristic, S);
  // Supply and return pipe: ΔP = 2 λ (L/d) ρ v²/2 at 10 kg/s.
  const double lambda = FrictionFactor(0.5f, 100, 10, 80);
  EXPECT_NEAR(lambda, 0.030621, 2e-6);
  const double rho = 972.48, v = 10 / (rho * 3.1415 * 0.1 * 0.1 / 4);
  const double loss = 2 * lambda * (100 / 0.1) * rho * v * v / 2;
  EXPECT_NEAR(S, loss / 100, loss / 100 * 1e-5);
  EXPECT_NEAR(S, 510.5, 0.5);
  EXPECT_NEAR(S * 100 / 1000, 51.05, 0.05);  // kPa at 10 kg/s
}

TEST(SectionResistance, FittingsOrificeAndTeesAddTheirCoefficients) {
  HeatNetwork net = MakeNetwork(2, {{1, 2, 100, 100, 10}, {1, 2, 100, 100, 10}});
  network::SectionTable& t = net.table;
  t(2, OrificeDiameter) = 50;
  t(2, ValvePairs) = 2;
  t(2, BendPairs) = 3;
  t(2, UCompensatorPairs) = 1;
  t(2, GlandCompensatorPairs) = 4;
  t(2, TeePassage) = 1;
  t(2, TeeTurn) = 1;
  t(2, TeeDivision) = 1;
  SectionResistance(net);
  const double perZeta = 8 / (3.1415 * 3.1415 * 1e-4 * 972.48);
  const double added = OrificeZeta(50, 100) + 2 * 1 + 3 * 1 + 1 * 6 + 4 * 0.7 + 2.57 + 3.6 + 5.2;
  EXPECT_NEAR(t(2, Resistance) - t(1, Resistance), added * perZeta, added * perZeta * 1e-5);
}

TEST(SectionResistance, OnlyPipeRowsAreTouched) {
  HeatNetwork net = MakeNetwork(3, {{2, 0, 100, 100, 1, 50}, {3, 3, 100, 100, 1}, {0, 3, 100, 100, 1}});
  for (int r = 1; r <= 3; ++r) net.table(r, Resistance) = 7;
  SectionResistance(net);
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(net.table(r, Resistance), 7);
}

TEST(Fittings, DiameterBandEdges) {
  struct Case {
    float D;
    FittingCoefficients k;
  } cases[] = {{16.9f, {32, 3, 4, 1}}, {17, {20, 2, 4, 1}}, {21.9f, {20, 2, 4, 1}},
               {22, {18, 1, 4, 1}},    {33.9f, {18, 1, 4, 1}}, {34, {16, 1, 4, 1}},
               {41.9f, {16, 1, 4, 1}}, {42, {1, 1, 6, 0.7f}}};
  for (const Case& c : cases) {
    const FittingCoefficients k = FittingsFor(c.D);
    EXPECT_EQ(k.valve, c.k.valve) << c.D;
    EXPECT_EQ(k.bend, c.k.bend) << c.D;
    EXPECT_EQ(k.uCompensator, c.k.uCompensator) << c.D;
    EXPECT_EQ(k.glandCompensator, c.k.glandCompensator) << c.D;
  }
}

TEST(Orifice, ZetaAgainstTheSharpEdgedHandbookValue) {
  // Idelchik, sharp-edged orifice in a pipe: ζ = (1 + 0.707√(1−f) − f)²/f².
  auto handbook = [](double f) {
    const double x = 1 + 0.707 * std::sqrt(1 - f) - f;
    return x * x / (f * f);
  };
  EXPECT_NEAR(OrificeZeta(50, 100), 29.65, 0.01);
  EXPECT_NEAR(OrificeZeta(50, 100), handbook(0.25), 0.1);
  EXPECT_NEAR(OrificeZeta(100, 100), 0, 1e-5);
}

}  // namespace
}  // namespace mirl31
