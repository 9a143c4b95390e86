// The deficit part of key 1: the supply air that covers the heat deficit of
// the room, with the upper-zone air corrected by the user.
#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "ventilation/mirl21/screen_rows.h"
#include "ventilation/mirl21/screens.h"

namespace mirl21 {
namespace {

// Lup is printed from the result and not from the user's entry, because the solver may have raised
// it. Lsup and tsup are shown even when the search stopped at its bound; the warning then follows
// them.
void ShowDeficitResult(const HeatDeficitInput& in, const HeatDeficitResult& r) {
  platform::Cls();
  platform::Locate(5, 1);
  platform::PrintLn("PАСЧЕТ МЕХАНИЧЕСКОГО ВОЗДУХООБМЕНА В ПОМЕЩЕНИИ С НЕДОСТAТКАМИ  ТЕПЛОТЫ"_cp);
  platform::PrintLn("             (для холодного и переходного периодов)"_cp);
  platform::PrintLn();
  ResultLine("Недостатки теплоты в помещении, Вт                          "_cp, in.D);
  if (in.Llo > 0) ResultLine("Количество воздуха, удаляемого местными отсосами, м3/час    "_cp, in.Llo);
  ResultLine("Температура воздуха pабочей зоны, С                         "_cp, in.twz);
  ResultLine("Количество воздуха, удаляемого из веpхней зоны (Lвз), м3/час"_cp, r.Lup);
  ResultLine("Температура воздуха, удаляемого из веpхней зоны, С          "_cp, r.tup);
  if (in.Lls > 0) {
    ResultLine("Кол-во воздуха, подаваемого местным пpитоком (душем), м3/час"_cp, in.Lls);
    ResultLine("Температуpа воздуха местного пpитока (душа), С              "_cp, in.tls);
  }
  platform::PrintLn();
  UsingLine("Расход приточного водуха                      ######## м3/час"_cp, {r.Lsup});
  UsingLine("Температура приточного воздуха                   ###.# С"_cp, {r.tsup});
  ColouredLine(12, r.unresolved ? "Окончательного решения найти не удалось!"_cp : std::string());
}

}  // namespace

// Solves, shows and lets the user change Lup in a loop. Lmin0 keeps the flow given at entry as a
// fixed lower limit, while Lup takes over what the solver raised. Starting from 2000, one raise
// gives 2020; the user may then go back to 2010, but not to 2000.
void HeatDeficitScreen(const HeatDeficitInput& in, float Lup) {
  const float Lmin0 = Lup;
  float tsup = 0;
  for (;;) {
    HeatDeficitResult r = SolveHeatDeficit(in, Lup, tsup);
    Lup = r.Lup;
    // Handed to the next run, which returns it unchanged if the new Lup needs no general supply.
    tsup = r.tsup;
    ShowDeficitResult(in, r);
    if (!CorrectOrLeave("Для коректирования Lвз - <Enter>; для выхода - <Esc>."_cp)) return;
    platform::Locate(21, 2);
    platform::Print("Количество воздуха, удаляемого из веpхней зоны, м3/час"_cp);
    frame::ShowValue(Lup);
    platform::Color(10);
    // The label starts in column 2 and has 54 characters, so the field opens in column 56; the two
    // must change together.
    frame::EditNumberField(21, 56, Lup, [Lmin0](float v) { return v > Lmin0; });
    platform::Color(7);
  }
}

}  // namespace mirl21
