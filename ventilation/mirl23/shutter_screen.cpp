// Key 1: the shutter-type curtain at a gate. The gate and the air on both
// sides, the air wanted at the gate and the gate type; then the correction
// screen, where the arrows move the relative flow and area, and the result.
#include <functional>
#include <string>

#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "ventilation/mirl23/report_lines.h"
#include "ventilation/mirl23/screens.h"
#include "ventilation/mirl23/shutter_curtain.h"

namespace mirl23 {
namespace {

using platform::keys::KeyDown;
using platform::keys::KeyEnter;
using platform::keys::KeyEsc;
using platform::keys::KeyLeft;
using platform::keys::KeyRight;
using platform::keys::KeyUp;

// Colour 7 is put back after the line, so whatever is printed next is not red as well.
void Red(const std::string& text) {
  platform::Color(12);
  platform::PrintLn(text);
  platform::Color(7);
}

// Any g other than 1 reads as a swinging gate; GateAndWorkplace lets only 1 and 2 through.
std::string GateTypeLine(int g) {
  return "Tип ворот: "_cp + (g == 1 ? "раздвижные."_cp : "распашные."_cp);
}

// The result lines, on the screens (with their colours) or for the printer.
ReportLines ResultLines(const ShutterInput& in, const ShutterResult& r, bool printer) {
  ReportLines lines;
  // A warning is red (12) only on the screen; for the printer each line keeps colour 7, whatever
  // its value.
  auto add = [&](std::string text, bool red = false) { lines.push_back({std::move(text), red && !printer ? 12 : 7}); };
  add(Labelled("Kоличество воздуха подаваемого завесой, кг/час "_cp, r.G));
  // This line appears only when the limit is passed, so the list has no fixed length. For a 4 x
  // 3.6 m gate, 60000 kg/h is about 4167 per m2 and adds it; 31624 is about 2196 and does not.
  if (TooMuchAir(r.G, in.H, in.B)) add("Необходимо уменьшить расход воздуха!"_cp, true);
  add(Labelled("Tемпература воздуха подаваемого завесой (tmax=70), С "_cp, r.tc), r.tc > 70);
  // From here on some labels come in two widths: padded with spaces on the screen, where the
  // values line up in a column, and short on paper. A change of wording has to be made in both.
  add(Labelled(printer ? "Tепловая мощность завесы, Вт "_cp : "Tепловая мощность завесы, Вт                         "_cp,
               r.Qc));
  add(Labelled(printer ? "Ширина воздуховыпускающей щели, м "_cp
                       : "Ширина воздуховыпускающей щели, м                    "_cp,
               r.b));
  add(Labelled(printer ? "Cкорость выхода воздуха (Vmax=25), м/с "_cp
                       : "Cкорость выхода воздуха (Vmax=25), м/с               "_cp,
               r.v),
      r.v > 25);
  add(Labelled(printer ? "Потери давления в раздаточном коробе (КМС=2), Па"_cp
                       : "Потери давления в раздаточном коробе (КМС=2), Па     "_cp,
               r.dP));
  add(Labelled("Кол-во теплоты которое необх. компенсировать системой отопления, Вт"_cp, r.Qh));
  return lines;
}

// The inputs as the result screen and the report list them.
ReportLines InputLines(const ShutterInput& in, const ShutterResult& r, bool printer) {
  // The relative flow and area are taken from the result, not the input, so the list shows the
  // values the calculation used after its limits.
  return {
      {Labelled("Bысота проема ворот, м"_cp, in.H)},
      {Labelled("Ширина проема ворот, м"_cp, in.B)},
      {Labelled("Pасстояние от середины ворот до нейтральной зоны, м"_cp, in.hn)},
      {Labelled(printer ? "Tемпература наружного воздуха, С"_cp : "Tемпература наружного воздуха, С     "_cp, in.tout)},
      {Labelled(printer ? "Tемпература внутреннего воздуха, С"_cp : "Tемпература внутреннего воздуха, С   "_cp, in.tin)},
      {Labelled(printer ? "Bремя работы завесы, мин/час"_cp : "Bремя работы завесы, мин/час         "_cp, in.tau)},
      {Labelled("Температура воздуха в районе ворот, С"_cp, in.tg)},
      {Labelled(printer ? "Oтносительный расход воздуха (0,5-1)"_cp : "Oтносительный расход воздуха (0,5-1) "_cp, r.q)},
      {Labelled("Oтносительная площадь завесы (10-100)"_cp, r.f)},
  };
}

// Builds the whole report as one list from the same two helpers the screens use, with printer set
// to true, and hands it over in a single call.
void PrintReport(const ShutterInput& in, const ShutterResult& r) {
  ReportLines lines = {{""},
                       {"PАСЧЕТ ВОЗДУШНЫХ ЗАВЕС ШИБЕPУЮЩЕГО ТИПА"_cp},
                       {"     (для производственных зданий)"_cp},
                       {GateTypeLine(in.g)}};
  for (const ReportLine& l : InputLines(in, r, true)) lines.push_back(l);
  lines.push_back({""});
  lines.push_back({Labelled("Kоэффициент расхода воздуха проема "_cp, r.mu)});
  lines.push_back({Labelled("Oтношение теплопотерь к тепловой мощности калориферов "_cp, r.Rh)});
  for (const ReportLine& l : ResultLines(in, r, true)) lines.push_back(l);
  lines.push_back({""});
  PrintLines(lines);
}

// Holds the input and the latest result while the screens follow one another. Inputs and
// GateAndWorkplace fill in_, Correct adjusts it and works out r_, and ShowResult and PrintReport
// only read both.
class Shutter {
 public:
  // The outer loop repeats only while Inputs fails. Once the gate data are accepted, the inner
  // loop is left only by returning: Enter at the closing prompt goes back to the correction screen
  // with the adjusted values, and Esc on either screen ends the calculation.
  void Run() {
    for (;;) {
      if (!Inputs()) {
        // Nothing to calculate: Enter asks the gate and the air again.
        if (ClosingPrompt(nullptr) == KeyEsc) return;
        continue;
      }
      GateAndWorkplace();
      for (;;) {
        if (!Correct()) return;
        ShowResult();
        if (ClosingPrompt([this] { PrintReport(in_, r_); }) == KeyEsc) return;
      }
    }
  }

