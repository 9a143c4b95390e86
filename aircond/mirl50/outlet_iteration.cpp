#include "aircond/mirl50/outlet_iteration.h"

#include <cmath>

#include "aircond/mirl50/heat_transfer.h"
#include "menu/frame/program.h"
#include "platform/arith.h"

namespace mirl50 {
namespace {

// Bisection passes: the interval, at most the span from t1 to tw1, is down
// to neighbouring single-precision values long before. Near the limit of a
// very large heater the water outlet moves many times faster than the air
// outlet, so the bisection runs to the last bit of t2'.
constexpr int kPasses = 60;

// The logarithmic mean of two positive end differences.
double LogMean(double a, double b) {
  if (std::fabs(a - b) <= 1e-9 * a) return a;
  return (a - b) / std::log(a / b);
}

// The heats at an air outlet temperature t2.
struct Heats {
  double air = 0;       // the air's warming, W
  double tw2 = 0;       // the water outlet that gives off the same heat, °C
  double transfer = 0;  // what the heaters transfer between these ends, W
  float vrho = 0;       // air mass velocity, kg/(m2·s)
  bool crossed = false; // a stream at or past the other's inlet temperature
};

Heats HeatsAt(const OutletIterationInput& in, float t2) {
  Heats h;
  h.air = AirHeat(in.L, in.t1, t2);
  h.tw2 = in.tw1 - platform::Div(h.air, double(in.Gw) * kWaterHeat);
  h.vrho = platform::Store(platform::Div(in.L, double(in.Fa) * 3600) * frame::AirDensity(t2));
  const double hotEnd = double(in.tw1) - t2, coldEnd = h.tw2 - in.t1;
  h.crossed = hotEnd <= 0 || coldEnd <= 0;
  if (!h.crossed) {
    const double K = HeatTransferCoefficient(in.m, h.vrho, in.w);
    h.transfer = K * in.n * in.F * in.np * LogMean(hotEnd, coldEnd);
  }
  return h;
}

// True once t2 is at or past the outlet state: the air takes up at least
// what the heaters give.
bool AtOrPast(const Heats& h) { return h.crossed || h.air >= h.transfer; }

}  // namespace

OutletState HeaterOutletIteration(const OutletIterationInput& in) {
  // At t2 = t1 the air takes up nothing while the heaters would give heat;
  // at t2 = tw1 the air has reached the water's inlet temperature. The
  // lower end always stays short of the outlet state.
  float lo = in.t1, hi = in.tw1;
  for (int pass = 0; pass < kPasses; ++pass) {
    const float mid = platform::Store((double(lo) + hi) / 2);
    if (mid <= lo || mid >= hi) break;
    if (AtOrPast(HeatsAt(in, mid)))
      hi = mid;
    else
      lo = mid;
    platform::CheckArithmetic();
  }
  const Heats h = HeatsAt(in, lo);
  platform::CheckArithmetic();
  OutletState s;
  s.t2 = lo;
  s.Q = platform::Store(h.air);
  s.tw2 = platform::Store(h.tw2);
  s.vrho = h.vrho;
  return s;
}

}  // namespace mirl50
