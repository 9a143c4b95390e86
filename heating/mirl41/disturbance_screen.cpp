// The disturbance screen: loading, creating, editing, saving a ".dt1" file
// and changing its period.
#include "heating/heatingdb/disturbance_file.h"
#include "heating/mirl41/dialogs.h"
#include "heating/mirl41/grid_editor.h"
#include "heating/mirl41/mirl41.h"
#include "heating/mirl41/period_change.h"
#include "menu/frame/input.h"
#include "menu/frame/program.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/drive.h"
#include "platform/errors.h"
#include "platform/keys.h"
#include "platform/numbers.h"

namespace mirl41 {

namespace {

const std::string_view kExtension = ".dt1";

// A whole number of hours a table can have.
bool IsPeriod(float hours) {
  return hours >= 1 && hours <= heatingdb::kMaxDisturbanceHours && hours == static_cast<int>(hours);
}

}  // namespace

void Mirl41::DrawDisturbanceScreen() {
  platform::Cls();
  platform::Locate(5, 1);
  platform::PrintLn("            ВЫПОЛНЯЕМЫЕ  РАБОТЫ ПО ФАЙЛУ БАЗЫ ДАННЫХ "_cp);
  if (!IsNoName(disturbanceName))
    platform::PrintLn("                        (файл "_cp + disturbanceName + " )");
  platform::PrintLn();
  platform::PrintLn("                Ввод СУЩЕСТВУЮЩЕГО файла  - 1"_cp);
  platform::PrintLn("                Создание НОВОГО файла     - 2"_cp);
  platform::PrintLn("                Коректирование информации - 3"_cp);
  platform::PrintLn("                Запись файла на диск      - 4"_cp);
  platform::PrintLn("                Изменение размера файла   - 5"_cp);
  platform::PrintLn();
  platform::Color(10);
  platform::PrintLn("                      <Esc> - выход"_cp);
  platform::Color(7);
}

void Mirl41::DisturbanceScreen() {
  for (;;) {
    DrawDisturbanceScreen();
    for (;;) {
      const std::string key = platform::WaitKey();
      if (key == platform::keys::KeyEsc) return;
      if (key == "1") {
        frame::SetFileErrorMode(1);
        LoadDisturbances();
      } else if (key == "2") {
        CreateDisturbances();
      } else if (key == "3") {
        EditDisturbances();
      } else if (key == "4") {
        frame::SetFileErrorMode(1);
        SaveDialog();
      } else if (key == "5") {
        frame::SetFileErrorMode(1);
        ChangePeriod();
      } else {
        continue;
      }
      break;
    }
  }
}

void Mirl41::LoadDisturbances() {
  platform::Cls();
  platform::PrintLn("ВВОД СУЩЕСТВУЮЩИХ ФАЙЛОВ БАЗЫ ДАННЫХ ПО ВОЗМУЩАЮЩИМ ВОЗДЕЙСТВИЯМ"_cp);
  platform::PrintLn();
  ListOrPassOver("*.dt1");
  platform::PrintLn();
  platform::PrintLn("   Введите имя СУЩЕСТВУЮЩЕГО файла исходных данных (без расширения) или для"_cp);
  const std::string typed = TypedName("выхода нажмите <Enter> :"_cp);
  if (IsNoName(typed)) {
    disturbanceName = typed;  // a cancelled load leaves its answer as the name
    return;
  }
  const std::string name = NameOfTyped(typed, kExtension);
  // The table is replaced only once the whole file has been read, and the
  // name with it: after a file that could not be read the screen still names
  // the table in memory, and a save cannot put it over that file.
  table = heatingdb::ReadDisturbanceFile(name);
  disturbanceName = name;
  platform::PrintLn();
  frame::ContinuePrompt("Файл "_cp + name + " загружен! Для продолженеия нажмите <Enter>."_cp);
}

void Mirl41::CreateDisturbances() {
  std::string name;
  bool exists = false;
  float period = 0;
  frame::WithNewFileMode([&] {
    platform::Cls();
    platform::PrintLn("СОЗДАНИЕ НОВЫХ ФАЙЛОВ БАЗЫ ДАННЫХ ПО ВОЗМУЩАЮЩИМ ВОЗДЕЙСТВИЯМ"_cp);
    ListOrPassOver("*.dt1");
    platform::PrintLn();
    const std::string typed =
        TypedName("Введите имя НОВОГО файла (********) или для выхода <Enter>:"_cp);
    if (IsNoName(typed)) {
      disturbanceName = typed;
      return;
    }
    name = NameOfTyped(typed, kExtension);
    // A new file never replaces a database the user already has; the name
    // stays as it was, so a save cannot put the table over that file either.
    if (platform::DriveC().Exists(name)) {
      exists = true;
      return;
    }
    disturbanceName = name;
    const int row = platform::CsrLin();
    for (;;) {
      period = frame::PromptNumber("Введите продолжительность рассматриваемого периода времени, час "_cp, false, false);
      if (period < 1 || IsPeriod(period)) break;
      // Only whole hours make a table: the question is asked again.
      BlankRow(row);
    }
    platform::PrintLn();
  });
  if (exists) platform::Raise(platform::kErrFileExists);
  if (name.empty() || !IsPeriod(period)) return;  // left, or a period below 1: nothing changes
  heatingdb::DisturbanceTable created = heatingdb::NewDisturbanceTable(period);
  heatingdb::WriteDisturbanceFile(name, created);
  // The new file is the table now, as if it had been loaded.
  table = created;
  platform::PrintLn();
  frame::ContinuePrompt("Файл "_cp + name + " создан! Для продолжения нажмите <Enter>."_cp);
}

void Mirl41::EditDisturbances() {
  GridEditor grid(table);
  grid.Run();
}

void Mirl41::SaveDialog() {
  for (;;) {
    platform::Cls();
    platform::Locate(5, 20);
    platform::PrintLn("Сохранить файл "_cp + disturbanceName + " ?");
    platform::PrintLn();
    platform::PrintLn("Для подтверждения нажмите - <Enter>"_cp);
    platform::PrintLn("Для переименования        -    N"_cp);
    platform::PrintLn("Bыход без сохранения      -  <Esc>"_cp);
    std::string key;
    do key = platform::WaitKey();
    while (key != platform::keys::KeyEsc && key != platform::keys::KeyEnter && !frame::IsLetter(key, 'N'));
    if (key == platform::keys::KeyEsc) return;
    if (frame::IsLetter(key, 'N')) {
      platform::Cls();
      platform::PrintLn("СОХРАНЯЕМ ФАЙЛ "_cp + disturbanceName + " С НОВЫМ ИМЕНЕМ"_cp);
      platform::PrintLn();
      ListOrPassOver("*.dt1");
      platform::PrintLn();
      platform::PrintLn(
          "   Введите НОВОЕ имя файла исходных данных <********>(без расширения) или для"_cp);
      const std::string typed = TypedName("выхода нажмите <Enter> :"_cp);
      if (IsNoName(typed)) continue;
      disturbanceName = NameOfTyped(typed, kExtension);
    }
    if (IsNoName(disturbanceName)) {
      platform::Cls();
      platform::Locate(5, 1);
      frame::ContinuePrompt("Некоректное имя файла! Для продолженеия нажмите <Enter>."_cp);
      continue;
    }
    heatingdb::WriteDisturbanceFile(disturbanceName, table);
    platform::PrintLn();
    frame::ContinuePrompt("Файл "_cp + disturbanceName + " сохранен! Для продолженеия нажмите <Enter>."_cp);
    return;
  }
}

void Mirl41::ChangePeriod() {
  // The table goes through the temporary file; the file is removed on every
  // way out of the change, an error included.
  TemporaryTable temporary(table);
  float period = 0;
  for (;;) {
    platform::Cls();
    platform::Locate(5, 5);
    platform::PrintLn("ИЗМЕНЕНИЕ ПРОДОЛЖИТЕЛЬНОСТИ РАСЧЕТНОГО ПЕРИОДА"_cp);
    platform::PrintLn();
    platform::PrintLn("Текущее значение продолжительности расчетного периода, час"_cp +
                      platform::FreeFormat(table.period));
    period = frame::PromptNumber("Введите новую продолжительность расчетного периода, час"_cp);
    if (period == 0 || IsPeriod(period)) break;
    // Below 0, or not a whole number of hours: asked again.
  }
  if (period == 0) {
    platform::PrintLn("Продолжительность расчетного периода НЕ изменена!"_cp);
    platform::PrintLn();
  } else {
    table = temporary.ReadBack(period);
    SaveDialog();
    temporary.Remove();
    platform::PrintLn();
    platform::PrintLn("Продолжительность расчетного периода для файла "_cp + disturbanceName +
                      " составляет"_cp + platform::FreeFormat(table.period) + " час."_cp);
  }
  frame::ContinuePrompt("Для продолженеия нажмите <Enter>."_cp);
}

}  // namespace mirl41
