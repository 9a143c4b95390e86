// Keys 1, 3 and 5: heating and ventilation of known buildings and of a
// planned district, and the technological heat load.
#include <cmath>

#include "heatsupply/mirl35/heat_loads.h"
#include "heatsupply/mirl35/report.h"
#include "heatsupply/mirl35/screens.h"
#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/numbers.h"

namespace mirl35 {
namespace {

// From 9 °C outdoors up the correction of the specific characteristics has
// no value (a root of a negative number or a division by zero).
constexpr float kWarmestOutdoor = 9;

// Keys 1 and 5 end with this hint; keys 2 and 3 with the one in
// hot_water_screens.cpp and screen 3's own below.
const std::string& ShortHint() {
  static const std::string h = "Для продолжения - <Enter>, для выхода- <Esc>, для печати- <P>"_cp;
  return h;
}

}  // namespace

void LoadsKnownBuildings() {
  const std::vector<std::string> title = {"РАСЧЕТ РАСХОДОВ ТЕПЛОТЫ НА ОТОПЛЕНИЕ И ВЕНТИЛЯЦИЮ"_cp};
  do {
    ShowTitle(title);
    const float to = frame::PromptNumber("Расчетная температура наружного воздуха, С    "_cp);
    const float V = frame::PromptNumber("Введите наружный строительный объем здания, м3"_cp);
    Report r;
    bool computed = false;
    if (V > 0 && to < kWarmestOutdoor) {
      ShowConsumerHelp("help4.txt",
                       "Выберите необходимые: темп-ру внутрен-о воздуха, отоп-ую и вент-ую харак-тики"_cp);
      ShowTitle(title);
      const float ti = frame::PromptNumber("Расчетная температура внутреннего воздуха, С   "_cp);
      const float qo = frame::PromptNumber("Отопительная характеристика здания, кДж/м3ч С  "_cp);
      const float qv = frame::PromptNumber("Вентиляционная характеристика здания, кДж/м3ч С"_cp);
      // Negative characteristics would give negative loads: no result.
      if (ti > to && qo >= 0 && qv >= 0) {
        const BuildingLoads loads = KnownBuildingLoads(to, V, ti, qo, qv);
        r.title = title;
        r.inputs = {{"Расчетная температура наружного воздуха, С    "_cp, to, ""},
                    {"Введите наружный строительный объем здания, м3"_cp, V, ""},
                    {"Расчетная температура внутреннего воздуха, С  "_cp, ti, ""},
                    {"Введите значение отопительной характеристики здания, кДж/м3ч С"_cp, qo, ""},
                    {"То же вентиляционной характеристики здания, кДж/м3ч С"_cp, qv, ""}};
        r.results = {{"Расчетная тепловая нагрузка на отопление, кВт "_cp, loads.Qo, ""},
                     {"Расчетная тепловая нагрузка на вентиляцию, кВт"_cp, loads.Qv, ""}};
        ShowReport(r);
        computed = true;
      }
    }
    if (!ContinueOrLeave(ShortHint(), computed ? &r : nullptr)) return;
  } while (true);
}

void LoadsPlannedDistrict() {
  const std::vector<std::string> title = {
      "     РАСЧЕТ РАСХОДОВ ТЕПЛОТЫ НА ОТОПЛЕНИЕ И ВЕНТИЛЯЦИЮ В МИКРОРАЙОНЕ "_cp,
      "                       С НЕИЗВЕСТНОЙ ЗАСТРОЙКОЙ"_cp};
  do {
    ShowTitle(title);
    const float to = frame::PromptNumber("Расчетная температура наружного воздуха, С"_cp);
    const float F = frame::PromptNumber("Площадь територии квартала, га            "_cp);
    Report r;
    bool computed = false;
    if (F > 0) {
      // The storeys are the whole part of the number typed.
      const float typed = frame::PromptNumber("Этажность зданий квартала, (1-12)         "_cp);
      if (typed >= 1 && typed < 13) {
        const int storeys = platform::ToInt(std::floor(typed));
        const DistrictLoads loads = PlannedDistrictLoads(to, F, storeys);
        r.title = title;
        r.inputs = {{"Расчетная температура наружного воздуха, С"_cp, to,
                     "Расчетная температура наружного воздуха, С "_cp},
                    {"Площадь територии квартала, га            "_cp, F,
                     "Площадь територии квартала, га             "_cp},
                    {"Этажность зданий квартала,                "_cp, static_cast<float>(storeys),
                     "Этажность зданий квартала,                 "_cp}};
        r.results = {{"Расход тепла на отопление жилых зданий, кВт        "_cp, loads.Qr, ""},
                     {"Расход тепла на отопление общественных зданий, кВт "_cp, loads.Qp, ""},
                     {"Общий расход тепла на отопление, кВт               "_cp, loads.Qh, ""},
                     {"расход тепла на вентиляцию общественных зданий, кВт"_cp, loads.Qv, ""},
                     {"Общий расход тепла по кварталу, кВт                "_cp, loads.total, ""}};
        ShowReport(r);
        computed = true;
      }
    }
    if (!ContinueOrLeave("Для продолжения - <Enter>, для выхода - <Esc>, для печати - <P>"_cp,
                         computed ? &r : nullptr))
      return;
  } while (true);
}

void TechnologicalLoad() {
  const std::vector<std::string> title = {"        РАСЧЕТНЫЙ РАСХОД ТЕПЛОТЫ НА ТЕХНОЛОГИЧЕСКИЕ НУЖДЫ"_cp};
  do {
    ShowTitle(title);
    const float q = frame::PromptNumber("Удельный расход тепла на единицу выпускаемой продукции, МДж"_cp);
    const float n = frame::PromptNumber("Количество выпускаемой продукции в год, (единиц)           "_cp);
    const float h = frame::PromptNumber("Число часов использования максимальной нагрузки в год, час "_cp);
    Report r;
    // Hours outside a year give no result (an earlier one would be shown as
    // if it were the answer to these inputs), nor does a negative specific
    // heat or output.
    const bool computed = h > 0 && h <= 8760 && q >= 0 && n >= 0;
    if (computed) {
      r.title = title;
      r.inputs = {{"Удельный расход тепла на единицу выпускаемой продукции, МДж"_cp, q, ""},
                  {"Количество выпускаемой продукции в год, (единиц)           "_cp, n,
                   "Количество выпускаемой продукции в год, (единиц)"_cp},
                  {"Число часов использования максимальной нагрузки в год, час "_cp, h,
                   "Число часов использования максимальной нагрузки в год, час"_cp}};
      r.results = {{"Расчетный часовой расход тепла, МВт"_cp, TechnologicalHeat(q, n, h), ""}};
      ShowReport(r);
    }
    if (!ContinueOrLeave(ShortHint(), computed ? &r : nullptr)) return;
  } while (true);
}

}  // namespace mirl35
