#include "ventilation/mirl21/substances.h"

#include "platform/arith.h"

namespace mirl21 {

using platform::Div;

namespace {
// The correction for a negative general supply needs one more pass; the
// bound only guards against a flow that never settles.
constexpr int kMaxPasses = 100;
}  // namespace

SubstanceResult SolveSubstances(const SubstanceInput& in) {
  SubstanceResult r;
  const double release = in.E * 1000.0;  // mg/h
  float Lmin = in.Lmin;
  float Cwz = in.PDK;
  for (int pass = 1;; ++pass) {
    platform::CheckArithmetic();
    float Cup = (double(Cwz) - in.Csup) * in.Kc + in.Csup;
    float Lup = Div(release - (double(Cwz) - in.Csup) * in.Llo, double(Cup) - in.Csup);
    if (Lup < Lmin) Lup = Lmin;
    // The concentrations for this air exchange, from the substance balance
    // E = Llo (Cwz - Csup) + Lup (Cup - Csup) with Cup - Csup = Kc (Cwz - Csup).
    float excess = Div(release, in.Llo + double(in.Kc) * Lup);
    Cwz = excess + double(in.Csup);
    Cup = double(in.Kc) * excess + in.Csup;
    r.Lup = Lup;
    r.Cup = Cup;
    r.Cwz = Cwz;
    r.Lsup = double(in.Llo) - in.Lls + Lup;
    if (r.Lsup < 0 && pass < kMaxPasses) {
      // A remainder of a few units in the last place is no supply at all.
      if (r.Lsup >= -1e-5 * in.Lls) {
        r.Lsup = 0;
      } else {
        Lmin = double(in.Lls) - in.Llo;
        continue;
      }
    }
    break;
  }
  platform::CheckArithmetic();
  return r;
}

}  // namespace mirl21
