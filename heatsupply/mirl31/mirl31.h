// mirl31: hydraulics of dead-end water heat networks. The network is edited
// in a table browser, kept in "*.tpl" project files in c:\mirl\savers,
// calculated against the source's pump curve, balanced by orifice passes and
// shown on two result sheets that can be printed.
#pragma once

#include "heatsupply/mirl31/heat_network.h"
#include "menu/frame/program.h"

namespace mirl31 {

class Mirl31 : public frame::CalcProgram {
 public:
  frame::ProgramTraits Traits() const override;
  void Load() override;
  void Main() override;

  HeatNetwork& Network() { return net_; }

 private:
  HeatNetwork net_;
};

// NetworkMenu: the menu screen.
void NetworkMenu();
// NetworkHelpScreen: menu key H.
void NetworkHelpScreen();
// RoughnessAndTemperatureScreen: menu item 6.
void RoughnessAndTemperatureScreen(HeatNetwork& net);
// The calculation with its messages (menu item 2).
void CalculationScreen(HeatNetwork& net);

}  // namespace mirl31
