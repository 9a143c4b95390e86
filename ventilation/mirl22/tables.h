// The built-in tables of the plane-jet and perforated-panel calculations,
// filled at start-up.
#pragma once

namespace mirl22 {

struct Mirl22Tables {
  // Row 0: thresholds of x / l; rows 1 and 2: interaction factors for two and
  // three distributors.
  float JetInteractionTable[3][7];
  // Rows 1..12 (row 0 unused): a0..a3 of Ki = a0 + a1·w + a2·w² + a3·w³.
  float PanelInteractionPolynomials[13][4];
  // Rows 0..5: b1..b4 of P = 1 + b1·r + b2·r² + b3·r³ + b4·r⁴.
  float SquarePanelConstraintPolynomials[6][4];
  float StripPanelConstraintPolynomials[6][4];
};

// Fills the tables from the program's data.
void FillTables(Mirl22Tables& t);

// The tables as the program filled them at start-up (filled on first use
// when a calculation runs on its own, as in the tests).
const Mirl22Tables& Tables();
void LoadTables();

}  // namespace mirl22
