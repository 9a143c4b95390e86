// The help screen, the roughness and temperature screen and the calculation
// screen of the menu.
#include "heatsupply/mirl31/calculation.h"
#include "heatsupply/mirl31/mirl31.h"
#include "heatsupply/mirl31/pump_screens.h"
#include "heatsupply/mirl31/value_limits.h"
#include "menu/frame/input.h"
#include "menu/frame/program.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/numbers.h"

namespace mirl31 {

void NetworkHelpScreen() {
  static const char* const kText[] = {
      "   Пpи запуске пpогpаммы пpоисходит автоматический  ввод  данных из файла на",
      "диске в память компьютеpа. При отсутствии файла его необходимо открыть. Кол-",
      "ичество строк соответствует кол-ву пронумерованных участков  сети и примерно",
      "равно кол-ву потребителей умноженому на три. Максимальное кол-во строк- 700.",
      "   Нумерация участков выполняется начиная с самого  удалённого потребителя к",
      "котельной, причём сами номера указываются  по ходу теплоносителя  в подающем",
      "трубопроводе тепловой сети. Нумерация типа Na>0, Nв=0 - соответствует конеч-",
      "ным потребителям; Nа=0, Nв>0 - источнику теплоты; Na=Nв - насосам. ",
      "   Пpи вводе можно использовать  трубы  произвольных  внутренних  диаметров.",
      "Шероховатость труб и температура теплоносителя  задаются  пользователем  (по",
      "умолчанию ke=0,5 мм., t=80 C).",
      "   При просмотре или вводе числовых данных на екране появляются номера строк",
      "и участков, а также текущее значение данной величины. При просмотpе или вво-",
      "де нажатием клавиши <Home> можно веpнуться к началу файла, нажатием клавиши ",
      "<End> - сpазу пpойти до конца всю базу данных. Клавиша <Esc> - выход в МЕНЮ.",
      " Клавиша <P> - печать на принтере. Цифровые клавиши: стрелки вверх и вниз - ",
      "вверх и вниз на одну строку, PageDown - вниз на 10 строк, PageUp - вверх на ",
      "10 строк, Enter - запись или коректировка информации в строке, Ins - вставка",
      "пустой строки, Del - удаление строки, cтрелка влево - первый лист, стрелка ",
      "вправо - второй лист.",
  };
  platform::Cls();
  platform::Locate(1, 34);
  platform::PrintLn("Справка:"_cp);
  for (const char* line : kText) platform::PrintLn(platform::ToCp866(line));
  platform::Locate(23, 17);
  frame::ContinuePrompt("Для пpодолжения pаботы нажмите клавишу <Enter>  "_cp);
}

namespace {

// Shows a value with the question whether to change it; Y asks the new value
// until it is one the calculation can work with, Q keeps the old one.
void ChangeValue(const std::string& label, float& value, bool (*acceptable)(float)) {
  // The value is a reference into the network, so an accepted number takes effect at once, with no
  // separate saving step.
  platform::Cls();
  platform::Locate(5, 1);
  platform::PrintLn(label + platform::FreeFormat(value));
  platform::PrintLn();
  platform::PrintLn("  Будем менять?  <Y> - Да ; <Q> - Нет"_cp);
  // Keys other than Y and Q are ignored, Enter and Esc included, so the question stays until one
  // of the two is pressed.
  for (;;) {
    const std::string key = platform::InKey();
    if (frame::IsLetter(key, 'Q')) return;
    if (frame::IsLetter(key, 'Y')) break;
  }
  // Once Y is pressed there is no way back to the old value: a refused number only brings the
  // prompt again, and the network is untouched until one passes the check.
  for (;;) {
    const float typed = frame::PromptNumber("Введите новое значение "_cp);
    if (acceptable(typed)) {
      value = typed;
      return;
    }
  }
}

}  // namespace

// Two independent questions in a fixed order: Q at the roughness keeps it and still leads on to
// the temperature.
void RoughnessAndTemperatureScreen(HeatNetwork& net) {
  ChangeValue("Текущее значение коефициента шероховатости -   "_cp, net.PipeRoughness(),
              RoughnessAcceptable);
  ChangeValue("Текущее значение средней температуры теплоносителя - "_cp, net.CarrierTemperature(),
              TemperatureAcceptable);
}

// Runs one calculation and reports how it ended. Progress lines appear in colour 4 while it runs;
// the outcome then picks the closing message and its colour.
void CalculationScreen(HeatNetwork& net) {
  platform::Cls();
  platform::Locate(5, 1);
  platform::Color(4);
  // The calculation knows nothing of the screen: it hands each message and its row number to this
  // function, which prints them as they come.
  const CalculationResult r = NetworkCalculation(net, [](const std::string& text, int row) {
    platform::PrintLn(text + platform::FreeFormat(row));
  });
  if (r.outcome == CalculationOutcome::Ring) {
    platform::Cls();
    platform::Locate(5, 1);
    platform::PrintLn("Сеть кольцевая, количество колец - "_cp +
                      platform::FreeFormat(static_cast<float>(r.ringCounter) / 3));
    platform::PrintLn("В данной програме расчет кольцевых сетей не предусмотрен!"_cp);
  } else if (r.outcome == CalculationOutcome::BoosterTooStrong) {
    platform::Color(12);
    platform::PrintLn("Напор нагнетателя больше потерь в его ветви N="_cp + platform::FreeFormat(r.boosterRow));
  } else if (r.outcome == CalculationOutcome::Done && !r.settled) {
    platform::Color(12);
    platform::PrintLn("Расчет не закончен! Повторите расчет."_cp);
  } else if (r.outcome == CalculationOutcome::Done) {
    platform::Color(7);
    platform::PrintLn("Расчёт выполнен."_cp);
  }
  // The wait comes before the colour is reset, so its prompt appears in the colour of the outcome;
  // the reset then keeps that colour out of the next screen.
  WaitForEnter();
  platform::Color(7);
}

}  // namespace mirl31
