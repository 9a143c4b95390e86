/*
 * Runs the interactive session of one series: the inputs are edited and checked together, a type
 * is chosen, a size is selected and calculated, and the outcome is shown above a key line. The
 * outer loop returns to editing on Enter, the inner one handles the keys pressed on a shown
 * outcome, and Esc there ends the session. Inputs and size number live across rounds, while the
 * selection starts empty in each, so printing cannot pick up figures of earlier inputs.
 */
#include "aircond/mirl50/heater_screen.h"

#include <string>

#include "aircond/mirl50/heater_report.h"
#include "aircond/mirl50/heater_selection.h"
#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/numbers.h"

namespace mirl50 {
namespace {

using platform::PrintLn;

void Warning(const std::string& text) {
  platform::Color(12);
  PrintLn(text);
  platform::Color(7);
}

void EditInputs(const Series& series, HeaterInputs& in) {
  platform::Cls();
  platform::Color(7);
  platform::Locate(5, 1);
  PrintLn(series.Title());
  PrintLn();
  PrintLn("Расход воздуха, м3/час                "_cp + platform::FreeFormat(in.L));
  PrintLn("Начальная температура воздуха, С      "_cp + platform::FreeFormat(in.t1));
  PrintLn("Конечная температура воздуха, С       "_cp + platform::FreeFormat(in.t2));
  PrintLn("Начальная температура теплоносителя, С"_cp + platform::FreeFormat(in.tw1));
  PrintLn("Конечная температура теплоносителя, С "_cp + platform::FreeFormat(in.tw2));
  platform::Color(10);
  // The rows must match the labels printed above: the title is on row 5 and a blank line follows,
  // so the first label is on row 7 and the fifth on row 11.
  frame::EditNumberField(7, 40, in.L, frame::Positive);
  frame::EditNumberField(8, 40, in.t1, frame::NonZero);
  // The order of the fields matters, because each test from here on compares with a value entered
  // before it.
  frame::EditNumberField(9, 40, in.t2, [&in](float v) { return v != 0 && v > in.t1; });
  frame::EditNumberField(10, 40, in.tw1, [&in](float v) { return v > in.t2 && v > 0; });
  // tw2 is not compared with the air here. Values of 20, 60, 65 and 5 for t1, t2, tw1 and tw2 meet
  // each field's test, yet the water's mean of 35 is below the air's 40, which InputsConsistent
  // rejects.
  frame::EditNumberField(11, 40, in.tw2, [&in](float v) { return v < in.tw1 && v > 0; });
  platform::Color(7);
}

// The type screen. False on Esc: nothing is computed then.
bool ChooseType(const Series& series, int& type) {
  platform::Cls();
  platform::Locate(5, 1);
  PrintLn(series.Title());
  PrintLn();
  PrintLn("Выберите тип калорифера:"_cp);
  PrintLn("    без обводного канала - 1"_cp);
  PrintLn("    с  обводным  каналом - 2"_cp);
  PrintLn();
  platform::Color(10);
  PrintLn("<Esc> - выход ; <Enter> - не менять"_cp);
  platform::Color(7);
  for (;;) {
    const std::string key = platform::InKey();
    if (key == "1") {
      type = 1;
      return true;
    }
    if (key == "2") {
      type = 2;
      return true;
    }
    // Enter keeps the type already in the inputs: 1 at first, later the last one chosen.
    if (key == platform::keys::KeyEnter) return true;
    if (key == platform::keys::KeyEsc) return false;
  }
}

std::string FailureText(SelectionOutcome outcome) {
  switch (outcome) {
    case SelectionOutcome::BadInputs: return "Ошибка исходных данных!"_cp;
    case SelectionOutcome::NoSize: return "Расход воздуха больше максимального!"_cp;
    case SelectionOutcome::TooManyRows: return "Более 4-х рядов воздухонагревателей не применяется!"_cp;
    case SelectionOutcome::NoExchanger: return "Нет подходящего теплообменника!"_cp;
    // A result has no failure text and ends at the empty string below.
    case SelectionOutcome::Result: break;
  }
  return {};
}

// After the type screen: the result screen, or the reason there is none
// under the type screen.
void ShowFirstOutcome(const Series& series, const HeaterInputs& in, const HeaterSelection& sel) {
  if (sel.HasResult())
    ShowResult(series, in, sel);
  else
    Warning(FailureText(sel.outcome));
}

// After an arrow key: the result screen of the new size, or its title and
// the reason there is none.
void ShowSteppedOutcome(const Series& series, const HeaterInputs& in, const HeaterSelection& sel) {
  if (sel.HasResult()) {
    ShowResult(series, in, sel);
    return;
  }
  platform::Cls();
  platform::Color(7);
  platform::Locate(2, 1);
  // SelectHeaters fills in the heater row before its first early return, so the capacity is known
  // here even without a result.
  PrintLn(series.ResultTitle() + platform::FreeFormat(double(sel.heater.capacity) / 1000));
  PrintLn();
  PrintLn(TypeText(in.type));
  Warning(FailureText(sel.outcome));
}

void KeyLine() {
  PrintLn();
  platform::Color(10);
  platform::Print("Редактирование- <Enter>; выход- <Esc>; печать- <P>; N кондиционера- <cтрелки>"_cp);
  platform::Color(7);
}

}  // namespace

void AirHeaters(const Series& series) {
  using platform::keys::KeyDown;
  using platform::keys::KeyEnter;
  using platform::keys::KeyEsc;
  using platform::keys::KeyUp;
  HeaterInputs in;
  int s = 0;
  for (;;) {
    EditInputs(series, in);
    // Until a selection of these inputs has a result, printing gives the
    // inputs alone.
    HeaterSelection sel;
    if (!InputsConsistent(in)) {
      // Row 13 lies below the last input field, so the typed values stay visible.
      platform::Locate(13, 1);
      Warning(FailureText(SelectionOutcome::BadInputs));
    } else if (ChooseType(series, in.type)) {
      // A confirmed type selects the size afresh and drops one reached with the arrow keys. A 0
      // needs no check here, since SelectHeaters turns it into the NoSize outcome.
      s = series.SelectSize(in.type, in.L);
      sel = SelectHeaters(series, in, s);
      ShowFirstOutcome(series, in, sel);
    }
    KeyLine();
    // The capture is by reference, so printing follows sel as the arrow keys replace it.
    auto print = [&] { PrintHeaters(series, in, sel); };
    for (;;) {
      const std::string key = frame::ResultKeyLoop("", print, {KeyUp, KeyDown});
      if (key == KeyEsc) return;
      if (key == KeyEnter) break;
      int stepped = s;
      if (key == KeyUp && s < series.SizeCount()) stepped = s + 1;
      if (key == KeyDown && s > 1) stepped = s - 1;
      // At either end nothing is recalculated or redrawn: Up at size 7 of КТЦ-2а leaves s as it
      // is, as does Down at 1. From 0, Up leads to size 1.
      if (stepped == s) continue;
      s = stepped;
      sel = SelectHeaters(series, in, s);
      ShowSteppedOutcome(series, in, sel);
      // Both stepped screens start by clearing the display, so the key line has to be printed
      // again.
      KeyLine();
    }
  }
}

}  // namespace mirl50
