// The working values the fan-menu screens set, as plain rules.
#pragma once

namespace mirl25 {

// The network characteristic S (Pa per (thousand m3/h)²) from a flow in m3/h
// and its pressure loss in Pa.
float NetworkCharacteristic(float flow, float pressureLoss);

// The diaphragm after a diameter was typed (0: kept; negative: removed; from
// the duct's diameter up: removed), and removed when the duct is not wider.
float DiaphragmAfterEntry(float current, float typed, float duct);

}  // namespace mirl25
