// The ".tpl" project file as the program reads and writes it: every file it
// accepts comes back the same after a save, and every damaged file is refused
// with the data-file message, leaving the table in memory and the file on
// disk as they were.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "heatsupply/mirl31/project_dialogs.h"
#include "heatsupply/mirl31/tests/harness.h"
#include "platform/testing.h"
#include "common/network/project_file.h"
#include "common/network/tests/file_mutants.h"

namespace mirl31 {
namespace {

using network::testing::Mutant;
using test::Harness;

const char* const kMessage = "Ошибка в файле данных! Для продолжения нажмите Enter.";

bool SameRecords(const network::SectionTable& a, const network::SectionTable& b) {
  return a.roughness == b.roughness && a.temperature == b.temperature && a.rows == b.rows;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
    lines.push_back(text.substr(from, at - from));
  if (from < text.size()) lines.push_back(text.substr(from));
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

// Reads what the program's save writes: the records it gives back.
network::SectionTable SavedAndReadBack(const network::SectionTable& table) {
  HeatNetwork net;
  network::WriteProjectFile("c:\\mirl\\savers\\copy.tpl", table, network::FileLayout::RowPerLine);
  LoadProject(net, "c:\\mirl\\savers\\copy.tpl");
  return net.table;
}

// A table of values the screens can leave: node numbers, sizes and counts
// not below 0, tees 0 or 1, pump curves and results of any sign, with the
// extremes a single can hold.
network::SectionTable Generated(std::mt19937& random, int rows) {
  const float extremes[] = {FLT_MAX, FLT_MIN, FLT_TRUE_MIN, 1e-7f, 0.1f, 1.0f / 3, 16777216.0f, 123456.7f};
  std::uniform_real_distribution<float> any(0, 1000);
  network::SectionTable t(rows, 0.05f, 115.5f);
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= 20; ++c) {
      float v = random() % 4 == 0 ? extremes[random() % std::size(extremes)] : any(random);
      if (c >= TeePassage && c <= TeeDivision) v = static_cast<float>(random() % 2);
      const bool programOwn = c == Resistance || (c >= PumpA && c <= ComputedLoss);
      if (programOwn && random() % 2) v = -v;
      t(r, c) = v;
    }
    if (random() % 5 == 0) t(r, StartNode) = 0;
  }
  return t;
}

TEST(ProjectFile, EveryAcceptedFileComesBackTheSameAfterASave) {
  platform::testing::TestSystem sys;
  sys.InstallData("savers/primer.tpl");
  HeatNetwork primer;
  LoadProject(primer, "c:\\mirl\\savers\\primer.tpl");
  EXPECT_TRUE(SameRecords(SavedAndReadBack(primer.table), primer.table));
  // Saved as it was shipped: the writer's numbers are the file's own.
  network::WriteProjectFile("c:\\mirl\\savers\\copy.tpl", primer.table, network::FileLayout::RowPerLine);
  EXPECT_EQ(sys.ReadFile("c:\\mirl\\savers\\copy.tpl"),
            sys.ReadFile("c:\\mirl\\savers\\primer.tpl"));

  std::mt19937 random(31);
  for (int rows : {1, 3, 20, 700}) {
    const network::SectionTable t = Generated(random, rows);
    EXPECT_TRUE(SameRecords(SavedAndReadBack(t), t)) << rows;
  }
}

TEST(ProjectFile, DamagedFilesAreRefusedAndNothingIsLost) {
  platform::testing::TestSystem source;
  source.InstallData("savers/primer.tpl");
  const std::string shipped = source.ReadFile("c:\\mirl\\savers\\primer.tpl");
  const std::vector<std::string> lines = Lines(shipped);

  // Every damage must be refused, extra rows after the last one (a doubled
  // line, a count made smaller) too.
  std::vector<Mutant> mutants = network::testing::FileMutants(shipped);
  for (const char* count : {".5,19,80", ".5,21,80", ".5,20.5,80", ".5,-20,80", ".5,x,80"}) {
    std::vector<std::string> changed = lines;
    changed[0] = count;
    mutants.push_back({std::string("header ") + count, Joined(changed)});
  }
  // Values the screens refuse: a pipe of 100 m written as -100, a tee mark
  // of 5, a negative consumer flow and loss, roughness and temperature out
  // of their ranges.
  const struct {
    int line, column;
    const char* value;
  } refused[] = {{7, 4, "-100"}, {3, 10, "5"}, {2, 13, "-2"}, {2, 14, "-50"}, {1, 1, "1E+30"}, {1, 3, "300"}};
  for (const auto& v : refused) {
    std::vector<std::string> changed = lines;
    std::string& line = changed[static_cast<std::size_t>(v.line - 1)];
    std::size_t from = 0;
    for (int c = 1; c < v.column; ++c) from = line.find(',', from) + 1;
    line.replace(from, line.find(',', from) - from, v.value);
    mutants.push_back({"line " + std::to_string(v.line) + " item " + std::to_string(v.column) + " " + v.value,
                       Joined(changed)});
  }
  for (const Mutant& m : mutants) {
    // Opened: the message, or the file's records in memory.
    Harness h;
    h.t.WriteFile("c:\\mirl\\savers\\mut.tpl", m.bytes);
    test::SetRow(h.Net().table, 1, {2, 0, 0, 0, 1, 50});
    const network::SectionTable before = h.Net().table;
    h.t.keys.Key("w").Line("mut");
    h.Run();
    ASSERT_TRUE(h.keysRanOut) << m.what;
    const bool refused = h.ScreenHas(kMessage);
    EXPECT_TRUE(refused) << m.what;
    if (refused) {
      EXPECT_TRUE(SameRecords(h.Net().table, before)) << m.what;
    } else {
      EXPECT_EQ(h.Net().projectName, "mut.tpl") << m.what << "\n" << h.t.Dump();
      EXPECT_TRUE(SameRecords(SavedAndReadBack(h.Net().table), h.Net().table)) << m.what;
    }
    // Then S and a save-as given up: the file on disk stays as it was.
    Harness later;
    later.t.WriteFile("c:\\mirl\\savers\\mut.tpl", m.bytes);
    later.t.keys.Key("w").Line("mut");
    if (refused) later.t.keys.Line("");
    later.t.keys.Key("s").Key("p").Line("");
    later.Run();
    EXPECT_TRUE(later.keysRanOut) << m.what;
    EXPECT_EQ(later.t.ReadFile("c:\\mirl\\savers\\mut.tpl"), m.bytes) << m.what;
  }
}

}  // namespace
}  // namespace mirl31
