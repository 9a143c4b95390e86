/*
 * Moves the network between memory and its project files by way of console dialogs. Each dialog
 * lists the projects, takes a name and has it checked with the extension before touching a file.
 * Loading fills a separate table and swaps it in only after its values pass, which resets the
 * working values as well.
 */
#include "heatsupply/mirl31/project_dialogs.h"

#include "heatsupply/mirl31/value_limits.h"
#include "menu/frame/input.h"
#include "menu/frame/program.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "common/network/project_file.h"

namespace mirl31 {

namespace {

constexpr const char* kExtension = ".tpl";

bool IsQuit(const std::string& s) { return s == "Q" || s == "q"; }

// Empty, or one to four blanks: the open dialog's way to cancel.
bool IsBlankAnswer(const std::string& s) {
  return s.size() <= 4 && s.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

void LoadProject(HeatNetwork& net, const std::string& name) {
  // Only the bare letter counts as giving up; a name that already carries its extension, such as
  // "Q.tpl", is loaded like any other.
  if (IsQuit(name)) return;
  network::SectionTable loaded = network::ReadProjectFile(name);
  // A value the screens would have refused (a length of -100, a tee mark of
  // 5, a roughness of 1E+30) is as damaged as a number that is missing.
  if (!ProjectAcceptable(loaded)) platform::Raise(platform::kErrBadData);
  net.Replace(std::move(loaded));
}

void OpenProject(HeatNetwork& net) {
  platform::Cls();
  frame::ListFiles("*.tpl");
  platform::PrintLn();
  platform::PrintLn(
      "   Введите имя СУЩЕСТВУЮЩЕГО файла исходных данных (без расширения) или для"_cp);
  const std::string typed = frame::InputFileName("выхода набеpите <Enter>:"_cp);
  // Stored before the cancel test, so a blank answer also replaces the previous project name,
  // while the table stays loaded.
  net.projectName = typed;
  if (IsBlankAnswer(typed)) return;
  net.projectName = typed + kExtension;
  net.projectName = frame::CheckedFileName(typed, kExtension);
  LoadProject(net, net.projectName);
}

void CreateProject(HeatNetwork& net) {
  std::string typed;
  // An empty answer just shows the list and the question again; Q is the way out.
  while (typed.empty()) {
    platform::Cls();
    platform::ChDir(kSaversDirectory);
    frame::ListFiles("*.tpl");
    typed = frame::InputFileName("Введите имя откpываемого файла <********> или для выхода <Q>"_cp);
  }
  net.projectName = typed;
  if (IsQuit(typed)) return;
  net.projectName = typed + kExtension;
  const std::string name = frame::CheckedFileName(typed, kExtension);
  net.projectName = name;
  // A new project never replaces one that exists.
  if (platform::DriveC().Exists(name)) platform::Raise(platform::kErrFileExists);
  float count = frame::PromptNumber("Введите наибольший номеp стpоки данных (не более 700)"_cp);
  // The row count is forced into 20 to 700: an answer of 5 gives 20 rows, 1000 gives 700.
  if (count < 20) count = 20;
  if (count > 700) count = 700;
  // Only the file is written here; net.table still holds the previous network until the caller
  // loads the new one.
  network::CreateProjectFile(name, 0.5f, platform::ToInt(count), 80, network::FileLayout::RowPerLine);
}

void SaveProjectAs(HeatNetwork& net) {
  platform::Cls();
  platform::Locate(3, 1);
  platform::ChDir(kSaversDirectory);
  frame::ListFiles("*.tpl");
  platform::PrintLn();
  platform::PrintLn("Текущее имя файла: "_cp + net.projectName);
  const std::string typed =
      frame::InputFileName("Введите НОВОЕ имя файла (********) или для выхода <Enter>:"_cp);
  if (typed.empty() || IsQuit(typed)) return;
  const std::string name = frame::CheckedFileName(typed, kExtension);
  network::WriteProjectFile(name, net.table, network::FileLayout::RowPerLine);
  // The name is taken over only after the write, so a cancelled dialog or a write that raises an
  // error leaves the old name current.
  net.projectName = name;
}

}  // namespace mirl31
