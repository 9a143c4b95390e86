/*
 * Runs the spray-chamber dialogue as a loop over one ChamberValues that lives as long as the
 * screen. The input screen edits it, the enthalpies pick a process, that process prints a result
 * or a message, and the key loop decides what follows. Enter goes back to the inputs with the
 * values kept, an arrow changes the chamber size and runs the process again without the input
 * screen, and Esc leaves.
 */
#include "aircond/mirl51/chamber_screen.h"

#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/numbers.h"

namespace mirl51 {

using namespace platform;

namespace {

std::string InputTitle(Series series) {
  return series == Series::Ktc2a ? "Расчет камеры орошения ОКФ для центрального кондиционера КТЦ-2А"_cp
                                 : "Расчет камеры орошения ОКФ для центрального кондиционера КТЦ-3"_cp;
}

void ShowField(const std::string& label, float value) {
  Print(label);
  PrintLn(FreeFormat(value));
}

// Step 1: the air flow and the two air states, typed over the values shown.
void InputScreen(Series series, ChamberValues& v) {
  Cls();
  // The title on row 5 and the blank row after it put the six fields on rows 7 to 12, the rows the
  // edit calls below name by number.
  Locate(5, 1);
  PrintLn(InputTitle(series));
  PrintLn();
  ShowField("Расход воздуха, м3/час                            "_cp, v.L);
  ShowField("Начальная температура воздуха, С                  "_cp, v.t1);
  ShowField("Начальное удельное теплосодержание воздуха, кДж/кг"_cp, v.I1);
  ShowField("Конечная температура воздуха, С                   "_cp, v.t2);
  ShowField("Конечное удельное теплосодержание воздуха, кДж/кг "_cp, v.I2);
  ShowField("Барометрическое давление, кПа                     "_cp, v.Pk);
  // The КТЦ-2а screen wants each enthalpy above its temperature; the КТЦ-3
  // screen only that it is not 0.
  const bool strict = series == Series::Ktc2a;
  Color(10);
  frame::EditNumberField(7, 52, v.L, frame::Positive);
  frame::EditNumberField(8, 52, v.t1, frame::NonZero);
  // The check holds v.t1 by reference, so it compares with the temperature just edited; the
  // temperature has to be edited first. With t1 = 25, КТЦ-2а refuses 25 and takes 26.
  frame::EditNumberField(9, 52, v.I1, [&](float x) { return x != 0 && (!strict || x > v.t1); });
  frame::EditNumberField(10, 52, v.t2, frame::NonZero);
  frame::EditNumberField(11, 52, v.I2, [&](float x) { return x != 0 && (!strict || x > v.t2); });
  frame::EditNumberField(12, 52, v.Pk, frame::Positive);
  Color(7);
}

// Step 2: the process by the enthalpies, with its dialog and result.
void RunProcess(Series series, ChamberValues& v) {
  const float P = static_cast<float>(1000 * static_cast<double>(v.Pk));
  switch (ChooseProcess(v)) {
    case Process::AdiabaticCooling: AdiabaticScreen(series, v, P); break;
    case Process::PolytropicHeating: HeatingScreen(series, v, P); break;
    case Process::PolytropicCooling: CoolingScreen(series, v, P); break;
  }
}

// Step 4: under the result or the message.
Next KeyLoop(Series series, ChamberValues& v) {
  PrintLn();
  Color(10);
  Print("Редактирование- <Enter>; выход- <Esc>; N кондиционера- <стрелки>"_cp);
  Color(7);
  for (;;) {
    const std::string key = WaitKey();
    if (key == keys::KeyEsc) return Next::Leave;
    if (key == keys::KeyEnter) return Next::Edit;
    // Up from size 0, which means not chosen, gives 1, while Down stops at 1, so the arrows cannot
    // bring back 0.
    if (key == keys::KeyUp && v.N < SizeCount(series)) {
      ++v.N;
      return Next::Recompute;
    }
    if (key == keys::KeyDown && v.N > 1) {
      --v.N;
      return Next::Recompute;
    }
  }
}

}  // namespace

Process ChooseProcess(const ChamberValues& v) {
  // Only exactly equal enthalpies count as adiabatic: 30 and 30 do, while 30 and 30.1 already mean
  // heating.
  if (v.I1 == v.I2) return Process::AdiabaticCooling;
  if (v.I2 > v.I1) return Process::PolytropicHeating;
  return Process::PolytropicCooling;
}

void ChamberScreen(Series series) {
  ChamberValues v;
  for (;;) {
    InputScreen(series, v);
    Next next;
    do {
      RunProcess(series, v);
      next = KeyLoop(series, v);
    } while (next == Next::Recompute);
    if (next == Next::Leave) return;
  }
}

}  // namespace mirl51
