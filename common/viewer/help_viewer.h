// The help-text viewer: a CP866 text file from c:\mirl\helps shown twenty
// lines a page in the window of rows 2 to 22, with line and page movement.
#pragma once
#include <string>
#include <string_view>

namespace viewer {

// How a caller's variant of the viewer differs from the plain one.
struct HelpOptions {
  // Make c:\mirl\helps current first (the heat-consumers variant does not).
  bool changeDirectory = true;
  // Title colour, row 1 column; an empty title is replaced by defaultTitle.
  int titleColumn = 1;
  std::string defaultTitle;           // CP866; empty: the viewer's own default
  // Write the default title back into the caller's title when it was empty.
  bool writeBackTitle = true;
  // Make the whole screen the text window before the first clear.
  bool resetWindowFirst = false;
  // Directory to make current when leaving with Esc ("" leaves c:\mirl\helps).
  std::string directoryOnExit;
};

// HelpTopic: the file name and the title line.
struct HelpTopic {
  std::string file;    // "help16.txt"
  std::string title;   // CP866
};

// ShowHelpFile(file, title): returns when the user leaves with Esc. A missing
// file raises 53 after the header and key lines are drawn, with the window
// still set to rows 2 to 22.
void ShowHelpFile(std::string_view file, std::string& title, const HelpOptions& options = {});

// The plain viewer's default title.
std::string DefaultHelpTitle();

// The duct-network editor's variant: the title "Просмотр вспомогательной
// информации" at column 23 (pass an empty title), the whole screen made the
// window before the first clear, c:\mirl\savers made current on Esc.
HelpOptions NetworkHelpOptions();
// The heat-consumers variant: no change of directory, its own default title
// at column 1, the caller's empty title left as it was.
HelpOptions ConsumerHelpOptions();

}  // namespace viewer
