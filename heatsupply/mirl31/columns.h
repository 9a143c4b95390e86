// The columns of a heat-network row and its row kinds. The kind of a row is
// decided by its two node numbers alone.
#pragma once
#include "common/network/section_table.h"

namespace mirl31 {

enum Column : int {
  StartNode = 1,              // Nа
  EndNode = 2,                // Nв
  PipeDiameter = 3,           // mm, inner
  SectionLength = 4,          // m
  OrificeDiameter = 5,        // mm: 0 none, whole = adjustable, with a fraction = fixed
  ValvePairs = 6,             // valves and gate valves, in pairs
  BendPairs = 7,              // 90° bends, in pairs
  UCompensatorPairs = 8,      // U-shaped compensators, in pairs
  TeePassage = 9,             // 0 or 1
  TeeTurn = 10,               // 0 or 1
  TeeDivision = 11,           // 0 or 1
  Resistance = 12,            // S, loss = S·G², Pa/(kg/s)²
  DesignFlow = 13,            // Gз, kg/s
  DesignLoss = 14,            // dPз, kPa (the pump head on pump rows)
  PumpA = 15,                 // pump curve H = a + b·G − c·G², Pa
  PumpB = 16,                 // Pa/(kg/s)
  PumpC = 17,                 // Pa/(kg/s)²
  ComputedFlow = 18,          // Gp, kg/s
  ComputedLoss = 19,          // dPp, kPa, from the row to the ends it feeds
  GlandCompensatorPairs = 20, // one-sided gland compensators, in pairs
};

enum class RowKind { Empty, Consumer, Source, Booster, Pipe };

inline RowKind KindOf(const network::SectionTable& t, int row) {
  const float a = t.StartNode(row), b = t.EndNode(row);
  if (a == 0 && b == 0) return RowKind::Empty;
  if (b == 0) return RowKind::Consumer;
  if (a == 0) return RowKind::Source;
  if (a == b) return RowKind::Booster;
  return RowKind::Pipe;
}

inline bool IsEmpty(const network::SectionTable& t, int r) { return KindOf(t, r) == RowKind::Empty; }
inline bool IsConsumer(const network::SectionTable& t, int r) { return KindOf(t, r) == RowKind::Consumer; }
inline bool IsBooster(const network::SectionTable& t, int r) { return KindOf(t, r) == RowKind::Booster; }
inline bool IsPipe(const network::SectionTable& t, int r) { return KindOf(t, r) == RowKind::Pipe; }
// A heat source as the folding, the distribution and the pump screens test it.
inline bool IsSource(const network::SectionTable& t, int r) {
  return t.StartNode(r) == 0 && t.EndNode(r) > 0;
}

}  // namespace mirl31
