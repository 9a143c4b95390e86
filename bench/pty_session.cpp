/*
 * Runs a child program on a pseudo-terminal and measures its output and CPU time. The constructor
 * forks the child and keeps the master end, through which keys are written and output is read.
 * Timed reads and the wait for the end share one polling read, which adds bytes and arrival time
 * to a Burst. CPU time and program path are looked up in /proc by process number, so they follow
 * the child across exec and must be asked before it is reaped. Once Wait has reaped it, the
 * destructor sends no signal to that number.
 */
#include "bench/pty_session.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <algorithm>

namespace bench {

PtySession::PtySession(const std::string& program, const std::string& dir, int rows, int cols) {
  struct winsize ws {};
  ws.ws_row = static_cast<unsigned short>(rows);
  ws.ws_col = static_cast<unsigned short>(cols);
  pid_ = forkpty(&master_, nullptr, nullptr, &ws);
  if (pid_ < 0) throw std::runtime_error("forkpty failed");
  if (pid_ == 0) {
    // A failure in the child can't throw to the caller; it shows as exit code 126 here or 127
    // after exec. _exit leaves the stdio buffers copied from the parent unflushed, so their text
    // is not printed twice.
    if (chdir(dir.c_str()) != 0) _exit(126);
    setenv("TERM", "xterm-256color", 1);
    setenv("PWD", dir.c_str(), 1);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
}

PtySession::~PtySession() {
  if (!ended_ && pid_ > 0) {
    kill(pid_, SIGTERM);
    // Must come before the close, as Wait still drains the master end.
    Wait(1000);
  }
  if (master_ >= 0) close(master_);
}

void PtySession::Send(const std::string& bytes) {
  std::size_t done = 0;
  // write may accept only part of the bytes, so the rest is sent in further rounds; an interrupted
  // call is repeated.
  while (done < bytes.size()) {
    ssize_t n = write(master_, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("write to the terminal failed");
    }
    done += static_cast<std::size_t>(n);
  }
}

bool PtySession::ReadSome(int timeoutMs, Burst& into) {
  struct pollfd p {master_, POLLIN, 0};
  int r = poll(&p, 1, timeoutMs);
  if (r <= 0) return false;
  char buf[65536];
  ssize_t n = read(master_, buf, sizeof buf);
  if (n <= 0) return false;
  into.bytes += static_cast<std::size_t>(n);
  into.data.append(buf, static_cast<std::size_t>(n));
  into.last = Clock::now();
  return true;
}

Burst PtySession::ReadUntilQuiet(int quietMs, int maxMs) {
  Burst b;
  auto start = Clock::now();
  b.last = start;
  auto deadline = start + std::chrono::milliseconds(maxMs);
  for (;;) {
    auto now = Clock::now();
    auto until = deadline;
    // Until the first byte only maxMs counts. With 80 and 5000, a last byte at 120 ms ends the
    // read at 200 ms, one at 4950 ms ends it at 5000 ms.
    if (b.bytes) until = std::min(deadline, b.last + std::chrono::milliseconds(quietMs));
    if (now >= until) break;
    int ms = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count());
    // The cast cuts a remainder below 1 ms to 0, with which poll would not wait at all, so at
    // least 1 ms is passed.
    ReadSome(ms < 1 ? 1 : ms, b);
  }
  return b;
}

Burst PtySession::ReadFor(int ms) {
  Burst b;
  b.last = Clock::now();
  auto deadline = Clock::now() + std::chrono::milliseconds(ms);
  for (auto now = Clock::now(); now < deadline; now = Clock::now()) {
    int left = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count());
    ReadSome(left < 1 ? 1 : left, b);
  }
  return b;
}

void PtySession::Resize(int rows, int cols) {
  struct winsize ws {};
  ws.ws_row = static_cast<unsigned short>(rows);
  ws.ws_col = static_cast<unsigned short>(cols);
  ioctl(master_, TIOCSWINSZ, &ws);
}

int PtySession::Wait(int timeoutMs) {
  for (int waited = 0; waited <= timeoutMs; waited += 5) {
    int status = 0;
    pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
      ended_ = true;
      // This is the status as waitpid packs it: exit code 1 comes back as 256.
      return status;
    }
    // Keep the terminal drained so the program never blocks on output.
    Burst ignored;
    ReadSome(5, ignored);
  }
  return -1;
}

double PtySession::CpuSeconds() const {
  // /proc/PID/schedstat: nanoseconds on the CPU first.
  std::ifstream sched("/proc/" + std::to_string(pid_) + "/schedstat");
  unsigned long long ns = 0;
  if (sched >> ns && ns > 0) return static_cast<double>(ns) / 1e9;
  std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
  std::string line;
  std::getline(stat, line);
  // The program name in brackets may itself hold blanks or brackets, so the search is for the last
  // one. Skipping ") " makes field 3 the first one read, which is why the count below starts at 3.
  std::istringstream in(line.substr(line.rfind(')') + 2));
  std::string field;
  unsigned long long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && in >> field; ++i) {
    if (i == 14) utime = std::stoull(field);
    if (i == 15) stime = std::stoull(field);
  }
  // Fields 14 and 15 are in clock ticks: 150 ticks at 100 per second are 1.5 s.
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::string PtySession::Executable() const {
  char buf[4096];
  std::string link = "/proc/" + std::to_string(pid_) + "/exe";
  // readlink adds no terminating zero, so the string is built from the returned length.
  ssize_t n = readlink(link.c_str(), buf, sizeof buf - 1);
  if (n <= 0) return {};
  return std::string(buf, static_cast<std::size_t>(n));
}

}  // namespace bench
