// The six kinds of compact-jet distributors: their texts, coefficients, tilt
// limits and catalogue tables.
#pragma once
#include <string>
#include <vector>

namespace mirl220 {

struct CompactJetType {
  std::string name, description;    // CP866, shown as they stand
  std::string velocity, height;     // recommended outlet velocity and height, as texts
  float m, n, zeta;                 // damping coefficients, local resistance
  float tiltMin, tiltMax;           // degrees, negative upwards
  bool grilleGroups;                // the free area is asked per grille, with the group size
  std::vector<std::string> catalogue;  // three header lines and the rows
};

// Types 1..6.
const CompactJetType& CompactJetTypes(int type);

}  // namespace mirl220