 private:
  void Titles(int row) {
    platform::Cls();
    platform::Locate(row, 1);
    platform::PrintLn("PАСЧЕТ ВОЗДУШНЫХ ЗАВЕС ШИБЕPУЮЩЕГО ТИПА"_cp);
    platform::PrintLn("     (для производственных зданий)"_cp);
  }

  // The gate and the air; false when no curtain is needed or a size is not
  // above zero.
  bool Inputs() {
    Titles(3);
    platform::PrintLn();
    in_.H = frame::PromptNumber("Bысота проема ворот, м            "_cp);
    in_.tout = frame::PromptNumber("Tемпература наружного воздуха, С  "_cp);
    in_.tin = frame::PromptNumber("Tемпература внутреннего воздуха, С"_cp);
    in_.tau = frame::PromptNumber("Bремя работы завесы, мин/час      "_cp);
    // Tested before the width is asked, so a case that needs no curtain ends after four answers.
    // Equal temperatures pass; only an indoor air colder than outdoors is turned away.
    if (in_.tau <= 0 || in_.tin < in_.tout) {
      Red("Завеса не нужна!"_cp);
      return false;
    }
    // The heat to make up is scaled by tau / 60, so more than a full hour would overstate it: 90
    // would count one and a half times.
    if (in_.tau > 60) in_.tau = 60;
    in_.B = frame::PromptNumber("Ширина проема (половины проема для 2-х сторонней завесы), м"_cp);
    // The height was asked first but is checked only here, after the width. Both must be above
    // zero because the outlet velocity is divided by the height and the slot comes from the width.
    if (in_.H <= 0 || in_.B <= 0) return false;
    in_.hn = frame::PromptNumber("Pасстояние от середины ворот до нейтральной зоны, м        "_cp);
    return in_.hn > 0;
  }

