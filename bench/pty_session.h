// A program run in a pseudo-terminal of 80x25 for the benchmarks: what it
// writes is read and counted with the time of each read, keys are written to it
// as a terminal would send them.
#pragma once
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

struct Burst {
  std::size_t bytes = 0;
  Clock::time_point last{};  // time of the last byte (start time when none came)
  std::string data;
};

class PtySession {
 public:
  // Starts program (its argv[0] is the path itself) in directory dir.
  PtySession(const std::string& program, const std::string& dir, int rows = 25, int cols = 80);
  ~PtySession();

  pid_t Pid() const { return pid_; }
  void Send(const std::string& bytes);
  // Reads until nothing came for quietMs (or maxMs passed).
  Burst ReadUntilQuiet(int quietMs, int maxMs = 5000);
  // Reads for the whole time given.
  Burst ReadFor(int ms);
  // Resizes the terminal (the program gets SIGWINCH).
  void Resize(int rows, int cols);
  // Waits for the program to end; its exit status, or -1 after timeoutMs.
  int Wait(int timeoutMs);
  // The CPU time the program used so far, in seconds.
  double CpuSeconds() const;
  // The file the program runs now (it changes on every program start).
  std::string Executable() const;

 private:
  bool ReadSome(int timeoutMs, Burst& into);
  int master_ = -1;
  pid_t pid_ = -1;
  bool ended_ = false;
};

}  // namespace bench
