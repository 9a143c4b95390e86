// The choice of the three database files before a calculation.
#include "heating/heatingdb/handover_files.h"
#include "heating/mirl41/dialogs.h"
#include "heating/mirl41/mirl41.h"
#include "menu/frame/input.h"
#include "menu/frame/program.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/drive.h"

namespace mirl41 {

namespace {

// The answer of the choice when a name is missing; the calculation does not
// start.
bool ChoiceError() {
  platform::Cls();
  platform::Locate(5, 1);
  platform::PrintLn("Не верно указаны имена некоторых файлов базы данных!"_cp);
  platform::PrintLn();
  frame::ContinuePrompt("Для выхода нажмите <Enter> "_cp);
  return false;
}

// One screen of the choice: the title, the default when there is one, the
// files of the kind and the question. Returns the typed answer.
std::string ChoiceScreen(const std::string& title, const std::string& defaultLine,
                         const std::string& current, std::string_view pattern,
                         const std::string& question, const std::string& prompt) {
  platform::Cls();
  platform::PrintLn(title);
  if (!IsNoName(current)) platform::PrintLn(defaultLine + current + " )");
  platform::PrintLn();
  ListOrPassOver(pattern);
  platform::PrintLn();
  platform::PrintLn(question);
  return TypedName(prompt);
}

}  // namespace

bool Mirl41::ChooseDatabases() {
  if (IsNoName(resultsName)) resultsName = std::string(heatingdb::kDefaultResultsName);
  const std::string defaultLine1 = "      (при пустом нажатии <Enter> будет использован файл: "_cp;
  const std::string existing = "   Введите имя СУЩЕСТВУЮЩЕГО файла исходных данных (без расширения) или для"_cp;
  const std::string leave = "выхода нажмите <Enter> :"_cp;

  std::string typed = ChoiceScreen(
      "     ВЫБОР СУЩЕСТВУЮЩИХ ФАЙЛОВ БАЗЫ ДАННЫХ ПО ВОЗМУЩАЮЩИМ ВОЗДЕЙСТВИЯМ"_cp, defaultLine1,
      disturbanceName, "*.dt1", existing, leave);
  if (IsNoName(typed)) {
    if (IsNoName(disturbanceName)) return ChoiceError();
  } else {
    disturbanceName = NameOfTyped(typed, ".dt1");
  }

  typed = ChoiceScreen(
      "ВЫБОР СУЩЕСТВУЮЩИХ ФАЙЛОВ БАЗЫ ДАННЫХ ПО ТЕПЛОТЕХНИЧЕСКИМ ХАРАКТЕРИСТИКАМ ЗДАНИЯ"_cp,
      "(при пустом нажатии <Enter> будет использован файл: "_cp, characteristicsName, "*.dt2",
      existing, leave);
  if (IsNoName(typed)) {
    if (IsNoName(characteristicsName)) return ChoiceError();
  } else {
    characteristicsName = NameOfTyped(typed, ".dt2");
  }

  typed = ChoiceScreen(
      "       РЕЗУЛЬТАТЫ РАСЧЕТА НЕСТАЦИОНАРНЫХ ТЕПЛОВЫХ РЕЖИМОВ ЗДАНИЯ"_cp, defaultLine1, resultsName,
      "*.dt3", "  Введите имя файла в который будут записаны результаты расчета (без расширения)"_cp,
      "или для выхода нажмите <Enter> :"_cp);
  if (!IsNoName(typed)) resultsName = NameOfTyped(typed, ".dt3");

  // The simulation reads the two input files at once; a name without a file
  // would only end it. The results file it makes itself.
  const platform::Drive& drive = platform::DriveC();
  if (!drive.Exists(disturbanceName) || !drive.Exists(characteristicsName)) return ChoiceError();
  return true;
}

}  // namespace mirl41
