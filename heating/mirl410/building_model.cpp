#include "heating/mirl410/building_model.h"

#include <algorithm>
#include <cmath>

#include "heating/heatingdb/coefficients.h"
#include "heating/mirl410/comfort.h"
#include "heating/mirl410/rk4.h"
#include "platform/arith.h"
#include "platform/numbers.h"

namespace mirl410 {

using heatingdb::ConvectiveCoefficient;
using heatingdb::RadiationCoefficient;

namespace {

// The factor m on the heaters' radiating area is kept in this range, so the
// view temperatures always have an area to divide by.
constexpr float kMinAreaFactor = 0.0f;
constexpr float kMaxAreaFactor = 10.0f;

// Surfaces of the room for the view temperatures: 0 the heaters, 1..5 the
// enclosures k, 6 and 7 the windows.
constexpr int kSurfaces = 8;

bool IsExternal(int k) { return k == 1 || k == 2; }

// Outer heat-transfer coefficient of an external enclosure.
float OuterCoefficient(const CharacteristicsTable& t, int k) { return k == 1 ? t(8, 1) : t(11, 5); }

}  // namespace

void UpdateEnclosureNodes(RunState& s, int k, float view) {
  const CharacteristicsTable& t = s.table;
  BuildingState& b = s.building;
  std::vector<float>& S = b.nodes[static_cast<size_t>(k - 1)];
  const int n = s.k.nodes;
  const double lambda = t(0, k), c = t(2, k), rho = t(3, k);
  const double delta = IsExternal(k) ? t(1, k) : t(1, k) / 2.0;
  const double dx = platform::Div(delta, n - 1);
  const double invCap = platform::Div(1.0, c * rho * dx / 2);  // the surface nodes hold half a layer
  const double invMid = platform::Div(1.0, c * rho * dx * dx);
  const double conductance = platform::Div(lambda, dx);
  const double ac = s.k.convective[static_cast<size_t>(k - 1)];
  const double ar = s.k.radiative[static_cast<size_t>(k - 1)];
  const double ao = IsExternal(k) ? double(OuterCoefficient(t, k)) : 0.0;
  const double ta = b.air, to = s.now.outdoor;
  const size_t last = static_cast<size_t>(n - 1);

  // The nodes of the wall advance together, each against its neighbours'
  // current values, so the heat moves through the wall as conduction
  // carries it whatever the node count. The step is split by the fastest
  // rate of the wall (a bound on it: each node's own coefficient plus those
  // to its neighbours), so a fine division stays stable.
  auto rates = [&](const std::vector<double>& T, std::vector<double>& d) {
    d[0] = (ac * (ta - T[0]) + ar * (view - T[0]) - conductance * (T[0] - T[1])) * invCap;
    for (size_t i = 1; i < last; ++i) d[i] = lambda * (T[i - 1] - 2 * T[i] + T[i + 1]) * invMid;
    d[last] = (conductance * (T[last - 1] - T[last]) - ao * (T[last] - to)) * invCap;
  };
  const double fastest = (2 * conductance + std::max(ac + ar, ao)) * invCap;
  std::vector<double> nodes(S.begin(), S.end());
  Rk4System(nodes, s.k.dt, SubSteps(fastest, s.k.dt), rates);
  for (size_t i = 0; i <= last; ++i) S[i] = static_cast<float>(nodes[i]);
}

BuildingConstants DeriveBuildingConstants(CharacteristicsTable& t) {
  BuildingConstants k;
  k.dt = t(13, 4);
  k.nodes = platform::ToInt(t(7, 2));
  heatingdb::EnclosureCoefficients conv = heatingdb::ConvectiveCoefficients(t, heatingdb::kTwoGSimulation);
  heatingdb::EnclosureCoefficients rad = heatingdb::RadiationCoefficients(t);
  k.convective = {conv.external1, conv.external2, conv.internal3, conv.internal1, conv.internal2};
  k.radiative = {rad.external1, rad.external2, rad.internal3, rad.internal1, rad.internal2};

  const float alphaW = t(8, 3), ta = t(12, 5);
  for (int w = 0; w < 2; ++w) {
    float u = heatingdb::WindowConductance(t(8, 4 + w), alphaW);
    t(8, 4 + w) = u;
    k.windowConductance[static_cast<size_t>(w)] = u;
    float tau = static_cast<float>(platform::Div(alphaW * double(ta) / u + 0, alphaW / double(u) + 1));
    k.windowRadiative[static_cast<size_t>(w)] = RadiationCoefficient(tau, t(8, 2));
    k.windowConvective[static_cast<size_t>(w)] = ConvectiveCoefficient(1.66f, std::fabs(ta - tau), 0.33f);
  }
  return k;
}

BuildingState InitialBuilding(const CharacteristicsTable& t, const BuildingConstants& k) {
  BuildingState b;
  b.air = t(12, 5);
  b.water = t(12, 2);
  b.metal = t(12, 3);
  b.heatingReturn = t(18, 5);
  b.heatingSupply = t(18, 4);
  b.backReturn = t(18, 5);
  b.enclosureRadiant = t(12, 4);
  for (auto& nodes : b.nodes) nodes.assign(static_cast<size_t>(k.nodes), 0.f);
  b.heaterConvective = ConvectiveCoefficient(1.66f, std::fabs(b.metal - b.air), 0.33f);
  b.heaterRadiative = RadiationCoefficient(b.metal, b.enclosureRadiant);
  return b;
}

void InitialProfiles(RunState& s) {
  const CharacteristicsTable& t = s.table;
  BuildingState& b = s.building;
  const double ta = b.air, to = s.now.outdoor;
  for (int w = 0; w < 2; ++w) {
    size_t i = static_cast<size_t>(w);
    double sum = double(s.k.windowRadiative[i]) + s.k.windowConvective[i];
    double u = s.k.windowConductance[i];
    b.windows[i] = static_cast<float>(platform::Div(sum * ta / u + to, sum / u + 1));
  }
  const int n = s.k.nodes;
  for (int e = 1; e <= 2; ++e) {
    double delta = t(1, e), lambda = t(0, e), ao = OuterCoefficient(t, e);
    double ai = double(s.k.convective[static_cast<size_t>(e - 1)]) + s.k.radiative[static_cast<size_t>(e - 1)];
    double whole = platform::Div(1.0, ao) + platform::Div(delta, lambda) + platform::Div(1.0, ai);
    // Node i sits at (i − 1)·δ/(N − 1) into the wall, so the profile is the
    // steady line through the nodes and reaches the outer surface at node N.
    for (int i = 1; i <= n; ++i) {
      double part = platform::Div(1.0, ai) + (i - 1) * platform::Div(delta, (n - 1) * lambda);
      b.nodes[static_cast<size_t>(e - 1)][static_cast<size_t>(i - 1)] =
          static_cast<float>(ta - (ta - to) * platform::Div(part, whole));
    }
  }
  for (int k = 3; k <= kEnclosures; ++k)
    std::fill(b.nodes[static_cast<size_t>(k - 1)].begin(), b.nodes[static_cast<size_t>(k - 1)].end(),
              static_cast<float>(ta - 0.5));
  EnclosureStep(s);
}

void EnclosureStep(RunState& s) {
  CharacteristicsTable& t = s.table;
  BuildingState& b = s.building;

  // 1. View temperatures from the values at the start of the sub-step.
  std::array<double, kSurfaces> area{}, temp{};
  area[0] = double(b.areaFactor) * t(12, 1);
  temp[0] = b.metal;
  for (int k = 1; k <= kEnclosures; ++k) {
    area[static_cast<size_t>(k)] = t(4, k);
    temp[static_cast<size_t>(k)] = b.nodes[static_cast<size_t>(k - 1)][0];
  }
  area[6] = t(7, 4);
  area[7] = t(7, 5);
  temp[6] = b.windows[0];
  temp[7] = b.windows[1];
  double total = 0, sum = 0;
  for (int j = 0; j < kSurfaces; ++j) {
    total += area[static_cast<size_t>(j)];
    sum += area[static_cast<size_t>(j)] * temp[static_cast<size_t>(j)];
  }
  std::array<float, kSurfaces> view{};
  for (size_t j = 0; j < kSurfaces; ++j)
    view[j] = static_cast<float>(platform::Div(sum - area[j] * temp[j], total - area[j]));
  b.enclosureRadiant = view[0];
  b.roomRadiant = static_cast<float>(platform::Div(sum, total));
  t(12, 4) = b.enclosureRadiant;

  // 2. The nodes of external 1, external 2, internal 1, internal 2, internal 3.
  for (int k : {1, 2, 4, 5, 3}) UpdateEnclosureNodes(s, k, view[static_cast<size_t>(k)]);

  // 3. Windows.
  const double ta = b.air, to = s.now.outdoor;
  for (size_t w = 0; w < 2; ++w) {
    double ar = s.k.windowRadiative[w], ac = s.k.windowConvective[w], u = s.k.windowConductance[w];
    b.windows[w] = static_cast<float>(platform::Div((view[6 + w] * ar + ta * ac) / u + to, (ar + ac) / u + 1));
  }

  // 4. Radiant balance of the heaters: the factor on their area moves the
  // balance of what the surfaces radiate towards zero.
  double q = (double(b.metal) - b.enclosureRadiant) * b.heaterRadiative * t(12, 1);
  for (int k = 1; k <= kEnclosures; ++k)
    q += (double(b.nodes[static_cast<size_t>(k - 1)][0]) - view[static_cast<size_t>(k)]) *
         s.k.radiative[static_cast<size_t>(k - 1)] * t(4, k);
  for (size_t w = 0; w < 2; ++w)
    q += (double(b.windows[w]) - view[6 + w]) * s.k.windowRadiative[w] * area[6 + w];
  b.areaFactor = std::clamp(static_cast<float>(b.areaFactor + q / 10000), kMinAreaFactor, kMaxAreaFactor);
}

void BuildingStep(RunState& s) {
  CharacteristicsTable& t = s.table;
  BuildingState& b = s.building;
  const float dt = s.k.dt;
  const double aIn = t(10, 4), aOut = t(10, 5), aRad = t(12, 1);
  const double cw = t(11, 2);
  const double invWater = platform::Div(1.0, double(t(11, 1)) * cw);
  const double invMetal = platform::Div(1.0, double(t(11, 3)) * t(11, 4));
  const double invAir = platform::Div(1.0, double(t(9, 4)) * t(9, 5) * t(9, 3));
  const double beta = b.valve / 100.0;

  // 1. Heating water.
  b.waterSide = heatingdb::WaterSideCoefficient(b.water - b.metal);
  t(10, 2) = b.waterSide;
  const double ain = double(b.waterSide) * aIn;
  b.heaterFlow = static_cast<float>((1 - beta) * b.heatingFlow);
  const double gh = b.heaterFlow;
  const double tm = b.metal, ts = b.heatingSupply;
  // With no flow through the heaters the water leaves them at the metal
  // temperature (the limit of the exponential).
  const float tx = gh > 0 ? static_cast<float>(tm + (ts - tm) * platform::Exp(-platform::Div(ain, cw * gh)))
                          : static_cast<float>(tm);
  b.heatingReturn = Rk4(b.heatingReturn, dt, [&](double T) { return (cw * gh + ain) * (tx - T) * invWater; });
  const double tret = b.heatingReturn;
  b.water = Rk4(b.water, dt, [&](double T) { return ((ts - tret) * cw * gh - (T - tm) * ain) * invWater; });

  // 2. Return to the network.
  b.backReturn = static_cast<float>(beta * ts + (1 - beta) * tret);

  // 3. Heater metal, with its outer coefficients from the step's start.
  b.heaterConvective = ConvectiveCoefficient(1.66f, std::fabs(b.metal - b.air), 0.33f);
  b.heaterRadiative = RadiationCoefficient(b.metal, b.enclosureRadiant);
  {
    const double tw = b.water, trm = b.enclosureRadiant, ta = b.air;
    const double ach = b.heaterConvective, arh = b.heaterRadiative;
    b.metal = Rk4(b.metal, dt, [&](double T) {
      return ((tw - T) * ain - (T - trm) * aRad * arh - (T - ta) * aOut * ach) * invMetal;
    });
  }

  // 4. Room air.
  {
    const Disturbances& d = s.now;
    const double metal = b.metal, ach = double(b.heaterConvective) * aOut;
    const double ca = t(9, 3);
    double exchange = 0, weighted = 0;  // Σ α·A and Σ α·A·T of the surfaces
    for (int k = 1; k <= kEnclosures; ++k) {
      double aa = double(s.k.convective[static_cast<size_t>(k - 1)]) * t(4, k);
      exchange += aa;
      weighted += aa * b.nodes[static_cast<size_t>(k - 1)][0];
    }
    for (size_t w = 0; w < 2; ++w) {
      double aa = double(s.k.windowConvective[w]) * t(7, 4 + static_cast<int>(w));
      exchange += aa;
      weighted += aa * b.windows[w];
    }
    const double infiltration = ca * d.infiltration, to = d.outdoor;
    const double gains = double(d.domestic) * t(9, 2) + d.solar;
    b.air = Rk4(b.air, dt, [&](double T) {
      return (ach * (metal - T) - (exchange * T - weighted) - infiltration * (T - to) + gains) * invAir;
    });
  }

  // 5. Enclosures.
  EnclosureStep(s);

  // 6. Comfort at the room's air and radiant temperatures.
  t(8, 2) = b.roomRadiant;
  ComfortInputs in;
  Vote v = PredictedMeanVote(in, b.air, b.roomRadiant, b.clothingSurface);
  Sensation feel = SensationOf(v.pmv);
  b.comfort = {in.metabolic, in.clothing, v.pmv, v.ppd, feel.text, feel.colour};
}

}  // namespace mirl410
