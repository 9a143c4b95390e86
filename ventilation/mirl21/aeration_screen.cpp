// Key 2: natural ventilation (aeration) in the warm and transitional periods.
#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "ventilation/mirl21/aeration.h"
#include "ventilation/mirl21/screen_rows.h"
#include "ventilation/mirl21/screens.h"

namespace mirl21 {
namespace {

// One set of these values serves a whole visit to the screen. Lmin is not typed in with the
// others: it is the return value of EditMinUpperAir.
struct AerationValues {
  float Qloss = 10000, Qgain = 100000, Llo = 0, twz = 28, Lls = 0, tls = 22;
  float H = 5, Wd = 12, Ln = 24, N = 100;
  float tout = 25, Kt = 1;
  float Lmin = 0;
};

// Clears the screen first, so each step starts on an empty page. The heading takes rows 5 to 7,
// which is why the fields begin at row 8.
void ShowHeading() {
  platform::Cls();
  platform::Locate(5, 1);
  platform::PrintLn("PАСЧЕТ ЕСТЕСТВЕННОГО ВОЗДУХООБМЕНА В ПОМЕЩЕНИИ С ТЕПЛОИЗБЫТКАМИ (АЕРАЦИЯ)"_cp);
  platform::PrintLn("(для теплого и переходного периодов года)"_cp);
  platform::PrintLn();
}

// EditRoom draws row 13 from two places; the shared string keeps both draws alike and is built
// once, at the first call.
const std::string& TlsLabel() {
  static const std::string s = "Температура воздуха местного пpитока, С                "_cp;
  return s;
}

// Draws the form with the current values, then edits the fields in place from top to bottom. Each
// edit column is the length of the label plus two: the 55-character labels go with column 57, the
// 29-character ones with column 31. A label of another width needs its column changed too.
void EditRoom(AerationValues& v) {
  ShowHeading();
  ShowField(8, "Теплопотеpи помещения, Вт                              "_cp, v.Qloss);
  ShowField(9, "Тепловыделения в помещении, Вт                         "_cp, v.Qgain);
  ShowField(10, "Количество воздуха удаляемого местными отсосами, м3/час"_cp, v.Llo);
  ShowField(11, "Температуpа воздуха pабочей зоны, С                    "_cp, v.twz);
  ShowField(12, "Количество воздуха подаваемого местным пpитоком, м3/час"_cp, v.Lls);
  if (v.Lls > 0) ShowField(13, TlsLabel(), v.tls);
  ShowField(14, "Размеры помещения: висота, м "_cp, v.H);
  ShowField(15, "                   ширина, м "_cp, v.Wd);
  ShowField(16, "                   длина,  м "_cp, v.Ln);
  ShowField(17, "Количество постоянно пребывающих людей, чел         "_cp, v.N);

  platform::Color(10);
  frame::EditNumberField(8, 57, v.Qloss);
  frame::EditNumberField(9, 57, v.Qgain);
  frame::EditNumberField(10, 57, v.Llo);
  frame::EditNumberField(11, 57, v.twz);
  // Row 13 is still empty when the form was drawn with Lls at 0, so a true return draws it here,
  // in colour 7 like the other labels, before colour 10 comes back for editing.
  if (frame::EditNumberField(12, 57, v.Lls)) {
    platform::Color(7);
    ShowField(13, TlsLabel(), v.tls);
    platform::Color(10);
  }
  // The local-supply temperature is asked whether or not there is a local
  // supply.
  frame::EditNumberField(13, 57, v.tls);
  frame::EditNumberField(14, 31, v.H);
  frame::EditNumberField(15, 31, v.Wd);
  frame::EditNumberField(16, 31, v.Ln);
  frame::EditNumberField(17, 54, v.N);
  platform::Color(7);
}

// Must run after EditRoom, since twz is the upper limit for tout. SolveAeration divides by tup -
// tout, which equals Kt * (twz - tout); with tout below twz and Kt above 0.1 that divisor is
// positive.
void EditOutdoorAndKt(AerationValues& v) {
  ShowHelp("help62.txt", "       Выберите температуру наружного воздуха (по параметрам А)."_cp);
  ShowHeading();
  ShowField(8, "Температура наружного воздуха (по параметрам А), С"_cp, v.tout);
  platform::Color(10);
  const float twz = v.twz;
  // Both ends are excluded: with twz at 28 the check accepts 7.5 and 27.9, but neither 7 nor 28.
  frame::EditNumberField(8, 52, v.tout, [twz](float t) { return t > 7 && t < twz; });
  platform::Color(7);

  ShowHelp("help16.txt", "       Выберите коэффициент воздухообмена по тепловыделениям (Кt)."_cp);
  ShowHeading();
  ShowField(8, "Коэффициент воздухообмена (Кt)                    "_cp, v.Kt);
  platform::Color(10);
  frame::EditNumberField(8, 52, v.Kt, [](float k) { return k > 0.1f && k < 3; });
  platform::Color(7);
}

// Repeats the input above the answer, leaving out the local exhaust and supply rows when their
// flows are 0. When aeration is not applicable, the message stands alone and no flows are printed.
void ShowResult(const AerationValues& v, const AerationResult& r) {
  ShowHeading();
  ResultLine("Теплопотеpи помещения, Вт                               "_cp, v.Qloss);
  ResultLine("Тепловыделения в помещении, Вт                          "_cp, v.Qgain);
  if (v.Llo > 0) ResultLine("Количество воздуха, удаляемого местными отсосами, м3/час"_cp, v.Llo);
  ResultLine("Температуpа воздуха pабочей зоны, С                     "_cp, v.twz);
  if (v.Lls > 0) {
    ResultLine("Количество воздуха, подаваемого местным пpитоком, м3/час"_cp, v.Lls);
    ResultLine("Температура воздуха местного пpитока, С                 "_cp, v.tls);
  }
  ResultLine("Температура наружного воздуха (приточного), С           "_cp, v.tout);
  ResultLine("Коэффициент воздухообмена (Кt)                          "_cp, v.Kt);
  platform::PrintLn();
  if (!r.applicable) {
    ColouredLine(12, "В данных условиях аэрация не применима!"_cp);
  } else {
    UsingLine("Pасход воздуха удаляемого из верхней зоны,    ####### м3/час"_cp, {r.Lup});
    UsingLine("Температура воздуха удаляемого из верхней зоны, ###.# С"_cp, {r.tup});
    UsingLine("Pасход приточного воздуха,                    ####### м3/час"_cp, {r.Lsup});
    // This warning joins the figures instead of replacing them: twz 30 and tout 15 differ by 15,
    // more than the limit of 10, yet the flows stay on the screen.
    if (r.steepGradient)
      ColouredLine(12, "Слишком большой градиент температур. Применение аэрации не желательно!"_cp);
  }
  platform::PrintLn();
}

}  // namespace

// The values live outside the loop, so after a correction the forms open with the last entries and
// not with the defaults.
void AerationScreen() {
  AerationValues v;
  for (;;) {
    EditRoom(v);
    // Takes the sizes and the number of people just edited, so it has to follow EditRoom and run
    // again on each pass.
    v.Lmin = EditMinUpperAir(18, v.H, v.Wd, v.Ln, v.N);
    EditOutdoorAndKt(v);
    AerationInput in;
    in.Qloss = v.Qloss;
    in.Qgain = v.Qgain;
    in.Llo = v.Llo;
    in.twz = v.twz;
    in.Lls = v.Lls;
    in.tls = v.tls;
    in.tout = v.tout;
    in.Kt = v.Kt;
    in.Lmin = v.Lmin;
    AerationResult r = SolveAeration(in);
    ShowResult(v, r);
    if (!CorrectOrLeave("Для продoлжения нажмите - <Enter>;  для выхода - <Esc>."_cp)) return;
  }
}

}  // namespace mirl21
