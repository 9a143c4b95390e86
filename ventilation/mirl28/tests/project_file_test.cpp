// The duct-network project files as mirl28 loads and saves them: what the
// forms refuse is refused at load, and a file that was refused is never
// written over by the table that stayed in memory.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/errors.h"
#include "platform/testing.h"
#include "ventilation/mirl28/mirl28.h"
#include "common/network/duct_columns.h"
#include "common/network/project_file.h"
#include "common/network/tests/file_mutants.h"

namespace mirl28 {
namespace {

using namespace network::duct;
using network::SectionTable;
using mutants::Joined;
using mutants::LinesOf;
using network::testing::FileMutants;
using network::testing::Mutant;

const char* const kPrimer = "c:\\mirl\\savers\\primer.air";

using platform::testing::ErrorOf;

// The shipped sample with one number of the file changed: line 1 is the
// header, then one number a line, row by row.
Mutant WithNumber(const std::string& shipped, int row, int column, const std::string& text) {
  std::vector<std::string> lines = LinesOf(shipped);
  lines.at(1 + (row - 1) * 20 + (column - 1)) = text + "\r\n";
  return {"row " + std::to_string(row) + " column " + std::to_string(column) + " = " + text,
          Joined(lines)};
}

Mutant WithHeader(const std::string& shipped, const std::string& header) {
  std::vector<std::string> lines = LinesOf(shipped);
  lines.at(0) = header + "\r\n";
  return {"header " + header, Joined(lines)};
}

TEST(Mirl28ProjectFile, SavedProjectsReadBackTheSame) {
  platform::testing::TestSystem sys;
  sys.InstallData("savers/primer.air");
  Mirl28 p;
  p.Load();
  const std::string shipped = sys.ReadFile(kPrimer);
  p.LoadProject("primer.air");
  p.SaveProject();
  EXPECT_EQ(sys.ReadFile(kPrimer), shipped) << "S writes the shipped file as it was";

  // A table of what the forms accept, at its extremes: sizes from 0 to the
  // largest single, pressures and flows of either sign, a fan curve with a
  // negative slope.
  const float big = std::numeric_limits<float>::max(), tiny = std::numeric_limits<float>::denorm_min();
  SectionTable t(4, 0, -99.5f);
  const float row1[] = {1, 2, 1e-30f, -1e30f, -tiny, big, 0, 1e-7f, 3.25f, 0.001f, 17, big, tiny, -2.5f,
                        0.5f, 123456.7f, 0, 80, 1.5f, -0.75f};
  for (int c = 1; c <= 20; ++c) t(1, c) = row1[c - 1];
  t(2, StartNode) = t(2, EndNode) = 2;
  t(2, FanA) = -12.5f;
  t(2, FanB) = -big;
  t(2, FanC) = 1e-20f;
  t(3, StartPressure) = 7;  // an empty row with a value left in it
  p.table = t;
  p.projectName.clear();
  sys.keys.Line("krai");
  p.SaveProject();  // no name yet: the save-as dialog
  EXPECT_EQ(p.projectName, "krai.air");
  p.table = SectionTable(1);
  p.LoadProject("krai.air");
  EXPECT_EQ(p.table.rows, t.rows);
  EXPECT_EQ(p.table.roughness, t.roughness);
  EXPECT_EQ(p.table.temperature, t.temperature);
}

TEST(Mirl28ProjectFile, DamagedOrRefusedFilesCostNoData) {
  platform::testing::TestSystem sys;
  sys.InstallData("savers/primer.air");
  const std::string shipped = sys.ReadFile(kPrimer);
  std::vector<Mutant> refused = FileMutants(shipped);
  // Values the forms refuse, in an intake duct (row 1) and in the header.
  for (int column : {Diameter, Length, OrificeDiameter, Roughness, RequiredFlow})
    refused.push_back(WithNumber(shipped, 1, column, "-1"));
  for (const char* header : {"-.1,12,20", ".1,12,600", ".1,12,-100", ".1,12,1E39"})
    refused.push_back(WithHeader(shipped, header));
  // Values a file may hold: a fan's curve is not a size, pressures and flows
  // have either sign.
  const Mutant accepted[] = {WithNumber(shipped, 2, FanB, "-5"), WithNumber(shipped, 2, FanA, "-1"),
                             WithNumber(shipped, 1, StartPressure, "-50"), WithNumber(shipped, 1, Flow, "-.5")};

  for (const Mutant& m : refused) {
    Mirl28 p;
    p.Load();
    sys.WriteFile(kPrimer, shipped);
    p.LoadProject("primer.air");
    p.table(1, BendZeta) = 0.25f;  // an edit not saved yet
    const SectionTable before = p.table;
    sys.WriteFile(kPrimer, m.bytes);
    const int error = ErrorOf([&] { p.LoadProject("primer.air"); });
    EXPECT_TRUE(error == platform::kErrBadData || error == platform::kErrInputPastEnd)
        << m.what << " gave " << error;
    EXPECT_EQ(p.table.rows, before.rows) << m.what;
    EXPECT_EQ(p.projectName, "primer.air");
    // S asks for a name instead of writing over the file it could not read;
    // Enter leaves it.
    sys.keys.Line("");
    p.SaveProject();
    EXPECT_EQ(sys.ReadFile(kPrimer), m.bytes) << m.what;
  }
  for (const Mutant& m : accepted) {
    Mirl28 p;
    p.Load();
    sys.WriteFile(kPrimer, m.bytes);
    EXPECT_EQ(ErrorOf([&] { p.LoadProject("primer.air"); }), 0) << m.what;
    p.SaveProject();
    EXPECT_EQ(sys.ReadFile(kPrimer), m.bytes) << m.what << " is saved as it was read";
  }
}

}  // namespace
}  // namespace mirl28
