/*
 * Checks the hand-over file that carries the three database names to the next program, first as
 * bytes on disk and then as names taken back. WriteHandoverWithFiles has to run before
 * TakeHandover, which removes the file as it reads it.
 */
#include "heating/heatingdb/handover_files.h"

#include <gtest/gtest.h>

#include "platform/testing.h"

namespace heatingdb {
namespace {

TEST(HandoverFiles, SixLinesEndWithTheResultsName) {
  platform::testing::TestSystem t;
  WriteHandoverWithFiles("4", {"zima.dt1", "dom.dt2", std::string(kDefaultResultsName)});
  std::string zeros = " 0" + std::string(13, ' ') + "0 \r\n";
  EXPECT_EQ(t.ReadFile("c:\\mirl\\datafail\\mirl.dat"),
            zeros + zeros + "4\r\nzima.dt1\r\ndom.dt2\r\ntgq3.dt3\r\n");
}

TEST(HandoverFiles, TakenBackAsTextItems) {
  platform::testing::TestSystem t;
  WriteHandoverWithFiles("4", {"zima.dt1", "dom.dt2", "tgq3.dt3"});
  DatabaseNames n = DatabaseNamesOf(frame::TakeHandover(0, kHandoverFileLines));
  EXPECT_EQ(n.disturbance, "zima.dt1");
  EXPECT_EQ(n.characteristics, "dom.dt2");
  EXPECT_EQ(n.results, "tgq3.dt3");
  EXPECT_FALSE(std::filesystem::exists(t.Host("c:\\mirl\\datafail\\mirl.dat")));

  frame::HandoverRecord r;
  r.sectionCode = "4";
  // Blanks around a name are trimmed and a comma ends it, so ",rest" is dropped; the absent third
  // name comes back empty.
  r.fileNames = {"   a.dt1  ", "b.dt2,rest"};
  n = DatabaseNamesOf(r);
  EXPECT_EQ(n.disturbance, "a.dt1");
  EXPECT_EQ(n.characteristics, "b.dt2");
  EXPECT_EQ(n.results, "");
}

}  // namespace
}  // namespace heatingdb
