/*
 * Takes the result of a calculation as a list of lines to the screen or the printer, then asks the
 * user how to go on. One list serves both outputs, so a caller can pass PrintReport as the print
 * action of ClosingPrompt and get on paper the text that was shown. JetTableLegend stands apart:
 * it writes at fixed positions and leaves the cursor there.
 */
#include "ventilation/mirl22/shared/report.h"

#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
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
  // Whatever key the loop returns other than Enter counts as leaving.
  return key == platform::keys::KeyEnter;
}

float PromptNumberKeepLine(std::string_view prompt) {
  return frame::PromptNumber(prompt, true, false);
}

void JetTableLegend() {
  platform::Locate(4, 28);
  platform::Print("Цветовые обозначения:"_cp);
  platform::Locate(5, 28);
  platform::Print(" зона обратного потока    - серый цвет"_cp);
  platform::Locate(6, 28);
  platform::Print(" зона прямого потока      - белый цвет"_cp);
  platform::Locate(7, 28);
  platform::Print(" зона повышенной V или dT - красный цвет"_cp);
}

}  // namespace mirl22
