/*
 * Builds each row of the network table as one string of fixed-width cells, which a thin line
 * function prints, so a caller can also take the text without touching the screen. A row is first
 * sorted as empty, fan or duct, and its cells are then appended from left to right in the order of
 * the header. A cell's picture and its blank form have equal width, which keeps the column bars
 * under those of the header.
 */
#include "ventilation/mirl28/section_lines.h"

#include <cmath>

#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/numbers.h"
#include "common/network/duct_columns.h"

namespace mirl28 {

using namespace network::duct;
using network::SectionTable;

namespace {

// A cell through its picture, or its blank form when the value is 0.
std::string Cell(const std::string& picture, const std::string& blank, float value) {
  // The stored value is tested, not the rounded text: 0.04 with ##.# is not blank and still goes
  // through the picture.
  return value == 0 ? blank : platform::Using(picture, {static_cast<double>(value)});
}

}  // namespace

void SectionTableHeader() {
  static const std::string lines[] = {
      "───┬───┬───┬────┬─────┬────┬───────────────────────────────────────┬────┬──────┐"_cp,
      " N │ N │ N │ d  │  l  │ dш │__Коеффициенты_местных_сопротивлений___│ ke │  L   │"_cp,
      "п/п│уч │уч │в-да│уч-ка│ мм.│отверств_│отво│диф,│__тройников___│допо│ уч-│ уч-ка│"_cp,
      "   │нач│кон│ мм.│  м  │    │всас│вып │да  │конф│прох│пов │дел │лнит│ ка │m3/час│"_cp,
      "───┼───┼───┼────┼─────┼────┼────┼────┼────┼────┼────┼────┼────┼────┼────┼──────┤"_cp,
  };
  for (const auto& l : lines) platform::PrintLn(l);
}

std::string SectionRowText(const SectionTable& t, int r) {
  // Static, so the CP866 strings are built on the first call and reused for later rows.
  static const std::string empty = "###│   │   │    │     │    │    │    │    │    │    │    │    │    │    │      │"_cp;
  static const std::string nodes = "###│###│###│"_cp;
  static const std::string fanRest = "    │     │    │    │    │    │    │    │    │    │    │    │      │"_cp;
  static const std::string d = "####│"_cp, dBlank = "    │"_cp;
  static const std::string l = "###.#│"_cp, lBlank = "     │"_cp;
  static const std::string z = "##.#│"_cp, zBlank = "    │"_cp;
  static const std::string extra = "### │"_cp;
  static const std::string q = "######│"_cp, qBlank = "      │"_cp;
  // Tested first, since an empty row shows its number and nothing else, even if other columns hold
  // data.
  if (t.IsEmptyRow(r)) return platform::Using(empty, {static_cast<double>(r)});
  std::string s = platform::Using(nodes, {static_cast<double>(r), t.StartNode(r), t.EndNode(r)});
  // A fan row ends here, blank from the diameter on, whatever its other columns hold.
  if (IsFanRow(t, r)) return s + fanRest;
  s += Cell(d, dBlank, t(r, Diameter));
  s += Cell(l, lBlank, t(r, Length));
  s += Cell(d, dBlank, t(r, OrificeDiameter));
  for (int c : {InletZeta, OutletZeta, BendZeta, TransitionZeta, TeePassZeta, TeeTurnZeta,
                TeeSplitZeta})
    s += Cell(z, zBlank, t(r, c));
  // This picture has no decimals but is as wide as zBlank, so the two can be paired.
  s += Cell(extra, zBlank, t(r, ExtraZeta));
  s += Cell(z, zBlank, t(r, Roughness));
  // Printed as stored, already in m3/h, unlike Flow, which ResultRowText converts.
  s += Cell(q, qBlank, t(r, RequiredFlow));
  return s;
}

void SectionRowLine(const SectionTable& t, int r) { platform::PrintLn(SectionRowText(t, r)); }

void ResultTableHeader() {
  static const std::string lines[] = {
      "───┬───┬───┬────┬─────┬────────┬─────┬─────────┬────────┬───────┐"_cp,
      " N │ N │ N │ 0вв│  l  │  Lp    │  Vp │    Pp   │   Pр   │  dP   │"_cp,
      "п/п│уч │уч │    │уч-ка│        │     │начальное│конечное│участка│"_cp,
      "   │нач│кон│ мм.│  м  │ м3/час │м/сек│    Пa   │   Па   │  Па   │"_cp,
      "───┼───┼───┼────┼─────┼────────┼─────┼─────────┼────────┼───────┤"_cp,
  };
  for (const auto& l : lines) platform::PrintLn(l);
}

std::string ResultRowText(const SectionTable& t, int r) {
  static const std::string number = "###│"_cp;
  static const std::string node = "###│"_cp, nodeBlank = "   │"_cp;
  static const std::string d = "####│"_cp, dBlank = "    │"_cp;
  static const std::string l = "###.#│"_cp, lBlank = "     │"_cp;
  static const std::string q = " ###### │"_cp, qBlank = "        │"_cp;
  static const std::string v = "###.#│"_cp, vBlank = "     │"_cp;
  static const std::string p1 = "#######.#│"_cp, p1Blank = "         │"_cp;
  static const std::string p2 = "######.#│"_cp, p2Blank = "        │"_cp;
  static const std::string dp = "####.##│"_cp, dpBlank = "       │"_cp;
  static const std::string emptyRest = "   │   │    │     │        │     │         │        │       │"_cp;
  std::string s = platform::Using(number, {static_cast<double>(r)});
  if (t.IsEmptyRow(r)) return s + emptyRest;
  const bool fan = IsFanRow(t, r);
  const float diameter = t(r, Diameter);
  const float flow = t(r, Flow);
  // Velocity from the flow, signed like it; a fan has no duct of its own.
  float velocity = 0;
  // Without a diameter the division by zero is skipped, and velocity stays 0 and its cell blank.
  // For 160 mm and 0.1 m3/s, 0.4 / (3.1416 · 0.0256) gives about 4.97 m/s.
  if (!fan && diameter > 0) {
    const double dm = diameter / 1000.0;
    velocity = static_cast<float>(4.0 * flow / (3.1416f * dm * dm));
  }
  // Taken without sign, so a fall along a duct and a rise through a fan both show as positive:
  // -441.59 to 110.05 Pa gives 551.64.
  const float drop = std::fabs(t(r, EndPressure) - t(r, StartPressure));
  s += Cell(node, nodeBlank, t.StartNode(r));
  s += Cell(node, nodeBlank, t.EndNode(r));
  s += fan ? dBlank : Cell(d, dBlank, diameter);
  s += fan ? lBlank : Cell(l, lBlank, t(r, Length));
  // From m3/s to m3/h: 0.1 becomes 360.
  s += Cell(q, qBlank, static_cast<float>(flow * 3600.0));
  s += Cell(v, vBlank, velocity);
  s += Cell(p1, p1Blank, t(r, StartPressure));
  s += Cell(p2, p2Blank, t(r, EndPressure));
  s += Cell(dp, dpBlank, drop);
  return s;
}

void ResultRowLine(const SectionTable& t, int r) { platform::PrintLn(ResultRowText(t, r)); }

}  // namespace mirl28
