// Key 3: air exchange by the moisture released in the room.
#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "ventilation/mirl21/moisture.h"
#include "ventilation/mirl21/saturation.h"
#include "ventilation/mirl21/screen_rows.h"
#include "ventilation/mirl21/screens.h"

namespace mirl21 {
namespace {

// The answers of one visit to the screen, starting from the defaults first shown. They outlive a
// calculation, so after Enter on the result the user corrects the last entries and does not start
// afresh. Lmin is the exception: it is worked out again from the room on each round.
struct MoistureValues {
  float Llo = 0, Lls = 0, tin = 18, tls = 20, tsup = 25, tup = 21;
  float dsup = 2, dls = 2, phimax = 70;
  float H = 5, Wd = 12, Ln = 24, N = 100, Wm = 5;
  float Kc = 1;
  float Lmin = 0;
};

// Draws all the labels with their present values first and only then walks through the fields, so
// the user sees the whole form while typing. Colour 10 marks the entry phase, and colour 7 has to
// be put back because the next text printed takes the current colour.
void EditRoom(MoistureValues& v) {
  platform::Cls();
  platform::Locate(3, 1);
  platform::PrintLn("       PАСЧЕТ ВОЗДУХООБМЕНА ПО ВЛАГОВЫДЕЛЕНИЯМ"_cp);
  ShowField(5, "Количество воздуха, удаляемого местными отсосами, м3/час"_cp, v.Llo);
  ShowField(6, "Количество воздуха, подаваемого местным пpитоком, м3/час"_cp, v.Lls);
  ShowField(7, "Температура внутреннего воздуха, С                      "_cp, v.tin);
  ShowField(8, "Температура воздуха местного притока, С                 "_cp, v.tls);
  ShowField(9, "Температура приточного воздуха, С                       "_cp, v.tsup);
  ShowField(10, "Температура воздуха, удаляемого из веpхней зоны, С      "_cp, v.tup);
  ShowField(11, "Влагосодержание приточного воздуха, г/кг                "_cp, v.dsup);
  ShowField(12, "Влагосодержание душирующего воздуха, г/кг               "_cp, v.dls);
  ShowField(13, "Предельно допустимая влажность воздуха в помещении, %   "_cp, v.phimax);
  ShowField(14, "Размеры помещения: висота, м "_cp, v.H);
  ShowField(15, "                   ширина, м "_cp, v.Wd);
  ShowField(16, "                   длина,  м "_cp, v.Ln);
  ShowField(17, "Количество постоянно пребывающих людей, чел             "_cp, v.N);
  ShowField(18, "Количество влаги выделяющееся в помещении, кг/час       "_cp, v.Wm);

  platform::Color(10);
  // The order of this array is the order of rows 5 to 13: Llo is edited on row 5, phimax on row
  // 13. A value added or moved here must move in the labels above too, or the typed number lands
  // beside the wrong text.
  float* column58[] = {&v.Llo, &v.Lls, &v.tin, &v.tls, &v.tsup, &v.tup, &v.dsup, &v.dls, &v.phimax};
  int row = 5;
  for (float* value : column58) frame::EditNumberField(row++, 58, *value);
  frame::EditNumberField(14, 31, v.H);
  frame::EditNumberField(15, 31, v.Wd);
  frame::EditNumberField(16, 31, v.Ln);
  frame::EditNumberField(17, 58, v.N);
  frame::EditNumberField(18, 58, v.Wm);
  platform::Color(7);
}

// Kc must lie strictly between 0.1 and 10, and a refused entry leaves the old value. With no local
// exhausts Kc times the upper-zone flow is the whole divisor of the working-zone balance in
// SolveMoisture, so a Kc of zero would divide by zero.
void EditKc(MoistureValues& v) {
  ShowHelp("help16.txt",
           "       Выберите коэффициент воздухообмена по влаговыделениям (Кс или Кt) ."_cp);
  platform::Cls();
  platform::Locate(5, 1);
  platform::PrintLn("        PАСЧЕТ ВОЗДУХООБМЕНА ПО ВЛАГОВЫДЕЛЕНИЯМ"_cp);
  ShowField(7, "Коэффициент воздухообмена (Кс)        "_cp, v.Kc);
  platform::Color(10);
  frame::EditNumberField(7, 40, v.Kc, [](float k) { return k > 0.1f && k < 10; });
  platform::Color(7);
}

// Rows are counted tightly: title on 1, fifteen input lines on 3 to 17, four results on 19 to 22,
// the warning on 23 and the hint on 24. One more line here would push the hint down and scroll the
// title away.
void ShowResult(const MoistureValues& v, const MoistureResult& r) {
  platform::Cls();
  platform::Locate(1, 10);
  platform::PrintLn("PАСЧЕТ ВОЗДУХООБМЕНА ПО ВЛАГОВЫДЕЛЕНИЯМ"_cp);
  platform::PrintLn();
  UsingLine("Количество воздуха, удаляемого местными отсосами, ####### м3/час"_cp, {v.Llo});
  UsingLine("Количество воздуха, подаваемого местным пpитоком, ####### м3/час"_cp, {v.Lls});
  UsingLine("Влагосодержание приточного воздуха,                 ##.## г/кг"_cp, {v.dsup});
  UsingLine("Влагосодержание душирующего воздуха,                ##.## г/кг"_cp, {v.dls});
  UsingLine("Предельно допустимая влажность воздуха в помещении,    ## %"_cp, {v.phimax});
  UsingLine("Количество влаговыделений в помещении,           #####.## кг/час"_cp, {v.Wm});
  UsingLine("Коэффициент воздухообмена                        Кс=##.##"_cp, {v.Kc});
  UsingLine("Температура приточного воздуха,                    ###.# С"_cp, {v.tsup});
  UsingLine("Температура воздуха местного притока,              ###.# С"_cp, {v.tls});
  UsingLine("Температура внутреннего воздуха,                   ###.# С"_cp, {v.tin});
  UsingLine("Температура воздуха, удаляемого из веpхней зоны,   ###.# С "_cp, {v.tup});
  UsingLine("Размеры помещения: висота, ###.# м"_cp, {v.H});
  UsingLine("                   ширина, ###.# м"_cp, {v.Wd});
  UsingLine("                   длина,  ###.# м"_cp, {v.Ln});
  UsingLine("Количество постоянно пребывающих людей,            #####  чел"_cp, {v.N});
  platform::PrintLn();
  // Both flows are volumes at their own temperatures, tsup and tup. The air balance holds for the
  // masses, so these figures need not add up exactly with the local flows.
  UsingLine("Расход приточного водуха,                   ######## м3/час"_cp, {r.Lsup});
  UsingLine("Кол-во воздуха, удаляемого из веpхней зоны, ######## м3/час"_cp, {r.Lup});
  // The percentage compares the moisture content with saturation at that zone's own temperature,
  // so equal g/kg in both zones can show different percentages.
  UsingLine("Влагосодержание воздуха в верхней зоне,        ##.## г/кг (###%)"_cp, {r.dup, r.phiup});
  UsingLine("Влагосодержание воздуха в рабочей зоне,        ##.## г/кг (###%)"_cp, {r.dwz, r.phiwz});
  // The screen is full: the warning takes the empty line above the hint.
  ColouredLine(12, r.unresolved ? "Окончательного решения найти не удалось!"_cp : std::string());
}

}  // namespace

// Enter under the result runs the whole sequence again with v kept; Esc returns to the menu.
void MoistureScreen() {
  MoistureValues v;
  for (;;) {
    EditRoom(v);
    // Done before the remaining questions, so a temperature without a saturation moisture content
    // is refused before the user is asked for anything more.
    PermittedMoisture limits = PermittedMoistureContents(v.tin, v.tup, v.phimax, kBarometricPressure);
    // Starts from the computed minimum on every round, so a larger value typed last time has to be
    // typed again.
    v.Lmin = EditMinUpperAir(19, v.H, v.Wd, v.Ln, v.N);
    EditKc(v);
    // The room sizes and the number of people are already contained in Lmin, and phimax in the
    // limits, so they are not passed on their own.
    MoistureInput in;
    in.Llo = v.Llo;
    in.Lls = v.Lls;
    in.tin = v.tin;
    in.tls = v.tls;
    in.tsup = v.tsup;
    in.tup = v.tup;
    in.dsup = v.dsup;
    in.dls = v.dls;
    in.Wm = v.Wm;
    in.Kc = v.Kc;
    in.Lmin = v.Lmin;
    in.limits = limits;
    // With no local flows, Kc = 1 and the default 2 g/kg and 5 kg/h, both zones come out at 2 + 5
    // / Gup, for example 2.5 g/kg at 10 t/h.
    MoistureResult r = SolveMoisture(in);
    ShowResult(v, r);
    // The hint is on row 24; an empty line after it would scroll the screen.
    if (!CorrectOrLeave("Для коректирования нажмите - <Enter>;  для выхода - <Esc>."_cp, false)) return;
  }
}

}  // namespace mirl21
