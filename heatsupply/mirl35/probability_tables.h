// The two tables of the coefficient alpha for the design flow of hot water,
// by the probability that the fixtures are in use: alpha against N·P, and
// alpha against the number of fixtures N and the probability P.
#pragma once
#include <array>
#include <string_view>

namespace mirl35 {

// Rows 1..n: NP and alpha. Row 0 holds n and a spare number nobody uses.
struct ProbabilityTableNP {
  static constexpr int kRows = 588;
  std::array<std::array<float, 2>, kRows + 1> cell{};
  int n = 0;
  float NP(int i) const { return cell[i][0]; }
  float Alpha(int i) const { return cell[i][1]; }
};

// Row 0: m, then ten probabilities ascending. Rows 1..m: N ascending, then
// the alpha of the ten probabilities. The rest of the 53 rows is filler.
struct ProbabilityTablePN {
  static constexpr int kRows = 52;
  static constexpr int kColumns = 10;
  std::array<std::array<float, kColumns + 1>, kRows + 1> cell{};
  int m = 0;
  float P(int j) const { return cell[0][j]; }
  float N(int i) const { return cell[i][0]; }
  float Alpha(int i, int j) const { return cell[i][j]; }
};

// Reads mirl351.dat / mirl352.dat (sequential number files). A file whose
// counts do not fit its table, whose keys are not ascending or whose keys do
// not cover the range the lookups rely on raises the bad-data error (13);
// a missing file 53, a short one 62.
ProbabilityTableNP ReadTableNP(std::string_view dosPath);
ProbabilityTablePN ReadTablePN(std::string_view dosPath);
void CheckTableNP(const ProbabilityTableNP& t);
void CheckTablePN(const ProbabilityTablePN& t);

// alpha from the N·P table. Returns false (alpha left as it was) when NP is
// beyond the last row.
bool AlphaByNP(float& alpha, float NP, const ProbabilityTableNP& table);
// alpha from the N, P table for P above 0.1 and N up to 200. P above 0.8 is
// taken as 0.8, in the caller's variable too.
void AlphaByPN(float& alpha, float N, float& P, const ProbabilityTablePN& table);

}  // namespace mirl35
