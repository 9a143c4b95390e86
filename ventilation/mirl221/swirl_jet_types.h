// The ten swirled-jet distributors: texts, the two coefficient sets and the
// catalogue rows.
#pragma once
#include <string>
#include <vector>

namespace mirl221 {

struct SwirlJetType {
  std::string name, description, velocity;  // CP866 texts as shown
  float mA, nA, zetaA, mB, nB, zetaB;
  std::vector<std::string> rows;            // catalogue rows
  // Distributors whose sets differ in ζ are adjustable.
  bool Adjustable() const { return zetaA != zetaB; }
};

// Types 0..9.
const SwirlJetType& SwirlJetTypes(int type);
// The header of every catalogue (four lines).
const std::vector<std::string>& SwirlCatalogueHeader();

}  // namespace mirl221
