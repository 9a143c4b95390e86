#include "ventilation/mirl22/shared/report.h"

#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "platform/system.h"
#include "platform/text_screen.h"

namespace mirl22 {

std::string Labelled(std::string_view label, float value) {
  return std::string(label) + platform::FreeFormat(value);
}

void ShowReport(const Report& report) {
  for (const ReportLine& line : report) {
    platform::Color(line.colour);
    platform::PrintLn(line.text);
  }
  platform::Color(7);
}

void PrintReport(const Report& report) {
  for (const ReportLine& line : report) platform::LPrintLn(line.text);
}

bool ClosingPrompt(std::string_view hint, const std::function<void()>& print, bool hintLineEnd) {
  platform::PrintLn();
  std::string key = frame::ResultKeyLoop(hint, print, {}, hintLineEnd);
  return key == platform::keys::KeyEnter;
}

float PromptNumberKeepLine(std::string_view prompt) {
  float value = frame::PromptNumber(prompt);
  // The answer stands on the row above the cursor; go back behind it.
  int row = platform::CsrLin() - 1;
  if (row < 1) row = 1;
  const platform::TextScreen& screen = platform::Sys().screen;
  int col = platform::TextScreen::kCols;
  while (col > 0 && screen.At(row, col).ch == ' ') --col;
  platform::Locate(row, col < platform::TextScreen::kCols ? col + 1 : col);
  return value;
}

}  // namespace mirl22
