// Main-menu key 4: the volume of the hot-water storage tanks.
#include <string>

#include "heatsupply/mirl33/output_lines.h"
#include "heatsupply/mirl33/screens.h"
#include "heatsupply/mirl33/storage_tank.h"
#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"

namespace mirl33 {
namespace {

const std::string& Title() {
  static const std::string t = "РАСЧЕТ НЕОБХОДИМОГО ОБЪЕМА БАКОВ-АККУМУЛЯТОРОВ"_cp;
  return t;
}

// Day 0 stands for the user's own schedule and 1 to 7 for Monday to Sunday, so day 3 reads
// kWords[2]. Other values would index outside the table.
std::string DayLine(int day) {
  static const char* const kWords[7] = {"понедельник", "вторник", "среду", "четверг",
                                        "пятницу", "суботу", "воскресенье"};
  if (day == 0) return "Свои среднестатистические данные"_cp;
  return "Среднестатистические данные за "_cp + platform::ToCp866(kWords[day - 1]);
}

void TitleAndDay(int day) {
  platform::Cls();
  platform::Locate(5, 1);
  platform::PrintLn(Title());
  platform::PrintLn();
  platform::PrintLn(DayLine(day));
}

void ResultLines(const Output& o, int day, const TankVolumes& v) {
  o.Line(DayLine(day));
  o.Value("Cреднесуточный расход горячей воды "_cp, v.Gd, " кг/час."_cp);
  o.Picture("Среднечасовой коеффициент неравномерности водопотребления ##.##"_cp, {v.u});
  o.Line();
  o.Value("Минимальный объем баков-акумуляторов открытого типа, м3"_cp, v.Vo);
  o.Value("Минимальный объем баков-акумуляторов закрытого типа, м3"_cp, v.Vc);
}

}  // namespace

void StorageTankVolume(ProfileState& profiles) {
  // A reference into the caller's state: the chosen day, like an entered schedule, outlives this
  // screen. Esc at the day menu leaves the day untouched.
  int& day = profiles.day;
  for (;;) {
    float Gd = 0;
    platform::Cls();
    platform::Locate(5, 1);
    platform::PrintLn(Title());
    ShowDayMenu();
    for (bool chosen = false; !chosen;) {
      const std::string k = platform::WaitKey();
      if (k == platform::keys::KeyEsc) return;
      if (frame::IsLetter(k, 'N')) {
        day = 0;
        // The user's own schedule brings its mean flow with it. If that is positive the question
        // below is skipped; for days 1 to 7 Gd is still 0, so it is asked.
        Gd = EnterOwnSchedule(profiles.profile);
        // The length test comes first so that k[0] is read only from a one-character key.
        chosen = true;
      } else if (k.size() == 1 && k[0] >= '1' && k[0] <= '7') {
        day = k[0] - '0';
        chosen = true;
      }
    }
    TitleAndDay(day);
    // A mean that is not positive has no meaning: it is asked again.
    while (Gd <= 0) {
      Gd = frame::PromptNumber("Введите среднесуточный (за неделю) расход горячей воды, кг/час"_cp);
      // Redraws the screen after every answer, so a repeated question appears under a clean title.
      TitleAndDay(day);
    }
    // No tank temperature is passed, so the default of 60 °C applies.
    const TankVolumes v = TankVolume(profiles.profile, day, Gd);
    platform::Cls();
    platform::Locate(5, 1);
    platform::PrintLn(Title());
    platform::PrintLn();
    ResultLines(kScreen, day, v);
    platform::PrintLn();
    const auto print = [&] {
      kPrinter.Line();
      kPrinter.Line(Title());
      kPrinter.Line();
      ResultLines(kPrinter, day, v);
      kPrinter.Line();
    };
    const std::string key = frame::ResultKeyLoop(
        "Для продолжения нажмите- <Enter>, для выхода- <Esc>, для печати- <P>"_cp, print, {}, false);
    // Any other key returned here starts again from the day menu with Gd back at 0.
    if (key == platform::keys::KeyEsc) return;
  }
}

}  // namespace mirl33
