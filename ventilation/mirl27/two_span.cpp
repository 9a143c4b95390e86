/*
 * Computes the air flow through the opening between two spans and applies it to their heat
 * balances. ExchangeTwoSpans has to run first, since HeatBalanceTwoSpans reads the Gx1 and Gx2 it
 * stores.
 */
#include "ventilation/mirl27/two_span.h"

#include "menu/frame/program.h"
#include "platform/arith.h"

namespace mirl27 {

using frame::AirDensity;

void ExchangeTwoSpans(TwoSpanState& s) {
  const SpanData& a = s.span[0];
  const SpanData& b = s.span[1];
  const double factor = 3600.0 * s.A * s.muo;
  if (a.hn > b.hn) {
    const double dP = (double(a.hn) - b.hn) * (double(AirDensity(b.tw)) - AirDensity(a.tu)) * 9.81f;
    s.Gx1 = SignedFlow(dP, AirDensity(b.tw), factor);
    s.Gx2 = -s.Gx1;
  } else {
    // Equal neutral zones also come here and give a head of zero.
    const double dP = (double(b.hn) - a.hn) * (double(AirDensity(a.tw)) - AirDensity(b.tu)) * 9.81f;
    s.Gx2 = SignedFlow(dP, AirDensity(a.tw), factor);
    s.Gx1 = -s.Gx2;
  }
  platform::CheckArithmetic();
}

void HeatBalanceTwoSpans(TwoSpanState& s) {
  HeatBalance(s.span[0], s.span[1].tw, s.Gx1, s.te);
  HeatBalance(s.span[1], s.span[0].tw, s.Gx2, s.te);
}

}  // namespace mirl27
