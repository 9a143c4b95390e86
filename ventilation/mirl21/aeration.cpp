/*
 * Solves the room in one pass, without iteration: densities and the upper-zone temperature first,
 * then the outgoing mass flow, from which the volumes and the two flags for the screen follow.
 */
#include "ventilation/mirl21/aeration.h"

#include "menu/frame/program.h"
#include "platform/arith.h"

namespace mirl21 {

using frame::AirDensity;

AerationResult SolveAeration(const AerationInput& in) {
  AerationResult r;
  const float rhoWz = AirDensity(in.twz);
  const float rhoLs = AirDensity(in.tls);
  const float rhoOut = AirDensity(in.tout);
  r.tup = in.Kt * double(in.twz) + (1.0 - in.Kt) * in.tout;
  const float rhoUp = AirDensity(r.tup);
  // The factor 3.6 turns W into kJ/h. With gains 100000, losses 10000, no local air, twz 28, tout
  // 25 and Kt 1, tup is 28 and Gup = 324000 / 3 = 108000 kg/h.
  r.Gup = platform::Div(3.6f * (double(in.Qgain) - in.Qloss) +
                            (double(in.tout) - in.twz) * in.Llo * rhoWz +
                            (double(in.tls) - in.tout) * in.Lls * rhoLs,
                        double(r.tup) - in.tout);
  r.Lup = r.Gup / double(rhoUp);
  r.Lsup = (in.Llo * double(rhoWz) - in.Lls * double(rhoLs) + r.Gup) / rhoOut;
  r.applicable = !(r.Lup < in.Lmin || r.Lsup < 0);
  r.steepGradient = double(in.twz) - in.tout > 10;
  platform::CheckArithmetic();
  return r;
}

}  // namespace mirl21
