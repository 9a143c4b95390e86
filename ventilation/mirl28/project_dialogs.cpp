#include <string>
#include <utility>

#include "menu/frame/input.h"
#include "menu/frame/program.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/drive.h"
#include "platform/errors.h"
#include "ventilation/mirl28/mirl28.h"
#include "ventilation/mirl28/paths.h"
#include "ventilation/mirl28/project_values.h"
#include "ventilation/mirl28/screen_helpers.h"
#include "ventilation/mirl28/settlement.h"
#include "common/network/project_file.h"

namespace mirl28 {

namespace {

// New duct projects hold one number a line; saves keep that layout.
constexpr network::FileLayout kLayout = network::FileLayout::NumberPerLine;
constexpr float kNewRoughness = 0.1f;   // mm
constexpr float kNewTemperature = 20;   // °C

}  // namespace

void Mirl28::LoadProject(const std::string& name) {
  // The table is replaced only once the whole file has been read and holds
  // only what the forms accept.
  try {
    network::SectionTable read = network::ReadProjectFile(name);
    if (!AcceptedProject(read)) platform::Raise(platform::kErrBadData);
    table = std::move(read);
  } catch (const platform::RunTimeError&) {
    refusedName = name;
    throw;
  }
  projectName = name;
  refusedName.clear();
  notFinished = !NodesBalanced(table);
}

void Mirl28::OpenProject() {
  platform::Cls();
  platform::Locate(3, 1);
  frame::ListFiles("*.air");
  platform::PrintLn();
  platform::PrintLn("   Введите имя СУЩЕСТВУЮЩЕГО файла исходных данных (без расширения) или для"_cp);
  const std::string typed = frame::InputFileName("выхода нажмите <Enter> :"_cp);
  if (typed.empty()) return;
  LoadProject(frame::CheckedFileName(typed, kProjectExtension));
}

void Mirl28::CreateProject() {
  std::string name;
  bool cancelled = false, exists = false;
  int rowCount = 0;
  // Only the listing runs with FileErrorMode 2 (a directory without projects
  // lists nothing); the file is written in normal mode, so that a disk error
  // is reported.
  frame::WithNewFileMode([&] {
    std::string typed;
    do {
      platform::Cls();
      platform::Locate(3, 1);
      frame::ListFiles("*.air");
      platform::PrintLn();
      typed = frame::InputFileName("Введите имя НОВОГО файла (********) или для выхода <Q>:"_cp);
    } while (typed.empty());
    if (typed == "Q" || typed == "q") {
      cancelled = true;
      return;
    }
    name = frame::CheckedFileName(typed, kProjectExtension);
    if (platform::DriveC().Exists(name)) {
      exists = true;
      return;
    }
    for (;;) {
      const float count = frame::PromptNumber("Введите наибольший номеp стpоки данных (<700) "_cp, false);
      if (network::IsValidRowCount(count)) {
        rowCount = static_cast<int>(count);
        break;
      }
    }
  });
  if (cancelled) return;
  // A new project never replaces an existing one.
  if (exists) platform::Raise(platform::kErrFileExists);
  network::CreateProjectFile(name, kNewRoughness, rowCount, kNewTemperature, kLayout);
  LoadProject(name);
}

void Mirl28::SaveProject() {
  // A file that could not be read since it was loaded may hold more than the
  // table does: S does not write over it, the user names the file to write.
  if (projectName.empty() || projectName == refusedName) {
    SaveProjectAs();
    return;
  }
  network::WriteProjectFile(projectName, table, kLayout);
}

void Mirl28::SaveProjectAs() {
  std::string typed;
  frame::WithNewFileMode([&] {
    platform::Cls();
    platform::Locate(3, 1);
    platform::ChDir(kSaversDirectory);
    frame::ListFiles("*.air");
    platform::PrintLn();
    platform::PrintLn("Текущее имя файла: "_cp + projectName);
    typed = frame::InputFileName("Введите НОВОЕ имя файла (********) или для выхода <Enter>:"_cp);
  });
  if (typed.empty() || typed == "q" || typed == "Q") return;
  const std::string name = frame::CheckedFileName(typed, kProjectExtension);
  network::WriteProjectFile(name, table, kLayout);
  projectName = name;
  if (name == refusedName) refusedName.clear();  // written over by the user's choice
}

}  // namespace mirl28
