// Keys 1 and 2: evaporation of a liquid by free and by forced convection.
#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "roomthermal/mirl15/evaporation.h"
#include "roomthermal/mirl15/screen_parts.h"
#include "roomthermal/mirl15/screens.h"
#include "roomthermal/mirl15/vapour_properties.h"

namespace mirl15 {
namespace {

// The text is converted once, on the first call, and the reference stays valid from then on.
const std::string& FreeTitle() {
  static const std::string t = "            ВЫДЕЛЕНИЕ ВРЕДНЫХ ВЕЩЕСТВ ПРИ СВОБОДНОЙ КОНВЕКЦИИ"_cp;
  return t;
}
const std::string& ForcedTitle() {
  static const std::string t = "            ВЫДЕЛЕНИЕ ВРЕДНЫХ ВЕЩЕСТВ ПРИ ВЫНУЖДЕННОЙ КОНВЕКЦИИ"_cp;
  return t;
}

// The values of the free-convection screens, kept while the user repeats.
struct FreeValues {
  int selection = 0;
  // Ps and D are not kept here, because each pass derives them again from the substance and the
  // surface temperature. What the user types over them lasts for one pass.
  float ta = 20, tl = 20, B = 101.3f, Pa = 20, ts = 20;
  float d = 1, a = 2, b = 1;
};

std::string RegimeText(Regime regime) {
  switch (regime) {
    case Regime::Film: return "Пленочный режим испарения"_cp;
    case Regime::Laminar: return "Ламинарный режим испарения"_cp;
    case Regime::Turbulent: return "Турбулентный режим испарения"_cp;
  }
  // Reached only by a value outside the enumeration.
  return {};
}

std::string SurfaceWord(Surface surface) {
  return surface == Surface::Round ? "  круглая"_cp : "  прямоугольная"_cp;
}

// Stopped means a warning ended the input, Back that Esc was pressed at the choice of surface, and
// Calculate that the input structure is completely filled.
enum class Outcome { Stopped, Back, Calculate };

// Rows 9 to 14: the surface temperature, the pressures, the molar mass and
// the diffusion coefficient, with the stops on missing data. False on a stop.
bool ShowSurfaceState(const Substance& s, const SubstanceTable& table, FreeValues& v, float& Ps, float& D) {
  platform::Color(7);
  ValueRow(9, "Температура поверхности испарения, С           "_cp, v.ts);
  // A molar mass of 0 counts as unknown. The free-convection screen offers no field for it, so the
  // pass has to end here.
  if (!HasPressureData(s.F, s.K, s.n) || s.M == 0) {
    Warning("Не хватает информации о данном веществе!"_cp);
    return false;
  }
  // The substance counts as solid below minus K degrees: with K = 10, a surface at -11 stops and
  // one at -10 goes on.
  if (static_cast<double>(v.ts) + s.K < 0) {
    Warning("Вещество находится в твердом состоянии!"_cp);
    return false;
  }
  Ps = SaturationPressure(s.F, s.K, s.n, v.ts);
  // From here the lines follow the cursor down from row 9. With Ps above zero it lands on row 11,
  // Pa on 12, M on 13 and D on 14, and FreeInput places its edit fields on those rows, so a line
  // added here must move them too.
  platform::PrintLn("Парциальное давление паров вещества:"_cp);
  if (Ps > 0) ValueLine("над поверхностью испарения (насыщенный пар), Па"_cp, Ps);
  ValueLine("в воздухе помещения, Па                        "_cp, v.Pa);
  ValueLine("Молекулярная масса вещества                    "_cp, s.M);
  // D is looked up by molar mass, not by substance, so it is a proposal that the user can
  // overwrite on row 14.
  D = NearestMolarMassDiffusion(table, s.M);
  ValueLine("Коэффициент молекулярной диффузии вещества, см2/сек"_cp, D);
  return true;
}

// The input screen of one pass with the chosen substance.
Outcome FreeInput(Substances& substances, FreeValues& v, FreeConvectionInput& in) {
  // Edits go straight into v, so after Back or a warning the next pass starts from the values last
  // typed.
  SubstanceTable& table = substances.table;
  platform::Cls();
  platform::Locate(2, 1);
  platform::PrintLn(FreeTitle());
  platform::PrintLn("                           Ввод исходных данных"_cp);
  platform::Locate(5, 1);
  ShowOrAskName(table, v.selection);
  const Substance s = SubstanceOf(table, v.selection);
  ValueRow(6, "Температура воздуха, С               "_cp, v.ta);
  ValueRow(7, "Температура жидкости, С              "_cp, v.tl);
  ValueRow(8, "Барометрическое давление, кПа (101.3)"_cp, v.B);
  platform::Color(10);
  frame::EditNumberField(6, 39, v.ta, Temperature);
  frame::EditNumberField(7, 39, v.tl, Temperature);
  frame::EditNumberField(8, 39, v.B);
  // The surface starts at the liquid's temperature on every pass, replacing a surface temperature
  // typed earlier.
  v.ts = v.tl;

  float Ps = 0, D = 0;
  // Ps depends on the surface temperature, so rows 9 to 14 are cleared and rebuilt after each
  // accepted change. The loop ends when the field reports false, or at once when the new
  // temperature leads to a stop.
  for (;;) {
    BlankRows(9, 14, 80);
    if (!ShowSurfaceState(s, table, v, Ps, D)) return Outcome::Stopped;
    platform::Color(10);
    // The field edits a copy, and v.ts takes it over only when the field returns true.
    float typed = v.ts;
    if (!frame::EditNumberField(9, 49, typed, Temperature)) break;
    v.ts = typed;
  }
  // These fields come after the loop because ShowSurfaceState sets Ps and D anew on each round and
  // would wipe out typed values.
  frame::EditNumberField(11, 49, Ps);
  frame::EditNumberField(12, 49, v.Pa);
  frame::EditNumberField(14, 53, D);
  platform::Color(7);

  platform::Locate(15, 1);
  if (Ps <= 0) {
    Warning("Неверно задано парциальное давление вещества!"_cp);
    return Outcome::Stopped;
  }
  // Together with the test for equality below, this leaves only Pa < Ps, so FreeConvection gets a
  // positive concentration difference to raise to its fractional powers.
  if (v.Pa > Ps) {
    Warning("Наблюдается процес конденсации паров вещества!"_cp);
    return Outcome::Stopped;
  }
  if (v.Pa == Ps) {
    Warning("Процес испарения вещества не наблюдается!"_cp);
    return Outcome::Stopped;
  }
  // At the barometric pressure itself the liquid boils as well (and the
  // vapour concentration would divide by zero).
  if (static_cast<double>(Ps) >= 1000.0 * v.B) {
    Warning("Наблюдается процес кипения жидкости!"_cp);
    return Outcome::Stopped;
  }

  platform::Locate(16, 1);
  platform::PrintLn("Выберите тип поверхности:"_cp);
  platform::PrintLn("  круглая поверность        - 1"_cp);
  platform::PrintLn("  прямоугольная поверхность - 2"_cp);
  platform::PrintLn();
  platform::Color(10);
  platform::PrintLn(" <Esc> - выход"_cp);
  platform::Color(7);
  std::string key;
  // Other keys are ignored. Esc makes the caller start the input again with the same substance,
  // without a new choice from the list.
  for (;;) {
    key = platform::InKey();
    if (key == platform::keys::KeyEsc) return Outcome::Back;
    if (key == "1" || key == "2") break;
  }
  in.surface = key == "1" ? Surface::Round : Surface::Rectangular;
  // The menu took rows 16 to 20, and the dimensions are now asked for in the same place.
  BlankRows(16, 20, 65);
  platform::Locate(15, 1);
  platform::PrintLn("Tип поверхности:"_cp + SurfaceWord(in.surface));
  platform::Color(10);
  if (in.surface == Surface::Round) {
    platform::Color(7);
    ValueRow(16, "Диаметер поверхности испарения, м          "_cp, v.d);
    platform::Color(10);
    frame::EditNumberField(16, 45, v.d);
  } else {
    platform::Color(7);
    platform::Locate(16, 1);
    platform::PrintLn("Введите размеры поверхности:"_cp);
    ValueRow(17, "  длина, м        "_cp, v.a);
    ValueRow(18, "  ширина, м       "_cp, v.b);
    platform::Color(10);
    frame::EditNumberField(17, 20, v.a);
    frame::EditNumberField(18, 20, v.b);
  }
  platform::Color(7);
  // Apart from the surface type, the input is filled only here, when no warning or Esc can end the
  // pass any more.
  in.ta = v.ta;
  in.ts = v.ts;
  in.B = v.B;
  in.Ps = Ps;
  in.Pa = v.Pa;
  in.M = s.M;
  in.D = D;
  // The exponent comes straight from the substance and is not shown; 0 makes FreeConvection use
  // 1.87.
  in.md = s.md;
  // Both sets of dimensions are copied, but FreeConvection reads only the set that belongs to the
  // chosen surface.
  in.d = v.d;
  in.a = v.a;
  in.b = v.b;
  return Outcome::Calculate;
}

void FreeResult(const std::string& name, const FreeValues& v, const FreeConvectionInput& in,
                const FreeConvectionResult& r) {
  platform::Cls();
  platform::Locate(2, 1);
  platform::PrintLn(FreeTitle());
  platform::PrintLn("                           Результаты вычислений"_cp);
  platform::PrintLn();
  platform::PrintLn("Испаряющееся вещество: "_cp + name);
  platform::PrintLn(RegimeText(r.regime));
  ValueLine("Температура воздуха, С                         "_cp, v.ta);
  // The liquid temperature is taken from v because the calculation does not use it; it only served
  // as the first proposal for the surface temperature.
  ValueLine("Температура жидкости, С                        "_cp, v.tl);
  ValueLine("Барометрическое давление, кПа                  "_cp, v.B);
  ValueLine("Температура поверхности испарения, С           "_cp, v.ts);
  platform::PrintLn("Парциальное давление паров вещества:"_cp);
  ValueLine("над поверхностью испарения (насыщенный пар), Па"_cp, in.Ps);
  ValueLine("в воздухе помещения, Па                        "_cp, in.Pa);
  ValueLine("Молекулярная масса вещества                    "_cp, in.M);
  // The factor 10000 turns m2/s back into cm2/s, so 0.000012 is shown as 0.12. This is the
  // coefficient at the air's temperature and pressure, so it can differ from the one typed in.
  platform::PrintLn(platform::Using("Коэфициент молекулярной диффузии вещества, #.###### см2/сек"_cp,
                                    {10000.0 * r.Dm}));
  platform::PrintLn("Tип поверхности:"_cp + SurfaceWord(in.surface));
  if (in.surface == Surface::Round) {
    ValueLine("Диаметер, м"_cp, in.d);
  } else {
    platform::PrintLn("Pазмеры поверхности:"_cp + "длина, м"_cp + platform::FreeFormat(in.a) + "ширина, м"_cp +
                      platform::FreeFormat(in.b));
  }
  platform::PrintLn();
  platform::PrintLn("Интенсивность испарения:"_cp);
  // The three rates are alternatives for the same surface in different positions, not parts of a
  // sum.
  ValueLine("  с вертикальной поверхности, гр/час                   "_cp, r.vertical);
  ValueLine("  с горизонтальной поверхности обращенной вверх, гр/час"_cp, r.up);
  ValueLine("  с горизонтальной поверхности обращенной вниз, гр/час "_cp, r.down);
}

}  // namespace

void FreeConvectionEvaporation(Substances& substances) {
  // Declared outside the loop, so the next round proposes the same substance and values again.
  FreeValues v;
  for (;;) {
    SubstancePicker(substances, v.selection, FreeTitle());
    FreeConvectionInput in;
    Outcome outcome;
    // The body is empty because the condition does the work: the input screen runs again for as
    // long as it returns Back.
    while ((outcome = FreeInput(substances, v, in)) == Outcome::Back) {
    }
    // After a warning there is nothing to calculate, and control goes straight to the question
    // whether to continue.
    if (outcome == Outcome::Calculate) {
      const FreeConvectionResult r = FreeConvection(in);
      FreeResult(substances.table.Name(v.selection), v, in, r);
    }
    if (!ContinueOrLeave("Для продолжения нажмите - <Enter>; для выхода -<Esc>."_cp)) return;
  }
}

void ForcedConvectionEvaporation(Substances& substances) {
  int selection = 0;
  // The air speed, area and surface temperature survive from round to round, while M is replaced
  // by that of the substance chosen.
  float v = 0.5f, A = 1, ts = 20, M = 0;
  for (;;) {
    SubstancePicker(substances, selection, ForcedTitle());
    const Substance s = SubstanceOf(substances.table, selection);
    M = s.M;
    platform::Cls();
    platform::Locate(5, 1);
    platform::PrintLn(ForcedTitle());
    platform::PrintLn();
    platform::PrintLn("Испаряющееся вещество: "_cp + s.name);
    // Without pressure data no field is shown, since P could not be calculated from typed values
    // either.
    if (!HasPressureData(s.F, s.K, s.n)) {
      Warning("Не хватает данных по этому веществу!"_cp);
    } else {
      ValueRow(8, "Скорость движения воздуха, м/с      "_cp, v);
      ValueRow(9, "Площадь поверхности, м2             "_cp, A);
      ValueRow(10, "Температура поверхности испарения, С"_cp, ts);
      ValueRow(11, "Молекулярная масса вещества         "_cp, M);
      platform::Color(10);
      frame::EditNumberField(8, 38, v);
      frame::EditNumberField(9, 38, A);
      frame::EditNumberField(10, 38, ts, Temperature);
      // M can be typed in here, so a substance without a molar mass can still be calculated. That
      // is why M is tested only after the fields.
      frame::EditNumberField(11, 38, M);
      platform::Color(7);
      platform::Locate(12, 1);
      // P gets its value inside the third test below, so it is calculated only once the substance
      // is known not to be solid and M is positive.
      float P = 0;
      if (static_cast<double>(ts) + s.K < 0) {
        Warning("Вещество находится в твердом состоянии!"_cp);
      } else if (M <= 0) {
        Warning("Не хватает данных по этому веществу!"_cp);
      } else if ((P = SaturationPressure(s.F, s.K, s.n, ts)) > 101300) {
        // The limit is fixed at 101300 Pa, as this screen does not ask for the barometric
        // pressure.
        Warning("Наблюдается процес кипения жидкости!"_cp);
      } else {
        const float W = ForcedConvection(v, A, M, P);
        platform::Cls();
        platform::Locate(5, 1);
        platform::PrintLn(ForcedTitle());
        platform::PrintLn();
        platform::PrintLn("Испаряющееся вещество: "_cp + s.name);
        ValueLine("Скорость движения воздуха, м/с              "_cp, v);
        ValueLine("Площадь поверхности, м2                     "_cp, A);
        ValueLine("Температура поверхности испарения, С        "_cp, ts);
        ValueLine("Молекулярная масса вещества                 "_cp, M);
        ValueLine("Давление паров над поверхностью жидкости, Па"_cp, P);
        platform::PrintLn();
        ValueLine("Интенсивность испарения, гр/час     "_cp, W);
      }
    }
    // Results and warnings both end at this question; leaving returns to the caller, going on
    // opens the list of substances again.
    if (!ContinueOrLeave("Для продолжения нажмите - <Enter>; для выхода -<Esc>."_cp)) return;
  }
}

}  // namespace mirl15
