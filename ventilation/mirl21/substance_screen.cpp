// Key 4: air exchange by harmful substances.
#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "ventilation/mirl21/screen_rows.h"
#include "ventilation/mirl21/screens.h"
#include "ventilation/mirl21/substances.h"

namespace mirl21 {
namespace {

// The entries of one visit, kept from round to round so that Enter on the result leads back to the
// last values. The default Csup of 3 is 0.3 of the default PDK of 10, the share the form suggests
// when the true value is unknown.
struct SubstanceValues {
  float Llo = 0, Lls = 0, H = 5, Wd = 6, Ln = 12, N = 10;
  float PDK = 10, Csup = 3, E = 100;
  float Kc = 1;
  float Lmin = 0;
};

// Converted once, on the first call, and then shared by the input headings and the result screen.
const std::string& Title() {
  static const std::string s = "PАСЧЕТ ВОЗДУХООБМЕНА ПО ВРЕДНОСТЯМ"_cp;
  return s;
}

void ShowHeading() {
  platform::Cls();
  platform::Locate(5, 1);
  platform::PrintLn(Title());
}

// Leaves row 13 free: the minimum upper-zone air is added there by EditMinUpperAir, which needs
// the sizes and the number of people entered here.
void EditRoom(SubstanceValues& v) {
  ShowHeading();
  ShowField(7, "Количество воздуха удаляемого местными отсосами, м3/час"_cp, v.Llo);
  ShowField(8, "Количество воздуха подаваемого местным пpитоком, м3/час"_cp, v.Lls);
  ShowField(9, "Размеры помещения: висота, м "_cp, v.H);
  ShowField(10, "                   ширина, м "_cp, v.Wd);
  ShowField(11, "                   длина,  м "_cp, v.Ln);
  ShowField(12, "Количество постоянно пребывающих людей, чел             "_cp, v.N);
  platform::Color(10);
  frame::EditNumberField(7, 57, v.Llo);
  frame::EditNumberField(8, 57, v.Lls);
  frame::EditNumberField(9, 31, v.H);
  frame::EditNumberField(10, 31, v.Wd);
  frame::EditNumberField(11, 31, v.Ln);
  frame::EditNumberField(12, 58, v.N);
  platform::Color(7);
}

void EditSubstance(SubstanceValues& v) {
  ShowHelp("help15.txt", "       Выберите ПДК вредного вещества в pабочей зоне."_cp);
  ShowHeading();
  ShowField(7, "Предельно допустимая концентрация вредностей в pабочей зоне, мг/м3"_cp, v.PDK);
  ShowField(8, "Концентрация вредностей в приточном воздухе, мг/м3                "_cp, v.Csup);
  platform::Locate(9, 1);
  platform::Print("(если неизвестно точное значение - 0.3ПДК )"_cp);
  ShowField(10, "Количество вредностей выделяющихся в помещении, гр/час            "_cp, v.E);
  platform::Color(10);
  frame::EditNumberField(7, 68, v.PDK);
  // PDK has to be edited before Csup, because the value just accepted is the upper limit for the
  // supply air. The bounds are strict: SolveSubstances divides by Kc (PDK - Csup), which is zero
  // when the two are equal.
  const float PDK = v.PDK;
  frame::EditNumberField(8, 68, v.Csup, [PDK](float c) { return c > 0 && c < PDK; });
  frame::EditNumberField(10, 68, v.E);
  platform::Color(7);
}

// The same open range of 0.1 to 10 as on the moisture screen. Kc is a factor of the divisor that
// yields the upper-zone air, so it must stay above zero.
void EditKc(SubstanceValues& v) {
  ShowHelp("help16.txt", "       Выберите коэффициент воздухообмена по вредностям (Кс)."_cp);
  ShowHeading();
  ShowField(7, "Коэффициент воздухообмена (Кс)       "_cp, v.Kc);
  platform::Color(10);
  frame::EditNumberField(7, 39, v.Kc, [](float k) { return k > 0.1f && k < 10; });
  platform::Color(7);
}

// Shows concentrations as shares of PDK, although the calculation works in mg/m3. With the
// defaults the supply air reads 3 / 10 = 0.300, and a working zone exactly at its limit reads
// 1.00.
void ShowResult(const SubstanceValues& v, const SubstanceResult& r) {
  platform::Cls();
  platform::Locate(3, 10);
  platform::PrintLn(Title());
  platform::PrintLn();
  UsingLine("Количество воздуха удаляемого местными отсосами, ######## м3/час"_cp, {v.Llo});
  UsingLine("Количество воздуха подаваемого местным пpитоком, ######## м3/час"_cp, {v.Lls});
  UsingLine("Концентрация вредностей в приточном воздухе,       ##.### ПДК"_cp,
            {double(v.Csup) / v.PDK});
  UsingLine("Количество вредностей выделяющихся в помещении,  ######.# гр/час"_cp, {v.E});
  UsingLine("Коэффициент воздухообмена                         Кс=##.#"_cp, {v.Kc});
  UsingLine("Размеры помещения: висота, ###.# м"_cp, {v.H});
  UsingLine("                   ширина, ###.# м"_cp, {v.Wd});
  UsingLine("                   длина,  ###.# м"_cp, {v.Ln});
  UsingLine("Количество постоянно пребывающих людей,            #####  чел"_cp, {v.N});
  platform::PrintLn();
  // The supply is Llo - Lls + Lup in plain volumes, with no densities, so unlike on the moisture
  // screen these figures add up directly.
  UsingLine("Расход приточного водуха,                        ######## м3/час"_cp, {r.Lsup});
  UsingLine("Кол-во воздуха, удаляемого из веpхней зоны,      ######## м3/час"_cp, {r.Lup});
  UsingLine("Концентрация вредностей в верхней зоне,             ##.## ПДК"_cp,
            {double(r.Cup) / v.PDK});
  UsingLine("Концентрация вредностей в рабочей зоне,             ##.## ПДК"_cp,
            {double(r.Cwz) / v.PDK});
  platform::PrintLn();
}

}  // namespace

void SubstanceScreen() {
  SubstanceValues v;
  for (;;) {
    EditRoom(v);
    // Must come between the two forms: it writes on the room form, and EditSubstance then clears
    // the screen.
    v.Lmin = EditMinUpperAir(13, v.H, v.Wd, v.Ln, v.N);
    EditSubstance(v);
    EditKc(v);
    SubstanceInput in;
    in.Llo = v.Llo;
    in.Lls = v.Lls;
    in.Lmin = v.Lmin;
    in.PDK = v.PDK;
    in.Csup = v.Csup;
    in.E = v.E;
    in.Kc = v.Kc;
    // With the defaults the release is 100 * 1000 = 100000 mg/h and each m3 may take up 10 - 3 = 7
    // mg, so Lup is about 14286 m3/h unless the minimum is larger. A larger minimum brings the
    // working zone below PDK.
    SubstanceResult r = SolveSubstances(in);
    ShowResult(v, r);
    if (!CorrectOrLeave("Для продoлжения нажмите - <Enter>;  для выхода - <Esc>."_cp)) return;
  }
}

}  // namespace mirl21
