// The table of evaporating substances: texts in records 0..N and fields 0..8,
// held for the program's run. Record 0 is always empty; records 1..N are the
// substances. Numbers are kept as texts and read when used.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace mirl15 {

inline constexpr int kFieldCount = 9;

// The fields of a record.
enum Field : int {
  kName = 0,
  kFieldK = 1,   // K of P = F*((t + K)/K)^n, °C
  kFieldF = 2,   // F of the same formula, Pa
  kFieldM = 3,   // molar mass
  kFieldR = 4,   // heat of vaporization, J/kg
  kFieldC = 5,   // specific heat of the liquid, J/(kg*°C)
  kFieldD = 6,   // diffusion coefficient at 0 °C and 101.3 kPa, cm2/s
  kFieldMd = 7,  // exponent of the temperature correction of D (0: 1.87)
  kFieldN = 8,   // exponent n of the saturation-pressure formula
};

using SubstanceRecord = std::array<std::string, kFieldCount>;

// The most substances the table holds (the record numbers are shown in three
// digits).
inline constexpr int kMaxSubstances = 999;

class SubstanceTable {
 public:
  // Records 0..count, all empty.
  explicit SubstanceTable(int count = 1);

  int Count() const { return static_cast<int>(records_.size()) - 1; }
  const SubstanceRecord& Record(int r) const { return records_.at(r); }
  void SetRecord(int r, const SubstanceRecord& record);
  const std::string& Name(int r) const { return records_.at(r)[kName]; }
  void SetName(int r, const std::string& name);

  // A field as a number: its leading number, 0 when it holds none.
  float Number(int r, int field) const;
  // Stores a number as its text (up to 7 significant digits, a leading blank
  // when not negative).
  void SetNumber(int r, int field, float value);

  // Inserts a record at position at (1..N+1): records at..N move down one
  // place and the count grows by one. Nothing happens when the table is full.
  void Insert(int at, const SubstanceRecord& record = {});
  // Removes record at (1..N): the later records move up one place and the
  // count shrinks by one.
  void Remove(int at);

 private:
  std::vector<SubstanceRecord> records_;
};

// The properties of one record, as numbers.
struct Substance {
  std::string name;
  float K = 0, F = 0, M = 0, r = 0, C = 0, D = 0, md = 0, n = 0;
};
Substance SubstanceOf(const SubstanceTable& table, int record);

// A name the table file can give back whole: one with a comma is written in
// quotes, so only a name that needs quotes and holds a quote itself is
// refused.
bool IsStorableName(std::string_view cp866Name);

// The clipboard of the picker and the table, kept for the program's run.
struct Substances {
  SubstanceTable table;
  SubstanceRecord clipboard{};
  // The table file could not be read whole at the start: the table holds
  // only what was read of it, and a save asks before it replaces the file.
  bool fileDamaged = false;
};

}  // namespace mirl15
