// A result screen and its printout built from the same lines: the title
// lines, the inputs and the results, each a label with its value as a plain
// number (or a label alone), and a warning in bright red in place of the
// results where there are none.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace mirl35 {

struct ReportLine {
  std::string label;       // CP866, as on the screen
  std::optional<float> value;
  std::string printLabel;  // the printer's label where it differs ("" : the same)
};

struct Report {
  std::vector<std::string> title;   // CP866 lines
  std::vector<ReportLine> inputs;
  std::vector<ReportLine> results;
  std::string warning;              // shown and printed in place of the results
};

// A label followed by a value in free format.
std::string LabelledValue(const std::string& label, float value);

// Clears the screen and shows the report from row 5: the title, an empty
// line, the inputs, an empty line, the results (or the warning in colour 12).
void ShowReport(const Report& r);
// An empty line, the title, an empty line, the inputs, an empty line, the
// results (or the warning), an empty line.
void PrintReport(const Report& r);

// The title at row 5 of a cleared screen, then an empty line.
void ShowTitle(const std::vector<std::string>& title);

// The end of every screen: an empty line, the hint in colour 10, colour 7,
// then keys until Enter (true: the screen again) or Esc (false: back to the
// menu). P or p prints the report, when there is one, and waits again.
bool ContinueOrLeave(const std::string& hint, const Report* printed);

}  // namespace mirl35
