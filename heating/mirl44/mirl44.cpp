#include "heating/mirl44/mirl44.h"

#include "heating/mirl44/names.h"
#include "menu/frame/handover.h"
#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/errors.h"
#include "platform/keys.h"

namespace mirl44 {

frame::ProgramTraits Mirl44::Traits() const {
  frame::ProgramTraits t;
  t.sectionCode = "4";
  t.returnDirectory = std::string(kObjektsDirectory);
  t.returnProgram = "mirl41.obj";
  t.usesFileErrorMode = true;
  return t;
}

void Mirl44::TookHandover(const frame::HandoverRecord& record) {
  // The code line is the current ".dt2" name of mirl41 (empty at first).
  const std::string& name = record.sectionCode;
  fileName = IsNoName(name) || IsCharacteristicsName(name) ? name : std::string();
}

void Mirl44::Load() {
  platform::ChDir(kSaversDirectory);
  frame::SetWorkDirectory(kSaversDirectory);
}

void Mirl44::Main() {
  if (!menuReached_) {
    LoadDialog();
    menuReached_ = true;
  }
  Menu();
}

void Mirl44::Exit() {
  // No name is an empty line 3, which mirl41 takes as no name.
  frame::WriteHandover(fileName);
  try {
    platform::ChDir(kObjektsDirectory);
    platform::Run("mirl41.obj");
  } catch (const platform::RunTimeError&) {
    // The start failed: no stale record is left; the trap shows the message
    // and the editor goes on in c:\mirl\savers with its table.
    try {
      platform::Kill(frame::kHandoverPath);
    } catch (const platform::RunTimeError&) {
    }
    throw;
  }
}

bool Mirl44::FormTakes(const heatingdb::CharacteristicsTable& read) {
  // The screens are built over the table itself, so the values read are put
  // there for the check and the table is given back afterwards.
  const heatingdb::CharacteristicsTable kept = table;
  table = read;
  bool takes = true;
  const float* first = table.cells.data();
  const float* last = first + table.cells.size();
  for (char key : std::string_view("K1234567890"))
    for (const EditedField& f : ScreenFor(key).fields)
      if (f.cell >= first && f.cell < last && f.rule(*f.cell) == Verdict::AskAgain) takes = false;
  table = kept;
  return takes;
}

void Mirl44::LoadFile(const std::string& name) {
  // The table is replaced only once the whole file has been read and every
  // value in it is one the screens would take.
  try {
    const heatingdb::CharacteristicsTable read = heatingdb::ReadCharacteristicsFile(name);
    if (!FormTakes(read)) platform::Raise(platform::kErrBadData);
    table = read;
  } catch (const platform::RunTimeError& e) {
    // A missing file keeps its name as the dialog's default (a save makes
    // it). A damaged one never names the table in memory, so that a save
    // cannot put that table over it unless the user types its name again.
    if (e.code != platform::kErrFileNotFound) fileName.clear();
    throw;
  }
  tableFilled_ = true;
  platform::PrintLn();
  frame::ContinuePrompt("Файл "_cp + name + " загружен! Для продолжения нажмите <Enter>."_cp);
}

void Mirl44::LoadDialog() {
  platform::Cls();
  platform::PrintLn("ВВОД СУЩЕСТВУЮЩИХ ФАЙЛОВ БАЗЫ ДАННЫХ ПО ТЕПЛОТЕХНИЧЕСКИМ ХАРАКТЕРИСТИКАМ ЗДАНИЯ"_cp);
  if (!IsNoName(fileName)) platform::PrintLn("                    (По умолчанию файл: "_cp + fileName + " )");
  platform::PrintLn();
  ListCharacteristicsFiles();
  platform::PrintLn();
  platform::PrintLn("   Введите имя СУЩЕСТВУЮЩЕГО файла исходных данных (без расширения) или для"_cp);
  const std::string typed = TypedName("выхода нажмите <Q> или <Enter> :"_cp);
  if (typed.empty() && !IsNoName(fileName)) {
    LoadFile(fileName);
  } else if (!IsNoName(typed)) {
    // A name whose file is missing stays as the default of the dialog shown
    // again after the message.
    fileName = NameOfTyped(typed);
    LoadFile(fileName);
  }
  // Without a file the built-in building is put in, once: a table that held
  // something keeps it.
  if (IsNoName(fileName) && !tableFilled_) {
    table = heatingdb::BuiltInBuilding();
    tableFilled_ = true;
  }
}

void Mirl44::DrawMenu() {
  platform::Cls();
  platform::Locate(5, 1);
  platform::PrintLn("ХАРАКТЕРИСТИКИ ЭЛЕМЕНТОВ СИСТЕМЫ ТЕПЛОСНАБЖЕНИЯ ЗДАНИЯ"_cp);
  platform::PrintLn();
  const char* const items[] = {
      "Котёл                                     - K",
      "Источник теплоты (котельная)              - 1",
      "Тепловая сеть от источника теплоты до ЦТП - 2",
      "Центральный тепловой пункт (ЦТП)          - 3",
      "Тепловая сеть от ЦТП до ИТП               - 4",
      "Индивидуальный тепловой пункт (ИТП)       - 5",
      "Система отопления здания                  - 6",
      "Теплофизические данные по ограждающим конструкциям здания:",
      "  теплоемкие наружные                     - 7",
      "  теплоемкие внутренние                   - 8",
      "  малотеплоемкие наружные                 - 9",
      "Прочие характеристики здания              - 0",
  };
  for (const char* item : items) platform::PrintLn(platform::ToCp866(item));
  platform::PrintLn();
  platform::Color(10);
  platform::PrintLn("   <Esc> - выход без сохранения"_cp);
  platform::PrintLn("   <Enter> - cохранить изменения в файле: "_cp + fileName);
  platform::Color(7);
}

void Mirl44::Menu() {
  for (;;) {
    // The derived values are recomputed at each drawing of the menu. When
    // they cannot be computed the error is shown once and the menu comes
    // up without them, so the editor can still be left or the data mended.
    if (recomputeFailed_) {
      recomputeFailed_ = false;
    } else {
      recomputeFailed_ = true;
      derived = Recompute(table);
      recomputeFailed_ = false;
    }
    DrawMenu();
    for (;;) {
      const std::string key = platform::WaitKey();
      if (key == platform::keys::KeyEsc) return;
      if (key == platform::keys::KeyEnter) {
        SaveDialog();
        break;
      }
      if (frame::IsLetter(key, 'K')) {
        RunScreen('K');
        break;
      }
      if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') {
        RunScreen(key[0]);
        break;
      }
    }
  }
}

