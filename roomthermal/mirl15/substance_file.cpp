#include "roomthermal/mirl15/substance_file.h"

#include <cmath>
#include <deque>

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
  std::string Next() {
    while (pending_.empty()) {
      std::vector<std::string> items = SplitItems(in_.ReadLine());  // 62 at the end
      if (items.size() > 1) split_ = true;
      pending_.insert(pending_.end(), items.begin(), items.end());
    }
    std::string item = std::move(pending_.front());
    pending_.pop_front();
    return item;
  }
  // A line held several items. The table writes one text a line, so such a
  // line comes from a name with a comma (written by hand or by an older
  // program): every later field stands one place off.
  bool Split() const { return split_; }

 private:
  platform::SeqInput& in_;
  std::deque<std::string> pending_;
  bool split_ = false;
};

int CountOf(const std::string& item) {
  std::optional<double> n = platform::ParseNumber(item);
  if (!n || *n < 0 || *n > kMaxSubstances || *n != std::floor(*n)) platform::Raise(platform::kErrBadData);
  return static_cast<int>(*n);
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
  const int count = CountOf(items.Next());
  SubstanceTable read(count);
  // Keeps the records before record r (those read completely and in their
  // places); the message tells the file is damaged.
  auto keepBefore = [&](int r) {
    SubstanceTable complete(r - 1);
    for (int k = 1; k < r; ++k) complete.SetRecord(k, read.Record(k));
    table = complete;
  };
  for (int r = 1; r <= count; ++r) {
    SubstanceRecord record;
    try {
      for (std::string& field : record) field = items.Next();
    } catch (const platform::RunTimeError& e) {
      if (e.code != platform::kErrInputPastEnd) throw;
      keepBefore(r);
      throw;
    }
    if (items.Split()) {
      keepBefore(r);
      platform::Raise(platform::kErrBadData);
    }
    read.SetRecord(r, record);
  }
  in.Close();
  table = read;
}

void WriteSubstanceFile(const SubstanceTable& table, std::string_view dosPath) {
  platform::SeqOutput out(platform::DriveC(), dosPath);
  out.PrintLn(platform::StrNum(table.Count()));
  for (int r = 1; r <= table.Count(); ++r)
    for (const std::string& field : table.Record(r)) out.PrintLn(field);
  out.Close();
}

}  // namespace mirl15
