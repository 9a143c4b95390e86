// Key 2: the mixing-type curtain at the entrance of an administrative
// building. The form of the building, the door kind, the people passing and
// the air intake; then the curtain, whose air temperature and outlet velocity
// the arrows trim on the result screen.
#include <algorithm>
#include <functional>
#include <string>

#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "ventilation/mirl23/curtain_tables.h"
#include "ventilation/mirl23/mixing_curtain.h"
#include "ventilation/mirl23/report_lines.h"
#include "ventilation/mirl23/screens.h"

namespace mirl23 {
namespace {

using platform::keys::KeyDown;
using platform::keys::KeyEnter;
using platform::keys::KeyEsc;
using platform::keys::KeyLeft;
using platform::keys::KeyRight;
using platform::keys::KeyUp;

// The four form lines, labels padded so that the values begin at column 35.
const char* const kFormLabels[4] = {"Площадь входных дверей, м2       ", "Этажность здания                 ",
                                    "Bысота раздаточной щели, м       ", "Tемпература наружного воздуха, С "};

// Holds one session of the dialogue. The screens fill in_ step by step, MixingCurtain turns it
// into r_, and both outlive a round, so going back to the form shows the values entered before.
class Mixing {
 public:
  // The order of the steps matters: People needs the group that DoorKindScreen sets, and Intake
  // scales the factor that People has just stored. The inner loop recalculates after each arrow
  // key and ends on Enter or Esc.
  void Run() {
    for (;;) {
      Form();
      if (!DoorKindScreen()) return;
      People();
      Intake();
      std::string key;
      if (Prompts()) {
        for (;;) {
          Calculate();
          key = ClosingPrompt(true);
          if (key == KeyEsc || key == KeyEnter) break;
          // The arrows change the input itself, and the next Calculate applies the limits again.
          // With the room at 16 and the curtain at 17, Down gives 16, which MixingCurtain raises
          // back to 17.
          if (key == KeyUp) in_.tc = static_cast<float>(double(in_.tc) + 1);
          if (key == KeyDown) in_.tc = static_cast<float>(double(in_.tc) - 1);
          if (key == KeyRight) in_.v = static_cast<float>(double(in_.v) + 0.1f);
          if (key == KeyLeft) in_.v = static_cast<float>(double(in_.v) - 0.1f);
        }
      } else {
        // No curtain to work out: Enter goes back to the form, as always.
        key = ClosingPrompt(false);
      }
      // Esc from either closing prompt ends here; another key, such as Enter, starts a new round
      // at the form.
      if (key == KeyEsc) return;
    }
  }

 private:
  void Titles(int row) {
    platform::Cls();
    platform::Locate(row, 1);
    platform::PrintLn("PACЧЕТ ВОЗДУШНЫХ ЗАВЕС СМЕСИТЕЛЬНОГО ТИПА "_cp);
    platform::PrintLn("    (для административных зданий)"_cp);
  }

  // The order must match kFormLabels, since the form and the result screen pair label i with value
  // i.
  float FormValue(int i) const {
    const float values[4] = {in_.A, in_.Nf, in_.hs, in_.tout};
    return values[i];
  }

  // The fields are edited at fixed rows, so the layout has to agree: the titles take rows 5 and 6,
  // the blank line row 7, and the four labels rows 8 to 11. Moving the titles or adding a line
  // means moving the fields too.
  void Form() {
    Titles(5);
    platform::PrintLn();
    for (int i = 0; i < 4; ++i) platform::PrintLn(Labelled(platform::ToCp866(kFormLabels[i]), FormValue(i)));
    platform::Color(10);
    frame::EditNumberField(8, 35, in_.A);
    frame::EditNumberField(9, 35, in_.Nf);
    frame::EditNumberField(10, 35, in_.hs);
    frame::EditNumberField(11, 35, in_.tout, frame::NonZero);
    platform::Color(7);
  }

