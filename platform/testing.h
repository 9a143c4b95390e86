// Test implementations of the services: a temporary drive C with the tree
// laid out, scripted keys, a captured printer, a launcher that records the
// start, a fixed clock and the deterministic random generator.
#pragma once
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/system.h"

namespace platform::testing {

// Thrown when a test's scripted keys run out, so a program waiting for keys
// ends the test instead of hanging.
struct KeysExhausted : std::runtime_error {
  KeysExhausted() : std::runtime_error("scripted keys exhausted") {}
};

// Thrown by the test launcher in place of starting a program.
struct ProgramStarted : std::runtime_error {
  ProgramStarted(std::string dir, std::string file)
      : std::runtime_error("program started: " + file), directory(std::move(dir)), name(std::move(file)) {}
  std::string directory;  // DOS current directory at the start ("C:\MIRL")
  std::string name;       // the file name as started ("mirl.exe")
};

// A new empty directory in the temporary directory ($TMPDIR), named after the
// prefix. When it cannot be made the test run stops with a message saying why.
std::filesystem::path MakeTempDirectory(const std::string& prefix);

// The run-time error code that f raises, or 0 when it raises none.
int ErrorOf(const std::function<void()>& f);

class ScriptedKeys : public KeySource {
 public:
  std::string InKey() override;
  // Keys, each one entry (use keys.h for the extended ones).
  ScriptedKeys& Key(const std::string& key);
  // The characters of a text, one key each (UTF-8 in, CP866 keys out).
  ScriptedKeys& Type(std::string_view utf8);
  // A typed line: Type(text) then Enter.
  ScriptedKeys& Line(std::string_view utf8);
  // n polls that find no key.
  ScriptedKeys& Idle(int n = 1);
  bool Empty() const { return queue_.empty(); }

 private:
  std::deque<std::string> queue_;
  int idleAfterEnd_ = 0;
};

class CapturedPrinter : public Printer {
 public:
  void Print(std::string_view cp866, bool lineEnd) override;
  // The printed lines in UTF-8 (the last one may be unfinished).
  std::vector<std::string> Lines() const;
  std::string raw;   // CP866 with CR LF, as a device would get it
  int failWith = 0;  // 25 or 27 to stage a switched-off printer or no paper
};

class RecordingLauncher : public Launcher {
 public:
  [[noreturn]] void Start(const std::string& hostPath, const std::string& dosName) override;
};

class FixedClock : public Clock {
 public:
  double SecondsSinceMidnight() override { return seconds; }
  std::string TimeOfDay() override;
  void Sleep(int milliseconds) override { seconds += milliseconds / 1000.0; }
  double seconds = 8 * 3600;
};

class NullDisplay : public Display {
 public:
  void Flush(TextScreen& text, const GraphicsScreen*) override;
  int bells = 0;
  void Bell() override { ++bells; }
};

// Everything at once, installed for the lifetime of the object. The drive C
// is root / "c" and holds the tree mirl/{objekts,datafail,helps,savers}, with
// empty files standing for the programs (mirl/mirl.exe, mirl/objekts/*.obj)
// so that starting one succeeds; delete one to test a missing program. The
// current directory is c:\mirl\objekts.
//
//   platform::testing::TestSystem t;   // a fresh temporary drive C
//   t.keys.Line("12");  ... run the code ...  t.Row(5) == "..."
class TestSystem {
 public:
  TestSystem();
  ~TestSystem();

  // Screen rows in UTF-8 without trailing blanks; colour of one cell.
  std::string Row(int row) const;
  int ColourAt(int row, int col) const;
  // The whole screen as 25 UTF-8 lines, for failure messages.
  std::string Dump() const;

  // The host path of a DOS path on the test drive; write and read files there.
  std::filesystem::path Host(std::string_view dosPath) const;
  void WriteFile(std::string_view dosPath, std::string_view bytes) const;
  std::string ReadFile(std::string_view dosPath) const;
  // Copies a shipped file from the source tree's data/ (for instance
  // "helps/help16.txt") into the drive.
  void InstallData(std::string_view relative) const;

  System system;
  ScriptedKeys keys;
  CapturedPrinter printer;
  RecordingLauncher launcher;
  FixedClock clock;
  LinearCongruentialRandom random;
  NullDisplay display;
  std::filesystem::path root;
  std::unique_ptr<Drive> drive;

 private:
  System* previous_;
};

}  // namespace platform::testing
