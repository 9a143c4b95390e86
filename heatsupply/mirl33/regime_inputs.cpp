#include "heatsupply/mirl33/regime_inputs.h"

#include "heatsupply/mirl33/heater_catalogue.h"
#include "platform/arith.h"
#include "platform/numbers.h"

namespace mirl33 {

float TotalTubes(const StageData& s) {
  return platform::Store(static_cast<double>(Heater(platform::ToInt(s.type)).tubes) * s.rows * s.sections);
}

bool RegimeInputsValid(const RegimeInputs& in) {
  // The relative load divides by the design difference of indoor and outdoor
  // temperatures and is raised to a power, so it must not be negative.
  const bool load = in.toD < in.tiD && in.tn < in.tiD;
  // The graph and the building inlet: the network return above the indoor
  // temperature, the heating supply between the network return and supply
  // (the mixing ratio divides by t1D - T2D).
  const bool graph = in.T2D > in.tiD && in.T1D > in.T2D && in.t1D > in.T2D && in.t1D <= in.T1D;
  // The building is heated only by a supply warmer than the outdoor air; hot
  // water is made warmer than the cold water; plugged tubes leave some open.
  const bool rest = in.T1 > in.tn && in.th > in.tc && in.stage1.plugged < TotalTubes(in.stage1) &&
                    in.stage2.plugged < TotalTubes(in.stage2);
  return load && graph && rest;
}

bool ValidWith(const RegimeInputs& in, float RegimeInputs::*field, float v) {
  RegimeInputs changed = in;
  changed.*field = v;
  return RegimeInputsValid(changed);
}

float RequiredSupply(const RegimeInputs& in) {
  const double Q = platform::Div(static_cast<double>(in.tiD) - in.tn, static_cast<double>(in.tiD) - in.toD);
  const double tmD = (static_cast<double>(in.t1D) + in.T2D) / 2;
  return platform::Store((tmD - in.tiD) * platform::Pow(Q, 0.8f) + in.tiD + (in.T1D - tmD) * Q);
}

float InletLoss(const RegimeInputs& in) {
  const double u = platform::Div(static_cast<double>(in.T1D) - in.t1D, static_cast<double>(in.t1D) - in.T2D);
  return platform::Store((u + 1) * (u + 1) * in.dPloss * 1.4f + 0.5f);
}

float TimeConstantData::NetworkDelay() const { return platform::Store(platform::Div(length, velocity)); }
float TimeConstantData::HeatingDelay() const { return platform::Store(platform::Div(waterMass, flow)); }
float TimeConstantData::HeatingSystem() const {
  return platform::Store(platform::Div(static_cast<double>(waterMass) * 4187 + static_cast<double>(metalMass) * 540,
                                       static_cast<double>(surface) * 13));
}
float TimeConstantData::Air() const {
  const double ua = static_cast<double>(wallU) * wallArea + static_cast<double>(glassU) * glassArea +
                    static_cast<double>(roofU) * roofArea;
  return platform::Store(platform::Div(static_cast<double>(volume) * 2412,
                                       0.35f * ua + innerArea * 2.62f / 3 + 0.335f * airChange * volume));
}
float TimeConstantData::TotalHours() const {
  return platform::Store((static_cast<double>(NetworkDelay()) + HeatingDelay() + HeatingSystem() + Air()) / 3600);
}

}  // namespace mirl33
