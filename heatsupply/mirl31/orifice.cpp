#include "heatsupply/mirl31/orifice.h"

#include <cmath>

#include "heatsupply/mirl31/columns.h"
#include "platform/arith.h"

namespace mirl31 {

using platform::Div;
using platform::Pow;
using platform::Store;

namespace {

double Inverse4(double x) {
  const double sq = Div(1.0, x * x);
  return sq * sq;
}

}  // namespace

float OrificeTarget(float designFlow, float computedFlow, float computedLoss) {
  const double Gz = designFlow, Gp = computedFlow;
  const double difference = designFlow < computedFlow ? Div(1.0, Gz * Gz) - Div(1.0, Gp * Gp)
                                                      : Div(1.0, Gp * Gp) - Div(1.0, Gz * Gz);
  return Store(Div(33.58f, Pow(difference * computedLoss, 0.25)));
}

float RoundedOrifice(float d, float D) {
  const float whole = Store(std::floor(static_cast<double>(d) + 0.7f));
  if (whole < 10) return 10;
  if (whole >= D) return 0;
  return whole;
}

float NextOrificeDiameter(float d, float D, float designFlow, float computedFlow,
                          float computedLoss) {
  const double target = OrificeTarget(designFlow, computedFlow, computedLoss);
  double next = 0;
  if (designFlow < computedFlow) {
    // Too much water: the target orifice in series with this one.
    next = (Div(1.0, Pow(Inverse4(d) + Inverse4(target), 0.25)) + d) / 2;
  } else {
    // Too little water: the target's share taken off this orifice. When the
    // orifice holds back less than that, removing it is the nearest we get.
    const double rest = Inverse4(d) - Inverse4(target);
    if (rest <= 0) return 0;
    next = (Div(1.0, Pow(rest, 0.25)) + d) / 2;
  }
  return RoundedOrifice(Store(next), D);
}

void OrificeSizing(network::SectionTable& t) {
  for (int i = 1; i <= t.RowCount(); ++i) {
    const float d = t(i, OrificeDiameter);
    if (d < 0.1f || d != std::floor(d)) continue;
    if (t(i, DesignFlow) == t(i, ComputedFlow)) continue;
    t(i, OrificeDiameter) = NextOrificeDiameter(d, t(i, PipeDiameter), t(i, DesignFlow),
                                                t(i, ComputedFlow), t(i, ComputedLoss));
    platform::CheckArithmetic();
  }
}

}  // namespace mirl31
