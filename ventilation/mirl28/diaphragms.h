// Thin diaphragms (orifice plates) that throttle a duct section.
#pragma once
#include "common/network/section_table.h"

namespace mirl28 {

// DiaphragmAreaRatio: the area ratio m = (d0/D)² of a thin diaphragm whose loss
// coefficient, referred to the duct velocity, is z ≥ 0 (a power fit; z = 0
// gives 1).
float DiaphragmAreaRatio(float z);

// The area ratio used for sizing: the fit is monotone only for
// 0.136 ≤ z ≤ 4840, so below that the diaphragm is open (1), above it the
// fit's smallest ratio 0.0191 is kept; a negative z counts as 0.
float UsableAreaRatio(float z);

// SizeDiaphragms: every adjustable diaphragm (a whole number of mm) of a
// section with a required flow is moved toward the diameter at which the
// section would carry that flow. Sections with no flow or a reversed one,
// unfinished rows, and sections whose drop cannot be judged at the required or
// the present velocity (their own losses there take all of it, z <= 0) are
// left as they are. A diaphragm is removed (it would be as wide as the duct)
// only when `flowsSettled`: on a pass whose flows are still moving it stays.
void SizeDiaphragms(network::SectionTable& t, bool flowsSettled);

// The thin-diaphragm calculator: the inner diameter (m) and the velocity in
// it (m/s) of a diaphragm that takes a pressure loss dP (Pa) in a duct of
// diameter D (m) at a flow of L m3/h, with air of 1.2 kg/m3.
struct ThinDiaphragm {
  float innerDiameter = 0;  // m
  float innerVelocity = 0;  // m/s
};
ThinDiaphragm ThinDiaphragmFor(float ductDiameterM, float flowM3h, float lossPa);

}  // namespace mirl28
