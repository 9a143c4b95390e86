#include "aircond/mirl50/outlet_iteration.h"

#include <cmath>

#include "aircond/mirl50/heat_transfer.h"
#include "menu/frame/program.h"
#include "platform/arith.h"

namespace mirl50 {

OutletIterationResult HeaterOutletIteration(const OutletIterationInput& in, OutletState& state) {
  using platform::Div;
  using platform::Store;
  OutletState s = state;
  OutletIterationResult result;
  for (;;) {
    if (result.passes >= kMaxOutletPasses) {
      result.stop = OutletStop::PassLimit;
      return result;
    }
    ++result.passes;
    s.Gw = Store(Div(in.Q, (double(in.tw1) - s.tw2) * 1.163986f));
    s.w = Store(Div(s.Gw, double(in.m) * in.p * in.fw * 3600000.0f));
    s.vrho = Store(Div(in.L, double(in.Fa) * 3600) * frame::AirDensity(s.t2));
    const float K = HeatTransferCoefficient(in.m, s.vrho, s.w);
    // The heat the heaters transfer at the current mean temperatures.
    const float Qt = Store(((double(in.tw1) + s.tw2) / 2 - (double(in.t1) + s.t2) / 2) * in.n *
                           in.F * in.np * K);
    platform::CheckArithmetic();
    if (Qt <= 0) {
      result.stop = OutletStop::NonPhysical;
      return result;
    }
    const float r = Store(platform::Sqrt(Div(Qt, in.Q)));
    const float tw2new = Store(in.tw1 - (double(in.tw1) - s.tw2) * r);
    s.t2 = Store(in.t1 + (double(s.t2) - in.t1) * r);
    platform::CheckArithmetic();
    if (tw2new <= in.t1 || s.t2 >= in.tw1) {
      result.stop = OutletStop::NonPhysical;
      return result;
    }
    if (std::fabs(double(tw2new) - s.tw2) <= 0.01f) {
      // Settled, but water cannot leave at or below freezing: the input
      // screen takes no outlet water temperature of 0 or less either.
      if (s.tw2 <= 0) {
        result.stop = OutletStop::NonPhysical;
        return result;
      }
      break;
    }
    s.tw2 = tw2new;
  }
  result.stop = OutletStop::Settled;
  state = s;
  return result;
}

}  // namespace mirl50
