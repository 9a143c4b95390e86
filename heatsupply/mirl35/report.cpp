/*
 * Turns one Report into a screen or a printout, both through Text, so the two differ just in
 * layout and in labels that have a printer form. A screen function fills the report, shows it,
 * then passes it to ContinueOrLeave, which can print it again from the same data.
 */
#include "heatsupply/mirl35/report.h"

#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/keys.h"
#include "platform/numbers.h"

namespace mirl35 {
namespace {

std::string Text(const ReportLine& line, bool printer) {
  const std::string& label = printer && !line.printLabel.empty() ? line.printLabel : line.label;
  return line.value ? LabelledValue(label, *line.value) : label;
}

}  // namespace

std::string LabelledValue(const std::string& label, float value) {
  return label + platform::FreeFormat(value);
}

void ShowTitle(const std::vector<std::string>& title) {
  platform::Cls();
  platform::Locate(5, 1);
  for (const std::string& line : title) platform::PrintLn(line);
  platform::PrintLn();
}

void ShowReport(const Report& r) {
  ShowTitle(r.title);
  for (const ReportLine& line : r.inputs) platform::PrintLn(Text(line, false));
  platform::PrintLn();
  // A warning ends the report here, so result lines the caller filled in stay hidden; colour 7 is
  // restored first for the text that follows.
  if (!r.warning.empty()) {
    platform::Color(12);
    platform::PrintLn(r.warning);
    platform::Color(7);
    return;
  }
  for (const ReportLine& line : r.results) platform::PrintLn(Text(line, false));
}

void PrintReport(const Report& r) {
  platform::LPrintLn();
  for (const std::string& line : r.title) platform::LPrintLn(line);
  platform::LPrintLn();
  for (const ReportLine& line : r.inputs) platform::LPrintLn(Text(line, true));
  platform::LPrintLn();
  if (!r.warning.empty()) {
    platform::LPrintLn(r.warning);
  } else {
    for (const ReportLine& line : r.results) platform::LPrintLn(Text(line, true));
  }
  platform::LPrintLn();
}

bool ContinueOrLeave(const std::string& hint, const Report* printed) {
  platform::PrintLn();
  std::function<void()> print;
  // Captures the pointer, not a copy, so the report must outlive the key loop. With a null pointer
  // the callback stays empty.
  if (printed) print = [printed] { PrintReport(*printed); };
  return frame::ResultKeyLoop(hint, print) == platform::keys::KeyEnter;
}

}  // namespace mirl35
