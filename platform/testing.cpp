/*
 * Replaces the keys, printer, program start, clock and display with versions a test can script and
 * inspect. TestSystem lays out a temporary drive C, connects these parts to its System and
 * installs it; the destructor puts the previous System back and deletes the directory, so nested
 * objects must end in reverse order. A test queues keys, runs code, then looks at the screen, the
 * printed bytes or the exception thrown in place of a program start. Arithmetic state is cleared
 * at both ends, so a pending error does not pass between tests.
 */
#include "platform/testing.h"

#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/arith.h"
#include "platform/cp866.h"
#include "platform/errors.h"
#include "platform/keys.h"

namespace fs = std::filesystem;

namespace platform::testing {

// ScriptedKeys

std::string ScriptedKeys::InKey() {
  // Only a queue with no entries throws; an empty string queued by Idle is an ordinary entry
  // meaning that no key was pressed.
  if (queue_.empty()) throw KeysExhausted();
  std::string k = std::move(queue_.front());
  queue_.pop_front();
  return k;
}

ScriptedKeys& ScriptedKeys::Key(const std::string& key) {
  queue_.push_back(key);
  return *this;
}

ScriptedKeys& ScriptedKeys::Type(std::string_view utf8) {
  // Converting first makes one key per character, not per UTF-8 byte: "я" is two bytes in UTF-8
  // but gives one key.
  for (char c : ToCp866(utf8)) queue_.push_back(std::string(1, c));
  return *this;
}

ScriptedKeys& ScriptedKeys::Line(std::string_view utf8) {
  Type(utf8);
  return Key(keys::KeyEnter);
}

ScriptedKeys& ScriptedKeys::Idle(int n) {
  for (int i = 0; i < n; ++i) queue_.push_back(std::string());
  return *this;
}

// CapturedPrinter

void CapturedPrinter::Print(std::string_view cp866, bool lineEnd) {
  // Raised before raw is touched, so a failed print leaves no partial output.
  if (failWith != 0) Raise(failWith);
  raw += cp866;
  if (lineEnd) raw += "\r\n";
}

std::vector<std::string> CapturedPrinter::Lines() const {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = raw.find("\r\n", start);
    if (end == std::string::npos) break;
    lines.push_back(ToUtf8(std::string_view(raw).substr(start, end - start)));
    start = end + 2;
  }
  // Adds an unfinished last line. For "a\r\nb" this gives "b"; for "a\r\n" start already equals
  // the size, so no empty line follows.
  if (start < raw.size()) lines.push_back(ToUtf8(std::string_view(raw).substr(start)));
  return lines;
}

// RecordingLauncher

void RecordingLauncher::Start(const std::string& hostPath, const std::string& dosName) {
  std::error_code ec;
  // The error_code overload keeps a bad path from throwing a filesystem exception, so the caller
  // sees the run-time error instead.
  if (!fs::is_regular_file(hostPath, ec)) Raise(kErrFileNotFound);
  throw ProgramStarted(Sys().drive ? Sys().drive->CurDir() : std::string(), dosName);
}

// FixedClock

std::string FixedClock::TimeOfDay() {
  // The cast drops the fraction: 28861.5 seconds become 28861, shown as 08:01:01. The remainder of
  // a negative time is negative, so a day is added and -1 shows as 23:59:59.
  long s = static_cast<long>(seconds) % 86400;
  if (s < 0) s += 86400;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
  return buf;
}

// NullDisplay

void NullDisplay::Flush(TextScreen& text, const GraphicsScreen*) { text.ClearDamage(); }

// TestSystem

int ErrorOf(const std::function<void()>& f) {
  // Other exceptions, such as KeysExhausted and ProgramStarted, pass through to the test.
  try {
    f();
  } catch (const RunTimeError& e) {
    return e.code;
  }
  return 0;
}

