// The calculations of the program's menu, each entered with its defaults and
// left with Esc on its own screens, and the two reference screens the duct
// calculations share.
#pragma once

namespace mirl26 {

void FilterCalculation();             // key 1
void HoleDuctCalculation();           // key 2
void VariableSlotDuctCalculation();   // key 3
void ConicalDuctCalculation();        // key 4
void ConstantSlotDuctCalculation();   // key 5
void SilencerCalculation();           // key 6
void StandbyAirHeating();             // key 7
void PlateRecuperatorCalculation();   // key 8

// Equivalent roughness of the duct wall, mm: replaced when 0 < ke < 10.
void RoughnessScreen(float& ke);
// Discharge coefficient of the outlets: replaced when 0 < mu < 2.
void DischargeCoefficientScreen(float& mu);

}  // namespace mirl26
