#include "heatsupply/mirl35/hot_water_flow.h"

#include "platform/arith.h"

namespace mirl35 {

HotWaterFlowResult HotWaterFlow(const HotWaterFlowInput& in, const ProbabilityTableNP& tableNP,
                                const ProbabilityTablePN& tablePN) {
  HotWaterFlowResult r;
  r.P = platform::Store(platform::Div(static_cast<double>(in.qhr) * in.U,
                                      static_cast<double>(in.N) * in.q0 * 3600));
  r.NP = platform::Store(static_cast<double>(in.N) * r.P);
  // A fresh alpha for every calculation: an NP the table does not reach
  // gives no flows rather than the flows of an earlier alpha.
  r.alpha = 0;
  if (in.N <= 200 && r.P > 0.1f) {
    AlphaByPN(r.alpha, in.N, r.P, tablePN);
  } else {
    r.found = AlphaByNP(r.alpha, r.NP, tableNP);
  }
  if (r.found) {
    r.q = platform::Store(5.0 * in.q0 * r.alpha);
    r.qh = platform::Store(18.0 * in.q0 * in.k * r.alpha);
  }
  platform::CheckArithmetic();
  return r;
}

}  // namespace mirl35
