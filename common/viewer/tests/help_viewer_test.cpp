#include "common/viewer/help_viewer.h"

#include <gtest/gtest.h>

#include "menu/frame/screen_test.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/errors.h"
#include "platform/keys.h"
#include "platform/testing.h"

namespace viewer {
namespace {

using platform::testing::TestSystem;
namespace keys = platform::keys;

// A help file of n lines "Строка 1" .. "Строка n", CP866 with CR LF.
void WriteLines(const TestSystem& t, const char* dosPath, int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += platform::ToCp866("Строка " + std::to_string(i)) + "\r\n";
  t.WriteFile(dosPath, text);
}

// The keys, then a look at the window: the first and last line shown.
struct Viewer : frame::testing::ScreenDrive {
  std::string title;
  std::vector<std::pair<std::string, std::string>> pages;  // (row 2, last non-empty row)

  explicit Viewer(int lines) { WriteLines(t, "c:\\mirl\\helps\\help16.txt", lines); }

  // Shows the file and records the page at each key wait: the first page,
  // then the page after each key.
  void Run(const std::vector<std::string>& keyList) {
    PollKeys([&](long poll) {
      Record();
      const auto next = static_cast<std::size_t>(poll);
      return next < keyList.size() ? keyList[next] : keys::KeyEsc;
    });
    ShowHelpFile("help16.txt", title);
    t.system.keys = &t.keys;
  }
  void Record() {
    int last = 2;
    for (int r = 2; r <= 22; ++r)
      if (!t.Row(r).empty()) last = r;
    pages.emplace_back(t.Row(2), t.Row(last));
  }
  std::pair<std::string, std::string> Page(int i) const { return pages.at(i); }
};

using Page = std::pair<std::string, std::string>;
Page Lines(int a, int b) { return {"Строка " + std::to_string(a), "Строка " + std::to_string(b)}; }

TEST(HelpViewer, HeaderKeyLinesAndWindow) {
  frame::testing::ScreenDrive d;
  TestSystem& t = d.t;
  WriteLines(t, "c:\\mirl\\helps\\help16.txt", 3);
  platform::Locate(25, 1);
  platform::Print("старое"_cp);
  d.PollKeys([&](long) {
    EXPECT_EQ(t.Row(1), "                          Просмотр информации");
    EXPECT_EQ(t.ColourAt(1, 27), 10);
    EXPECT_EQ(t.Row(2), "Строка 1");
    EXPECT_EQ(t.ColourAt(2, 1), 7);
    EXPECT_EQ(t.Row(4), "Строка 3");
    EXPECT_EQ(t.Row(23), "Стрелки (вверх, вниз)- вверх и вниз на 1 строку;PgDn- вниз на 1 экран;");
    EXPECT_EQ(t.Row(24), "PgUp- вверх на 1 экран;Home- началo;Esc- выход");
    EXPECT_EQ(t.ColourAt(23, 1), 10);
    EXPECT_EQ(t.ColourAt(24, 1), 10);
    EXPECT_EQ(t.Row(25), "");
    EXPECT_EQ(t.system.screen.WindowTop(), 2);
    EXPECT_EQ(t.system.screen.WindowBottom(), 22);
    return keys::KeyEsc;
  });
  std::string title;
  ShowHelpFile("HELP16.TXT", title);
  // The default title is given back to the caller.
  EXPECT_EQ(title, DefaultHelpTitle());
  EXPECT_EQ(platform::ToUtf8(title), "                          Просмотр информации");
  // After Esc: the whole screen cleared, the window the whole screen, helps current.
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(t.Row(r), "") << r;
  EXPECT_EQ(t.system.screen.WindowTop(), 1);
  EXPECT_EQ(t.system.screen.WindowBottom(), 25);
  EXPECT_EQ(platform::DriveC().CurDir(), "C:\\MIRL\\HELPS");
}

TEST(HelpViewer, OwnTitleStays) {
  Viewer v(1);
  v.title = "Коэффициенты"_cp;
  v.Run({});
  EXPECT_EQ(v.t.Row(1), "");
  EXPECT_EQ(v.title, "Коэффициенты"_cp);
}

TEST(HelpViewer, TwentyLinesAreOnePage) {
  Viewer v(20);
  v.Run({keys::KeyDown, keys::KeyPgDn, keys::KeyEnd});
  EXPECT_EQ(v.Page(0), Lines(1, 20));
  EXPECT_EQ(v.Page(1), Lines(1, 20));
  EXPECT_EQ(v.Page(2), Lines(1, 20));
  EXPECT_EQ(v.Page(3), Lines(1, 20));
}

TEST(HelpViewer, TwentyOneLinesScrollByOne) {
  Viewer v(21);
  v.Run({keys::KeyDown, keys::KeyDown, keys::KeyUp, keys::KeyUp});
  EXPECT_EQ(v.Page(0), Lines(1, 20));
  EXPECT_EQ(v.Page(1), Lines(2, 21));
  EXPECT_EQ(v.Page(2), Lines(2, 21));
  EXPECT_EQ(v.Page(3), Lines(1, 20));
  EXPECT_EQ(v.Page(4), Lines(1, 20));  // Up on the first page redraws it
}

TEST(HelpViewer, FortyFiveLinesPagedEndHomeAndN) {
  Viewer v(45);
  v.Run({keys::KeyPgDn, keys::KeyPgDn, keys::KeyPgDn, keys::KeyEnd, keys::KeyHome, keys::KeyEnd, "n",
         keys::KeyEnd, "N", keys::KeyPgUp, keys::KeyPgUp, keys::KeyPgUp});
  EXPECT_EQ(v.Page(0), Lines(1, 20));
  EXPECT_EQ(v.Page(1), Lines(20, 39));
  EXPECT_EQ(v.Page(2), Lines(39, 45));  // a short page of seven lines
  EXPECT_EQ(v.Page(3), Lines(39, 45));  // no line after it: PgDn does nothing
  EXPECT_EQ(v.Page(4), Lines(39, 45));  // End: the furthest page shown
  EXPECT_EQ(v.Page(5), Lines(1, 20));   // Home
  EXPECT_EQ(v.Page(6), Lines(39, 45));  // End again
  EXPECT_EQ(v.Page(7), Lines(1, 20));   // "n"
  EXPECT_EQ(v.Page(8), Lines(39, 45));
  EXPECT_EQ(v.Page(9), Lines(39, 45));  // "N" is not Home
  EXPECT_EQ(v.Page(10), Lines(20, 39));
  EXPECT_EQ(v.Page(11), Lines(1, 20));
  EXPECT_EQ(v.Page(12), Lines(1, 20));
}

TEST(HelpViewer, EmptyFileShowsAnEmptyWindow) {
  Viewer v(0);
  v.Run({keys::KeyDown, keys::KeyEnd});
  EXPECT_EQ(v.Page(0), Page("", ""));
  EXPECT_EQ(v.Page(2), Page("", ""));
}

TEST(HelpViewer, LongLinesWrapInsideTheWindow) {
  frame::testing::ScreenDrive d;
  TestSystem& t = d.t;
  std::string text = std::string(100, 'x') + "\r\n";
  for (int i = 0; i < 20; ++i) text += "y\r\n";
  t.WriteFile("c:\\mirl\\helps\\long.txt", text);
  d.PollKeys([&](long) {
    // The wrapped line takes two rows, so the last line's line end
    // scrolls the window by one; the rows around it stay.
    EXPECT_EQ(t.Row(1), "x");
    EXPECT_EQ(t.Row(2), std::string(20, 'x'));
    EXPECT_EQ(t.Row(3), "y");
    EXPECT_EQ(t.Row(21), "y");
    EXPECT_EQ(t.Row(22), "");
    EXPECT_EQ(t.Row(23), "Стрелки (вверх, вниз)- вверх и вниз на 1 строку;PgDn- вниз на 1 экран;");
    return keys::KeyEsc;
  });
  std::string title = "x";
  ShowHelpFile("long.txt", title);
}

TEST(HelpViewer, MissingFileIs53WithTheWindowStillSet) {
  TestSystem t;
  std::string title;
  try {
    ShowHelpFile("help99.txt", title);
    FAIL();
  } catch (const platform::RunTimeError& e) {
    EXPECT_EQ(e.code, platform::kErrFileNotFound);
  }
  EXPECT_EQ(t.Row(23), "Стрелки (вверх, вниз)- вверх и вниз на 1 строку;PgDn- вниз на 1 экран;");
  EXPECT_EQ(t.system.screen.WindowTop(), 2);
  EXPECT_EQ(t.system.screen.WindowBottom(), 22);
  EXPECT_EQ(platform::DriveC().CurDir(), "C:\\MIRL\\HELPS");
}

TEST(HelpViewer, NetworkVariant) {
  frame::testing::ScreenDrive d;
  TestSystem& t = d.t;
  WriteLines(t, "c:\\mirl\\helps\\help1.txt", 2);
  // The editor's text window and a line below it, which the first clear
  // must take away as well.
  platform::Locate(25, 1);
  platform::Print("строка редактора"_cp);
  platform::ViewPrint(3, 21);
  d.PollKeys([&](long) {
    EXPECT_EQ(t.Row(1), std::string(22, ' ') + "Просмотр вспомогательной информации");
    EXPECT_EQ(t.ColourAt(1, 23), 10);
    EXPECT_EQ(t.Row(25), "");
    EXPECT_EQ(t.Row(2), "Строка 1");
    return keys::KeyEsc;
  });
  std::string title;
  ShowHelpFile("help1.txt", title, NetworkHelpOptions());
  EXPECT_EQ(title, "");
  EXPECT_EQ(platform::DriveC().CurDir(), "C:\\MIRL\\SAVERS");
  EXPECT_EQ(t.system.screen.WindowTop(), 1);
  EXPECT_EQ(t.system.screen.WindowBottom(), 25);
}

TEST(HelpViewer, ConsumerVariant) {
  frame::testing::ScreenDrive d;
  TestSystem& t = d.t;
  // It reads from the current directory, which it does not change.
  WriteLines(t, "c:\\mirl\\savers\\help5.txt", 2);
  platform::ChDir("c:\\mirl\\savers");
  d.PollKeys([&](long) {
    EXPECT_EQ(t.Row(1), "     Просмотр информации по нормам потребления горячей воды");
    EXPECT_EQ(t.Row(2), "Строка 1");
    return keys::KeyEsc;
  });
  std::string title;
  ShowHelpFile("help5.txt", title, ConsumerHelpOptions());
  EXPECT_EQ(title, "");
  EXPECT_EQ(platform::DriveC().CurDir(), "C:\\MIRL\\SAVERS");

  std::string own = "Норма расхода воды потребителем в час наибольшего водопотребления, л?"_cp;
  d.PollKeys([&](long) {
    EXPECT_EQ(t.Row(1), "Норма расхода воды потребителем в час наибольшего водопотребления, л?");
    return keys::KeyEsc;
  });
  ShowHelpFile("help5.txt", own, ConsumerHelpOptions());
}

}  // namespace
}  // namespace viewer