fs::path MakeTempDirectory(const std::string& prefix) {
  std::error_code ec;
  fs::path dir = fs::temp_directory_path(ec);
  std::string templ = (dir / (prefix + "-XXXXXX")).string();
  std::vector<char> buf(templ.begin(), templ.end());
  buf.push_back('\0');
  // mkdtemp replaces the X characters in place, which is why it gets a writable, null-terminated
  // copy. It is not called when the temporary directory lookup failed, so errno is used only for
  // its own failure.
  if (ec || !mkdtemp(buf.data())) {
    // Every test that needs a drive would fail with its own unrelated name;
    // say once what is wrong and stop the run.
    const char* tmpdir = std::getenv("TMPDIR");
    std::fprintf(stderr, "cannot make a temporary drive C in %s (TMPDIR=%s): %s\n",
                 dir.empty() ? "the temporary directory" : dir.c_str(), tmpdir ? tmpdir : "unset",
                 std::strerror(ec ? ec.value() : errno));
    std::_Exit(2);
  }
  return fs::path(buf.data());
}

namespace {

// The programs of the suite, present as empty files so that starting one by
// name succeeds; a test of a missing program deletes its file.
const char* const kPrograms[] = {"mirl15",  "mirl21", "mirl22", "mirl220", "mirl221",
                                 "mirl23",  "mirl25", "mirl26", "mirl27",  "mirl28",
                                 "mirl31",  "mirl33", "mirl34", "mirl35",  "mirl41",
                                 "mirl410", "mirl44", "mirl50", "mirl51"};

void Touch(const fs::path& p) { std::ofstream(p, std::ios::binary); }

// A non-empty MIRL_SOURCE_DIR wins. Otherwise the path the compiler was given is used, and if that
// is relative it depends on the directory the tests run in.
fs::path SourceDir() {
  if (const char* env = std::getenv("MIRL_SOURCE_DIR"); env && *env) return env;
  // This file lives in <source>/platform/.
  return fs::path(__FILE__).parent_path().parent_path();
}

}  // namespace

TestSystem::TestSystem() {
  ClearArithmetic();
  root = MakeTempDirectory("mirl-test");
  fs::path c = root / "c";
  for (const char* d : {"objekts", "datafail", "helps", "savers"}) fs::create_directories(c / "mirl" / d);
  Touch(c / "mirl" / "mirl.exe");
  for (const char* p : kPrograms) Touch(c / "mirl" / "objekts" / (std::string(p) + ".obj"));
  // The directories must exist by now, as the next line changes into one of them.
  drive = std::make_unique<Drive>(c);
  drive->ChDir("c:\\mirl\\objekts");

  system.display = &display;
  system.keys = &keys;
  system.printer = &printer;
  system.drive = drive.get();
  system.launcher = &launcher;
  system.clock = &clock;
  system.random = &random;
  previous_ = InstallSystem(&system);
}

TestSystem::~TestSystem() {
  // Done first, so that Sys() no longer refers to this object when its members are destroyed.
  InstallSystem(previous_);
  ClearArithmetic();
  std::error_code ec;
  // The error_code form keeps a failed deletion from throwing out of the destructor.
  fs::remove_all(root, ec);
}

std::string TestSystem::Row(int row) const { return system.screen.RowUtf8(row); }

int TestSystem::ColourAt(int row, int col) const { return system.screen.At(row, col).colour; }

std::string TestSystem::Dump() const {
  std::string out;
  for (int r = 1; r <= TextScreen::kRows; ++r) {
    char num[8];
    std::snprintf(num, sizeof num, "%2d|", r);
    out += num;
    out += Row(r);
    out += '\n';
  }
  return out;
}

fs::path TestSystem::Host(std::string_view dosPath) const { return drive->HostPath(dosPath); }

void TestSystem::WriteFile(std::string_view dosPath, std::string_view bytes) const {
  // Binary mode keeps CR LF and other bytes exactly as the test gave them.
  std::ofstream out(Host(dosPath), std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write test file " + std::string(dosPath));
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TestSystem::ReadFile(std::string_view dosPath) const {
  std::ifstream in(Host(dosPath), std::ios::binary);
  if (!in) throw std::runtime_error("cannot read test file " + std::string(dosPath));
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void TestSystem::InstallData(std::string_view relative) const {
  fs::path from = SourceDir() / "data" / fs::path(relative);
  // The relative path is kept below both roots: "helps/help16.txt" is copied from data/helps to
  // mirl/helps on the drive.
  fs::path to = root / "c" / "mirl" / fs::path(relative);
  if (!fs::is_regular_file(from)) throw std::runtime_error("no shipped data file " + from.string());
  fs::create_directories(to.parent_path());
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

}  // namespace platform::testing
