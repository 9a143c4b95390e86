/*
 * Passes the three database names through the hand-over record; writer and reader share the order
 * disturbance, characteristics, results.
 */
#include "heating/heatingdb/handover_files.h"

namespace heatingdb {

namespace {

std::string TextItem(const std::string& line) {
  size_t begin = line.find_first_not_of(' ');
  if (begin == std::string::npos) return {};
  // Without a comma the length is far too large, and substr stops at the line's end.
  std::string item = line.substr(begin, line.find(',', begin) - begin);
  size_t end = item.find_last_not_of(' ');
  // Nothing but an empty item, from a line like ",x", has no last non-blank.
  item.erase(end == std::string::npos ? 0 : end + 1);
  return item;
}

}  // namespace

void WriteHandoverWithFiles(std::string_view code, const DatabaseNames& names,
                            std::string_view path) {
  frame::WriteHandover(code, {names.disturbance, names.characteristics, names.results}, path);
}

DatabaseNames DatabaseNamesOf(const frame::HandoverRecord& record) {
  auto line = [&](size_t i) {
    return i < record.fileNames.size() ? TextItem(record.fileNames[i]) : std::string();
  };
  return {line(0), line(1), line(2)};
}

}  // namespace heatingdb