void Mirl44::WriteFile() {
  heatingdb::WriteCharacteristicsFile(fileName, table);
  platform::PrintLn();
  platform::Color(10);
  platform::Print("Файл "_cp + fileName + " сохранен! Для продолжения нажмите <Enter>."_cp);
  platform::Color(7);
  platform::LineInput(true);
}

void Mirl44::SaveDialog() {
  for (;;) {
    platform::Cls();
    platform::Locate(5, 20);
    platform::PrintLn("Сохранить файл "_cp + fileName + " ?");
    platform::PrintLn();
    platform::Color(10);
    platform::PrintLn("Для подтверждения нажмите - <Enter>"_cp);
    platform::PrintLn("Для переименования        -   <N>"_cp);
    platform::PrintLn("Bыход без сохранения      -  <Esc>"_cp);
    platform::Color(7);
    std::string key;
    do key = platform::WaitKey();
    while (key != platform::keys::KeyEsc && key != platform::keys::KeyEnter && !frame::IsLetter(key, 'N'));
    if (key == platform::keys::KeyEsc) return;
    if (frame::IsLetter(key, 'N')) {
      platform::Cls();
      platform::PrintLn("СОХРАНЯЕМ ФАЙЛ "_cp + fileName + " С НОВЫМ ИМЕНЕМ"_cp);
      platform::PrintLn();
      ListCharacteristicsFiles();
      platform::PrintLn();
      platform::PrintLn(
          "   Введите НОВОЕ имя файла исходных данных <********>(без расширения) или для"_cp);
      const std::string typed = TypedName("выхода нажмите <Enter> :"_cp);
      if (IsNoName(typed)) continue;
      fileName = NameOfTyped(typed);
    }
    if (IsNoName(fileName)) {
      platform::Cls();
      platform::Locate(5, 1);
      platform::Color(12);
      platform::Print("Некоректное имя файла! Для продолженеия нажмите <Enter>."_cp);
      platform::Color(7);
      platform::LineInput(true);
      continue;
    }
    WriteFile();
    return;
  }
}

}  // namespace mirl44
