// The help-text viewer. Each page reads the file again from its start, so a
// help text of any length is shown without keeping it in memory.
#include "common/viewer/help_viewer.h"

#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/files.h"
#include "platform/keys.h"

namespace viewer {
namespace {

constexpr int kPageLines = 20;

// Lines top .. top + 19 in the window. Returns true when the file holds lines
// after the page.
bool ShowPage(platform::SeqInput& file, int& top, int& furthest) {
  file.Rewind();
  int counter = 1;
  // Up and PgUp may have taken top to 0 or below; the corrected value goes back to the caller.
  if (top < 1) top = 1;
  if (top + kPageLines - 1 > furthest) furthest = top + kPageLines - 1;
  while (!file.Eof()) {
    std::string line = file.ReadLine();
    if (counter < top) {
      ++counter;
      continue;
    }
    if (counter > top + kPageLines - 1) return true;  // belongs to the next page
    // An empty file never gets here, so its window stays as the caller left it.
    if (counter == top) platform::Cls();
    platform::PrintLn(line);
    ++counter;
  }
  return false;
}

}  // namespace

std::string DefaultHelpTitle() { return "                          Просмотр информации"_cp; }

HelpOptions NetworkHelpOptions() {
  HelpOptions o;
  o.titleColumn = 23;
  o.defaultTitle = "Просмотр вспомогательной информации"_cp;
  o.writeBackTitle = false;
  o.resetWindowFirst = true;
  o.directoryOnExit = "c:\\mirl\\savers";
  return o;
}

HelpOptions ConsumerHelpOptions() {
  HelpOptions o;
  // The file name is then looked up in whatever directory is current.
  o.changeDirectory = false;
  o.defaultTitle = "     Просмотр информации по нормам потребления горячей воды"_cp;
  o.writeBackTitle = false;
  return o;
}

void ShowHelpFile(std::string_view file, std::string& title, const HelpOptions& options) {
  using namespace platform::keys;
  if (options.changeDirectory) platform::ChDir("c:\\mirl\\helps");
  if (options.resetWindowFirst) platform::ViewPrintReset();
  platform::Cls();
  platform::Color(10);

  // A copy, so that a default title reaches the caller only through the write-back below.
  std::string shownTitle = title;
  if (shownTitle.empty()) {
    shownTitle = options.defaultTitle.empty() ? DefaultHelpTitle() : options.defaultTitle;
    if (options.writeBackTitle) title = shownTitle;
  }
  platform::Locate(1, options.titleColumn);
  platform::PrintLn(shownTitle);
  platform::Locate(23, 1);
  platform::Print("Стрелки (вверх, вниз)- вверх и вниз на 1 строку;PgDn- вниз на 1 экран;"_cp);
  platform::Locate(24, 1);
  platform::Print("PgUp- вверх на 1 экран;Home- началo;Esc- выход"_cp);
  platform::Color(7);
  // These are 21 rows for 20 lines: when no line wraps, the last line end moves to row 22 instead
  // of scrolling the page.
  platform::ViewPrint(2, 22);

  platform::SeqInput in(platform::DriveC(), file);  // 53 when missing, window still set
  int top = 0, furthest = 0;
  bool more = ShowPage(in, top, furthest);
  for (;;) {
    std::string key = platform::InKey();
    if (key.empty()) continue;
    if (key == KeyPgUp) {
      // 19 and not 20, so that one line of the old page stays in view.
      top -= kPageLines - 1;
    } else if (key == KeyUp) {
      top -= 1;
    } else if (key == KeyHome || key == "n") {
      top = 1;
    } else if (key == KeyEnd) {
      top = furthest - (kPageLines - 1);
    } else if (key == KeyEsc) {
      break;
    } else if (more && key == KeyDown) {
      // A true more means that line top + 20 exists, so neither Down nor PgDn can reach an empty
      // page.
      top += 1;
    } else if (more && key == KeyPgDn) {
      top += kPageLines - 1;
    } else {
      // No redraw for other keys, nor for Down and PgDn on the last page.
      continue;
    }
    more = ShowPage(in, top, furthest);
  }
  if (!options.directoryOnExit.empty()) platform::ChDir(options.directoryOnExit);
  in.Close();
  // Before the clear, so that the title and key lines go too.
  platform::ViewPrintReset();
  platform::Cls();
}

}  // namespace viewer
