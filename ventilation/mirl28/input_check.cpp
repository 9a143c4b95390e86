/*
 * Checks the section table before a calculation and lets the user enter boundary pressures and fan
 * curves. CheckSectionTable first looks for input errors row by row; only a table without them
 * goes on to the questions about missing pressures at the open ends of the network.
 * BoundaryDataMenu serves later changes: it classifies the rows once, then offers the fans, the
 * start points or the end points until Esc. Both write the answers straight into the table.
 */
#include <string>

#include "menu/frame/input.h"
#include "menu/frame/program.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "ventilation/mirl28/classify.h"
#include "ventilation/mirl28/fan_curve_dialog.h"
#include "ventilation/mirl28/resistances.h"
#include "ventilation/mirl28/screen_helpers.h"
#include "ventilation/mirl28/screens.h"
#include "common/network/duct_columns.h"

namespace mirl28 {

using namespace network::duct;
using network::SectionTable;
using platform::FreeFormat;

namespace {

// The first other non-empty row whose node in `column` equals row r's, or 0.
int OtherWithSame(const SectionTable& t, int r, int column) {
  for (int i = 1; i <= t.RowCount(); ++i)
    if (i != r && !t.IsEmptyRow(i) && t(i, column) == t(r, column)) return i;
  return 0;
}

// True when another non-empty row has `otherColumn` equal to row r's `column`.
bool OtherMeets(const SectionTable& t, int r, int column, int otherColumn) {
  for (int i = 1; i <= t.RowCount(); ++i)
    if (i != r && !t.IsEmptyRow(i) && t(i, otherColumn) == t(r, column)) return true;
  return false;
}

void PointLine(const SectionTable& t, int r, const std::string& what) {
  platform::PrintLn("На участке "_cp + FreeFormat(t.StartNode(r)) + "-"_cp +
                    FreeFormat(t.EndNode(r)) + what);
}

void BadNumbering(int r, int other) {
  platform::Print("Некоректная нумерация участков по N"_cp + FreeFormat(r));
  NextPrintZone();
  platform::PrintLn(FreeFormat(other));
}

// A row whose resistance would not be positive: negative local coefficients
// outweighing the rest, or a negative size or roughness (which the editor
// and the loader refuse, kept here as a last guard). The square roots of the solvers would fail
// on it, and the friction factor cannot even be computed for a negative size.
bool ResistanceNotPositive(const SectionTable& t, int r) {
  const float d = t(r, Diameter), l = t(r, Length);
  if (d < 0 || l < 0 || RowRoughness(t, r) < 0) return true;
  // A size of 0 is not judged here, since the caller reports it separately as a missing diameter
  // or length; one row is thus not blamed twice for the same gap.
  return d > 0 && l > 0 && SectionResistance(t, r) <= 0;
}

}  // namespace

// Returns the number of errors found in the first loop; the numbering messages of the later loops
// do not add to it. May change the table, as it stores fan coefficients and pressures typed by the
// user.
int CheckSectionTable(SectionTable& t) {
  platform::Cls();
  int errors = 0;
  for (int r = 1; r <= t.RowCount(); ++r) {
    if (t.IsEmptyRow(r)) continue;
    // Complains when exactly one of the two nodes is 0; two zeros do not trigger it.
    if ((t.StartNode(r) == 0) != (t.EndNode(r) == 0)) {
      platform::PrintLn("Нежелательно использовать 0 в качестве номера участка, строка - "_cp + FreeFormat(r));
      ++errors;
    }
    if (IsFanRow(t, r)) {
      // Three zero coefficients mean that no curve has been entered, so it is asked for at once.
      // Fan rows then skip the duct checks, which concern diameter, length and resistance.
      if (t(r, FanA) == 0 && t(r, FanB) == 0 && t(r, FanC) == 0) FitThreePointCurve(t, r);
      continue;
    }
    if (t(r, Diameter) == 0) {
      ++errors;
      platform::PrintLn("Не введен диаметр воздуховода в строке - "_cp + FreeFormat(r));
    }
    if (t(r, Length) == 0) {
      ++errors;
      platform::PrintLn("Не введена длина  воздуховода в строке - "_cp + FreeFormat(r));
    }
    if (ResistanceNotPositive(t, r)) {
      ++errors;
      platform::PrintLn("Сопротивление участка не положительно в строке - "_cp + FreeFormat(r));
    }
  }
  if (errors > 0) {
    platform::PrintLn();
    platform::PrintLn("Итого число ошибок ввода- "_cp + FreeFormat(errors));
    platform::PrintLn();
  } else {
    // Start points: the sections nothing else feeds.
    platform::Cls();
    platform::Locate(10, 1);
    for (int r = 1; r <= t.RowCount(); ++r) {
      // OtherMeets leaves out the row itself, unlike NothingFeeds. A fan at node 5 with no other
      // row ending at 5 therefore counts as a start point, although its own row ends there.
      if (t.IsEmptyRow(r) || OtherMeets(t, r, StartNode, EndNode)) continue;
      // Two ducts leaving the same unfed node are reported as a numbering problem instead of being
      // asked for a pressure. Fans are exempt, because a duct starting at the fan's node is its
      // discharge side.
      const int twin = IsDuctRow(t, r) ? OtherWithSame(t, r, StartNode) : 0;
      if (twin) {
        BadNumbering(r, twin);
      } else if (t(r, StartPressure) == 0) {
        // Zero stands for "not given": a pressure already entered is kept without a question, and
        // an answer of 0 is asked for again at the next check.
        PointLine(t, r, "обнаружена точка начального давления."_cp);
        platform::PrintLn(platform::Using("Текущее давление в этой точке, ##### Па"_cp, {t(r, StartPressure)}));
        t(r, StartPressure) = frame::PromptNumber("Введите давление, Па"_cp);
      }
    }
    // End points: the sections that feed nothing else.
    platform::Cls();
    platform::Locate(10, 1);
    for (int r = 1; r <= t.RowCount(); ++r) {
      // Mirror of the loop above with the node columns swapped: a fan with no discharge duct is an
      // end point, and two ducts that end at the same node feeding nothing are reported.
      if (t.IsEmptyRow(r) || OtherMeets(t, r, EndNode, StartNode)) continue;
      const int twin = IsDuctRow(t, r) ? OtherWithSame(t, r, EndNode) : 0;
      if (twin) {
        BadNumbering(r, twin);
      } else if (t(r, EndPressure) == 0) {
        PointLine(t, r, "обнаружена точка конечного давления."_cp);
        platform::PrintLn("Текущее давление в этой точке, Па"_cp + FreeFormat(t(r, EndPressure)));
        t(r, EndPressure) = frame::PromptNumber("Введите давление, Па"_cp);
      }
    }
  }
  // Holds the screen until Enter, so the messages can be read before the caller draws over them.
  frame::ContinuePrompt("Для продолжения нажмите Enter"_cp, true);
  return errors;
}

void BoundaryDataMenu(SectionTable& t) {
  namespace k = platform::keys;
  // Must come before the menu loop: both the fan choice and askPoints read the types it stores in
  // column 0. The menu changes pressures and coefficients but no node numbers, so the types stay
  // valid throughout.
  ClassifySections(t);
  // Start points: initial sections and fans without a suction section; end
  // points: final sections and fans without a discharge section.
  auto askPoints = [&](bool start) {
    platform::Cls();
    platform::Locate(10, 1);
    for (int r = 1; r <= t.RowCount(); ++r) {
      if (t.IsEmptyRow(r)) continue;
      const int type = static_cast<int>(t(r, SectionType));
      // The type alone does not tell whether a fan has a duct on the side in question, so its node
      // is looked up as well. With a suction duct present, the fan's inlet pressure is solved
      // rather than given.
      const bool point = start ? (type == kInitial || (type == kFan && !OtherMeets(t, r, StartNode, EndNode)))
                               : (type == kFinal || (type == kFan && !OtherMeets(t, r, EndNode, StartNode)));
      if (!point) continue;
      const int column = start ? StartPressure : EndPressure;
      PointLine(t, r, start ? "обнаружена точка начального давления."_cp : "обнаружена точка конечного давления."_cp);
      platform::PrintLn("Текущее значение давления в этой точке, Па"_cp + FreeFormat(t(r, column)));
      // Asked for every matching point, including those that already have a pressure; the old
      // value is shown first and then replaced.
      t(r, column) = frame::PromptNumber("Введите новое давление, Па"_cp);
    }
  };
  for (;;) {
    platform::Cls();
    platform::Locate(5, 1);
    platform::PrintLn("Изменение характеристики вентиляторов - 1"_cp);
    platform::PrintLn("Изменение давления начальных участков - 2"_cp);
    platform::PrintLn("Изменение давления конечных участков  - 3"_cp);
    platform::PrintLn();
    platform::PrintLn("Выход в меню - <Esc>"_cp);
    std::string key;
    // Other keys are ignored without redrawing the menu.
    do key = platform::WaitKey();
    while (key != "1" && key != "2" && key != "3" && key != k::KeyEsc);
    if (key == k::KeyEsc) return;
    if (key == "1") {
      for (int r = 1; r <= t.RowCount(); ++r) {
        if (t.IsEmptyRow(r) || static_cast<int>(t(r, SectionType)) != kFan) continue;
        platform::Cls();
        platform::Locate(5, 1);
        platform::PrintLn("Нагнетатель по номеру "_cp + FreeFormat(r));
        platform::PrintLn();
        // The text prompt serves here as a yes/no question: Y or y opens the curve dialog, and any
        // other answer keeps the present coefficients.
        const std::string answer = frame::InputFileName("Будем коректировать его характеристики (Да- Y/Нет - N) "_cp);
        if (answer == "Y" || answer == "y") FitThreePointCurve(t, r);
      }
    } else {
      askPoints(key == "2");
    }
  }
}

}  // namespace mirl28
