/*
 * Prints CP866 text through printers made by MakePrinter and reads back what reached the disk. The
 * setting passed in decides the route: none or blank appends to a file on the drive, a path writes
 * to that device, and an lp setting gathers text for a queue. Every test that prints works on its
 * own temporary drive, and failures are compared as error codes caught by ErrorOf. The queue tests
 * put a shell script named lp first in PATH, so they see the arguments and input a job really
 * received.
 */
#include "platform/printer.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <functional>

#include "platform/cp866.h"
#include "platform/drive.h"
#include "platform/errors.h"
#include "platform/tests/temp_drive.h"
#include "platform/testing.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testfiles::TempDrive;

using platform::testing::ErrorOf;

// Three printers in turn open the same file, so the text already there must survive and each
// printer must add exactly one line after it.
TEST(PrinterTest, DefaultAppendsUtf8LinesToTheSaversFile) {
  TempDrive t;
  Drive drive(t.c);
  t.Write("mirl/savers/prn.txt", "earlier\n");
  for (const char* setting : {static_cast<const char*>(nullptr), "", "  "}) {
    auto p = MakePrinter(drive, setting);
    // The first call ends no line, so both pieces must join into one line of the file.
    p->Print("Расход "_cp, false);
    p->Print("воздуха ┌─┐"_cp, true);
    p->Flush();
  }
  std::string line = "Расход воздуха ┌─┐\n";
  EXPECT_EQ(t.Read("mirl/savers/prn.txt"), "earlier\n" + line + line + line);
}

TEST(PrinterTest, DeviceGetsRawCp866WithCrLf) {
  TempDrive t;
  std::string dev = (t.base / "lp0").string();
  auto p = MakePrinter(Drive(t.c), dev.c_str());
  p->Print("Итого"_cp, true);
  p->Print("", true);
  // There is no Flush before this read and p is still alive: a device must have its bytes as soon
  // as Print returns.
  std::ifstream in(dev, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), {}};
  EXPECT_EQ(bytes, "Итого"_cp + "\r\n\r\n");
}

TEST(PrinterTest, UnreachableTargetRaises25AndFullDevice27) {
  TempDrive t(false);  // no c:\mirl\savers
  Drive drive(t.c);
  EXPECT_EQ(ErrorOf([&] { MakePrinter(drive, nullptr)->Print("x", true); }), kErrPrinterNotReady);
  EXPECT_EQ(ErrorOf([&] { MakePrinter(drive, "/nonexistent-dir/lp0")->Print("x", true); }),
            kErrPrinterNotReady);
  // A device node is never created.
  EXPECT_EQ(ErrorOf([&] { MakePrinter(drive, "/dev/mirl-no-such-printer")->Print("x", true); }),
            kErrPrinterNotReady);
  EXPECT_FALSE(fs::exists("/dev/mirl-no-such-printer"));
  // Root passes over permission bits, so taking away write permission would provoke no failure
  // there.
  if (::geteuid() != 0) {
    TempDrive ro;
    fs::permissions(ro.c / "mirl/savers", fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(ErrorOf([&] { MakePrinter(Drive(ro.c), nullptr)->Print("x", true); }),
              kErrPrinterNotReady);
  }
  // On Linux /dev/full opens normally and refuses each write for lack of space, which separates
  // code 27 from the failed opens above.
  if (fs::exists("/dev/full")) {
    EXPECT_EQ(ErrorOf([&] { MakePrinter(drive, "/dev/full")->Print("x", true); }), kErrOutOfPaper);
  }
}

TEST(PrinterTest, QueueSettingsNeverRunAnythingButLp) {
  using V = std::vector<std::string>;
  // From an lp command only the -d queue is kept; -o and -n are dropped with their values. Other
  // text becomes one queue name, so "sh -c reboot" stays a single argument after -d and is not
  // split into words.
  struct Case {
    std::string setting;
    V args;
  } cases[] = {
      {"lp", {"lp"}},
      {"  lp  ", {"lp"}},
      {"lp -d HP", {"lp", "-d", "HP"}},
      {"lp -dHP", {"lp", "-d", "HP"}},
      {"lp -o raw -d HP -n 2", {"lp", "-d", "HP"}},
      {"lp -o raw", {"lp"}},
      {"HP_LaserJet", {"lp", "-d", "HP_LaserJet"}},
      {"lp; rm -rf ~", {"lp", "-d", "lp; rm -rf ~"}},
      {"$(reboot)", {"lp", "-d", "$(reboot)"}},
      {"sh -c reboot", {"lp", "-d", "sh -c reboot"}},
  };
  for (const auto& c : cases) EXPECT_EQ(LpArguments(c.setting), c.args) << c.setting;
}

// A stand-in lp early in PATH that records its arguments and its input.
class FakeLp : public ::testing::Test {
 protected:
  FakeLp() {
    // The old value is copied into a string because setenv may invalidate the pointer getenv
    // returned.
    oldPath_ = getenv("PATH") ? getenv("PATH") : "";
    Script("exit 0");
    setenv("PATH", (t.base.string() + ":" + oldPath_).c_str(), 1);
  }
  ~FakeLp() override { setenv("PATH", oldPath_.c_str(), 1); }
  // Writes the script anew, ending in tail, which sets the exit status. Arguments and input are
  // appended, so the records of several jobs add up within one test.
  void Script(const std::string& tail) {
    std::string dir = t.base.string();
    std::ofstream(t.base / "lp") << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '"
                                 << dir << "/args'\ncat >> '" << dir << "/job'\n" << tail << "\n";
    fs::permissions(t.base / "lp", fs::perms::owner_all);
  }
  // A file that was never written reads as an empty string.
  std::string Recorded(const char* name) {
    std::ifstream in(t.base / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  TempDrive t;
  std::string oldPath_;
};

TEST_F(FakeLp, OneJobPerFlushInUtf8) {
  auto p = MakePrinter(Drive(t.c), "lp -d Office");
  p->Print("Строка 1"_cp, true);
  p->Print("Строка "_cp, false);
  p->Print("2"_cp, true);
  EXPECT_FALSE(fs::exists(t.base / "job"));  // gathered until the job ends
  p->Flush();
  EXPECT_EQ(Recorded("job"), "Строка 1\nСтрока 2\n");
  EXPECT_EQ(Recorded("args"), "-d\nOffice\n");
  p->Flush();  // nothing held: no empty job
  p->Print("3", true);
  p.reset();   // the rest goes when the printer goes
  EXPECT_EQ(Recorded("job"), "Строка 1\nСтрока 2\n3\n");
  // Two pairs of arguments for three flushing steps show that the empty Flush started no lp.
  EXPECT_EQ(Recorded("args"), "-d\nOffice\n-d\nOffice\n");
}

TEST_F(FakeLp, FailingQueueRaises25) {
  Script("exit 1");
  auto p = MakePrinter(Drive(t.c), "lp");
  p->Print("x", true);
  // Print only gathers text, so the failing exit status can first show up in Flush.
  EXPECT_EQ(ErrorOf([&] { p->Flush(); }), kErrPrinterNotReady);
  EXPECT_EQ(Recorded("args"), "");  // plain "lp": no arguments
  // Now no lp can be found at all, which must give the same code as an lp that fails. The
  // fixture's destructor puts PATH back.
  setenv("PATH", "/nonexistent-dir", 1);
  p->Print("y", true);
  EXPECT_EQ(ErrorOf([&] { p->Flush(); }), kErrPrinterNotReady);
}

}  // namespace
}  // namespace platform
