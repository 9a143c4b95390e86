/*
 * Computes one graph point from the relative load; ti must differ from to.
 */
#include "heatsupply/mirl34/graph_point.h"

#include "platform/arith.h"

namespace mirl34 {

void GraphPoint(float ti, float tn, float to, float tm, float T1D, float T2D, float& T1, float& T2) {
  const float Q = platform::Store(platform::Div(static_cast<double>(ti) - tn, static_cast<double>(ti) - to));
  // At tn = to, Q is 1 and the terms add up to T1D.
  T1 = platform::Store(ti + (static_cast<double>(tm) - ti) * platform::Pow(Q, 0.8) +
                       (static_cast<double>(T1D) - tm) * Q);
  T2 = platform::Store(T1 - (static_cast<double>(T1D) - T2D) * Q);
  platform::CheckArithmetic();
}

}  // namespace mirl34