  // Returns false on Esc, which ends the session, and true once a door kind is stored. Key 4, for
  // example, sets mu to 0.6 and the group to 3.
  bool DoorKindScreen() {
    Titles(5);
    platform::PrintLn();
    for (const std::string& line :
         {"Выберите вид двери:"_cp, std::string(), "Одинарные двери                          - 1"_cp,
          "Двойные двери с тамбуром (прямой проход) - 2"_cp, "          то же (зигзагообразный проход) - 3"_cp,
          "Тройные двери с тамбуром (прямой проход) - 4"_cp, "          то же (зигзагообразный проход) - 5"_cp,
          "Вращающиеся двери                        - 6"_cp, std::string()})
      platform::PrintLn(line);
    platform::Color(10);
    platform::PrintLn("Выход - <Esc>"_cp);
    platform::Color(7);
    platform::PrintLn();
    for (;;) {
      const std::string key = platform::InKey();
      if (key == KeyEsc) return false;
      // The size test comes first, so an empty or longer key string is passed over before its
      // first character is read.
      if (key.size() == 1 && key[0] >= '1' && key[0] <= '6') {
        door_ = DoorKindOf(key[0] - '0');
        in_.mu = door_.mu;
        platform::PrintLn(Labelled("Kоэффициент расхода завесы "_cp, in_.mu));
        return true;
      }
    }
  }

  // The count is held within 100..1500 before use, so 50 counts as 100 and 2000 as 1500. P_ keeps
  // the limited value, which is the one the results show.
  void People() {
    P_ = std::clamp(frame::PromptNumber("Количество людей проходящих через вход за 1 час (100-1500)"_cp), 100.0f,
                    1500.0f);
    // A plain assignment drops the factor left by the previous round; otherwise the multiplication
    // in Intake would build up from round to round.
    in_.Kp = PeopleFactor(door_.group, P_);
  }

  void Intake() {
    Titles(5);
    platform::PrintLn();
    for (const std::string& line :
         {"Выберите вариант забора воздуха:"_cp, "   внутреннего, из открытого вестибюля - 1"_cp,
          "   внутреннего, из закрытого вестибюля - 2"_cp, "   наружного при открытом вестибюле    - 3"_cp,
          "   наружного при закрытом вестибюле    - 4"_cp, std::string(),
          "Открытым считается вестибюль, нe отделенный дверями от лестничной клетки и лиф-"_cp,
          "тового холла."_cp})
      platform::PrintLn(line);
    // Waits until one of 1..4 is pressed; Esc does not leave this screen.
    for (;;) {
      const std::string key = platform::InKey();
      if (key.size() == 1 && key[0] >= '1' && key[0] <= '4') {
        // Kp now combines both factors: a people factor of 0.1 with variant 2 becomes 0.09.
        in_.Kp = static_cast<float>(double(in_.Kp) * IntakeFactor(key[0] - '0'));
        break;
      }
    }
    platform::PrintLn(Labelled("Поправочный коэффициент на число людей "_cp, in_.Kp));
    platform::PrintLn("Для общественных зданий нормируемая температура возд. в районе проема 12 С."_cp);
  }

  // The rest of the inputs; false when there is nothing to work out (the
  // room is colder than outdoors, or no risers).
  bool Prompts() {
    // This temperature is just repeated in the results; the calculation does not use it.
    tn_ = frame::PromptNumber("Нормируемая температура воздуха в районе проема, С "_cp);
    in_.tin = frame::PromptNumber("Tемпература внутреннего воздуха, (14-18) С         "_cp);
    // Compares with the outdoor temperature from the form. Equal temperatures pass on to the
    // calculation, where their zero difference makes the air flow zero.
    if (in_.tin < in_.tout) {
      platform::Color(12);
      platform::PrintLn("Завеса не нужна!"_cp);
      platform::Color(7);
      return false;
    }
    in_.nr = frame::PromptNumber("Количество стояков завесы, шт.                     "_cp);
    // The number of risers is a divisor in the slot width, so zero must not reach the calculation.
    if (in_.nr <= 0) return false;
    in_.tc = frame::PromptNumber("Tемпература воздуха завесы, (tз<50) С               "_cp);
    in_.v = frame::PromptNumber("Cкорость выхода воздуха из стояков завесы, (<5) м/с "_cp);
    return true;
  }

