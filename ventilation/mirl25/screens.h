// The screens of the exhaust-systems program, each entered from the main menu
// with its defaults and left with Esc.
#pragma once

namespace mirl25 {

void UniformSuctionDuctScreen();  // key 1
void CanopyScreen();              // key 2
void CanopyVisorScreen();         // key 3
void RingRimSuctionScreen();      // key 4
void RimSuctionScreen();          // key 5
void SideSuctionScreen();         // key 6
void FumeCupboardScreen();        // key 7
void FanMenu();                   // key 8
void AspirationPressureScreen();  // key 9
void MinimumVelocityScreen();     // key 0

}  // namespace mirl25
