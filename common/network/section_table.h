// The table of network sections: one row of reals per section between a start
// node and an end node, with the three header values of its project file.
//
// Both network programs keep their network in this table: the duct networks
// of mirl28 (columns in duct_columns.h) and the water heat networks of mirl31
// (its own columns). Row 0 is a spare row that stays 0; rows 1..RowCount() are
// the network; column 0 is working state that is never stored in a file, and
// columns 1..20 are the row's values. Columns 1 and 2 are the start and end
// node numbers in both programs, and a row with both 0 is an empty row.
#pragma once
#include <array>
#include <vector>

namespace network {

inline constexpr int kColumns = 21;        // columns 0..20
inline constexpr int kFirstStoredColumn = 1;
inline constexpr int kLastStoredColumn = 20;
inline constexpr int kMaxRows = 700;       // the largest row count a project may have
inline constexpr int kStartNodeColumn = 1;
inline constexpr int kEndNodeColumn = 2;

using SectionRow = std::array<float, kColumns>;

struct SectionTable {
  // Header values: the general roughness (mm) and the temperature (°C) of the
  // network; mirl31 keeps its pipe roughness and water temperature here.
  float roughness = 0;
  float temperature = 0;
  // rows[0] is the spare row; rows[1..RowCount()] the sections.
  std::vector<SectionRow> rows = std::vector<SectionRow>(1, SectionRow{});

  SectionTable() = default;
  // A table of rowCount empty rows (plus row 0).
  explicit SectionTable(int rowCount, float roughness = 0, float temperature = 0);

  int RowCount() const { return static_cast<int>(rows.size()) - 1; }
  // Re-creates the table with rows 0..rowCount, every cell 0.
  void Reset(int rowCount);

  float& operator()(int row, int column) { return rows[row][column]; }
  float operator()(int row, int column) const { return rows[row][column]; }

  float StartNode(int row) const { return rows[row][kStartNodeColumn]; }
  float EndNode(int row) const { return rows[row][kEndNodeColumn]; }
  // Both node numbers 0: the row holds no section, whatever else it holds.
  bool IsEmptyRow(int row) const { return StartNode(row) == 0 && EndNode(row) == 0; }

  // Sets columns 1..20 of a row to 0 (column 0 is left alone).
  void ClearRow(int row);
  // Del: rows below `row` move up one place (columns 1..20) and the last row
  // becomes empty. The row count does not change.
  void DeleteRow(int row);
  // Ins: rows from `row` to the one before last move down one place and
  // `row` becomes empty. Refused (returns false, nothing changes) when the
  // last row is not an empty row, so that inserting never loses a section.
  bool InsertRow(int row);
};

// A row count a project may hold: a whole number from 1 to 700.
bool IsValidRowCount(double count);

}  // namespace network
