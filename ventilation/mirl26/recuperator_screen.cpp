// Key 8: plate recuperators. The air streams, the scheme, the plate pack, the
// preliminary results, the iteration and the result screen, with the change
// menu that recalculates after one group of inputs is changed.
#include <functional>

#include "menu/frame/input.h"
#include "menu/frame/program.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "ventilation/mirl26/recuperator.h"
#include "ventilation/mirl26/screen_rows.h"
#include "ventilation/mirl26/screens.h"

namespace mirl26 {
namespace {

using platform::Locate;
using platform::PrintLn;

const char* const kTitle = "ПРОЭКТИРОВАНИЕ ПЛАСТИНЧАТЫХ ТЕПЛООБМЕННИКОВ-УТИЛИЗАТОРОВ ДЛЯ ВЕНТСИСТЕМ";

// The state that the screens of this calculation share. The edit screens write in, and Calculate
// derives g and r from it, so after an edit g and r describe the previous inputs until Calculate
// has run again.
struct Recuperator {
  RecuperatorInput in;
  RecuperatorGeometry g;
  RecuperatorResult r;
  bool mark = false;  // a result screen has been drawn since the streams were opened
  // The last calculation did not settle: its values are no result, so the
  // result screen and the print are refused until a calculation settles.
  bool failed = false;
};

void FlowSchemeDrawing() {
  static const char* const lines[] = {
      "       Противоток              Прямоток               Перекрёстный ток       ",
      "                                                             /\\               ",
      "                                                             || G2            ",
      "   ╔═══════════════╗       ╔═══════════════╗ --┼     ╔════════════════╗ ----┼ ",
      " =>│  -->  G1  --> │=>   =>│  -->  G1  --> │=> │z1   ║                ║ G1  │ ",
      "   ╠═══════════════╣       ╠═══════════════╣ --┼   =>║                ║=>  h│ ",
      " <=│ <--  G2  <--  │<=   =>│  -->  G2  --> │=> │z2   ║                ║     │ ",
      "   ╚═══════════════╝       ╚═══════════════╝ --┼     ╚════════════════╝ ----┼ ",
      "   |               |       |               |         |       /\\       |       ",
      "   ┼────── L ──────┼       ┼────── L ──────┼         |       ||       |       ",
      "                                                     ┼────── L ───────┼       ",
  };
  for (const char* line : lines) PrintLn(platform::ToCp866(line));
  PrintLn();
}

// Sets the row on which the caller continues. Without the drawing that is row 4. With it, the
// title is on row 3, a blank on 4, eleven drawing lines on 5 to 15 and a blank on 16, so text goes
// on at row 17. The fixed rows of the edit fields depend on these counts.
void Heading(bool drawing) {
  platform::Cls();
  Locate(3, 1);
  PrintLn(platform::ToCp866(kTitle));
  if (drawing) {
    PrintLn();
    FlowSchemeDrawing();
  }
}

// Both limits are exclusive, so -50 and 200 are refused. Zero is refused too; it is also what a
// temperature holds before anything is entered.
bool TemperatureInRange(float t) { return t != 0 && t > -50 && t < 200; }

// S1: false when the streams fail their check.
bool EditStreams(Recuperator& s) {
  // While mark is false, ChangeMenu ignores keys 1 to 3; ShowResult sets it again.
  s.mark = false;
  RecuperatorInput& in = s.in;
  Heading(false);
  PrintLn("   ( -50 < t < +200 C ; при отсутствии конденсации водяных паров!)"_cp);
  PrintLn();
  PrintLn("Параметры греющего теплоносителя:"_cp);
  ShowLine("  температура на входе в теплообменник, C "_cp, in.t1);
  ShowLine("  расход теплоносителя, м3/час"_cp, in.L1);
  PrintLn("Параметры нагреваемого теплоносителя:"_cp);
  ShowLine("  температура на входе в теплообменник, C "_cp, in.t2);
  ShowLine("  расход теплоносителя, м3/час"_cp, in.L2);
  frame::EditNumberField(7, 44, in.t1, TemperatureInRange);
  frame::EditNumberField(8, 32, in.L1);
  frame::EditNumberField(10, 44, in.t2, TemperatureInRange);
  frame::EditNumberField(11, 32, in.L2);
  // The two temperatures are compared with each other here, after all four fields, because the
  // range check of a single field can't tell which stream is hotter.
  return StreamsValid(in);
}

// S2: false on Esc.
bool ChooseScheme(Recuperator& s) {
  Heading(true);
  PrintLn("Выбор схемы теплообменника:"_cp);
  PrintLn("  противоток       - 1"_cp);
  PrintLn("  прямоток         - 2"_cp);
  PrintLn("  перекрёстный ток - 3"_cp);
  PrintLn();
  platform::Color(10);
  PrintLn("Выход - <Esc>"_cp);
  platform::Color(7);
  // Polls the keyboard and passes over keys that have no meaning here. Esc returns before the
  // scheme is written, so an earlier choice stays in force.
  for (;;) {
    const std::string key = platform::InKey();
    if (key == platform::keys::KeyEsc) return false;
    if (key == "1") s.in.scheme = FlowScheme::Counterflow;
    else if (key == "2") s.in.scheme = FlowScheme::ParallelFlow;
    else if (key == "3") s.in.scheme = FlowScheme::CrossFlow;
    else continue;
    return true;
  }
}

// S3: false when the pack fails its check.
bool EditConstruction(Recuperator& s) {
  RecuperatorInput& in = s.in;
  Heading(true);
  PrintLn("Конструктивные характеристики пластинчатого теплообменника:"_cp);
  ShowLine("Высота пластины (h), мм   "_cp, in.h);
  ShowLine("Длина пластины (L), мм    "_cp, in.Lp);
  ShowLine("Толщина пластины, мм      "_cp, in.delta);
  ShowLine("Теплопроводность материала пластины, Вт/м C"_cp, in.lw);
  ShowLine("Количество пластин (без корпуса), шт       "_cp, in.n);
  ShowLine("Расстояние между пластинами по греющему теплоносителю (z1), мм    "_cp, in.z1);
  platform::Print("Расстояние между пластинами по нагреваемому теплоносителю (z2), мм"_cp);
  frame::ShowValue(in.z2);
  // The form heading stands on row 17, so the seven values occupy rows 18 to 24 in the order
  // printed above. A line added to the form or to the drawing shifts them, and these numbers must
  // follow.
  frame::EditNumberField(18, 28, in.h);
  frame::EditNumberField(19, 28, in.Lp);
  frame::EditNumberField(20, 28, in.delta);
  frame::EditNumberField(21, 45, in.lw);
  frame::EditNumberField(22, 45, in.n);
  frame::EditNumberField(23, 68, in.z1);
  frame::EditNumberField(24, 68, in.z2);
  // The turns are asked on a second form once the dimensions pass. Zero turns is a normal answer,
  // so they take no part in the check. On failure the typed dimensions stay in s.in, and the next
  // Calculate finds them unusable and asks again.
  if (!ConstructionValid(in)) return false;
  Heading(true);
  PrintLn("Конструктивные характеристики пластинчатого теплообменника:"_cp);
  ShowLine("Количество поворотов на  90 гр.  по  греющему  теплоносителю, шт"_cp, in.m1);
  ShowLine("Количество поворотов на 90 гр. по нагреваемому теплоносителю, шт"_cp, in.m2);
  frame::EditNumberField(18, 66, in.m1);
  frame::EditNumberField(19, 66, in.m2);
  return true;
}

template <typename Line>
void GeometryLines(const Recuperator& s, Line line) {
  line("Число каналов по греющему теплоносителю, шт             "_cp, s.g.N1);
  line("Число каналов по нагреваемому теплоносителю, шт         "_cp, s.g.N2);
  line("Площадь живого сечения по греющему теплоносителю, м2    "_cp, s.g.f1);
  line("Площадь живого сечения по нагреваемому теплоносителю, м2"_cp, s.g.f2);
}

void ShowPreliminary(const Recuperator& s) {
  Heading(false);
  PrintLn();
  PrintLn("           Предварительные результаты"_cp);
  PrintLn();
  GeometryLines(s, ShowLine);
  ShowLine("Площадь поверхности нагрева, м2           "_cp, s.g.A);
  ShowLine("Расход греющего теплоносителя, кг/cек     "_cp, s.g.G1);
  ShowLine("Расход нагреваемого теплоносителя, кг/cек "_cp, s.g.G2);
  ShowLine("Скорость греющего теплоносителя, м/сек    "_cp, s.g.w1);
  ShowLine("Скорость нагреваемого теплоносителя, м/сек"_cp, s.g.w2);
  ShowLine("Количество поворотов на  90 гр.  по  греющему  теплоносителю, шт"_cp, s.in.m1);
  ShowLine("Количество поворотов на 90 гр. по нагреваемому теплоносителю, шт"_cp, s.in.m2);
  PrintLn();
  frame::ContinuePrompt("Для продолжения нажмите <Enter>."_cp, true);
}

std::string SchemeText(FlowScheme scheme) {
  switch (scheme) {
    case FlowScheme::Counterflow: return "по противоточной схеме."_cp;
    case FlowScheme::ParallelFlow: return "по пpямоточной схеме."_cp;
    case FlowScheme::CrossFlow: return "по схеме перекрёстного тока."_cp;
    // With no scheme chosen the result is empty, and the sheet shows the lead-in words alone.
    default: return "";
  }
}

// Builds the part of the sheet common to screen and printer. The caller's line function decides
// where a finished line goes, so a change of wording or order made here reaches both.
void ResultLines(const Recuperator& s, const std::function<void(const std::string&)>& line) {
  const RecuperatorInput& in = s.in;
  // Formats one value into one picture. The picture is converted to code page 866 before Using
  // fills it in, so the finished line needs no further conversion.
  auto u = [&](const char* picture, double value) {
    line(platform::Using(platform::ToCp866(picture), {value}));
  };
  line("Подача теплообменивающихся сред "_cp + SchemeText(in.scheme));
  line("Параметры греющего теплоносителя:"_cp);
  u("  температура на входе,  ###.# C", in.t1);
  u("  температура на выходе, ###.# C", s.r.t1out);
  u("  pасход,              ####### м3/час", in.L1);
  line("Параметры нагреваемого теплоносителя:"_cp);
  u("  температура на входе,  ###.# C", in.t2);
  u("  температура на выходе, ###.# C", s.r.t2out);
  u("  pасход,              ####### м3/час", in.L2);
  line("Конструктивные характеристики:"_cp);
  u("  высота пластины (h),       ##### мм", in.h);
  u("  длина пластины (L),       ###### мм", in.Lp);
  u("  толщина пластины,          ###.# мм", in.delta);
  u("  количество пластин,        ##### шт", in.n);
  u("  коэффициент теплопередачи, ##.## Вт/м2 С ", s.r.k);
  line("Площадь поверхности нагрева,   "_cp + platform::FreeFormat(s.g.A) + " м2"_cp);
  u("Скорость греющего теплоносителя,     ###.## м/сек", s.g.w1);
  u("Скорость нагреваемого теплоносителя, ###.## м/сек", s.g.w2);
  u("Потери  давления  по  греющему  теплоносителю, ####.# Па", s.r.dP1);
  u("Потери давления по нагреваемому теплоносителю, ####.# Па", s.r.dP2);
}

void NoSolutionLine() {
  platform::Color(12);
  PrintLn("Окончательного решения найти не удалось!"_cp);
  platform::Color(7);
}

void ShowResult(Recuperator& s) {
  platform::Cls();
  PrintLn(platform::ToCp866(kTitle));
  PrintLn();
  // After a calculation that did not settle the message stands in place of
  // the sheet, and the change menu answers as after a result.
  if (s.failed)
    NoSolutionLine();
  else
    ResultLines(s, [](const std::string& l) { PrintLn(l); });
  // Set whether the sheet or the message was drawn, so from here on ChangeMenu accepts keys 1 to
  // 3.
  s.mark = true;
}

void PrintResult(const Recuperator& s) {
  // After a failed calculation s.r holds just the start values, which must not be printed as
  // results.
  if (s.failed) return;
  using platform::LPrintLn;
  LPrintLn();
  LPrintLn(platform::ToCp866(kTitle));
  LPrintLn();
  ResultLines(s, [](const std::string& l) { LPrintLn(l); });
  auto value = [](const std::string& label, float v) { PrintValue(label, v); };
  value("Число каналов по греющему теплоносителю, шт"_cp, s.g.N1);
  value("Число каналов по нагреваемому теплоносителю, шт"_cp, s.g.N2);
  value("Площадь живого сечения по греющему теплоносителю, м2"_cp, s.g.f1);
  value("Площадь живого сечения по нагреваемому теплоносителю, м2"_cp, s.g.f2);
  value("Количество поворотов на  90 гр.  по  греющему  теплоносителю, шт"_cp, s.in.m1);
  value("Количество поворотов на 90 гр. по нагреваемому теплоносителю, шт"_cp, s.in.m2);
  LPrintLn();
}

// G, I and R; the preliminary results between G and I when asked. A
// calculation needs usable streams, a scheme and a usable pack: whichever
// is missing is asked first (false when that screen is left unfinished).
bool Calculate(Recuperator& s, bool preliminary) {
  if (!StreamsValid(s.in) && !EditStreams(s)) return false;
  if (s.in.scheme == FlowScheme::None && !ChooseScheme(s)) return false;
  if (!ConstructionValid(s.in)) {
    if (!EditConstruction(s)) return false;
    // A pack entered a moment ago has channels and areas the operator hasn't seen yet, so the
    // preliminary results are shown even if the caller didn't ask for them.
    preliminary = true;
  }
  s.g = ComputeGeometry(s.in);
  // Stored before the iteration so that a failure leaves defined start values in s.r and no
  // remains of the previous result. The outcome of the iteration is kept in a local and copied
  // over when it has converged.
  s.r = StartValues(s.in);
  // Comes after ComputeGeometry because it displays s.g, and before the iteration because it needs
  // none of its results.
  if (preliminary) ShowPreliminary(s);
  const RecuperatorResult r = IterateRecuperator(s.in, s.g);
  // Assigned on success as well as on failure, so a calculation that settles lifts the refusal to
  // print left by an earlier one.
  s.failed = !r.converged;
  if (s.failed) {
    NoSolutionLine();
    return false;
  }
  s.r = r;
  ShowResult(s);
  return true;
}

// Changes one group of inputs and recalculates with the others kept. An edit screen that returns
// false ends the menu without a calculation; values already typed remain in s.in.
void ChangeMenu(Recuperator& s) {
  platform::Cls();
  Locate(5, 1);
  PrintLn("Выберите вид вносимых изменений:"_cp);
  PrintLn();
  PrintLn("  изменение схемы подвода теплоносителей  - 1"_cp);
  PrintLn("  новые конструктивные характеристики     - 2"_cp);
  PrintLn("  начальные параметы теплоносителей       - 3"_cp);
  PrintLn();
  platform::Color(10);
  PrintLn("Выход - <Esc>"_cp);
  platform::Color(7);
  for (;;) {
    const std::string key = platform::InKey();
    // Esc is tested before mark, so the menu can be left even when the other keys are being
    // ignored. Leaving redraws the last sheet or the failure message, which in turn sets mark.
    if (key == platform::keys::KeyEsc) {
      ShowResult(s);
      return;
    }
    if (!s.mark) continue;
    if (key == "1") {
      if (ChooseScheme(s)) Calculate(s, false);
      return;
    }
    if (key == "2") {
      // New dimensions alter the channels and areas, so the preliminary results are requested
      // here. Keys 1 and 3 pass false and go on to the result, unless Calculate first has to ask
      // for a pack.
      if (EditConstruction(s)) Calculate(s, true);
      return;
    }
    if (key == "3") {
      if (EditStreams(s)) Calculate(s, false);
      return;
    }
  }
}

}  // namespace

void PlateRecuperatorCalculation() {
  Recuperator s;
  // The chain stops at the first screen that returns false, and Calculate is then skipped. The
  // loop below is entered all the same, so the operator can still leave or open the change menu.
  if (EditStreams(s) && ChooseScheme(s) && EditConstruction(s)) Calculate(s, true);
  for (;;) {
    PrintLn();
    const std::string key =
        frame::ResultKeyLoop("Для внесения изменений <Enter>, для выхода- <Esc>, для печати- <P>"_cp,
                             [&] { PrintResult(s); }, {}, false);
    // Keys other than Esc that end the key loop lead to the change menu. After it the prompt is
    // shown again below whatever that menu left on the screen.
    if (key == platform::keys::KeyEsc) return;
    ChangeMenu(s);
  }
}

}  // namespace mirl26
