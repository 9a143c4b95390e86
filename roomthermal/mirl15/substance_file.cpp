#include "roomthermal/mirl15/substance_file.h"

#include <cmath>
#include <algorithm>
#include <deque>
#include <optional>

#include "platform/console.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/numbers.h"

namespace mirl15 {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The items of the file in order, read line by line as they are needed.
class ItemReader {
 public:
  explicit ItemReader(platform::SeqInput& in) : in_(in) {}
  // False once every item of the file has been read.
  bool More() { return !pending_.empty() || !in_.Eof(); }
  std::string Next() {
    while (pending_.empty()) {
      const std::string line = in_.ReadLine();  // 62 at the end
      std::vector<std::string> items = SplitItems(line);
      if (items.size() > 1) split_ = true;
      pending_.insert(pending_.end(), items.begin(), items.end());
      // The blanks before an unquoted item of a line of its own.
      const size_t first = line.find_first_not_of(" \t");
      lead_ = items.size() == 1 && first != std::string::npos && line[first] != '"' ? line.substr(0, first) : "";
    }
    std::string item = std::move(pending_.front());
    pending_.pop_front();
    return item;
  }
  // The blanks that stood before the item just read when it was the only one
  // of its line and not quoted; empty otherwise.
  const std::string& Lead() const { return lead_; }
  // A line held several items. The table writes one text a line, so such a
  // line comes from a name with an unquoted comma (written by hand or by an
  // older program): every later field stands one place off.
  bool Split() const { return split_; }

 private:
  platform::SeqInput& in_;
  std::deque<std::string> pending_;
  std::string lead_;
  bool split_ = false;
};

// The count line's number, when it is a whole number the table can hold.
std::optional<int> CountOf(const std::string& item) {
  std::optional<double> n = platform::ParseNumber(item);
  if (!n || *n < 0 || *n > kMaxSubstances || *n != std::floor(*n)) return std::nullopt;
  return static_cast<int>(*n);
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A field as written. An empty field is an empty line, as always. A number
// field keeps its leading blank (" 100.87") when it needs no quotes without
// it: the blanks around an item are dropped on reading and mean nothing to
// a number. Every other text is written so that the item rule gives it back
// whole: quoted when it holds a comma, begins with a quote or with a blank.
std::string FieldText(const std::string& field, bool number) {
  if (field.empty()) return field;
  if (number) {
    const std::string bare = Trimmed(field);
    if (!bare.empty() && platform::PrintItem(bare) == bare) return field;
  }
  return platform::PrintItem(field);
}

}  // namespace

std::vector<std::string> SplitItems(std::string_view line) {
  std::vector<std::string> items;
  size_t pos = 0;
  for (;;) {
    while (pos < line.size() && IsBlank(line[pos])) ++pos;
    std::string item;
    if (pos < line.size() && line[pos] == '"') {
      size_t close = line.find('"', pos + 1);
      if (close == std::string_view::npos) close = line.size();
      item = std::string(line.substr(pos + 1, close - pos - 1));
      pos = close + 1;
      // What stands between the closing quote and the comma is dropped.
      while (pos < line.size() && line[pos] != ',') ++pos;
    } else {
      size_t comma = line.find(',', pos);
      if (comma == std::string_view::npos) comma = line.size();
      item = std::string(line.substr(pos, comma - pos));
      while (!item.empty() && IsBlank(item.back())) item.pop_back();
      pos = comma;
    }
    items.push_back(std::move(item));
    // A comma starts another item, unless it ends the line.
    if (pos + 1 >= line.size()) break;
    ++pos;
  }
  return items;
}

void ReadSubstanceFile(SubstanceTable& table, std::string_view dosPath) {
  platform::SeqInput in(platform::DriveC(), dosPath);
  ItemReader items(in);
  const std::optional<int> count = CountOf(items.Next());
  // Every complete record of the file is read, whatever the count line says,
  // so that a damaged file keeps what it holds in the table.
  std::vector<SubstanceRecord> records;
  bool split = false, shortRecord = false;
  while (items.More() && static_cast<int>(records.size()) <= kMaxSubstances) {
    SubstanceRecord record;
    int got = 0;
    bool blank = true;  // only empty items so far: blank lines at the end
    for (int f = 0; f < kFieldCount; ++f) {
      if (!items.More()) break;
      std::string& field = record[f];
      field = items.Next();
      blank = blank && field.empty();
      // A number field keeps its leading blank (" 100.87", as the editor
      // stores a number), so a table loaded and saved unchanged is written
      // back byte for byte. The blank means nothing to the number.
      if (f != kName && !field.empty()) field = items.Lead() + field;
      ++got;
    }
    if (items.Split()) {
      split = true;
      break;
    }
    if (got < kFieldCount) {
      shortRecord = !blank;
      break;
    }
    records.push_back(record);
  }
  in.Close();
  const bool whole = count && !split && !shortRecord && static_cast<int>(records.size()) == *count;
  const int kept = std::min(static_cast<int>(records.size()), kMaxSubstances);
  SubstanceTable read(kept);
  for (int r = 1; r <= kept; ++r) read.SetRecord(r, records[r - 1]);
  table = read;
  if (whole) return;
  // A file that ends inside the records its count line promises is read past
  // its end; anything else is damaged data. Both show the same message.
  const bool ended = count && !split && static_cast<int>(records.size()) < *count;
  platform::Raise(ended ? platform::kErrInputPastEnd : platform::kErrBadData);
}

void WriteSubstanceFile(const SubstanceTable& table, std::string_view dosPath) {
  platform::SeqOutput out(platform::DriveC(), dosPath);
  out.PrintLn(platform::StrNum(table.Count()));
  for (int r = 1; r <= table.Count(); ++r)
    for (int f = 0; f < kFieldCount; ++f) out.PrintLn(FieldText(table.Record(r)[f], f != kName));
  out.Close();
}

}  // namespace mirl15
