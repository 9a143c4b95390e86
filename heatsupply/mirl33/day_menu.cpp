// The day menu of the hot-water profiles and the user's own schedule.
#include <string>

#include "heatsupply/mirl33/screens.h"
#include "menu/frame/input.h"
#include "platform/arith.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/numbers.h"

namespace mirl33 {

void ShowDayMenu() {
  platform::PrintLn();
  platform::PrintLn("Данные по расходам горячей воды:"_cp);
  platform::PrintLn("среднестатистические (понедельник) - 1"_cp);
  platform::PrintLn("   то же             (вторник)     - 2"_cp);
  platform::PrintLn("   то же             (среда)       - 3"_cp);
  platform::PrintLn("   то же             (четверг)     - 4"_cp);
  platform::PrintLn("   то же             (пятница)     - 5"_cp);
  platform::PrintLn("   то же             (субота)      - 6"_cp);
  platform::PrintLn("   то же             (воскресенье) - 7"_cp);
  platform::PrintLn("ввод новых данных                  - N"_cp);
  platform::PrintLn();
  platform::Color(10);
  platform::PrintLn(" Выход                           - <Esc>"_cp);
  // Back to colour 7, so that later output does not take on the colour of the exit line.
  platform::Color(7);
}

// Reads 24 hourly flows into day 0 of the profile, then divides them by their mean, so that they
// become ratios averaging about 1; the mean itself is returned in kg/h. With 2400 kg over the day
// the mean is 100, and an hour of 150 kg is kept as 1.5.
float EnterOwnSchedule(HotWaterProfile& profile) {
  platform::Cls();
  platform::Locate(3, 1);
  platform::Print("ВВОД ДАННЫХ ПО ИНДИВИДУАЛЬНОМУ ГРАФИКУ РАСХОДА ГОРЯЧЕЙ ВОДЫ"_cp);
  platform::Locate(5, 1);
  platform::Print("Введите расход горячей воды по каждому часу, кг/час:"_cp);
  double sum = 0;
  for (int h = 1; h <= 24; ++h) {
    // Starts negative so that the prompt loop runs at least once.
    float g = -1;
    // A negative flow has no meaning: it is asked again.
    while (g < 0) {
      platform::Locate(7, 1);
      // Blanks wipe the last prompt and its answer before the line is written again.
      platform::Print(std::string(49, ' '));
      platform::Locate(7, 1);
      platform::Print("от"_cp + platform::FreeFormat(h - 1) + " до "_cp + platform::FreeFormat(h) + "часов"_cp);
      g = frame::PromptNumber(" ");
    }
    // Holds the raw flow for now, since the mean is known after the last hour.
    profile.ratio[h][0] = g;
    sum += g;
    platform::Locate(7, 1);
    platform::Print(std::string(49, ' '));
  }
  const float stored = platform::Store(sum);
  const float mean = platform::Store(stored / 24.0);
  // A day without any draw skips the division by zero: the ratios stay 0 and 0 is returned.
  if (stored > 0)
    for (int h = 1; h <= 24; ++h) profile.ratio[h][0] = platform::Store(profile.ratio[h][0] / static_cast<double>(mean));
  platform::CheckArithmetic();
  return mean;
}

}  // namespace mirl33
