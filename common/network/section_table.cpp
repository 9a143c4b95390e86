/*
 * Sizes a section table and shifts its stored columns to delete or insert a row without changing
 * the row count; column 0 and row 0 stay where they are.
 */
#include "common/network/section_table.h"

#include <cmath>

namespace network {

SectionTable::SectionTable(int rowCount, float r, float t) : roughness(r), temperature(t) {
  Reset(rowCount);
}

void SectionTable::Reset(int rowCount) {
  rows.assign(static_cast<std::size_t>(rowCount < 0 ? 0 : rowCount) + 1, SectionRow{});
}

void SectionTable::ClearRow(int row) {
  for (int c = kFirstStoredColumn; c <= kLastStoredColumn; ++c) rows[row][c] = 0;
}

void SectionTable::DeleteRow(int row) {
  const int last = RowCount();
  if (row < 1 || row > last) return;
  // Top down, so that each row is copied up before it is itself overwritten.
  for (int r = row; r < last; ++r)
    for (int c = kFirstStoredColumn; c <= kLastStoredColumn; ++c) rows[r][c] = rows[r + 1][c];
  ClearRow(last);
}

bool SectionTable::InsertRow(int row) {
  const int last = RowCount();
  if (row < 1 || row > last || !IsEmptyRow(last)) return false;
  // Bottom up for the same reason: row 4 goes to 5 before row 3 goes to 4.
  for (int r = last; r > row; --r)
    for (int c = kFirstStoredColumn; c <= kLastStoredColumn; ++c) rows[r][c] = rows[r - 1][c];
  ClearRow(row);
  return true;
}

bool IsValidRowCount(double count) {
  return count >= 1 && count <= kMaxRows && std::floor(count) == count;
}

}  // namespace network
