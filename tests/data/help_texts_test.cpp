// The shipped help texts: the layout the viewer shows whole, the closing line
// that names their sources, and the heating characteristics of help4.txt
// against the method it cites.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/testing.h"
#include "tests/data/shipped.h"
#include "common/viewer/help_viewer.h"

namespace {

using platform::testing::TestSystem;

// The lines of a help text as the viewer reads them, in UTF-8.
std::vector<std::string> Lines(const std::string& file) {
  platform::SeqInput in(platform::DriveC(), "c:\\mirl\\helps\\" + file);
  std::vector<std::string> lines;
  while (!in.Eof()) lines.push_back(platform::ToUtf8(in.ReadLine()));
  return lines;
}

std::string TrimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

TEST(ShippedHelpTexts, FitTheWindowAndEndWithTheirSources) {
  const std::vector<std::string> files = shipped::Files("helps");
  ASSERT_FALSE(files.empty());
  for (const std::string& file : files) {
    TestSystem t;
    t.InstallData("helps/" + file);
    const std::string bytes = t.ReadFile("c:\\mirl\\helps\\" + file);
    ASSERT_GE(bytes.size(), 2u) << file;
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << file;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const unsigned char c = bytes[i];
      if (c == '\n' && (i == 0 || bytes[i - 1] != '\r')) ADD_FAILURE() << file << ": a line end without CR";
      if (c == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) ADD_FAILURE() << file << ": a lone CR";
      if (c < 0x20 && c != '\r' && c != '\n') ADD_FAILURE() << file << ": control character " << int(c);
    }
    const std::vector<std::string> lines = Lines(file);
    ASSERT_FALSE(lines.empty()) << file;
    for (const std::string& line : lines)
      EXPECT_LE(platform::ToCp866(line).size(), 77u) << file << ": " << line;
    const std::string last = lines.back();
    EXPECT_EQ(last.find_first_not_of(' '), last.find("Источник")) << file << ": " << last;
  }
}

TEST(ShippedHelpTexts, TheViewerShowsEveryLineInItsPlace) {
  // Scroll each text line by line to its end; at every step rows 2 to 21 of
  // the window hold the twenty lines from the top one, none wrapped.
  for (const std::string& file : shipped::Files("helps")) {
    TestSystem t;
    t.InstallData("helps/" + file);
    const std::vector<std::string> lines = Lines(file);
    struct Probe : platform::KeySource {
      TestSystem* t;
      const std::vector<std::string>* lines;
      std::string file;
      std::size_t top = 0;
      std::string InKey() override {
        for (int row = 2; row <= 21; ++row) {
          const std::size_t k = top + row - 2;
          const std::string expected = k < lines->size() ? TrimRight((*lines)[k]) : "";
          EXPECT_EQ(t->Row(row), expected) << file << " line " << k + 1;
        }
        if (top + 20 >= lines->size()) return platform::keys::KeyEsc;
        ++top;
        return platform::keys::KeyDown;
      }
    } probe;
    probe.t = &t;
    probe.lines = &lines;
    probe.file = file;
    t.system.keys = &probe;
    std::string title;
    viewer::ShowHelpFile(file, title);
    t.system.keys = &t.keys;
  }
}

// help4.txt: qo and qv by building and volume band, kJ/(m3 h C), as shown.
std::map<std::string, std::pair<std::string, std::string>> Characteristics() {
  TestSystem t;
  t.InstallData("helps/help4.txt");
  std::map<std::string, std::pair<std::string, std::string>> cells;
  std::string building;
  bool groupStart = true;
  for (const std::string& line : Lines("help4.txt")) {
    if (line.rfind("├", 0) == 0) groupStart = true;
    if (line.rfind("│", 0) != 0) continue;
    std::vector<std::string> cell;
    std::size_t from = 0;
    const std::string bar = "│";
    for (std::size_t at; (at = line.find(bar, from)) != std::string::npos; from = at + bar.size())
      cell.push_back(line.substr(from, at - from));
    if (cell.size() < 6) continue;
    auto trim = [](std::string s) {
      s = TrimRight(s);
      return s.substr(std::min(s.size(), s.find_first_not_of(' ')));
    };
    const std::string name = trim(cell[1]);
    if (groupStart && !name.empty()) {
      building = name.substr(0, name.find(' '));
      groupStart = false;
    }
    cells[building + " " + trim(cell[2])] = {trim(cell[4]), trim(cell[5])};
  }
  return cells;
}

TEST(ShippedHelpTexts, HeatingCharacteristicsAreThoseOfTheCitedMethod) {
  // The method's figures in kcal/(m3 h C) at -30 C, 1 kcal = 4.187 kJ; "-" where
  // it gives none. The administrative qv above 15 thousand m3 (0.16 in the
  // method, out of its own series) is not taken.
  struct Case {
    const char* row;
    double qo, qv;  // kcal; qv < 0: none given
  } cases[] = {
      {"Административные до 5", 0.43, 0.09}, {"Административные до 10", 0.38, 0.08},
      {"Административные до 15", 0.35, 0.07}, {"Школы, до 5", 0.39, 0.09},
      {"Школы, до 10", 0.35, 0.08},           {"Школы, более 10", 0.33, 0.07},
      {"Детские до 5", 0.38, 0.11},           {"Детские более 5", 0.34, 0.10},
      {"Больницы до 5", 0.40, 0.29},          {"Больницы до 10", 0.36, 0.28},
      {"Больницы до 15", 0.32, 0.26},         {"Больницы более 15", 0.30, 0.25},
      {"Поликлиники, до 5", 0.40, -1},        {"Поликлиники, до 10", 0.36, 0.25},
      {"Поликлиники, до 15", 0.32, 0.23},     {"Поликлиники, более 15", 0.30, 0.22},
      {"Столовые, до 5", 0.35, 0.70},         {"Столовые, до 10", 0.33, 0.65},
      {"Столовые, более 10", 0.30, 0.60},     {"Кинотеатры до 5", 0.36, 0.43},
      {"Кинотеатры до 10", 0.32, 0.39},       {"Кинотеатры более 10", 0.30, 0.38},
      {"Клубы до 5", 0.37, 0.25},             {"Клубы до 10", 0.33, 0.23},
      {"Клубы более 10", 0.30, 0.30},         {"Бани, до 5", 0.28, 1.00},
      {"Бани, до 10", 0.25, 0.95},            {"Бани, более 10", 0.23, 0.90},
      {"Гаражи до 2", 0.70, -1},              {"Гаражи до 3", 0.60, -1},
      {"Гаражи до 5", 0.55, 0.70},            {"Гаражи более 5", 0.50, 0.65},
  };
  const auto cells = Characteristics();
  for (const Case& c : cases) {
    const auto found = cells.find(c.row);
    ASSERT_NE(found, cells.end()) << c.row;
    EXPECT_NEAR(std::atof(found->second.first.c_str()), 4.187 * c.qo, 0.011) << c.row;
    if (c.qv < 0) {
      EXPECT_EQ(found->second.second, "-") << c.row;
    } else {
      EXPECT_NEAR(std::atof(found->second.second.c_str()), 4.187 * c.qv, 0.011) << c.row;
    }
  }
}

}  // namespace
