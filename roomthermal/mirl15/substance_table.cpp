/*
 * Records sit in one vector indexed by record number, with element 0 as a placeholder; writes
 * outside 1..N are ignored, while reads go through at() and throw past the end.
 */
#include "roomthermal/mirl15/substance_table.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/numbers.h"

namespace mirl15 {

// A count of 0 or below leaves just record 0, so Count() starts at 0.
SubstanceTable::SubstanceTable(int count) : records_(static_cast<size_t>(std::max(count, 0)) + 1) {}

void SubstanceTable::SetRecord(int r, const SubstanceRecord& record) {
  if (r >= 1 && r <= Count()) records_[r] = record;
}

void SubstanceTable::SetName(int r, const std::string& name) {
  if (r >= 1 && r <= Count()) records_[r][kName] = name;
}

float SubstanceTable::Number(int r, int field) const {
  return static_cast<float>(platform::LeadingNumber(records_.at(r).at(field)));
}

void SubstanceTable::SetNumber(int r, int field, float value) {
  if (r >= 1 && r <= Count()) records_[r].at(field) = platform::StrNum(value);
}

void SubstanceTable::Insert(int at, const SubstanceRecord& record) {
  if (Count() >= kMaxSubstances) return;
  // Position N+1 appends; in an empty table every position becomes 1, which keeps record 0 in
  // front.
  at = std::clamp(at, 1, Count() + 1);
  records_.insert(records_.begin() + at, record);
}

void SubstanceTable::Remove(int at) {
  if (at < 1 || at > Count()) return;
  records_.erase(records_.begin() + at);
}

// The result is a copy: edits to it reach the table when written back with SetNumber or SetName.
// Record 0 gives an empty name and zeros.
Substance SubstanceOf(const SubstanceTable& table, int record) {
  Substance s;
  s.name = table.Name(record);
  s.K = table.Number(record, kFieldK);
  s.F = table.Number(record, kFieldF);
  s.M = table.Number(record, kFieldM);
  s.r = table.Number(record, kFieldR);
  s.C = table.Number(record, kFieldC);
  s.D = table.Number(record, kFieldD);
  s.md = table.Number(record, kFieldMd);
  s.n = table.Number(record, kFieldN);
  return s;
}

bool IsStorableName(std::string_view cp866Name) {
  return platform::ItemReadsBack(cp866Name);
}

}  // namespace mirl15
