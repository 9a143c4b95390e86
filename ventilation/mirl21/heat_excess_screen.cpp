// Key 1: mechanical ventilation in the cold and transitional periods. A room
// with a heat excess is solved here; one with a deficit goes on to the
// deficit screen.
#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "ventilation/mirl21/heat_excess.h"
#include "ventilation/mirl21/screen_rows.h"
#include "ventilation/mirl21/screens.h"

namespace mirl21 {
namespace {

// Filled by the two forms and kept for the whole visit, so a correction starts from the last
// entries. With these defaults the losses exceed the gains, so an unchanged form leads to the
// deficit screen.
struct ExcessValues {
  float Qloss = 20000, Qgain = 10000, twz = 18, Llo = 0, Lls = 0, tls = 20;
  float H = 5, Wd = 12, Ln = 24, N = 100;
  float Kt = 1, dtmax = 7;
  float Lmin = 0;
  float Lup = 0;  // kept between the computations of one visit
};

// Heads both input forms. It does not mention a heat excess, because the first form is shown
// before the sign of the balance is known; ShowExcessResult prints its own heading.
void ShowHeading() {
  platform::Cls();
  platform::Locate(5, 1);
  platform::PrintLn("PАСЧЕТ МЕХАНИЧЕСКОГО ВОЗДУХООБМЕНА В ПОМЕЩЕНИИ"_cp);
  platform::PrintLn("(для холодного и переходного периодов)"_cp);
}

// Shared by the two places in EditRoom that draw row 13, so that both print the same text.
const std::string& TlsLabel() {
  static const std::string s = "Температуpа воздуха местного пpитока, С             "_cp;
  return s;
}

// Shows all fields first and edits them afterwards in the same rows. The edit column is the label
// length plus two, 54 for the 52-character labels and 31 for the 29-character ones.
void EditRoom(ExcessValues& v) {
  ShowHeading();
  ShowField(8, "Теплопотери помещения, Вт                           "_cp, v.Qloss);
  ShowField(9, "Тепловыделения в помещении, Вт                      "_cp, v.Qgain);
  ShowField(10, "Температуpа воздуха pабочей зоны, С                 "_cp, v.twz);
  ShowField(11, "Кол-во воздуха, удаляемого местными отсосами, м3/час"_cp, v.Llo);
  ShowField(12, "Кол-во воздуха, подаваемого местным пpитоком, м3/час"_cp, v.Lls);
  if (v.Lls > 0) ShowField(13, TlsLabel(), v.tls);
  ShowField(14, "Размеры помещения: висота, м "_cp, v.H);
  ShowField(15, "                   ширина, м "_cp, v.Wd);
  ShowField(16, "                   длина,  м "_cp, v.Ln);
  ShowField(17, "Количество постоянно пребывающих людей, чел         "_cp, v.N);

  platform::Color(10);
  frame::EditNumberField(8, 54, v.Qloss);
  frame::EditNumberField(9, 54, v.Qgain);
  frame::EditNumberField(10, 54, v.twz);
  frame::EditNumberField(11, 54, v.Llo);
  frame::EditNumberField(12, 54, v.Lls);
  // Tested after Lls has been edited, since the new value decides whether tls is asked. The label
  // is drawn again because the form may have opened without it. When the question is skipped, tls
  // keeps its old value, which does not matter to the heat balance: there it is multiplied by Lls,
  // which is 0.
  if (v.Lls > 0) {
    platform::Color(7);
    ShowField(13, TlsLabel(), v.tls);
    platform::Color(10);
    frame::EditNumberField(13, 54, v.tls);
  }
  frame::EditNumberField(14, 31, v.H);
  frame::EditNumberField(15, 31, v.Wd);
  frame::EditNumberField(16, 31, v.Ln);
  frame::EditNumberField(17, 54, v.N);
  platform::Color(7);
}

// Asked only for a heat excess, as the deficit calculation uses neither value. ShowHeading comes
// after the help to start the form on a cleared screen.
void EditCoefficients(ExcessValues& v) {
  ShowHelp("help16.txt", "       Выберите коэффициент воздухообмена по тепловыделениям (Кt)."_cp);
  ShowHeading();
  ShowField(9, "Коэффициент воздухообмена (Kt)                          "_cp, v.Kt);
  platform::Locate(10, 1);
  platform::Print("Максимальная разность температур приточного и внутреннего воздуха которую"_cp);
  // The label of dtmax is too long for one row: its first half stands in row 10, and the value
  // belongs to this second half.
  ShowField(11, "может 'погасить' воздухораспределитель (обычно 7-10 oC) "_cp, v.dtmax);
  platform::Color(10);
  frame::EditNumberField(9, 58, v.Kt);
  frame::EditNumberField(11, 58, v.dtmax);
  platform::Color(7);
}

// Takes Q separately, since it is derived from gains and losses and not stored with the entries.
// The figures are printed for an approximate result too, with the warning above the supply rows.
void ShowExcessResult(const ExcessValues& v, float Q, const HeatExcessResult& r) {
  platform::Cls();
  platform::Locate(5, 1);
  platform::Color(7);
  platform::PrintLn("PАСЧЕТ МЕХАНИЧЕСКОГО ВОЗДУХООБМЕНА В ПОМЕЩЕНИИ С ТЕПЛОИЗБЫТКАМИ"_cp);
  platform::PrintLn("(для холодного и переходного периодов)"_cp);
  platform::PrintLn();
  ResultLine("Теплоизбытки в помещения, Вт                                "_cp, Q);
  ResultLine("Коэффициент воздухообмена (Kt)                              "_cp, v.Kt);
  if (v.Llo > 0) ResultLine("Кол-во воздуха, удаляемого местными отсосами, м3/час        "_cp, v.Llo);
  ResultLine("Температуpа воздуха pабочей зоны, С                         "_cp, v.twz);
  UsingLine("Количество воздуха, удаляемого из веpхней зоны (Lвз),   ####### м3/час"_cp, {r.Lup});
  UsingLine("Температуpа воздуха, удаляемого из веpхней зоны,             ##.# C "_cp, {r.tup});
  if (v.Lls > 0) {
    ResultLine("Кол-во воздуха, подаваемого местным пpитоком, м3/час        "_cp, v.Lls);
    ResultLine("Температуpа воздуха местного пpитока, С                     "_cp, v.tls);
  }
  ColouredLine(12, r.approximate ? "Получено приближённое решение! Попробуйте другие варианты."_cp
                                 : std::string());
  UsingLine("Расход приточного водуха,               ######## м3/час"_cp, {r.Lsup});
  UsingLine("Температура приточного воздуха               ###.# oС"_cp, {r.tsup});
  // A search that ended normally has dt within dtmax on both sides, so these two messages can
  // appear only with an approximate result. For twz 18 and dtmax 7 the range without a message is
  // 11 to 25.
  double dt = double(r.tsup) - v.twz;
  if (dt < -double(v.dtmax))
    ColouredLine(12, "Температура приточного воздуха меньше допустимой!"_cp);
  else if (dt > v.dtmax)
    ColouredLine(12, "Температура приточного воздуха больше допустимой!"_cp);
  platform::PrintLn();
}

}  // namespace

// Each pass reads the room, then the minimum upper-zone air, and only then decides between excess
// and deficit. The excess branch loops here for corrections; the deficit branch hands over for
// good.
void HeatExcessScreen() {
  ExcessValues v;
  for (;;) {
    EditRoom(v);
    v.Lmin = EditMinUpperAir(18, v.H, v.Wd, v.Ln, v.N);
    float Q = double(v.Qgain) - v.Qloss;
    // Gains of 10000 and losses of 20000 give Q = -10000 and so a deficit D of 10000. An exact
    // balance also goes this way, with D at 0.
    if (Q <= 0) {
      HeatDeficitInput deficit;
      deficit.D = double(v.Qloss) - v.Qgain;
      deficit.Llo = v.Llo;
      deficit.Lls = v.Lls;
      deficit.twz = v.twz;
      deficit.tls = v.tls;
      // Lmin is both the starting flow and the lower limit for the user's corrections there.
      // Leaving that screen ends this one as well, without a return to the room form.
      HeatDeficitScreen(deficit, v.Lmin);
      return;
    }
    EditCoefficients(v);
    HeatExcessInput in;
    in.Q = Q;
    in.twz = v.twz;
    in.Llo = v.Llo;
    in.Lls = v.Lls;
    in.tls = v.tls;
    in.Kt = v.Kt;
    in.dtmax = v.dtmax;
    in.Lmin = v.Lmin;
    in.Lup = v.Lup;
    HeatExcessResult r = SolveHeatExcess(in);
    // Carries the raised flow into the next pass, which therefore starts from it, or from Lmin if
    // that has become larger.
    v.Lup = r.Lup;
    ShowExcessResult(v, Q, r);
    if (!CorrectOrLeave("Для коректирования - <Enter>; для выхода - <Esc>."_cp)) return;
  }
}

}  // namespace mirl21
