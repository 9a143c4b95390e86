// The built-in air-heater catalogue of the two conditioner series КТЦ-2а and
// КТЦ-3: for each heater type (1 without a bypass channel, 2 with one) the
// heater of every conditioner size and the water-side resistance
// coefficients, with the rules that depend on the series.
#pragma once
#include <optional>
#include <string>

namespace mirl50 {

// One row of a HeaterTable: a conditioner size and the heater it takes.
struct HeaterRow {
  float capacity = 0;   // conditioner air capacity, m3/h
  float blockCode = 0;  // heater block code, the key into the WaterResistanceTable
  float F = 0;          // heating surface of one heater, m2
  float Fa = 0;         // air face area of one heater, m2
  float fw = 0;         // water passage area of one heater, m2
};

enum class SeriesId { Ktc2a, Ktc3 };

class Series {
 public:
  explicit Series(SeriesId id) : id_(id) {}

  SeriesId Id() const { return id_; }
  // Number of conditioner sizes: 7 (КТЦ-2а) or 10 (КТЦ-3).
  int SizeCount() const;
  // Row s (1..SizeCount) of the HeaterTable of the type; row 0 is all zeros.
  HeaterRow Heater(int type, int s) const;
  // Size selection: the first size whose capacity is at least L - 5000 m3/h,
  // 0 when there is none.
  int SelectSize(int type, float L) const;
  // Heaters side by side in the air section, by the size's capacity.
  float ParallelCount(float capacity) const;
  // The coefficient A of the water-side resistance: in the type's
  // WaterResistanceTable the first row whose block code matches, at the
  // column of size s. Nothing when no row has the code.
  std::optional<float> WaterResistance(int type, float blockCode, int s) const;
  // КТЦ-3 heaters get the outlet-temperature iteration.
  bool HasOutletIteration() const { return id_ == SeriesId::Ktc3; }

  // Titles (CP866): of the input and type screens, and of the result screen
  // and printout (followed there by the capacity in thousands).
  std::string Title() const;
  std::string ResultTitle() const;

 private:
  SeriesId id_;
};

const Series& Ktc2a();
const Series& Ktc3();

}  // namespace mirl50
