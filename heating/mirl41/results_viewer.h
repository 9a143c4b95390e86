// The results viewer: the records of a ".dt3" file, twenty at a time, on two
// pages of columns (fields 1 to 10, fields 11 to 17).
#pragma once
#include <optional>
#include <string>

#include "heating/heatingdb/results_file.h"

namespace platform {
class RandomFile;
}

namespace mirl41 {

// A row of page 1 or 2: record n is the hour n - 1; a record past the end of
// the file (nullopt) is an empty row.
std::string ResultsRow(int page, int record, const std::optional<heatingdb::ResultsRecord>& r);

class ResultsPages {
 public:
  static constexpr int kRowsShown = 20;

  ResultsPages(platform::RandomFile& file, std::string name) : file_(file), name_(std::move(name)) {}

  // Draws page 1 and handles keys until Esc.
  void Run();

  // The keys; false for a key that changes nothing.
  bool Key(const std::string& key);
  void Draw();

  int First() const { return first_; }
  int Page() const { return page_; }

 private:
  platform::RandomFile& file_;
  std::string name_;
  int first_ = 1;
  int page_ = 1;
};

}  // namespace mirl41
