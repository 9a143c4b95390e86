// Result screens as lists of lines: shown with their colours, sent to the
// printer without them. Also the closing prompt and the prompt that keeps the
// cursor on its line, which every calculation of the three programs uses.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace mirl22 {

struct ReportLine {
  std::string text;  // CP866
  int colour = 7;
};
using Report = std::vector<ReportLine>;

// A label followed by the value in free format ("label 12.5 ").
std::string Labelled(std::string_view label, float value);

// Each line in its colour, ended; colour 7 after.
void ShowReport(const Report& report);
// Each line to the printer; the caller puts the empty first and last lines.
void PrintReport(const Report& report);

// The closing prompt of a calculation: an empty line, the hint in colour 10,
// colour 7, then Esc (false) or Enter (true); P or p runs print (when given)
// and waits for the next key.
bool ClosingPrompt(std::string_view hint, const std::function<void()>& print, bool hintLineEnd);

// PromptNumber, with the cursor left on the line after the answer, so that
// the next text continues it.
float PromptNumberKeepLine(std::string_view prompt);

// The colour legend beside the jet tables (rows 4 to 7 from column 28).
void JetTableLegend();

}  // namespace mirl22
