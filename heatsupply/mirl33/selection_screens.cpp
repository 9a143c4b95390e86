// Main-menu keys 1 to 3: the design selections of the heaters.
#include <functional>
#include <string>

#include "heatsupply/mirl33/output_lines.h"
#include "heatsupply/mirl33/screens.h"
#include "heatsupply/mirl33/selection.h"
#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/numbers.h"

namespace mirl33 {
namespace {

using platform::keys::KeyEsc;

// Each string goes on its own row from row 5 down, so a long title can be passed as two strings,
// as the sequential selection does.
void TitleAtRow5(std::initializer_list<std::string> lines) {
  platform::Cls();
  platform::Locate(5, 1);
  for (const std::string& l : lines) platform::PrintLn(l);
}

// Values are stored as typed. The ranges in the prompts are only hints to the user;
// SelectionInputsValid judges the set once all of them are in.
void AskSelectionInputs(SelectionInputs& in) {
  platform::PrintLn();
  in.Qo = frame::PromptNumber("Расчетный расход теплоты на отопление, кВт            "_cp);
  in.Qh = frame::PromptNumber("Расчетный расход теплоты на горячее водоснабжение, кВт"_cp);
  in.th = frame::PromptNumber("Температура горячей воды, С (40-60)                   "_cp);
  in.tc = frame::PromptNumber("Температура холодной воды, C (5-15)                   "_cp);
  in.T1 = frame::PromptNumber("Расчетная температура сетевой воды в подающем трубопроводе, С (95-150)"_cp);
  platform::PrintLn("Расчетная температура теплоносителя системы отопления:"_cp);
  in.t1 = frame::PromptNumber(" в подающем трубопроводе, С (95-105)                  "_cp);
  in.t2 = frame::PromptNumber(" в обратном трубопроводе, С (70)                      "_cp);
  // The network return is not asked for: it equals the heating return, and must be set here before
  // the inputs are checked or used.
  in.T2 = in.t2;
  in.to = frame::PromptNumber("Расчетная температура наружного воздуха, С            "_cp);
  // Only the question is printed here. Inputs checks the values next, and AskLength reads the
  // answer only if they pass.
  platform::PrintLn("Выберите длину теплообменников: 2- двухметровые; 4- четырехметровые"_cp);
}

// The heater length by key, 0 for Esc.
float AskLength() {
  // Other keys are ignored without a message. 0 is free to mean Esc because the real lengths are 2
  // and 4.
  for (;;) {
    const std::string k = platform::WaitKey();
    if (k == "2") return 2;
    if (k == "4") return 4;
    if (k == KeyEsc) return 0;
  }
}

// The picture lines of the inputs: Qo, Qh, th, tc, T1, the heading, t1, t2, to.
void QoLine(const Output& o, const SelectionInputs& in) {
  o.Picture("Расчетный расход теплоты на отопление, ######.# кВт"_cp, {in.Qo});
}
void QhLine(const Output& o, const SelectionInputs& in) {
  o.Picture("Расчетный расход теплоты на горячее водоснабжение, ######.# кВт"_cp, {in.Qh});
}
void ToLine(const Output& o, const SelectionInputs& in) {
  o.Picture("Расчетная температура наружного воздуха, ###.# С"_cp, {in.to});
}
// Writes to whichever Output it is given, so the screen and the printed sheet share the same
// wording.
void ShowSelectionInputs(const Output& o, const SelectionInputs& in, int lines = 9) {
  QoLine(o, in);
  QhLine(o, in);
  o.Picture("Температура горячей воды, ###.# С"_cp, {in.th});
  o.Picture("Температура холодной воды, ##.# C"_cp, {in.tc});
  // Only the value 4 shortens the list, ending it after the loads and the tap water temperatures;
  // any other count prints all nine lines.
  if (lines == 4) return;
  o.Picture("Расчетная температура сетевой воды в подающем трубопроводе, ###.# С"_cp, {in.T1});
  o.Line("Расчетная температура теплоносителя системы отопления:"_cp);
  o.Picture(" в подающем трубопроводе, ###.# С"_cp, {in.t1});
  o.Picture(" в обратном трубопроводе, ###.# С"_cp, {in.t2});
  ToLine(o, in);
}

void TypeLine(const Output& o, const TypeChoice& c) {
  o.Value("Тип устанавливаемых теплообменников: "_cp, static_cast<float>(c.type), "ОСТ34-588-68"_cp);
}

// The rows come from the type choice, which both stages of a two-stage scheme share, while the
// total and the sections in a row belong to the one stage passed as s.
void CountLines(const Output& o, const std::string& label, const TypeChoice& c, const StageSizing& s) {
  o.Value(label, s.total, " шт"_cp);
  o.Line("( паралельных рядов- "_cp + platform::FreeFormat(c.rows) + ", последовательно в ряду, "_cp +
         platform::FreeFormat(s.sections) + " шт )"_cp);
}

// again is the caller's loop condition: Esc clears it and ends the selection, any other key
// returned by the result loop starts a new round with fresh inputs.
void ContinueHint(bool withPrint, const std::function<void()>& print, bool& again) {
  platform::PrintLn();
  const std::string hint = withPrint ? "Для продолжения нажмите <Enter>, для выхода- <Esc>, для печати- <P>"_cp
                                     : "Для продолжения нажмите <Enter>, для выхода- <Esc>"_cp;
  const std::string key = frame::ResultKeyLoop(hint, print, {}, false);
  again = key != KeyEsc;
}

// Steps 1 to 4 shared by the three selections: the inputs, their checks and
// the heater length. Returns the length, or 0 for the continue prompt.
float Inputs(std::initializer_list<std::string> title, SelectionInputs& in) {
  TitleAtRow5(title);
  AskSelectionInputs(in);
  // Refused values and Esc at the length question both come back as 0, so the callers handle them
  // alike: no calculation, no message, just the continue prompt.
  if (!SelectionInputsValid(in)) return 0;
  return AskLength();
}

// --- parallel ---

const std::string& ParallelTitle() {
  // A function static is converted once, on the first call, and the returned reference stays valid
  // for later calls.
  static const std::string t =
      "ПОДБОР ТЕПЛООБМЕННИКОВ ВОДОПОДОГРЕВАТЕЛЯ ПРИСОЕДИНЕННОГО ПО ПАРАЛЕЛЬНОЙ СХЕМЕ"_cp;
  return t;
}

// Goes to the screen only, as this selection offers no printing. The temperatures at the break
// come from r.brk and the heater figures from r.stage and r.choice.
void ShowParallel(const SelectionInputs& in, float L, const ParallelResult& r) {
  const Output& o = kScreen;
  platform::Cls();
  o.Line(ParallelTitle());
  ShowSelectionInputs(o, in);
  o.Value("длинa теплообменников: "_cp, L, "- метровые"_cp);
  o.Picture("Температура наружного воздуха в зоне 'срезки', ###.## C"_cp, {r.brk.tb});
  o.Picture("Температура теплоносителя в обратном трубопроводе с/о, ###.# C"_cp, {r.brk.T2b});
  o.Value("Общий расход сетевой воды, кг/час"_cp, r.total);
  o.Picture("Скорость воды в трубках, ##.## м/с"_cp, {r.wt});
  o.Picture("Скорость воды в межтрубном пространстве, ##.## м/с "_cp, {r.stage.wa});
  TypeLine(o, r.choice);
  CountLines(o, "Общее количество теплообменников, "_cp, r.choice, r.stage.size);
  o.Value("Запас по площади поверхности теплоо мена "_cp, r.stage.size.reserve, "%");
  o.Picture("Потери давления в трубках, ###.### кПа"_cp, {r.stage.size.tubeLoss});
  o.Picture("Потери давления в межтрубном пространстве, ###.### кПа"_cp, {r.stage.size.annulusLoss});
}

// --- two-stage ---

const std::string& MixedTitle() {
  static const std::string t = "ПОДБОР ТЕПЛООБМЕННИКОВ ВОДОПОДОГРЕВАТЕЛЕЙ ПРИСОЕДИНЕННЫХ ПО СМЕШАННОЙ СХЕМЕ"_cp;
  return t;
}

// The common tail of the mixed and sequential results. One type choice serves both stages; the
// reserve labels are parameters because the two callers word them differently.
void TwoStageLines(const Output& o, const TypeChoice& c, const StageResult& s1, const StageResult& s2,
                   const std::string& reserve1, const std::string& reserve2) {
  TypeLine(o, c);
  CountLines(o, "Общее количество теплообменников 1-й ступени, "_cp, c, s1.size);
  CountLines(o, "Общее количество теплообменников 2-й ступени, "_cp, c, s2.size);
  o.Value(reserve1, s1.size.reserve, "%");
  o.Value(reserve2, s2.size.reserve, "%");
  o.Value("Потери давления в трубках 1-й ступени, кПа"_cp, s1.size.tubeLoss);
  o.Value("Потери давления в межтрубном пространстве 1-й ступени, кПа"_cp, s1.size.annulusLoss);
  o.Value("Потери давления в трубках 2-й ступени, кПа"_cp, s2.size.tubeLoss);
  o.Value("Потери давления в межтрубном пространстве 2-й ступени, кПа"_cp, s2.size.annulusLoss);
}

// The tube velocity is a single figure for both stages, while the annulus velocity is given for
// each stage separately.
void MixedResults(const Output& o, const TwoStageResult& r) {
  o.Value("Температура наружного воздуха в зоне 'срезки', C"_cp, r.brk.tb);
  o.Value("Температура теплоносиеля в обратном трубопроводе с/о, C"_cp, r.brk.T2b);
  o.Value("Общий расход сетевой воды, кг/час"_cp, r.Gs);
  o.Value("Скорость воды в трубках, м/с"_cp, r.wt);
  o.Value("Скорость воды в межтрубном пространстве 1-й ступени, м/с"_cp, r.stage1.wa);
  o.Value("Скорость воды в межтрубном пространстве 2-й ступени, м/с"_cp, r.stage2.wa);
  TwoStageLines(o, r.choice, r.stage1, r.stage2, "Запас по площади поверхности теплообмена 1-й ступени"_cp,
                "Запас по площади поверхности теплообмена 2-й ступени"_cp);
}

const std::string& SequentialTitle() {
  static const std::string t =
      "ПОДБОР ТЕПЛООБМЕННИКОВ ПРИСОЕДИНЕННЫХ ПО ПОСЛЕДОВАТЕЛЬНОЙ ДВУХСТУПЕНЧАТОЙ СХЕМЕ"_cp;
  return t;
}

// Gathers the results of all three steps: the break gives tb, T2b and the total flow Go, the
// raised graph gives the network temperatures as last accepted, and r gives the heaters.
void SequentialResults(const Output& o, const GraphBreak& brk, const RaisedGraph& g, const SequentialResult& r) {
  o.Value("Температура наружного воздуха в зоне 'срезки', C"_cp, brk.tb);
  o.Value("Температура теплоносителя в обратном трубопроводе с/о, C"_cp, brk.T2b);
  o.Value("Температура теплоносителя в подающем трубопроводе т/с, C"_cp, g.T1r);
  o.Value("Температура теплоносителя в обратном трубопроводе т/с, C"_cp, g.T2s);
  o.Value("Общий расход сетевой воды, кг/час"_cp, brk.Go);
  o.Value("Скорость воды в трубках, м/с"_cp, r.wt);
  o.Value("Скорость воды в межтрубном пространстве, м/с"_cp, r.stage1.wa);
  TwoStageLines(o, r.choice, r.stage1, r.stage2, "Запас по площади поверхности теплоомена 1-й ступени"_cp,
                "Запас по площади поверхности теплоомена 2-й ступени"_cp);
}

// The raised graph of the sequential scheme, with the user's corrections.
void AskRaisedSupply(const SelectionInputs& in, const GraphBreak& brk, RaisedGraph& g) {
  for (;;) {
    kScreen.Value("Температура теп-ля в подающем трубопр. т/с по повышенному графику, C"_cp, g.T1r);
    platform::PrintLn("Будем менять Y-да/N-нет"_cp);
    // Keys other than the two letters are ignored, Esc included, so the question has to be
    // answered.
    for (;;) {
      const std::string k = platform::WaitKey();
      if (frame::IsLetter(k, 'N')) return;
      if (frame::IsLetter(k, 'Y')) break;
    }
    const float v = frame::PromptNumber("Введите новое значение, C"_cp);
    // A refused value leaves g as it was. Either way the next pass shows the supply temperature
    // now in force and asks again, so several corrections can follow one another.
    if (!ChangeRaisedSupply(in, brk, v, g)) platform::PrintLn();
  }
}

}  // namespace

void SelectParallel() {
  for (bool again = true; again;) {
    // Declared inside the loop, so no value of the previous round is carried over.
    SelectionInputs in;
    const float L = Inputs({ParallelTitle()}, in);
    // The impossible message is kept for a calculation that ran and failed; with L at 0 nothing
    // was calculated and only the continue prompt follows.
    if (L != 0) {
      const ParallelResult r = SelectParallelHeater(in, L);
      if (r.outcome == Outcome::Done)
        ShowParallel(in, L, r);
      else
        CalculationImpossible();
    }
    ContinueHint(false, nullptr, again);
  }
}

void SelectTwoStageMixed() {
  for (bool again = true; again;) {
    SelectionInputs in;
    // Lives outside the branch because the print routine and the key prompt below need it. It
    // starts as Impossible, so a round without a calculation has nothing to print.
    TwoStageResult r;
    const float L = Inputs({MixedTitle()}, in);
    if (L != 0) {
      r = SelectMixedHeaters(in, L);
      if (r.outcome == Outcome::Done) {
        platform::Cls();
        kScreen.Line(MixedTitle());
        // The screen gets the short list of four input lines; the printed sheet below gets all
        // nine.
        ShowSelectionInputs(kScreen, in, 4);
        MixedResults(kScreen, r);
      } else {
        CalculationImpossible();
      }
    }
    // Captures by reference, which holds because the key loop that calls it finishes before this
    // round's in and r go out of scope.
    const auto print = [&] {
      kPrinter.Line();
      kPrinter.Line(MixedTitle());
      kPrinter.Line();
      ShowSelectionInputs(kPrinter, in);
      MixedResults(kPrinter, r);
      kPrinter.Line();
    };
    // Only a finished selection passes a print routine. The explicit std::function gives both arms
    // of the conditional a common type, which a capturing lambda and nullptr lack.
    ContinueHint(true, r.outcome == Outcome::Done ? std::function<void()>(print) : nullptr, again);
  }
}

// Unlike the other two, this selection runs its steps itself, because the user may correct the
// raised graph between finding the break and sizing the heaters.
void SelectTwoStageSequential() {
  for (bool again = true; again;) {
    SelectionInputs in;
    GraphBreak brk;
    RaisedGraph g;
    SequentialResult r;
    const float L = Inputs({"ПОДБОР ТЕПЛООБМЕННИКОВ ВОДОПОДОГРЕВАТЕЛЕЙ ПРИСОЕДИНЕННЫХ ПО ПОСЛЕДОВАТЕЛЬНОЙ"_cp,
                            "                             ДВУХСТУПЕНЧАТОЙ СХЕМЕ"_cp},
                           in);
    if (L != 0) {
      brk = FindGraphBreak(in);
      // Without a solved break there is no graph to raise: the dialog is skipped, r keeps its
      // initial Impossible, and the message below appears.
      if (brk.solved) {
        g = RaiseGraph(in, brk);
        AskRaisedSupply(in, brk, g);
        r = SelectSequentialHeaters(in, brk, g, L);
      }
      if (r.outcome == Outcome::Done) {
        platform::Cls();
        kScreen.Line(SequentialTitle());
        // The screen repeats only the two loads and the outdoor temperature; the printed sheet
        // lists all the inputs.
        QoLine(kScreen, in);
        QhLine(kScreen, in);
        ToLine(kScreen, in);
        SequentialResults(kScreen, brk, g, r);
      } else {
        CalculationImpossible();
      }
    }
    // Reads brk, g and r as they stand when printing is asked for, so the sheet carries the
    // corrected supply temperature shown on the screen.
    const auto print = [&] {
      kPrinter.Line();
      kPrinter.Line(SequentialTitle());
      ShowSelectionInputs(kPrinter, in);
      SequentialResults(kPrinter, brk, g, r);
      kPrinter.Line();
    };
    ContinueHint(true, r.outcome == Outcome::Done ? std::function<void()>(print) : nullptr, again);
  }
}

}  // namespace mirl33
