// The columns of a duct-network row (mirl28) and its row kinds.
#pragma once
#include "common/network/section_table.h"

namespace network::duct {

enum Column : int {
  SectionType = 0,      // row type during a calculation: 1 initial, 2 final, 3 fan, 4 ordinary
  StartNode = 1,
  EndNode = 2,
  Resistance = 3,       // S in dP = S·L·|L|, L in m3/s; Pa·s2/m6
  StartPressure = 4,    // Pa (a fan row: its inlet)
  Flow = 5,             // m3/s from the start node to the end node
  EndPressure = 6,      // Pa (a fan row: its outlet)
  BendZeta = 7,
  InletZeta = 8,
  TeePassZeta = 9,
  TeeTurnZeta = 10,
  TeeSplitZeta = 11,
  Diameter = 12,        // mm, inner (equivalent)
  Length = 13,          // m
  ExtraZeta = 14,
  Roughness = 15,       // duct row: ke in mm, 0 = the general roughness
  FanA = 15,            // fan row: dP = a + b·L − c·L², Pa
  RequiredFlow = 16,    // duct row: m3/h
  FanB = 16,            // fan row: Pa·s/m3
  FanC = 17,            // fan row: Pa·s2/m6
  OrificeDiameter = 18, // mm: whole = adjustable, with a fraction = fixed, below 1 = none
  TransitionZeta = 19,  // diffuser or confuser
  OutletZeta = 20,
};

enum Type : int { kNone = 0, kInitial = 1, kFinal = 2, kFan = 3, kOrdinary = 4 };

// A fan (or another air mover) sits at one node: equal node numbers, not 0.
inline bool IsFanRow(const SectionTable& t, int r) {
  return t.StartNode(r) == t.EndNode(r) && t.StartNode(r) != 0;
}
// A duct row runs between two different node numbers.
inline bool IsDuctRow(const SectionTable& t, int r) { return t.StartNode(r) != t.EndNode(r); }
// A duct row whose node numbers are both given: the rows the resistances and
// the diaphragm sizing work on.
inline bool IsConnectedDuct(const SectionTable& t, int r) {
  return IsDuctRow(t, r) && t.StartNode(r) != 0 && t.EndNode(r) != 0;
}

}  // namespace network::duct
