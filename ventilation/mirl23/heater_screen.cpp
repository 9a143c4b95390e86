// Key 3: selection of water-heated air heaters. A walk of small screens
// (inputs, series, mass velocity, heaters in parallel by air, water paths,
// the low water velocity choices) to the result, where the arrows step
// through the models of the series and trim the water velocity.
#include <cmath>
#include <string>

#include "menu/frame/input.h"
#include "menu/frame/program.h"
#include "platform/arith.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "ventilation/mirl23/heater_selection.h"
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

// The states of the dialogue. HeatWater and WaterPaths only calculate and go straight on, the
// others wait for the user, and Leave ends the walk.
enum class Step { Leave, Inputs, Series, MassVelocity, ParallelAir, HeatWater, WaterPaths, LowVelocity,
                  ParallelWater, ModelCheck };

std::string Title() { return "       РАСЧЕТ  КАЛОРИФЕРОВ  (теплоноситель - вода) "_cp; }

// A count typed by the user: a whole number of at least 1.
bool WholeCount(float v) { return v >= 1 && v <= 32767 && v == std::floor(v); }

// Waits for Y, N or Esc (letters in either case); returns 'Y', 'N' or 0 for Esc.
char YesNoEsc() {
  for (;;) {
    const std::string key = platform::InKey();
    if (key == KeyEsc) return 0;
    if (frame::IsLetter(key, 'Y')) return 'Y';
    if (frame::IsLetter(key, 'N')) return 'N';
  }
}

// Carries the selection from step to step. A step reads the members that earlier steps filled and
// returns the step to do next, so going back to an earlier step makes the later ones calculate
// again from the new values.
class Selection {
 public:
  explicit Selection(const AirHeaterCatalogue& catalogue) : catalogue_(catalogue) {}

  void Run() {
    Step step = Step::Inputs;
    while (step != Step::Leave) step = Next(step);
  }

 private:
  Step Next(Step step) {
    switch (step) {
      case Step::Inputs: return Inputs();
      case Step::Series: return Series();
      case Step::MassVelocity: return MassVelocity();
      case Step::ParallelAir: return ParallelAir();
      case Step::HeatWater: return HeatWater();
      case Step::WaterPaths: return WaterPathsStep();
      case Step::LowVelocity: return LowVelocity();
      case Step::ParallelWater: return ParallelWater();
      case Step::ModelCheck: return ModelCheck();
      case Step::Leave: break;
    }
    return Step::Leave;
  }

  // Points at the current model's row in the catalogue. The arrow keys can move row_ outside the
  // table for a moment, so ModelCheck must bring it back before this is called.
  const float* Model() const { return catalogue_.Row(series_, row_); }

  // The typed temperatures and flow. A flow of zero or less, an outlet air
  // no warmer than the inlet, or water that does not cool down in the heater
  // leave the selection, as there is nothing to select.
  Step Inputs() {
    platform::Cls();
    platform::Locate(5, 1);
    platform::PrintLn(Title());
    platform::PrintLn();
    t1_ = frame::PromptNumber("Начальная температура воздуха, С  "_cp);
    t2_ = frame::PromptNumber("Конечная температура воздуха, С   "_cp);
    L_ = frame::PromptNumber("Расход воздуха (нагретого), м3/час"_cp);
    // Tested before the water temperatures are asked, since they would be of no use without a flow
    // to heat.
    if (L_ <= 0 || t2_ <= t1_) return Step::Leave;
    tw1_ = frame::PromptNumber("Расчетная температура теплоносителя в подающем трубопроводе, С"_cp);
    tw2Typed_ = frame::PromptNumber("Расчетная температура теплоносителя в обратном трубопроводе, С"_cp);
    // The second test compares the sums instead of the means, which has the same sign. Water from
    // 60 to 20 against air from 30 to 50 gives 80 - 80 = 0 and is refused, although the water does
    // cool down.
    if (tw1_ <= tw2Typed_ || !MeanDifferencePositive(tw2Typed_)) return Step::Leave;
    return Step::Series;
  }

  // Whether water returning at tw2 is on the whole warmer than the air.
  bool MeanDifferencePositive(float tw2) const { return double(tw1_) + tw2 - t1_ - t2_ > 0; }

