// Damaged copies of a project file, for the tests of its readers: the file
// cut after every line, every line replaced by garbage, removed or doubled,
// the row count on line 1 changed by one either way, and random bytes.
#pragma once
#include <random>
#include <string>
#include <vector>

namespace network::testing {

struct Mutant {
  std::string what;
  std::string bytes;
};

inline std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t p; (p = bytes.find("\r\n", start)) != std::string::npos; start = p + 2)
    lines.push_back(bytes.substr(start, p - start));
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

inline std::string JoinLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

inline std::vector<Mutant> FileMutants(const std::string& bytes) {
  const std::vector<std::string> lines = SplitLines(bytes);
  std::vector<Mutant> mutants;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string at = " at line " + std::to_string(i + 1);
    mutants.push_back({"cut after line " + std::to_string(i + 1),
                       JoinLines({lines.begin(), lines.begin() + static_cast<long>(i) + 1})});
    std::vector<std::string> changed = lines;
    changed[i] = "x?";
    mutants.push_back({"garbage" + at, JoinLines(changed)});
    changed = lines;
    changed.erase(changed.begin() + static_cast<long>(i));
    mutants.push_back({"removed" + at, JoinLines(changed)});
    changed = lines;
    changed.insert(changed.begin() + static_cast<long>(i), lines[i]);
    mutants.push_back({"doubled" + at, JoinLines(changed)});
  }
  // Line 1: roughness,count,temperature.
  const std::string& header = lines.at(0);
  const std::size_t a = header.find(','), b = header.find(',', a + 1);
  const int count = std::stoi(header.substr(a + 1, b - a - 1));
  for (int delta : {-1, 1}) {
    std::vector<std::string> changed = lines;
    changed[0] = header.substr(0, a + 1) + std::to_string(count + delta) + header.substr(b);
    mutants.push_back({"count " + std::to_string(count + delta), JoinLines(changed)});
  }
  std::mt19937 gen(28);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int n : {1, 16, 300, static_cast<int>(bytes.size())}) {
    std::string noise;
    for (int i = 0; i < n; ++i) noise += static_cast<char>(byte(gen));
    mutants.push_back({"random bytes " + std::to_string(n), noise});
  }
  return mutants;
}

}  // namespace network::testing
