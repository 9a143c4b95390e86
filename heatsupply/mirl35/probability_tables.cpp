#include "heatsupply/mirl35/probability_tables.h"

#include <algorithm>

#include "platform/arith.h"
#include "platform/console.h"
#include "platform/drive.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace mirl35 {
namespace {

void Require(bool ok) {
  if (!ok) platform::Raise(platform::kErrBadData);
}

// A count stored as a real in the file: a whole number within lo..hi.
int CountIn(double value, int lo, int hi) {
  Require(value >= lo && value <= hi && value == static_cast<int>(value));
  return static_cast<int>(value);
}

// Linear interpolation between two table points.
double Between(double x, double x0, double x1, double y0, double y1) {
  return y0 + (x - x0) * platform::Div(y1 - y0, x1 - x0);
}

}  // namespace

ProbabilityTableNP ReadTableNP(std::string_view dosPath) {
  ProbabilityTableNP t;
  platform::SeqInput in(platform::DriveC(), dosPath);
  const double n = in.ReadNumber();
  t.cell[0][1] = static_cast<float>(in.ReadNumber());
  t.n = CountIn(n, 2, ProbabilityTableNP::kRows);
  t.cell[0][0] = static_cast<float>(t.n);
  for (int i = 1; i <= t.n; ++i) {
    t.cell[i][0] = static_cast<float>(in.ReadNumber());
    t.cell[i][1] = static_cast<float>(in.ReadNumber());
  }
  platform::ExpectEnd(in);  // the counts say how many items the file holds
  in.Close();
  CheckTableNP(t);
  return t;
}

ProbabilityTablePN ReadTablePN(std::string_view dosPath) {
  ProbabilityTablePN t;
  platform::SeqInput in(platform::DriveC(), dosPath);
  for (int i = 0; i <= ProbabilityTablePN::kRows; ++i)
    for (int j = 0; j <= ProbabilityTablePN::kColumns; ++j)
      t.cell[i][j] = static_cast<float>(in.ReadNumber());
  platform::ExpectEnd(in);  // the counts say how many items the file holds
  in.Close();
  t.m = CountIn(t.cell[0][0], 2, ProbabilityTablePN::kRows);
  CheckTablePN(t);
  return t;
}

// The lookups interpolate from the row before the first one that reaches
// the value, so the keys must ascend and the first ones must lie at or below
// the bounds the lookups start from. A coefficient of a design flow is above
// zero.
void CheckTableNP(const ProbabilityTableNP& t) {
  Require(t.n >= 2 && t.n <= ProbabilityTableNP::kRows);
  Require(t.NP(1) <= 0.015f);
  for (int i = 2; i <= t.n; ++i) Require(t.NP(i) > t.NP(i - 1));
  for (int i = 1; i <= t.n; ++i) Require(t.Alpha(i) > 0);
}

void CheckTablePN(const ProbabilityTablePN& t) {
  Require(t.m >= 2 && t.m <= ProbabilityTablePN::kRows);
  Require(t.P(1) <= 0.1f && t.P(ProbabilityTablePN::kColumns) >= 0.8f);
  for (int j = 2; j <= ProbabilityTablePN::kColumns; ++j) Require(t.P(j) > t.P(j - 1));
  Require(t.N(1) <= 2 && t.N(t.m) >= 200);
  for (int i = 2; i <= t.m; ++i) Require(t.N(i) > t.N(i - 1));
  for (int i = 1; i <= t.m; ++i)
    for (int j = 1; j <= ProbabilityTablePN::kColumns; ++j) Require(t.Alpha(i, j) > 0);
}

bool AlphaByNP(float& alpha, float NP, const ProbabilityTableNP& table) {
  if (NP < 0.015f) {
    alpha = 0.2f;
    return true;
  }
  if (NP == 0.015f) {
    alpha = 0.202f;
    return true;
  }
  int i = 1;
  while (i <= table.n && table.NP(i) < NP) ++i;
  if (i > table.n) return false;
  i = std::max(i, 2);  // never interpolate from the header row
  alpha = platform::Store(
      Between(NP, table.NP(i - 1), table.NP(i), table.Alpha(i - 1), table.Alpha(i)));
  platform::CheckArithmetic();
  return true;
}

void AlphaByPN(float& alpha, float N, float& P, const ProbabilityTablePN& table) {
  if (N <= 2) {
    alpha = 0.2f;
    return;
  }
  if (P > 0.8f) P = 0.8f;
  constexpr int kLast = ProbabilityTablePN::kColumns;
  int j = 1;
  while (j < kLast && table.P(j) < P) ++j;
  int i = 1;
  while (i < table.m && table.N(i) < N) ++i;
  j = std::max(j, 2);
  i = std::max(i, 2);
  const float a1 = platform::Store(Between(N, table.N(i - 1), table.N(i), table.Alpha(i - 1, j - 1), table.Alpha(i, j - 1)));
  const float a2 = platform::Store(Between(N, table.N(i - 1), table.N(i), table.Alpha(i - 1, j), table.Alpha(i, j)));
  alpha = platform::Store(Between(P, table.P(j - 1), table.P(j), a1, a2));
  platform::CheckArithmetic();
}

}  // namespace mirl35