  Step Series() {
    platform::Cls();
    platform::Locate(5, 1);
    for (const char* line :
         {"Выберите тип калорифера:", "", "Одноходовые:",
          " 0- стальные с гофрированными пластинами и плоскоовальными трубками КВБ",
          " 1- пластинчатый коридорное расположение трубок К3ПП (ранее КФС)",
          " 2- пластинчатый коридорное расположение трубок К4ПП (ранее КФБ)",
          " 3- стальной спирально-навивной шахматное распложение трубок КФСО",
          " 4- стальной спирально-навивной шахматное распложение трубок КФБО", "Многоходовые:",
          " 5- стальные с гофрированными пластинами и плоскоовальными трубками КВБ-П",
          " 6- стальные пластинчатые для химически агрессивных сред КВСБ-П-УЗ",
          " 7- стальные пластинчатые для химически агрессивных сред КВББ-П-УЗ",
          " 8- биметалические шахматные со спирально-накатным оребрением КСк3",
          " 9- биметалические шахматные со спирально-накатным оребрением КСк4", ""})
      platform::PrintLn(platform::ToCp866(line));
    platform::Color(10);
    platform::PrintLn("Bыход - <Esc>"_cp);
    platform::Color(7);
    for (;;) {
      const std::string key = platform::InKey();
      if (key == KeyEsc) return Step::Leave;
      if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') {
        // The digit is used directly as the catalogue index, so the order of the menu lines must
        // match the order of the series.
        series_ = key[0] - '0';
        return Step::MassVelocity;
      }
    }
  }

  // Gets the air section needed for the wanted mass velocity. It is also the way back from the low
  // velocity screen, with the series and the typed temperatures kept.
  Step MassVelocity() {
    platform::Cls();
    platform::Locate(5, 1);
    platform::PrintLn(Title());
    platform::PrintLn("Использованы калориферы "_cp + SeriesName(series_));
    platform::PrintLn();
    vrhoTyped_ = ClampMassVelocity(
        frame::PromptNumber("Введите оптимальную массовую скорость воздуха (1.5-7), кг/м2 сек"_cp));
    // The air is reckoned at its density at the typed outlet temperature,
    // the same at every pass.
    rho_ = frame::AirDensity(t2_);
    A_ = RequiredAirSection(L_, rho_, vrhoTyped_);
    platform::CheckArithmetic();
    // A new velocity or series starts the search from one heater again and drops a count typed
    // earlier.
    nFrom_ = 1;
    return Step::ParallelAir;
  }

  // Finds the number of heaters side by side in the air and the model that goes with it, and shows
  // the number until it is accepted with N. Esc goes back to the choice of series.
  Step ParallelAir() {
    for (;;) {
      const AirPlacement p = ParallelByAir(catalogue_, series_, A_, nFrom_);
      n_ = p.n;
      row_ = p.row;
      platform::Cls();
      platform::Locate(5, 1);
      platform::PrintLn("Паралельно по воздуху устанавливаем "_cp + platform::FreeFormat(n_) +
                        " калорифер. (ряд калор.)."_cp);
      platform::PrintLn("Будем коректировать?   Y/N - <да/нет>"_cp);
      switch (YesNoEsc()) {
        case 0: return Step::Series;
        case 'N': return Step::HeatWater;
        default: {
          const float typed = frame::PromptNumber("Введите новое количество калориферов "_cp);
          // The typed count is where the next search starts, not the final number, so the loop
          // searches again and shows what came out. An unsuitable entry leaves the start as it
          // was.
          if (WholeCount(typed)) nFrom_ = typed;
        }
      }
    }
  }

  // Heat and water from the typed temperatures, the model and n found.
  Step HeatWater() {
    // Always starts from the typed return temperature, so passing through here replaces a water
    // flow that was raised or trimmed later on.
    const HeatAndWater h =
        HeatAndWaterFlow(t1_, t2_, L_, tw1_, tw2Typed_, rho_, Model()[kAirSection], n_);
    vrho_ = h.vrho;
    Q_ = h.Q;
    G_ = h.G;
    return Step::WaterPaths;
  }

  Step WaterPathsStep() {
    // m_ goes in with the count typed in ParallelWater or left by the previous pass. The velocity
    // on the next line needs the count that comes out.
    m_ = WaterPaths(G_, Model()[kWaterSection], m_);
    w_ = WaterVelocity(G_, Model()[kWaterSection], m_);
    // Must come before Calculate, which reads tw2_. Otherwise a return temperature from a raised
    // or trimmed flow would remain in use.
    tw2_ = tw2Typed_;
    // A trial calculation of which just the number of water rows is kept. The full result is
    // calculated again in ModelCheck.
    m_ = Calculate().m;
    // Exactly 0.2 m/s still counts as low and brings up the choices.
    return w_ <= 0.2f ? Step::LowVelocity : Step::ParallelWater;
  }

  // Lets the user decide what to do about slow water. Keys 1 and 2 carry on with the present
  // heaters, 3 and 4 go back to an earlier choice, and Esc starts again from the typed
  // temperatures.
  Step LowVelocity() {
    platform::Cls();
    platform::Locate(5, 1);
    platform::PrintLn("        ПРЕДВАРИТЕЛЬНЫЙ РАСЧЕТ "_cp);
    platform::PrintLn();
    platform::PrintLn(Pictured("Дейстивительная массовая скорость воздуха, ##.# кг/м2 сек"_cp, vrho_));
    platform::PrintLn(Pictured("Скорость воды в трубках калорифера ###.### - меньше 0.2 м/сек!"_cp, w_));
    platform::PrintLn();
    platform::PrintLn("Выберите возможный вариант действий:"_cp);
    platform::PrintLn();
    platform::PrintLn("  1 - увеличить расход теплоносителя до W=0.2 м/с"_cp);
    platform::PrintLn(Pictured("  2 - продолжить вычисления с W=##.### м/с"_cp, w_));
    platform::PrintLn("  3 - изменить оптимальную массовую скорость"_cp);
    platform::PrintLn("  4 - задать новый тип калориферов"_cp);
    platform::PrintLn();
    platform::Color(10);
    platform::PrintLn(" <Esc> - расчет с начала"_cp);
    platform::Color(7);
    for (;;) {
      const std::string key = platform::InKey();
      if (key == KeyEsc) return Step::Inputs;
      if (key == "1") {
        // Velocity, flow and return temperature are set in this order because each is worked out
        // from the one before. The heat Q_ stays the same, so the larger flow comes back warmer.
        w_ = 0.2f;
        G_ = WaterFlow(Model()[kWaterSection], w_, m_);
        tw2_ = ReturnTemperature(tw1_, Q_, G_);
        platform::CheckArithmetic();
        return Step::ParallelWater;
      }
      if (key == "2") {
        tw2_ = tw2Typed_;
        return Step::ParallelWater;
      }
      if (key == "3") return Step::MassVelocity;
      if (key == "4") return Step::Series;
    }
  }

  // Shows the number of heater rows in parallel on the water side and lets the user replace it.
  Step ParallelWater() {
    for (;;) {
      platform::Cls();
      platform::Locate(5, 1);
      platform::PrintLn("Паралельно по теплоносителю установить "_cp + platform::FreeFormat(m_) +
                        " ряд. калорифер."_cp);
      platform::PrintLn("Будем коректировать?    Y/N - <да/нет> "_cp);
      switch (YesNoEsc()) {
        // Goes back to the heat and water flow from the typed temperatures, which undoes a flow
        // raised in LowVelocity.
        case 0: return Step::HeatWater;
        case 'N': return Step::ModelCheck;
        default: {
          const float typed = frame::PromptNumber("Введите новое кол-во рядов калориферов "_cp);
          // Applies to the loop, not the switch: the screen is drawn again with the old count.
          if (!WholeCount(typed)) continue;
          m_ = typed;
          // The water velocity depends on the number of rows, so a new count goes through
          // WaterPaths again, and possibly through the low velocity choices.
          return Step::WaterPaths;
        }
      }
    }
  }

  // Gathers the current members into one design and calculates it. It changes no member, so
  // callers choose what to keep, and TrimWater can use it on a copy.
  HeaterResult Calculate() const {
    HeaterDesign d;
    d.F = Model();
    d.t1 = t1_;
    d.t2 = t2_;
    d.L = L_;
    d.rho = rho_;
    d.tw1 = tw1_;
    d.tw2 = tw2_;
    d.vrho = vrho_;
    d.w = w_;
    d.Q = Q_;
    d.G = G_;
    d.n = n_;
    d.m = m_;
    return HeaterCalculation(d);
  }

  // The model check, the calculation and the result with its keys.
  Step ModelCheck() {
    // An arrow key may have left row_ at -1 or at kModelRows. After clamping, empty rows, which
    // are all zero, are stepped over downwards, so Up on the last model of a short series stays on
    // that model.
    if (row_ < 0) row_ = 0;
    if (row_ > kModelRows - 1) row_ = kModelRows - 1;
    while (row_ > 0 && Model()[kHeatFactor] == 0) --row_;
    result_ = Calculate();
    // The calculation may settle on another number of water rows, and the next trim or
    // recalculation must start from that number.
    m_ = result_.m;
    platform::Cls();
    platform::Locate(2, 1);
    ShowLines(ResultLines(false));
    platform::PrintLn();
    platform::Color(10);
    platform::PrintLn("Для внесения изменений - <Enter>; для выхода - <Esc>; для печати - <P>"_cp);
    platform::PrintLn("Стрелки вверх-вниз №калорифера; -> / <- теплоноситель"_cp);
    platform::Color(7);
    for (;;) {
      // The printing action builds the paper version from the same result_, so what is printed
      // agrees with the screen.
      const std::string key = frame::ResultKeyLoop(
          "", [this] { PrintLines(ResultLines(true)); }, {KeyUp, KeyDown, KeyRight, KeyLeft});
      if (key == KeyEsc) return Step::Leave;
      if (key == KeyEnter) return Step::Series;
      if (key == KeyUp) {
        // Up goes to the next row of the table and Down to the previous one. The limits are
        // checked when ModelCheck is entered again, and the flows and the number of heaters carry
        // over.
        ++row_;
        return Step::ModelCheck;
      }
      if (key == KeyDown) {
        --row_;
        return Step::ModelCheck;
      }
      // Right and Left are what remains here. A refused trim changes nothing, so the loop waits
      // for the next key without drawing the screen again.
      if (TrimWater(key == KeyRight ? 1.01f : 0.99f)) return Step::ModelCheck;
    }
  }

  // Right and Left: the water velocity by a per cent up or down, the water
  // flow and design return temperature with it. A trim that would bring the
  // return water, designed or as the surface installed gives it, down to the
  // inlet air, or the water on the whole below the air, is refused (false).
  bool TrimWater(float factor) {
    // From 0.5 m/s, Right gives 0.505 and Left 0.495. The steps multiply, so Right followed by
    // Left ends at 0.49995, not quite at the start.
    const float w = static_cast<float>(double(w_) * factor);
    const float G = WaterFlow(Model()[kWaterSection], w, m_);
    const float tw2 = ReturnTemperature(tw1_, Q_, G);
    platform::CheckArithmetic();
    // The cheap test on the design temperature comes first and saves the full calculation when it
    // already fails.
    if (tw2 <= t1_ || !MeanDifferencePositive(tw2)) return false;
    // The new values are tried on a copy, so a refusal leaves this selection as it was. The copy
    // refers to the same catalogue.
    Selection trimmed = *this;
    trimmed.w_ = w;
    trimmed.G_ = G;
    trimmed.tw2_ = tw2;
    if (trimmed.Calculate().tw2 <= t1_) return false;
    // The three values describe one state of the water and are taken over together, after all
    // tests have passed.
    w_ = w;
    G_ = G;
    tw2_ = tw2;
    return true;
  }

  // Builds the result lines from result_ and the members, so ModelCheck must have calculated
  // first. The printer flag changes the spacing of some texts and keeps the lines in colour 7.
  ReportLines ResultLines(bool printer) const {
    const HeaterResult& r = result_;
    ReportLines lines;
    auto add = [&lines](std::string text, int colour = 7) { lines.push_back({std::move(text), colour}); };
    add("       РЕЗУЛЬТАТЫ  РАСЧЕТА  КАЛОРИФЕРОВ"_cp);
    add("         (теплоноситель - вода) "_cp);
    add("");
    add("Использованы калориферы "_cp + SeriesName(series_) + " номер "_cp +
        platform::FreeFormat(Model()[kModel]));
    add(Labelled("Общее число калориферов "_cp, r.N));
    // Arrangement lines appear for counts above 1. A single row or heater is left out of the list.
    if (r.s > 1)
      add(Labelled(printer ? "Число рядов калориферов установленных последовательно по воздуху "_cp
                           : "Число рядов калориферов установленных последовательно по воздуху"_cp,
                   r.s));
    if (n_ > 1)
      add(Labelled(printer ? "Число калориферов установленных паралельно по воздуху"_cp
                           : "Число калориферов установленных паралельно по воздуху           "_cp,
                   n_));
    if (r.m > 1)
      add(Labelled(printer ? "Число рядов калориферов установленных паралельно по теплоносителю"_cp
                           : "Число рядов калориферов установленных паралельно по теплоносителю       "_cp,
                   r.m));
    if (r.sw > 1)
      add(Labelled("Наибольшее число калориферов включенных последовательно по теплоносителю"_cp, r.sw));
    add(Pictured(printer ? "Аэродинамическое сопротивление, #####.# Па"_cp
                         : "Аэродинамическое сопротивление,   #####.# Па"_cp,
                 r.dPa));
    add(Pictured("Гидравлическое сопротивление,  ######## Па"_cp, r.dPw));
    add(Pictured("Дейстивительная массовая скорость воздуха, ##.# кг/м2 сек"_cp, vrho_));
    add(Pictured(printer ? "Запас по площади теплообмена    #### %"_cp : "Запас по площади теплообмена       #### %"_cp,
                 r.R),
        r.R > 20 && !printer ? 12 : 7);
    // Shown in thousands of cubic metres an hour, so 12500 appears as 12.50.
    add(Pictured(printer ? "Расход воздуха (нагретого), #####.## т.м3/час"_cp
                         : "Расход воздуха (нагретого),       #####.## т.м3/час"_cp,
                 static_cast<float>(double(L_) / 1000)));
    add(Pictured(printer ? "Начальная температура воздуха, ###.# С"_cp : "Начальная температура воздуха,      ###.# С"_cp,
                 t1_));
    add(Pictured(printer ? "Конечная температура  воздуха, ###.# С"_cp : "Конечная температура  воздуха,      ###.# С"_cp,
                 r.t2));
    add(Pictured(printer ? "Расчетная температура теплоносителя в подающем трубопроводе, ###.# С"_cp
                         : "Температура теплоносителя в подающем трубопроводе, ###.# С"_cp,
                 tw1_));
    add(Pictured("Температура теплоносителя в обратном трубопроводе, ###.# С"_cp, r.tw2),
        r.tw2 < 20 && !printer ? 12 : 7);
    // The factors turn the flow into kilograms an hour: 0.001 gives 0.001 * 970 * 3600 = 3492.
    add(Pictured("Расход теплоносителя,       ######## кг/час"_cp,
                 static_cast<float>(double(G_) * 970 * 3600)));
    if (w_ >= 0.2f)
      add(Pictured("Скорость воды в трубках калорифера, ##.## м/с"_cp, w_));
    else
      add(Pictured("Скорость воды в трубках калорифера, ##.## < 0.2 м/с"_cp, w_), printer ? 7 : 12);
    if (printer) {
      // Blank lines before and after set the block apart on paper.
      lines.insert(lines.begin(), ReportLine{});
      add("");
    }
    return lines;
  }

  // Held by reference, so the catalogue must outlive the selection.
  const AirHeaterCatalogue& catalogue_;
  // As typed.
  float t1_ = 0, t2_ = 0, L_ = 0, tw1_ = 0, tw2Typed_ = 0;
  int series_ = 0;
  float vrhoTyped_ = 0, rho_ = 0, A_ = 0;
  // The selection.
  float nFrom_ = 1, n_ = 1;
  int row_ = 0;
  // w_, G_ and tw2_ belong together: a change to the velocity needs a new flow and return
  // temperature, as in LowVelocity and TrimWater.
  float vrho_ = 0, Q_ = 0, G_ = 0, m_ = 1, w_ = 0, tw2_ = 0;
  HeaterResult result_;
};

}  // namespace

// Uses a fresh Selection for each call, so nothing typed earlier is carried over, and returns when
// the user leaves or the inputs give nothing to select.
void HeaterSelection(const AirHeaterCatalogue& catalogue) {
  Selection selection(catalogue);
  selection.Run();
}

}  // namespace mirl23
