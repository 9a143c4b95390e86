/*
 * Picks the remark for the current screen from the run state and prints it on the panel. The
 * checks run in order of urgency and the first that holds wins, so one remark at most comes out.
 * The boss's routine also changes the state: choosing his remark can lose a boiler, which is why
 * the state is passed there without const.
 */
#include "heating/mirl410/remarks.h"

#include "heating/mirl410/supply_model.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/numbers.h"

namespace mirl410 {

namespace {

Remark Boss(RunState& s) {
  Remark r{"Начальник: "_cp, {}, 12};
  // The search ends at the first boiler with a remark, so later boilers are not looked at in this
  // pass. The limits go from the highest down: an outlet of 162 °C gets the 160 remark, never the
  // 150 one.
  for (Boiler& b : s.supply.boilers) {
    if (b.outlet > kBoilerBurstTemperature || b.pressureLoss > 16) {
      LoseBoiler(b);
      r.text = "Ну вот, ещё один котел накрылся."_cp;
    } else if (b.outlet > 160 || b.pressureLoss > 15) {
      r.text = "Спасайся кто может! Щас рванет!"_cp;
    } else if (b.outlet > 150) {
      r.text = "Аварийный перегрев котла! А ну быстро его туши!"_cp;
    } else if (b.pressureLoss > 10) {
      r.text = "Потери давления на котле превышают допустимый предел!"_cp;
    } else if (b.inlet < 60) {
      r.text = "Конденсат в котле! Стоимость котла вычту с твоей зарплаты."_cp;
    }
    if (!r.text.empty()) break;
  }
  return r;
}

Remark Operator(const RunState& s) {
  const float hw = s.supply.hotWaterTemperature;
  Remark r{"Оператор: "_cp, {}, 12};
  if (hw > 60)
    r.text = "Перегрев горячей воды! Чё газ девать некуда?"_cp;
  else if (hw < 40)
    r.text = "Недогрев горячей воды! Прибавь газу, а то жильцы уже достали!"_cp;
  else
    r = {r.speaker, "Не мешай спать!"_cp, 10};
  return r;
}

Remark Residents(const RunState& s) {
  const float pmv = s.building.comfort.pmv, hw = s.supply.hotWaterTemperature;
  Remark r{"Жильцы: "_cp, {}, 12};
  auto say = [&](const std::string& text, int colour) {
    r.text = text;
    r.colour = colour;
  };
  if (pmv < -4)
    say("Ну всё я вам покажу кузькину мать! Щас министру энергетики звоню!"_cp, 12);
  else if (pmv < -3)
    say("Эй кочегар! Мы тут не мамонты! Платить за отопление не будем!"_cp, 12);
  else if (pmv < -2)
    say("Добавь газу! Холодно в дубленке телевизор смотреть."_cp, 12);
  else if (hw < 40)
    say("Вода еле тёплая. Горячую воду давай!"_cp, 12);
  else if (hw > 60)
    say("Это не горячая вода, а кипяток!"_cp, 12);
  else if (pmv < -1)
    say("Что то прохладно сегодня. Надо свитерок одеть."_cp, 10);
  else if (pmv > 4)
    say("Ну и шмалят сегодня! Придется на балконе спать."_cp, 12);
  else if (pmv > 3)
    say("Форточку открыл и все равно жарко."_cp, 10);
  else if (pmv > 2)
    say("Нормально. Жарковато, но терпимо."_cp, 10);
  else if (pmv > 1)
    say("Люблю дома ходить в трусах и в майке."_cp, 10);
  return r;
}

}  // namespace

Remark RemarkFor(int screen, RunState& s) {
  switch (screen) {
    case 1:
    case 2: return Boss(s);
    case 4: return Operator(s);
    case 9: return Residents(s);
    default: return {};
  }
}

void DrawRemark(const Remark& remark, float scoreShown) {
  if (remark.speaker.empty()) return;
  platform::Locate(20, 1);
  platform::Color(12);
  platform::Print(remark.speaker);
  if (!remark.text.empty()) {
    platform::Color(remark.colour);
    platform::Print(remark.text);
    platform::Print(platform::FreeFormat(scoreShown));
  }
  platform::Color(7);
}

}  // namespace mirl410
