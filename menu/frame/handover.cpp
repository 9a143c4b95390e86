#include "menu/frame/handover.h"

#include "platform/console.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/numbers.h"

namespace frame {
namespace {

// Two numbers in print zones of 14 columns: each in free format, the second
// beginning in column 15.
std::string TwoZeros() {
  std::string line = platform::FreeFormat(0);
  line.resize(14, ' ');
  line += platform::FreeFormat(0);
  return line;
}

// The text item of line 3: the line with leading blanks skipped, up to a
// comma (a quoted text up to its closing quote), trailing blanks dropped. It
// is taken from that line alone, so an empty line is the empty text (a fresh
// heating chain has no file name yet) and not the start of the next line.
std::string TextItemOfLine(const std::string& line) {
  std::size_t start = line.find_first_not_of(' ');
  if (start == std::string::npos) return {};
  if (line[start] == '"') {
    std::size_t end = line.find('"', start + 1);
    return line.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
  }
  std::string item = line.substr(start, line.find(',', start) - start);
  item.erase(item.find_last_not_of(' ') + 1);
  return item;
}

}  // namespace

void WriteHandover(std::string_view code, const std::vector<std::string>& extraLines,
                   std::string_view path) {
  // SeqOutput writes beside the target and renames on Close, so a failure
  // leaves no half-written record.
  platform::SeqOutput out(platform::DriveC(), path);
  out.PrintLn(TwoZeros());
  out.PrintLn(TwoZeros());
  out.PrintLn(code);
  for (const std::string& line : extraLines) out.PrintLn(line);
  out.Close();
}

HandoverRecord TakeHandover(int rewriteValue, int extraLines, std::string_view path) {
  HandoverRecord record;
  {
    // A missing file fails here with 53, a short one below with 62; either
    // way the file is left as it is.
    platform::SeqInput in(platform::DriveC(), path);
    for (int i = 0; i < 4; ++i) in.ReadNumber();  // the four spare numbers
    record.sectionCode = TextItemOfLine(in.ReadLine());
    for (int i = 0; i < extraLines; ++i) record.fileNames.push_back(in.ReadLine());
    in.Close();
  }
  {
    platform::SeqOutput out(platform::DriveC(), path);
    out.PrintLn(platform::FreeFormat(rewriteValue));
    out.Close();
  }
  platform::Kill(path);
  return record;
}

void LaunchProgram(std::string_view code, std::string_view directory, std::string_view fileName,
                   const std::vector<std::string>& extraLines) {
  WriteHandover(code, extraLines);
  platform::ChDir(directory);
  platform::Run(fileName);
}

}  // namespace frame
