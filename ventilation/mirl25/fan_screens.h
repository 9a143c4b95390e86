// The screens behind the fan menu. Each works on fan k of the catalogue.
#pragma once

#include "ventilation/mirl25/fan_catalogue.h"

namespace mirl25 {

// Shows one fan a page; Esc makes the fan shown the current one, at its
// catalogue diameter and nominal speed.
void FanCatalogueBrowser(FanCatalogue& catalogue, int& k);
// Edits the fans in memory and saves the catalogue on Enter.
void FanCatalogueEditor(FanCatalogue& catalogue, int& k);
// The table of one characteristic with the operating point; may change the
// current speed of the fan.
void FanCharacteristicsScreen(Fan& fan, int characteristic);

void NetworkScreen(Fan& fan, float& flow, float& pressureLoss);
void DiaphragmScreen(Fan& fan);
void FanSpeedScreen(Fan& fan);
void ImpellerDiameterScreen(Fan& fan);
void FanGroupScreen(Fan& fan);

}  // namespace mirl25
