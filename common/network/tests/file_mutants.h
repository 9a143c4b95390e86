// Damaged copies of a project file, for the tests of its readers: the damage
// every data file is tried with, and the row count on line 1 (roughness,
// count, temperature) changed by one either way.
#pragma once
#include <string>
#include <vector>

#include "tests/file_mutants.h"

namespace network::testing {

using mutants::Mutant;

// The project file with the row count of its header moved by delta.
inline std::string RowCountMoved(const std::string& bytes, int delta) {
  std::vector<std::string> lines = mutants::LinesOf(bytes);
  std::string& header = lines.at(0);
  const std::size_t a = header.find(','), b = header.find(',', a + 1);
  const int count = std::stoi(header.substr(a + 1, b - a - 1));
  header = header.substr(0, a + 1) + std::to_string(count + delta) + header.substr(b);
  return mutants::Joined(lines);
}

inline std::vector<Mutant> FileMutants(const std::string& bytes) {
  return mutants::MutantsMovingCount(bytes, RowCountMoved);
}

}  // namespace network::testing
