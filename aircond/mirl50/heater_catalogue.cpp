/*
 * Answers catalogue questions for one series by switching on its id between two sets of constant
 * tables. A caller picks a size from the air flow, reads that size's row, then passes the row's
 * capacity and block code back to get the heaters side by side and the water resistance. The two
 * series objects are built on first use and shared by reference.
 */
#include "aircond/mirl50/heater_catalogue.h"

#include "aircond/mirl50/heater_tables.h"
#include "platform/cp866.h"

namespace mirl50 {
namespace {

const float* HeaterCells(SeriesId id, int type, int s) {
  const int t = type == 2 ? 1 : 0;
  return id == SeriesId::Ktc2a ? HeaterTable2a[t][s] : HeaterTable3[t][s];
}

float ResistanceCell(SeriesId id, int type, int row, int col) {
  const int t = type == 2 ? 1 : 0;
  return id == SeriesId::Ktc2a ? WaterResistanceTable2a[t][row][col]
                               : WaterResistanceTable3[t][row][col];
}

}  // namespace

int Series::SizeCount() const { return id_ == SeriesId::Ktc2a ? 7 : 10; }

HeaterRow Series::Heater(int type, int s) const {
  // Size 0 stands for no size, so numbers outside the table fold onto its zero row instead of
  // reading past the end.
  if (s < 0 || s > SizeCount()) s = 0;
  const float* c = HeaterCells(id_, type, s);
  return HeaterRow{c[1], c[2], c[3], c[4], c[5]};
}

int Series::SelectSize(int type, float L) const {
  // Capacities rise with i, so the first hit is the smallest size that serves: for КТЦ-2а a flow
  // of 15000 takes the 10000 size, 15001 already the 20000 one.
  for (int i = 1; i <= SizeCount(); ++i)
    if (Heater(type, i).capacity >= double(L) - 5000) return i;
  return 0;
}

float Series::ParallelCount(float capacity) const {
  // Tested from the largest sizes down, so the last test that holds wins.
  // The largest КТЦ-2а size (125000 m3/h) takes 4 side by side, as the
  // КТЦ-3 sizes of that capacity do.
  float np;
  if (id_ == SeriesId::Ktc2a) {
    np = 4;
  } else {
    np = 6;
    if (capacity < 200000) np = 4;
  }
  // A capacity of 63000 meets only this test and gets 2; 40000 meets the next one too and ends at
  // 1.
  if (capacity < 125000) np = 2;
  if (capacity < 63000) np = 1;
  return np;
}

std::optional<float> Series::WaterResistance(int type, float blockCode, int s) const {
  if (s < 1 || s > SizeCount()) return std::nullopt;
  // Column 0 holds the block code and column s the coefficient of size s, which is why s must be
  // at least 1.
  for (int row = 1; row <= 4; ++row)
    if (ResistanceCell(id_, type, row, 0) == blockCode) return ResistanceCell(id_, type, row, s);
  return std::nullopt;
}

std::string Series::Title() const {
  return id_ == SeriesId::Ktc2a ? "Расчет калориферов кондиционера КТЦ-2а"_cp
                                : "Расчет калориферов кондиционера КТЦ-3"_cp;
}

std::string Series::ResultTitle() const {
  return id_ == SeriesId::Ktc2a ? "Расчет калориферов кондиционера КТЦ-2а-"_cp
                                : "Расчет калориферов кондиционера КТЦ-3-"_cp;
}

const Series& Ktc2a() {
  static const Series s(SeriesId::Ktc2a);
  return s;
}

const Series& Ktc3() {
  static const Series s(SeriesId::Ktc3);
  return s;
}

}  // namespace mirl50
