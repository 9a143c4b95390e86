#include "ventilation/mirl25/fan_catalogue.h"

#include <cmath>
#include <optional>

#include "platform/arith.h"
#include "platform/console.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/numbers.h"

namespace mirl25 {
namespace {

std::string Trimmed(const std::string& line) {
  std::size_t begin = line.find_first_not_of(' ');
  if (begin == std::string::npos) return {};
  std::size_t end = line.find_last_not_of(' ');
  return line.substr(begin, end - begin + 1);
}

// A number line: a number and nothing else (an empty line is 0); anything
// else, or a number no single-precision column holds, is damaged data.
float NumberLine(const std::string& line) {
  const std::optional<double> v = platform::ParseNumber(line);
  if (!v || !platform::FitsSingle(*v)) platform::Raise(platform::kErrBadData);
  return platform::Store(*v);
}

// A text line: a quoted text runs to the next quote, as the item rule reads
// it; any other line is the text whole, commas included (earlier builds
// wrote texts with commas unquoted), without the blanks around it.
std::string TextLine(const std::string& line) {
  const std::string text = Trimmed(line);
  if (text.empty() || text[0] != '"') return text;
  const std::size_t close = text.find('"', 1);
  return text.substr(1, close == std::string::npos ? std::string::npos : close - 1);
}

// A text as written: an empty text is an empty line as always; any other is
// written so that TextLine gives it back (in quotes when it needs them).
std::string TextItem(const std::string& text) { return text.empty() ? text : platform::PrintItem(text); }

}  // namespace

bool Fan::CatalogueEmpty() const {
  for (int c = 0; c < kStoredColumns; ++c)
    if (col[c] != 0) return false;
  for (int t = 1; t <= kTexts; ++t)
    if (!text[t].empty()) return false;
  return true;
}

FanCatalogue& Catalogue() {
  static FanCatalogue catalogue;
  return catalogue;
}

void LoadFanCatalogue(FanCatalogue& catalogue, std::string_view path) {
  platform::SeqInput in(platform::DriveC(), path);
  const std::optional<double> count = platform::ParseNumber(in.ReadLine());
  if (!count || *count < 0 || *count != std::floor(*count) || *count > 32767) platform::Raise(platform::kErrBadData);
  const int n = static_cast<int>(*count);
  std::vector<Fan> read(n + 1);
  for (int j = 1; j <= n; ++j) {
    for (int c = 0; c < kStoredColumns; ++c) read[j].col[c] = NumberLine(in.ReadLine());
    for (int t = 1; t <= kTexts; ++t) read[j].text[t] = TextLine(in.ReadLine());
  }
  // More than the count announces: the count is wrong, and a save would cut
  // the fans behind it.
  platform::ExpectEnd(in);
  in.Close();
  if (static_cast<int>(catalogue.fans.size()) < n + 1) catalogue.fans.resize(n + 1);
  // Fan 0 is the empty row again, so edits made to it and not saved are gone
  // like those of any other fan.
  for (int j = 0; j <= n; ++j) {
    Fan& fan = catalogue.fans[j];
    for (int c = 0; c < kStoredColumns; ++c) fan.col[c] = read[j].col[c];
    fan.text = read[j].text;
  }
  catalogue.N = n;
}

void SaveFanCatalogue(FanCatalogue& catalogue, std::string_view path) {
  if (catalogue.N == 0 && !catalogue[0].CatalogueEmpty()) {
    catalogue[1] = catalogue[0];
    catalogue[0] = Fan{};
    catalogue.N = 1;
  }
  platform::SeqOutput out(platform::DriveC(), path);
  out.PrintLn(platform::StrNum(catalogue.N));
  for (int j = 1; j <= catalogue.N; ++j) {
    const Fan& fan = catalogue[j];
    for (int c = 0; c < kStoredColumns; ++c) out.PrintLn(platform::StrNum(fan.col[c]));
    for (int t = 1; t <= kTexts; ++t) out.PrintLn(TextItem(fan.text[t]));
  }
  out.Close();
}

}  // namespace mirl25
