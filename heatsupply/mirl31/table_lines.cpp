/*
 * Builds the text lines of the heat-network tables, for the screen and for the printer. Each row
 * line is put together from fixed-width pieces that end in a bar, so the columns stand under their
 * headers only while pictures, blanks and header strings agree in width. Input rows are driven by
 * a table of cells, while result rows are composed piece by piece, with the deviation worked out
 * on the way. Nothing here changes the section table.
 */
#include "heatsupply/mirl31/table_lines.h"

#include "heatsupply/mirl31/columns.h"
#include "platform/arith.h"
#include "platform/cp866.h"
#include "platform/numbers.h"

namespace mirl31 {

using platform::Using;

namespace {

// The picture and the blank must come out equally wide, or a zero value shifts the cells to its
// right.
struct Cell {
  int column;
  const char* picture;  // UTF-8, as the tables are written
  const char* blank;
};

// The input cells after the row number and the node numbers, in screen order.
constexpr Cell kInputCells[] = {
    {PipeDiameter, "### │", "    │"},
    {SectionLength, "### │", "    │"},
    {OrificeDiameter, "###.#│", "     │"},
    {ValvePairs, "## │", "   │"},
    {BendPairs, "## │", "   │"},
    {UCompensatorPairs, "## │", "   │"},
    {GlandCompensatorPairs, "## │", "   │"},
    {TeePassage, "## │", "   │"},
    {TeeTurn, "## │", "   │"},
    {TeeDivision, "###│", "   │"},
    {DesignFlow, "###.###│", "       │"},
    {DesignLoss, "####.##│", "       │"},
};
// Counts the entries of kInputCells ahead of DesignFlow. The printed row takes these and formats
// the last two itself, so a cell added before the flow must raise this number.
constexpr int kCellsBeforeFlows = 10;

// The strings are converted before formatting because the bar takes several bytes in UTF-8 but one
// in CP866, where bytes and screen columns match.
std::string CellText(const Cell& c, float value) {
  if (value == 0) return platform::ToCp866(c.blank);
  return Using(platform::ToCp866(c.picture), {static_cast<double>(value)});
}

std::string NodesText(const network::SectionTable& t, int row) {
  return Using("###│####│####│"_cp, {static_cast<double>(row), t.StartNode(row), t.EndNode(row)});
}

std::string InputCells(const network::SectionTable& t, int row, int count) {
  std::string line;
  for (int k = 0; k < count; ++k) line += CellText(kInputCells[k], t(row, kInputCells[k].column));
  return line;
}

}  // namespace

const std::array<std::string, 4>& InputHeader() {
  static const std::array<std::string, 4> h = {
      "───┬────┬────┬────┬────┬─────┬───┬───┬───┬───┬───┬───┬───┬───────┬───────┐"_cp,
      " N │ Nа │ Nв │ Dтр│ Lуч│  dш │ N │ N │Nп │Nс │Nт │Nт │Nт │   Gз  │  dPз  │     "_cp,
      "   │    │    │ мм.│  м │ мм. │з/в│отв│кмп│кмп│прх│пов│дел│  кг/с │  кПа  │     "_cp,
      "───┼────┼────┼────┼────┼─────┼───┼───┼───┼───┼───┼───┼───┼───────┼───────┤"_cp,
  };
  return h;
}

// Three of the four lines are taken from InputHeader, so a change there reaches the printed form
// too; only the unit line is separate.
const std::array<std::string, 4>& InputPrintHeader() {
  static const std::array<std::string, 4> h = {
      InputHeader()[0], InputHeader()[1],
      "   │    │    │ мм │  м │ мм. │з/в│отв│кмп│кмп│прх│пов│дел│  кг/с │  кПа  │     "_cp,
      InputHeader()[3],
  };
  return h;
}

const std::array<std::string, 4>& ResultHeader() {
  static const std::array<std::string, 4> h = {
      "───┬────┬────┬────┬────┬──────────┬───────┬───────┬──────┐"_cp,
      " N │ Na │ Nв │ Dтp│ Lyч│    S     │   Gp  │  dPp  │ Paзp │"_cp,
      "   │    │    │ мм.│  м │  yчacткa │  кг/c │  кПa  │   %  │"_cp,
      "───┼────┼────┼────┼────┼──────────┼───────┼───────┼──────┤"_cp,
  };
  return h;
}

const std::array<std::string, 4>& ResultPrintHeader() {
  static const std::array<std::string, 4> h = {
      ResultHeader()[0],
      " N │ Na │ Nв │ Dтp│ Lyч│    S   │   Gp  │  dPp  │ Paзp│"_cp,
      "   │    │    │ мм.│  м │ yчacткa│  кг/c │  кПa  │   % │"_cp,
      ResultHeader()[3],
  };
  return h;
}

// An empty row shows its number alone. In other rows a node number of 0 is printed as 0, which is
// how a consumer or source can be told apart.
std::string SectionRowText(const network::SectionTable& t, int row) {
  if (t.IsEmptyRow(row))
    return Using("###│    │    │    │    │     │   │   │   │   │   │   │   │       │       │     "_cp,
                 {static_cast<double>(row)});
  return NodesText(t, row) + InputCells(t, row, std::size(kInputCells)) + "     ";
}

std::string SectionRowPrintText(const network::SectionTable& t, int row) {
  return NodesText(t, row) + InputCells(t, row, kCellsBeforeFlows) +
         Using("###.###│####.##│     "_cp, {t(row, DesignFlow), t(row, DesignLoss)});
}

// The order of the tests matters: values above 10000000 must be caught before the test for 1000,
// since the whole-number picture has eight digits. So 0.005 is shown with an exponent, 25000 as a
// whole number and 12.5 with four decimals. Zero leaves the cell blank.
std::string ResistanceCell(float s) {
  if (s == 0) return "          │"_cp;
  if (s < 0.01f || s > 10000000) return Using(" .####^^^^│"_cp, {static_cast<double>(s)});
  if (s > 1000) return Using(" ######## │"_cp, {static_cast<double>(s)});
  return Using(" ###.#### │"_cp, {static_cast<double>(s)});
}

// A design flow of 0 gives 0 instead of a division by zero. Otherwise the sign tells the
// direction: design 2 and computed 2.5 give 25, computed 1.5 gives -25.
float FlowDeviation(float designFlow, float computedFlow) {
  if (designFlow == 0) return 0;
  return platform::Store(platform::Div(static_cast<double>(computedFlow) - designFlow, designFlow) * 100.0);
}

std::string ResultRowText(const network::SectionTable& t, int row) {
  if (t.IsEmptyRow(row))
    return Using("###│    │    │    │    │          │       │       │      │"_cp, {static_cast<double>(row)});
  std::string line = NodesText(t, row);
  for (int column : {static_cast<int>(PipeDiameter), static_cast<int>(SectionLength)})
    line += t(row, column) == 0 ? "    │"_cp : Using("### │"_cp, {t(row, column)});
  line += ResistanceCell(t(row, Resistance));
  // Unlike diameter and length, these three are printed even when zero, so a row without results
  // shows zeros here.
  line += Using("####.##│####.##│####.#│"_cp,
                {t(row, ComputedFlow), t(row, ComputedLoss),
                 FlowDeviation(t(row, DesignFlow), t(row, ComputedFlow))});
  return line;
}

}  // namespace mirl31
