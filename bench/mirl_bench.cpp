// Measures the terminal back end on the real menu program in an 80x25
// pseudo-terminal: bytes sent to draw and redraw screens, CPU time while the
// menu idles, and the time of a program switch there and back.
//
//   mirl_bench --drive DRIVE_C [--section 2] [--key 1] [--runs 20] [--idle 10]
//   mirl_bench --probe PROGRAM      (a program that redraws on "r", see redraw_probe.cpp)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "bench/pty_session.h"

namespace {

using bench::Burst;
using bench::Clock;
using bench::PtySession;

// Silence in milliseconds that marks a screen as complete. A longer pause inside one screen would
// split it, and its remaining bytes would be counted for the next key. The first draw is allowed
// three times as much, 240 ms.
constexpr int kQuietMs = 80;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Sorts its own copy, so the caller's order stays. An even count averages the two middle values:
// 1, 2, 4, 10 gives 3.
double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Sends a key and waits until the screen it causes is complete: the time
// from the key to the last byte, and the bytes.
Burst KeyToScreen(PtySession& s, const std::string& key, double& ms) {
  auto t0 = Clock::now();
  s.Send(key);
  Burst b = s.ReadUntilQuiet(kQuietMs, 5000);
  // Measured to the last byte, so the quiet wait that follows is not in the figure. A key that
  // brings no output gives 0, which callers can tell from a fast screen only by b.bytes.
  ms = b.bytes ? Ms(b.last - t0) : 0;
  return b;
}

// Reads for the whole period, so output is both counted and drained. CPU time is a difference of
// two readings, which leaves out the start-up: 0.05 s over 10 s of wall time is 0.5 % of a core.
void Idle(PtySession& s, int seconds) {
  double cpu0 = s.CpuSeconds();
  auto t0 = Clock::now();
  Burst b = s.ReadFor(seconds * 1000);
  double wall = Ms(Clock::now() - t0) / 1000;
  double cpu = s.CpuSeconds() - cpu0;
  std::printf("idle %.1f s in the main menu: CPU %.3f s = %.3f %% of a core; %zu bytes written\n",
              wall, cpu, 100 * cpu / wall, b.bytes);
}

// Drives one menu session from start to end. Each key counts on the screen left by the one before,
// so the steps can't be reordered: the loop needs the sub-menu open, and each successful round
// leaves it open again.
int RunMenu(const std::string& drive, const std::string& section, const std::string& key, int runs,
            int idleSeconds) {
  std::string dir = drive + "/mirl";
  PtySession s(dir + "/mirl.exe", dir);
  auto t0 = Clock::now();
  Burst first = s.ReadUntilQuiet(kQuietMs * 3, 5000);
  std::printf("main menu, first draw: %zu bytes (terminal set-up included), %.1f ms from start\n",
              first.bytes, first.bytes ? Ms(first.last - t0) : 0.0);
  if (first.bytes == 0) {
    std::printf("the menu program wrote nothing; is %s/mirl.exe there?\n", dir.c_str());
    return 1;
  }
  // Reference for the loop below. Executable() looks at one process number, so a program switch is
  // seen only because the new program replaces the menu in the same process; one started as a
  // child would leave this path unchanged.
  std::string menuExe = s.Executable();

  double ms = 0;
  Burst ignored = KeyToScreen(s, "6", ms);
  std::printf("ignored key in the main menu: %zu bytes\n", ignored.bytes);

  Idle(s, idleSeconds);

  Burst sub = KeyToScreen(s, section, ms);
  std::printf("sub-menu %s drawn over the main menu: %zu bytes, %.1f ms\n", section.c_str(), sub.bytes, ms);
  Burst back = KeyToScreen(s, "\x1b", ms);
  std::printf("main menu drawn again over the sub-menu (Esc): %zu bytes, %.1f ms (25 ms of it the Esc pause)\n",
              back.bytes, ms);
  // The Esc above went back to the main menu, so the sub-menu is opened again here, both for the
  // ignored key and for the switch runs.
  Burst sub2 = KeyToScreen(s, section, ms);
  Burst ignored2 = KeyToScreen(s, "x", ms);
  std::printf("ignored key in the sub-menu: %zu bytes\n", ignored2.bytes);
  (void)sub2;

  std::vector<double> there, home;
  std::size_t thereBytes = 0, homeBytes = 0;
  for (int i = 0; i < runs; ++i) {
    double a = 0, b = 0;
    Burst p = KeyToScreen(s, key, a);
    std::string exe = s.Executable();
    // Output alone doesn't prove a switch, since the menu could have redrawn itself, so the path
    // must differ as well. It is read after the screen has gone quiet, when the new program is
    // already running.
    if (exe == menuExe || p.bytes == 0) {
      std::printf("run %d: key %s started no program (still %s)\n", i + 1, key.c_str(), exe.c_str());
      return 1;
    }
    Burst m = KeyToScreen(s, "\x1b", b);
    if (s.Executable() != menuExe || m.bytes == 0) {
      std::printf("run %d: Esc did not return to the menu (%s)\n", i + 1, s.Executable().c_str());
      return 1;
    }
    // Stored only when both directions worked, so the two lists and the byte sums cover the same
    // runs. As main keeps runs at 1 or more, the lists are not empty when the minimum, maximum and
    // averages are taken.
    there.push_back(a);
    home.push_back(b);
    thereBytes += p.bytes;
    homeBytes += m.bytes;
    if (i == 0) std::printf("started: %s\n", exe.c_str());
  }
  std::printf("program switch, %d runs: menu key to the program's first screen median %.1f ms "
              "(min %.1f, max %.1f), %zu bytes each\n",
              runs, Median(there), *std::min_element(there.begin(), there.end()),
              *std::max_element(there.begin(), there.end()), thereBytes / there.size());
  std::printf("  and back: Esc to the sub-menu drawn again median %.1f ms (min %.1f, max %.1f; "
              "25 ms of it the Esc pause), %zu bytes each\n",
              Median(home), *std::min_element(home.begin(), home.end()),
              *std::max_element(home.begin(), home.end()), homeBytes / home.size());

  KeyToScreen(s, "\x1b", ms);  // sub-menu -> main menu
  s.Send("\x1b");               // main menu -> end
  // Wait gives -1 on a timeout and otherwise the raw wait status, so 0 means a normal exit with
  // code 0.
  int status = s.Wait(3000);
  std::printf("menu ended: %s\n", status == 0 ? "exit status 0" : "did not end cleanly");
  return 0;
}

// Measures single redraws with a program that answers "r", "c" and Esc. For a program directly
// under the root, such as "/probe", the directory part is empty and "/" is used instead.
int RunProbe(const std::string& program) {
  std::string dir = program.substr(0, program.rfind('/'));
  PtySession s(program, dir.empty() ? "/" : dir);
  Burst first = s.ReadUntilQuiet(kQuietMs * 3, 5000);
  std::printf("probe screen, first draw: %zu bytes\n", first.bytes);
  double ms = 0;
  for (int i = 0; i < 3; ++i) {
    Burst again = KeyToScreen(s, "r", ms);
    std::printf("cleared and printed again unchanged: %zu bytes\n", again.bytes);
  }
  Burst changed = KeyToScreen(s, "c", ms);
  std::printf("one row changed: %zu bytes\n", changed.bytes);
  s.Resize(20, 70);
  // Read to the end before the next resize, so that the bytes of the notice and of the full redraw
  // are not mixed.
  Burst small = s.ReadUntilQuiet(kQuietMs, 2000);
  s.Resize(25, 80);
  Burst big = s.ReadUntilQuiet(kQuietMs, 2000);
  std::printf("terminal made smaller (notice): %zu bytes; enlarged again (full redraw): %zu bytes\n",
              small.bytes, big.bytes);
  s.Send("\x1b");
  s.Wait(3000);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string drive, probe, section = "2", key = "1";
  int runs = 20, idle = 10;
  // Options are taken in pairs of name and value. A last name without a value is left out, and an
  // unknown name is skipped with its value.
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i], v = argv[i + 1];
    if (a == "--drive") drive = v;
    else if (a == "--probe") probe = v;
    else if (a == "--section") section = v;
    else if (a == "--key") key = v;
    else if (a == "--runs") runs = std::max(1, std::atoi(v.c_str()));
    else if (a == "--idle") idle = std::max(1, std::atoi(v.c_str()));
  }
  // A probe program takes precedence when a drive is given too.
  if (!probe.empty()) return RunProbe(probe);
  if (drive.empty()) {
    std::fprintf(stderr, "usage: %s --drive DRIVE_C [--section S] [--key K] [--runs N] [--idle SECONDS]\n"
                         "       %s --probe PROGRAM\n", argv[0], argv[0]);
    return 2;
  }
  return RunMenu(drive, section, key, runs, idle);
}
