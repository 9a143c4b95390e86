/*
 * Estimates the percentage of heating energy saved by regulation. CutoffSaving takes input that
 * has passed both checks, finds the outdoor temperature of the cut-off, then the indoor
 * temperature at +8 °C outside with the supply still at 70 °C. The excess of that indoor
 * temperature over the design one becomes the saving.
 */
#include "heatsupply/mirl34/cutoff_saving.h"

#include "heatsupply/mirl34/building_steady.h"
#include "heatsupply/common/relative_load.h"
#include "heatsupply/mirl34/temperature_graphs.h"
#include "platform/arith.h"

namespace mirl34 {

bool SavingClimateValid(const SavingInput& in) {
  if (in.toD > 10 || in.toD < -50) return false;
  return in.tav > in.toD;
}

bool SavingNetworkValid(const SavingInput& in) {
  if (in.tiD <= in.tav || in.tiD <= 0) return false;
  if (in.T1D > 300 || in.T1D < in.tiD) return false;
  if (in.T2D <= in.tiD || in.T2D >= in.T1D) return false;
  return in.t1D <= in.T1D && in.t1D - in.T2D > 0;
}

SavingResult CutoffSaving(const SavingInput& in) {
  SavingResult r;
  r.D = platform::Store(1987.2f - 112.8f * static_cast<double>(in.toD));
  const float tmD = platform::Store((static_cast<double>(in.t1D) + in.T2D) / 2);
  float x = 0;
  float T2cut = 0;
  const bool cut = heatsupply::SolveRelativeLoad(x, kCutoffSupply, in.tiD, tmD, in.T1D, r.tcut, T2cut,
                                                 in.toD, in.T2D);
  // A cut-off at 0.845 °C gives (8 - 0.845) * 224, about 1602.7.
  r.H = platform::Store((8 - static_cast<double>(r.tcut)) * 224);
  r.ti8 = in.tiD;
  float T2 = 0;
  // Without a cut-off the steady search is skipped and ti8 stays at tiD.
  const bool steady =
      cut && BuildingSteady(r.ti8, in.tiD, 8, in.toD, 1, 1, kCutoffSupply, in.T1D, in.T2D, in.t1D, T2);
  r.solved = cut && steady;
  if (r.solved) {
    // With ti8 23.14, tiD 18, tav -1.1 and D 4581.6: 5.14 / (19.1 * 2 * 4581.6) * 1602.7 * 100,
    // about 4.7 %.
    r.E = platform::Store(platform::Div(static_cast<double>(r.ti8) - in.tiD,
                                        (static_cast<double>(in.tiD) - in.tav) * 2 * r.D) *
                          r.H * 100);
  }
  platform::CheckArithmetic();
  return r;
}

}  // namespace mirl34
