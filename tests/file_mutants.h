// Damaged copies of a data file, for the tests of the readers: the file cut
// after every line, each line replaced by garbage, removed or doubled, the
// count of its first line one up and one down, and random bytes.
#pragma once
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace mutants {

struct Mutant {
  std::string what;   // for the failure message
  std::string bytes;  // the damaged file
};

// The lines of a file with their line ends.
inline std::vector<std::string> LinesOf(const std::string& file) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < file.size()) {
    size_t end = file.find('\n', start);
    end = end == std::string::npos ? file.size() : end + 1;
    lines.push_back(file.substr(start, end - start));
    start = end;
  }
  return lines;
}

inline std::string Joined(const std::vector<std::string>& lines) {
  std::string file;
  for (const std::string& line : lines) file += line;
  return file;
}

// The lines of a file without their line ends and the blanks around them.
inline std::vector<std::string> TrimmedLines(const std::string& file) {
  std::vector<std::string> lines;
  for (const std::string& line : LinesOf(file)) {
    const size_t first = line.find_first_not_of(" \r\n");
    lines.push_back(first == std::string::npos ? "" : line.substr(first, line.find_last_not_of(" \r\n") - first + 1));
  }
  return lines;
}

// The whole number that begins the first line moved by delta, its leading
// blank and the rest of the line kept.
inline std::string CountMoved(const std::string& file, int delta) {
  std::vector<std::string> lines = LinesOf(file);
  const std::string& first = lines.at(0);
  const size_t start = first.find_first_not_of(' ');
  const size_t end = first.find_first_not_of("+-0123456789", start);
  const int n = std::stoi(first.substr(start, end - start)) + delta;
  lines[0] = (start > 0 && n >= 0 ? " " : "") + std::to_string(n) + first.substr(end);
  return Joined(lines);
}

// The index (from 0) of the first line in which two files differ; the line
// count of the shorter when one is the start of the other.
inline size_t FirstChangedLine(const std::string& a, const std::string& b) {
  const std::vector<std::string> x = LinesOf(a), y = LinesOf(b);
  size_t i = 0;
  while (i < x.size() && i < y.size() && x[i] == y[i]) ++i;
  return i;
}

// The file with the count it claims moved by delta; each file kind says where
// its count stands.
using CountMover = std::function<std::string(const std::string& file, int delta)>;

// Every mutant of the file; with a count mover, the count one up and one down.
inline std::vector<Mutant> MutantsMovingCount(const std::string& file, const CountMover& moveCount) {
  const std::vector<std::string> lines = LinesOf(file);
  const std::string garbage = "#?,x\x01\r\n";
  std::vector<Mutant> out;
  for (size_t k = 0; k < lines.size(); ++k) {
    std::vector<std::string> cut(lines.begin(), lines.begin() + static_cast<long>(k));
    out.push_back({"cut after line " + std::to_string(k), Joined(cut)});
    // Cut inside the line, too, when it is long enough.
    if (lines[k].size() > 3) out.push_back({"cut inside line " + std::to_string(k + 1), Joined(cut) + lines[k].substr(0, 2)});
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    std::vector<std::string> changed = lines;
    changed[i] = garbage;
    out.push_back({"line " + n + " garbage", Joined(changed)});
    changed = lines;
    changed.erase(changed.begin() + static_cast<long>(i));
    out.push_back({"line " + n + " removed", Joined(changed)});
    changed = lines;
    changed.insert(changed.begin() + static_cast<long>(i), lines[i]);
    out.push_back({"line " + n + " doubled", Joined(changed)});
  }
  if (moveCount) {
    out.push_back({"count one up", moveCount(file, 1)});
    out.push_back({"count one down", moveCount(file, -1)});
  }
  std::mt19937 random(1972);
  for (size_t length : {size_t(1), size_t(7), size_t(128), file.size()}) {
    std::string bytes(length, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    out.push_back({"random bytes " + std::to_string(length), bytes});
  }
  return out;
}

// Every mutant of the file. withCount: its first line is a count.
inline std::vector<Mutant> MutantsOf(const std::string& file, bool withCount) {
  return MutantsMovingCount(file, withCount ? CountMover(CountMoved) : CountMover());
}

}  // namespace mutants
