// Keys 2 and 4: the heat for hot water of a district whose buildings are
// known and of one whose buildings are not yet known.
#include "heatsupply/mirl35/heat_loads.h"
#include "heatsupply/mirl35/report.h"
#include "heatsupply/mirl35/screens.h"
#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"

namespace mirl35 {
namespace {

// The draw periods the user chooses the hours from.
void ShowDrawPeriods() {
  // Printed under the norm already typed, without clearing, so the guidance stays in view for the
  // hours prompt. The answer is not compared with these periods; HotWaterKnownDistrict checks just
  // that it lies above 0 and at most 24.
  platform::PrintLn("               Пeриод потребления горячей воды:"_cp);
  platform::PrintLn("-  жилые здания - 24 часа;"_cp);
  platform::PrintLn("-  общественные здания - числу часов их работы, но не менее 10 часов;"_cp);
  platform::PrintLn("-  вспомогательные здания и помещения промышленных предприятий - времени "_cp);
  platform::PrintLn("   зарядки баков-аккумумуляторов в смену, которое зависит от числа душевых "_cp);
  platform::PrintLn("   сеток: "_cp);
  platform::PrintLn("         │ Число душевых сеток │ 10-20 │ 21-30 │ больше 30 │"_cp);
  platform::PrintLn("         ├─────────────────────┼───────┼───────┼───────────┤"_cp);
  platform::PrintLn("         │ Период зарядки баков│   2   │   3   │     4     │"_cp);
  platform::PrintLn();
}

}  // namespace

// The number of residents is tested before the help is opened, so zero or a negative count goes
// straight to the closing hint. The norm and the hours are tested together, after both have been
// typed.
void HotWaterKnownDistrict() {
  const std::vector<std::string> title = {
      "РАСЧЕТ РАСХОДА ТЕПЛА НА ГОРЯЧЕЕ ВОДОСНАБЖЕНИЕ ДЛЯ ЖИЛЫХ И ОБЩЕСТВЕННЫХ"_cp,
      "           ЗДАНИЙ В МИКРОРАЙОНЕ С ИЗВЕСТНОЙ ЗАСТРОЙКОЙ"_cp};
  do {
    ShowTitle(title);
    const float U = frame::PromptNumber("Количество жителей, чел"_cp);
    // Declared outside the tests because ContinueOrLeave may need its address after them. While
    // computed stays false a null pointer is passed instead, and there is nothing to print.
    Report r;
    bool computed = false;
    if (U > 0) {
      ShowConsumerHelp("help5.txt",
                       "Выберите среднесуточную норму расхода воды на одного потребителя, л/сут"_cp);
      platform::Locate(5, 1);
      // The question alone takes 79 characters, so its unit becomes the prompt on the next line.
      platform::PrintLn("Среднесуточная за отопительный период норма расхода воды на одного потребителя,"_cp);
      const float a = frame::PromptNumber("л/сут"_cp);
      ShowDrawPeriods();
      const float T = frame::PromptNumber("Введите значение, час"_cp);
      // A period outside one day gives no result rather than an earlier one;
      // nor does a negative norm.
      if (T > 0 && T <= 24 && a >= 0) {
        // T is now within the range the calculation requires; 24, the period given above for
        // dwellings, is still accepted, and so is a norm of 0.
        const HotWaterHeat heat = KnownDistrictHotWater(U, a, T);
        r.title = title;
        r.inputs = {{"Количество жителей, чел"_cp, U, ""},
                    {"Среднесуточная норма расхода воды на одного потребителя, л/сут"_cp, a, ""},
                    {"Пeриод потребления горячей воды, час"_cp, T, ""}};
        // The result also carries K, the hourly unevenness, which is left out of the report.
        r.results = {{"Cреднечасовой расход тепла за отопительный период, кВт"_cp, heat.Qm, ""},
                     {"Максимальночасовой расход тепла за отопительный период, кВт"_cp, heat.Qmax, ""}};
        ShowReport(r);
        computed = true;
      }
    }
    if (!ContinueOrLeave("Для продолжения - <Enter>, для выхода - <Esc>, для печати - <P>"_cp,
                         computed ? &r : nullptr))
      return;
  } while (true);
}

// Follows the same steps as HotWaterKnownDistrict but asks for no draw period, since
// PlannedDistrictHotWater takes just the residents and the norm. The norm typed here is for
// dwellings; public buildings have their own fixed norm in the calculation.
void HotWaterPlannedDistrict() {
  const std::vector<std::string> title = {
      "   РАСЧЕТ РАСХОДА ТЕПЛА НА ГОРЯЧЕЕ ВОДОСНАБЖЕНИЕ ДЛЯ ЖИЛЫХ И ОБЩЕСТВЕННЫХ"_cp,
      "             ЗДАНИЙ В МИКРОРАЙОНЕ С НЕИЗВЕСТНОЙ ЗАСТРОЙКОЙ"_cp};
  do {
    ShowTitle(title);
    const float U = frame::PromptNumber("Количество жителей, чел"_cp);
    Report r;
    bool computed = false;
    if (U > 0) {
      ShowConsumerHelp("help5.txt",
                       "Среднесуточная норма расхода воды на одного человека в жилых зданиях, л/сут?"_cp);
      platform::Locate(5, 1);
      platform::PrintLn("Среднесуточная за отопительный период норма расхода воды на одного человека"_cp);
      const float a = frame::PromptNumber("в жилых зданиях, л/сут"_cp);
      // A negative norm gives no result.
      if (a >= 0) {
        const HotWaterHeat heat = PlannedDistrictHotWater(U, a);
        r.title = title;
        // One long label is split over two report lines: the first has no value and appears as
        // bare text, the second ends the phrase and carries the norm. They must stay adjacent and
        // in this order.
        r.inputs = {{"Количество жителей, чел"_cp, U, ""},
                    {"Среднесуточная норма расхода воды на одного человека в жилых"_cp, std::nullopt, ""},
                    {" зданиях, л/сут"_cp, a, ""}};
        r.results = {{"Cреднечасовой расход тепла,  кВт      "_cp, heat.Qm, ""},
                     {"Максимальный часовой расход тепла, кВт"_cp, heat.Qmax, ""}};
        ShowReport(r);
        computed = true;
      }
    }
    // The report is handed over by address and may be printed while the hint waits for keys, so it
    // has to live until this call returns.
    if (!ContinueOrLeave("Для продолжения нажмите <Enter>, для выхода- <Esc>, для печати- <P>"_cp,
                         computed ? &r : nullptr))
      return;
  } while (true);
}

}  // namespace mirl35
