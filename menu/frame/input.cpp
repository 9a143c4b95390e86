// Number entry: typed over a shown value, or after a prompt.
#include "menu/frame/input.h"

#include <algorithm>
#include <optional>

#include "menu/frame/typing.h"
#include "platform/arith.h"
#include "platform/console.h"
#include "platform/numbers.h"
#include "platform/system.h"

namespace frame {
namespace {

using detail::CellPos;

// The cells of the value shown at row, col: the run of characters that begins
// there, or one column further when the field's column is the value's sign
// place, with the minus sign before it when there is one.
std::vector<CellPos> FreeFormatCells(int row, int col, float) {
  std::vector<CellPos> cells;
  const platform::TextScreen& screen = platform::Sys().screen;
  constexpr int kCols = platform::TextScreen::kCols;
  int start = col;
  if (start < kCols && screen.At(row, start).ch == ' ') ++start;
  if (start > 1 && screen.At(row, start - 1).ch == '-') cells.push_back({row, start - 1});
  for (int c = start; c <= kCols && screen.At(row, c).ch != ' '; ++c) cells.push_back({row, c});
  return cells;
}

// Splits a line at its commas into numbers; nullopt unless every item is a
// number and there are exactly count of them.
std::optional<std::vector<float>> ParseNumbers(const std::string& line, int count) {
  std::vector<float> values;
  std::size_t start = 0;
  for (;;) {
    std::size_t comma = line.find(',', start);
    std::string item = line.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (item.find_first_not_of(' ') == std::string::npos) return std::nullopt;  // an empty item
    std::optional<double> v = platform::ParseNumber(item);
    if (!v) return std::nullopt;
    values.push_back(platform::Store(*v));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (static_cast<int>(values.size()) != count) return std::nullopt;
  return values;
}

// Every cell of the screen, to take a refused line back off it.
std::vector<CellPos> WholeScreen() {
  std::vector<CellPos> all;
  for (int r = 1; r <= platform::TextScreen::kRows; ++r)
    for (int c = 1; c <= platform::TextScreen::kCols; ++c) all.push_back({r, c});
  return all;
}

// Reads at the cursor until parse accepts the line; a line it refuses is
// taken off the screen, the cells typed over are put back (the value, and
// whatever stood after it, such as a unit), a notice shows, and the entry
// starts again at the same place. Ends the line when accepted, unless told
// to leave the cursor behind the typed number.
template <typename Parse>
auto ReadUntilAccepted(const std::vector<CellPos>& shown, Parse parse, bool lineEnd = true) {
  const int row = platform::CsrLin(), col = platform::Pos();
  detail::SavedCells before;
  before.Save(WholeScreen());
  detail::RetypeNotice notice(row);
  detail::SavedCells old;
  old.Save(shown);
  std::vector<CellPos> typed;
  for (;;) {
    bool scrolled = false;
    std::string line = detail::TypeOver(shown, typed, &scrolled);
    auto result = parse(line);
    if (result) {
      notice.Clear();
      if (lineEnd) platform::PrintLn();
      return *result;
    }
    if (scrolled) {
      // The screen moved under the echo: what stood there is gone.
      detail::Erase(typed);
    } else {
      detail::SavedCells under;
      for (const CellPos& p : typed) {
        under.where.push_back(p);
        under.cells.push_back(before.cells[(p.row - 1) * platform::TextScreen::kCols + p.col - 1]);
      }
      under.Restore();
    }
    old.Restore();
    notice.Show();
    platform::Locate(row, col);
  }
}

std::optional<float> ParseOne(const std::string& line) {
  std::optional<double> v = platform::ParseNumber(line);
  if (!v) return std::nullopt;
  return platform::Store(*v);
}

}  // namespace

void ShowValue(float value) { platform::Print(platform::FreeFormat(value)); }

bool EditNumberField(int row, int col, float& value, const FieldTest& test, int typingColour) {
  // A place off the screen is held at its edge, as Locate does.
  row = std::clamp(row, 1, platform::TextScreen::kRows);
  col = std::clamp(col, 1, platform::TextScreen::kCols);
  const int colour = platform::CurrentColor();
  platform::Color(typingColour);
  platform::Locate(row, col);
  float typed = 0;
  try {
    typed = ReadUntilAccepted(FreeFormatCells(row, col, value), ParseOne);
  } catch (...) {
    platform::Color(colour);
    throw;
  }
  platform::Color(colour);
  if (test && !test(typed)) return false;
  value = typed;
  return true;
}

float PromptNumber(std::string_view cp866Prompt, bool question, bool lineEnd) {
  platform::Print(cp866Prompt);
  if (question) platform::Print("? ");
  return ReadUntilAccepted({}, ParseOne, lineEnd);
}

std::vector<float> PromptNumbers(std::string_view cp866Prompt, int count) {
  platform::Print(cp866Prompt);
  platform::Print("? ");
  return ReadUntilAccepted({}, [count](const std::string& line) { return ParseNumbers(line, count); });
}

}  // namespace frame
