/*
 * Draws the text screens around the menu and takes the two general values of the table, the
 * roughness and the air temperature. NetworkMenuScreen only draws: Mirl28::Main reads the key, and
 * once a screen has returned it draws the menu again, so no screen here restores what it covered.
 * Literals in the line arrays are UTF-8 and pass through ToCp866 before printing.
 */
#include "ventilation/mirl28/menu_screens.h"

#include "menu/frame/input.h"
#include "menu/frame/program.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "ventilation/mirl28/project_values.h"
#include "ventilation/mirl28/screen_helpers.h"
#include "ventilation/mirl28/screens.h"

namespace mirl28 {

void NetworkMenuScreen(const std::string& projectName, bool notFinished) {
  using platform::Locate;
  using platform::Print;
  platform::Cls();
  Locate(2, 18);
  Print("АЭРОДИНАМИЧЕСИЙ  РАСЧЕТ  ВЕНТСИСТЕМ"_cp);
  Locate(4, 30);
  Print("Pежимы pаботы:"_cp);
  // The letters and digits in these two lists are plain text; Mirl28::MenuKey decides what each
  // key runs, so a renumbered item must change in both places.
  for (int i = 0; i < 5; ++i) {
    static const char* const lines[] = {"H - Справка", "S - Сохранить", "P - Сохранить как", "W - Открыть",
                                        "N - Создать"};
    Locate(6 + i, 22);
    Print(platform::ToCp866(lines[i]));
  }
  Locate(11, 22);
  platform::Color(10);
  Print("<Esc> - Выход"_cp);
  platform::Color(7);
  for (int i = 0; i < 7; ++i) {
    static const char* const lines[] = {"1 - Коpектиpование базы данных",  "2 - Расчёт сети",  "3 - Вывод на екpан и печать", "4 - Подбор диаметров диафрагм",
                                        "5 - Исходные давления и нагнетатели", "6 - Koефициент шероховатости и температура", "7 - Расчет тонкой диафрагмы"};
    Locate(13 + i, 20);
    Print(platform::ToCp866(lines[i]));
  }
  Locate(22, 20);
  // Until a project is loaded or saved the name is empty and the label stands alone.
  Print("Файл: "_cp + projectName);
  if (notFinished) NotFinishedNote(24, 20);
}

void NetworkHelpPage() {
  static const char* const lines[] = {
      "   Пpи запуске пpогpаммы пpоисходит  автоматический ввод  данных из файла на",  "диске в память компьютеpа. При отсутствии файла его необходимо открыть. Кол-",  "во строк соответствует кол-ву пронумерованных участков сети и примерно равно",  "кол-ву воздухораспределителей умноженому на три. Максимальное кол-во строк -",  "700.",
      "   Нумерация участков  произвольная,  но  желательно  начинать  с  самого ",  "удалённого от вентилятора участка. Нагнетатель обозначается одинаковыми  на-",  "чальным и конечным номерами. К нагнетателю подключаются только прямые участ-",  "ки (без ответвлений). Не допускается начинать два начальных (или заканчивать",  "два концевых участка) в одной точке.",
      "   Пpи вводе можно использовать воздуховоды произвольных внутренних диамет-", "ров. Их шероховатость по умолчанию 0.1мм. Температура воздуха - 20 оС.", "   При пpосмотpе или вводе числовых данных на экpане появляются номеpа стpок", "и участков, а также текущее значение данной величины. При просмотpе или вво-", "де нажатием клавиши <N> можно веpнуться к началу файла, нажатием клавиши <K>",
      " - сpазу пpойти до конца  всю данную поpцию  инфоpмации. Клавиша <Q> - выход", "в МЕНЮ. Клавиша <P> - печать на принтере. Стрелки вверх и вниз- вверх и вниз", "на одну строку, PgUp и PgDn - вверх и вниз на 10 строк, Enter - ввод инфор- ", "мации в строке, Ins - вставка пустой строки, Del - удаление строки, стрелки ", "влево и вправо - первый и второй листы результатов вычислений.",
  };
  platform::Cls();
  platform::Locate(1, 34);
  platform::PrintLn("Пояснения: "_cp);
  for (const char* line : lines) platform::PrintLn(platform::ToCp866(line));
  platform::Locate(23, 17);
  frame::ContinuePrompt("Для пpодолжения нажмите <Enter> "_cp);
}

namespace {

// Asks a value again until it passes the test.
float AskUntil(const std::string& prompt, bool (*ok)(float)) {
  // The loop has no cancel: it ends only with a value that passes, so the caller can store the
  // result untested. A temperature of 700, for example, is asked for again.
  for (;;) {
    const float v = frame::PromptNumber(prompt);
    if (ok(v)) return v;
  }
}

}  // namespace

// Changes only the two general values; the resistances already stored in the rows stay as they are
// until SectionResistances runs.
void RoughnessTemperatureScreen(network::SectionTable& t) {
  platform::Cls();
  platform::Locate(5, 1);
  platform::PrintLn("Текущее значение общего коеф. шероховатости"_cp + platform::FreeFormat(t.roughness));
  platform::PrintLn("Текущее значение температуры воздуха, оС"_cp + platform::FreeFormat(t.temperature));
  platform::PrintLn();
  platform::PrintLn("  Будем менять?  <Y> - Да ; <Q> - Нет"_cp);
  for (;;) {
    const std::string key = platform::WaitKey();
    if (frame::IsLetter(key, 'Q')) return;
    // A key that is neither Q nor Y is passed over without redrawing the screen.
    if (!frame::IsLetter(key, 'Y')) continue;
    // Each value is stored as soon as it is accepted, so an error during the second question
    // leaves the new roughness beside the old temperature.
    t.roughness = AskUntil("Введите новое значение коеф. шероховатости"_cp, AcceptedRoughness);
    platform::PrintLn();
    t.temperature = AskUntil("Введите новую темперaтуру воздуха, оС"_cp, AcceptedTemperature);
    return;
  }
}

// Mirl28::Calculate sets notFinished before calling this, so the menu's note does not depend on
// how this screen ends. An empty report leaves the screen untouched and the menu returns at once.
void ShowSolverReport(const SolverReport& report) {
  if (report.Empty()) return;
  platform::Cls();
  platform::Locate(5, 1);
  for (const std::string& m : report.messages) {
    platform::Beep();
    platform::PrintLn(m);
  }
  if (!report.unsettledRows.empty()) {
    platform::Color(12);
    std::string rows;
    // No separator is added here: the gaps between the row numbers are those FreeFormat puts into
    // its text.
    for (int r : report.unsettledRows) rows += platform::FreeFormat(r);
    platform::PrintLn("Окончательного решения найти не удалось!"_cp + rows);
    // Back to colour 7, or the prompt below would also appear in the warning's colour.
    platform::Color(7);
  }
  platform::PrintLn();
  frame::ContinuePrompt("Для продолжения нажмите Enter"_cp, true);
}

}  // namespace mirl28
