/*
 * Runs the menu program in a private tmux server and lets a test press keys and read the screen as
 * text. The constructor lays out a fresh drive C, Start opens the 80x25 session, and the
 * destructor ends the server before deleting the drive. Everything on the screen goes through
 * Tmux, which builds a shell command and returns its output. Keys are sent without waiting for the
 * program, so a test follows them with one of the polling waits before it reads rows.
 */
#include "tests/e2e/suite.h"

#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/testing.h"

namespace e2e {
namespace {

// Makes one shell word of any text. A quote inside closes the word, adds an escaped quote and
// opens it again: a'b becomes 'a'\''b'.
std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) {
    if (c == '\'') q += "'\\''";
    else q += c;
  }
  return q + "'";
}

// Throws only when the shell cannot be started. The command's exit status is dropped, so a failing
// tmux call looks like one with no output.
std::string Run(const std::string& command) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) throw std::runtime_error("cannot run: " + command);
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  pclose(p);
  return out;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> rows;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    rows.push_back(line);
  }
  // Pads short or empty output to 25 rows, so Row(1) to Row(25) can be indexed even before Start.
  rows.resize(25);
  return rows;
}

}  // namespace

Suite::Suite() {
  static int counter = 0;
  // Process id and counter, for example 4321-2 for the second Suite of process 4321, keep
  // directories and sockets of parallel tests apart.
  std::string tag = std::to_string(getpid()) + "-" + std::to_string(++counter);
  dir_ = platform::testing::MakeTempDirectory("mirl-e2e-" + tag);
  c_ = dir_ / "c";
  socket_ = "mirl-e2e-" + tag;
  std::string layout = std::string(MIRL_SOURCE_DIR) + "/scripts/layout.sh";
  if (std::system((Quote(layout) + " " + Quote(MIRL_BUILD_DIR) + " " + Quote(c_.string())).c_str()) != 0)
    throw std::runtime_error("layout failed");
}

Suite::~Suite() {
  Tmux("kill-server");
  // The error code keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

std::string Suite::Tmux(const std::string& args) const {
  return Run("tmux -L " + socket_ + " -f /dev/null " + args + " 2>/dev/null");
}

void Suite::Start() {
  // With exec the program replaces the shell, so the pane counts as dead as soon as the program
  // ends.
  std::string command = "cd " + Quote((c_ / "mirl").string()) + " && exec ./mirl.exe";
  Tmux("new-session -d -s e2e -x 80 -y 25 -e TERM=tmux-256color -e LANG=C.UTF-8 -e MIRL_PRINTER= " +
       Quote("sh -c " + Quote(command)));
  Tmux("set-option -g remain-on-exit on");
  Tmux("set-option -g escape-time 0");
}

void Suite::Key(const std::string& tmuxKey) {
  Tmux("send-keys -t e2e " + tmuxKey);
  // A key typed right after Esc would make the two an Alt+key sequence, as
  // at a real keyboard: leave the program the pause that tells them apart.
  if (tmuxKey == "Escape") std::this_thread::sleep_for(std::chrono::milliseconds(60));
}
// With -l the text goes in as characters, so "Enter" would be typed as five letters, not pressed.
void Suite::Type(const std::string& utf8) { Tmux("send-keys -t e2e -l " + Quote(utf8)); }

std::vector<std::string> Suite::Screen() const { return Lines(Tmux("capture-pane -p -t e2e")); }

std::string Suite::Row(int row) const { return Screen()[row - 1]; }

std::string Suite::RowWithColours(int row) const {
  std::string out = Tmux("capture-pane -p -e -t e2e -S " + std::to_string(row - 1) + " -E " +
                         std::to_string(row - 1));
  if (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

std::string Suite::Dump() const {
  std::string out;
  int n = 1;
  for (const auto& r : Screen()) {
    out += (n < 10 ? " " : "") + std::to_string(n) + "|" + r + "\n";
    ++n;
  }
  return out;
}

// The text has to lie within one row. The screen is read at least once, even with a limit of 0.
bool Suite::WaitFor(const std::string& utf8, int milliseconds) const {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  do {
    for (const auto& r : Screen())
      if (r.find(utf8) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } while (std::chrono::steady_clock::now() < end);
  return false;
}

bool Suite::WaitForRow(int row, const std::string& utf8, int milliseconds) const {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  do {
    if (Row(row) == utf8) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } while (std::chrono::steady_clock::now() < end);
  return false;
}

bool Suite::Ended() const {
  // Tests for a leading 1; an empty reply, as without a session, counts as not ended.
  return Tmux("display-message -p -t e2e '#{pane_dead}'").rfind("1", 0) == 0;
}

bool Suite::WaitEnded(int milliseconds) const {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  do {
    if (Ended()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } while (std::chrono::steady_clock::now() < end);
  return false;
}

// A file that does not exist reads as an empty string, which lets tests poll for one still to be
// written.
std::string Suite::ReadFile(const std::string& relative) const {
  std::ifstream in(File(relative), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void Suite::WriteFile(const std::string& relative, const std::string& bytes) const {
  std::ofstream out(File(relative), std::ios::binary);
  out << bytes;
}

}  // namespace e2e