  void GateAndWorkplace() {
    Titles(3);
    platform::PrintLn();
    platform::PrintLn();
    for (const std::string& line :
         {"Минимальная температура воздуха в районе ворот:"_cp, "- при легкой работе           +14 С"_cp,
          "- при работе средней тяжести  +12 С"_cp, "- при тяжелой работе          +8 С"_cp,
          "- при отсутствии в районе ворот рабочих мест  +5 С"_cp, std::string()})
      platform::PrintLn(line);
    in_.tg = frame::PromptNumber("Температура воздуха в районе ворот,(5-14) С"_cp);
    platform::PrintLn();
    platform::PrintLn("Выберите тип ворот: 1- раздвижные, 2- распашные."_cp);
    // Any other key is passed over, Esc included, so this screen cannot be left without a gate
    // type.
    for (;;) {
      const std::string key = platform::InKey();
      if (key == "1" || key == "2") {
        in_.g = key[0] - '0';
        return;
      }
    }
  }

  // The correction screen until Enter (true) or Esc (false).
  bool Correct() {
    for (;;) {
      // Worked out anew on each pass, so the lines below always match the last arrow pressed, and
      // r_ is up to date when Enter leaves the loop.
      r_ = ShutterCurtain(in_);
      // The limited values go back into the input, so presses beyond a limit do not pile up. At q
      // = 0.5, Down gives 0.49, which returns as 0.5, and the next Up gives 0.51 at once.
      in_.q = r_.q;
      in_.f = r_.f;
      platform::Cls();
      platform::Locate(5, 1);
      platform::PrintLn("КОРЕКТИРУЕМ ХАРАКТЕРИСТИКИ ЗАВЕСЫ"_cp);
      platform::PrintLn();
      platform::PrintLn(Labelled("Oтносительный расход воздуха (0,5-1)"_cp, in_.q));
      platform::PrintLn(Labelled("Oтносительная площадь завесы (10-100)"_cp, in_.f));
      platform::PrintLn();
      ShowLines(ResultLines(in_, r_, false));
      platform::PrintLn();
      platform::Color(10);
      platform::PrintLn("Для продолжения - <Enter>; для выхода - <Esc>; для коректирования расхода"_cp);
      platform::PrintLn("стрелки вверх/вниз; для коректирования площади - влево/вправо."_cp);
      platform::Color(7);
      // The arrows are passed as extra keys that end the wait; no print action is given, as the
      // report belongs to the result screen.
      const std::string key = frame::ResultKeyLoop("", nullptr, {KeyUp, KeyDown, KeyRight, KeyLeft});
      if (key == KeyEsc) return false;
      if (key == KeyEnter) return true;
      // The sum is cut back to single precision at each step, so small errors add up: ten presses
      // from 0.5 show .5999999, not .6.
      if (key == KeyUp) in_.q = static_cast<float>(double(in_.q) + 0.01f);
      if (key == KeyDown) in_.q = static_cast<float>(double(in_.q) - 0.01f);
      if (key == KeyRight) in_.f = static_cast<float>(double(in_.f) + 1);
      if (key == KeyLeft) in_.f = static_cast<float>(double(in_.f) - 1);
    }
  }

  // Calculates nothing itself: it relies on Correct having just returned true, which leaves in_
  // and r_ matching each other.
  void ShowResult() {
    platform::Cls();
    platform::PrintLn("         PАСЧЕТ ВОЗДУШНЫХ ЗАВЕС ШИБЕPУЮЩЕГО ТИПА"_cp);
    platform::PrintLn("            (для производственных зданий)"_cp);
    platform::PrintLn(GateTypeLine(in_.g));
    ShowLines(InputLines(in_, r_, false));
    platform::PrintLn();
    ShowLines(ResultLines(in_, r_, false));
  }

  // Enter or Esc; P prints when there is a result to print.
  std::string ClosingPrompt(const std::function<void()>& print) {
    // Run passes nullptr when the inputs gave nothing to calculate, and P then prints nothing. The
    // key returned tells Run whether to stop (Esc) or go on.
    platform::PrintLn();
    return frame::ResultKeyLoop(
        "Для коректирования нажмите - <Enter>; для выхода - <Esc>; для печати - <P>"_cp, print);
  }

  // Starts with q = 0.5 and f = 10, which no screen asks for; only the arrows of the correction
  // screen change them.
  ShutterInput in_;
  ShutterResult r_;
};

}  // namespace

// A new object for each call, so nothing entered or adjusted earlier carries over to the next time
// the key is chosen.
void ShutterCurtainCalculation() {
  Shutter shutter;
  shutter.Run();
}

}  // namespace mirl23