  // Builds the result lines from in_ and r_, so Calculate has to run first. The printer and the
  // screen have separate label sets, and a line added to one does not appear in the other.
  ReportLines Lines(bool printer) const {
    ReportLines lines;
    // Colour 12 marks a value over its limit, on the screen alone.
    auto add = [&](std::string text, bool red = false) { lines.push_back({std::move(text), red && !printer ? 12 : 7}); };
    if (printer) {
      add(Labelled("Площадь входных дверей, м2"_cp, in_.A));
      add(Labelled("Этажность здания"_cp, in_.Nf));
      add(Labelled("Bысота раздаточной щели, м "_cp, in_.hs));
      add(Labelled("Tемпература наружного воздуха, С "_cp, in_.tout));
      add(Labelled("Kоэффициент расхода завесы "_cp, in_.mu));
      add(Labelled("Количество людей проходящих через вход за 1 час"_cp, P_));
      add(Labelled("Нормируемая температура воздуха в районе проема, С "_cp, tn_));
      add(Labelled("Tемпература внутреннего воздуха, С "_cp, in_.tin));
      add(Labelled("Количество стояков завесы, шт. "_cp, in_.nr));
      add(Labelled("Tемпература воздуха завесы, (tз<50) С "_cp, in_.tc));
      add(Labelled("Cкорость выхода воздуха из стояков завесы, (<5) м/с "_cp, in_.v));
      add("");
      add(Labelled("Pасход воздуха завесы, кг/час "_cp, r_.G));
      add(Labelled("Tепловая мощность калориферов завесы, Вт "_cp, r_.Qc));
      add(Labelled("Ширина щели завесы, м "_cp, r_.b));
      add(Labelled("Потери давления (КМС=2), Па "_cp, r_.dP));
      return lines;
    }
    for (int i = 0; i < 4; ++i) add(Labelled(platform::ToCp866(kFormLabels[i]), FormValue(i)));
    add(Labelled("Kоэффициент расхода завесы       "_cp, in_.mu));
    add(Labelled("Количество людей проходящих через вход за 1 час    "_cp, P_));
    add(Labelled("Нормируемая температура воздуха в районе проема, С "_cp, tn_));
    add(Labelled("Tемпература внутреннего воздуха, С    "_cp, in_.tin));
    add(Labelled("Количество стояков завесы, шт.        "_cp, in_.nr));
    // Going over the limit changes the colour but does not stop the calculation: 50 stays in
    // colour 7, 51 turns to 12.
    add(Labelled("Tемпература воздуха завесы, C         "_cp, in_.tc), in_.tc > 50);
    add(Labelled("Cкорость выхода воздуха из стояков завесы, (<5) м/с "_cp, in_.v), in_.v > 5);
    add("");
    add(Labelled("Pасход воздуха завесы, кг/час    "_cp, r_.G));
    add(Labelled("Tепловая мощность калориферов завесы, Вт "_cp, r_.Qc));
    add(Labelled("Ширина щели завесы, м       "_cp, r_.b));
    add(Labelled("Потери давления (КМС=2), Па "_cp, r_.dP));
    return lines;
  }

  // Copies the corrected temperature and velocity back into in_, so the screen shows what was used
  // and the arrows step from there. With the room at 16 and 10 typed for the curtain, the result
  // uses 17, and Up then gives 18.
  void Calculate() {
    r_ = MixingCurtain(in_);
    in_.tc = r_.tc;
    in_.v = r_.v;
    Titles(2);
    platform::PrintLn();
    ShowLines(Lines(false));
  }

  // Builds the report anew from the current state, so it includes the changes made with the
  // arrows.
  void PrintReport() const {
    ReportLines lines = {{""},
                         {"PACЧЕТ ВОЗДУШНЫХ ЗАВЕС СМЕСИТЕЛЬНОГО ТИПА "_cp},
                         {"    (для административных зданий)"_cp},
                         {""}};
    for (const ReportLine& l : Lines(true)) lines.push_back(l);
    lines.push_back({""});
    PrintLines(lines);
  }

  // The keys under the result (withResult) or under a message: Enter, Esc,
  // and with a result P and the arrows.
  std::string ClosingPrompt(bool withResult) {
    platform::PrintLn();
    platform::Color(10);
    platform::PrintLn("Для коректирования нажмите - <Enter>; для выхода - <Esc>; для речати - <Р>"_cp);
    platform::PrintLn("Стрелки вверх/вниз - температура; вправо/влево - cкорость воздуха"_cp);
    platform::Color(7);
    // Without a result, neither the print action nor the arrow keys are passed on, so an outdated
    // r_ cannot be printed from here.
    if (!withResult) return frame::ResultKeyLoop("");
    return frame::ResultKeyLoop("", [this] { PrintReport(); }, {KeyUp, KeyDown, KeyRight, KeyLeft});
  }

  // Kp is built up in two steps, by People and then Intake; mu comes from the door kind.
  MixingInput in_;
  MixingResult r_;
  DoorKind door_;
  // Kept outside in_ because MixingCurtain takes neither; People uses P_ for the factor, and the
  // results show both.
  float P_ = 0, tn_ = 0;
};

}  // namespace

// A new object for each call, so the form opens with the defaults of MixingInput: 5 m2 of doors, 5
// floors and a 1 m slot.
void MixingCurtainCalculation() {
  Mixing mixing;
  mixing.Run();
}

}  // namespace mirl23
