/*
 * Calculates one plane jet from a slot distributor down to the working zone. The total flow is
 * shared equally among the distributors, then corrected for buoyancy and for neighbouring jets.
 * The installation height must exceed 2 m, because the path h - 2 is a divisor.
 */
#include "ventilation/mirl22/plane_jet.h"

#include <cmath>

#include "menu/frame/program.h"
#include "platform/arith.h"
#include "platform/numbers.h"

namespace mirl22 {

using platform::Div;
using platform::Sqrt;
using platform::Store;

// Row 0 holds the thresholds and row N - 1 the factors, so N = 1 must not come here.
float InteractionFactor(const Mirl22Tables& t, int N, float ratio) {
  for (int j = 0; j < 7; ++j)
    if (t.JetInteractionTable[0][j] >= ratio) return t.JetInteractionTable[N - 1][j];
  return t.JetInteractionTable[N - 1][6];
}

PlaneJetResult CalculatePlaneJet(const PlaneJetInput& in, const Mirl22Tables& t) {
  PlaneJetResult r;
  const float rho = frame::AirDensity(in.t0);
  r.L1 = Store(Div(in.L, in.N));
  r.vo = Store(Div(r.L1, double(in.Fo) * 3600));
  r.x = Store(double(in.h) - 2);
  const double base = 1 - Div(platform::Pow(r.x, 1.5) * (double(in.t0) - in.tz),
                              Sqrt(in.Bo) * double(r.vo) * r.vo * double(in.m) * in.m) *
                              0.067f * in.n;
  // Stops before the cube root and the divisions by Kn.
  if (base <= 0) {
    // A warm supply whose buoyancy stops the jet above the working zone.
    r.reaches = false;
    return r;
  }
  r.Kn = Store(platform::Pow(base, 1.0 / 3));
  const int N = platform::ToInt(in.N);
  r.Ki = N <= 1 ? 1.0f : InteractionFactor(t, N, Store(Div(r.x, in.l)));
  r.vx = Store(Div(Sqrt(in.Bo), Sqrt(r.x)) * r.vo * in.m * r.Ki * r.Kn);
  r.dTx = Store(Div(Sqrt(in.Bo), Sqrt(r.x) * r.Kn) * (double(in.t0) - in.tz) * in.n * r.Ki);
  r.dP = Store(double(r.vo) * r.vo * in.zeta * rho / 2);
  r.velocityWarning = r.vx > in.K * in.vn;
  // Warns from 80 % of the permitted rise: 4 degrees for a zone at 20 °C with a maximum of 25.
  r.temperatureWarning = r.dTx > Store(0.8f * (double(in.tmax) - in.tz));
  platform::CheckArithmetic();
  return r;
}

}  // namespace mirl22
