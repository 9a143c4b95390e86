// The services below the programs, each a small interface with a real and a
// test implementation: display, keyboard, printer, program start, clock,
// random numbers.
#pragma once
#include <string>
#include <string_view>

namespace platform {

class TextScreen;
class GraphicsScreen;

// Shows the screens. Flush draws what changed since the last flush.
class Display {
 public:
  virtual ~Display() = default;
  // graphics is null in text mode.
  virtual void Flush(TextScreen& text, const GraphicsScreen* graphics) = 0;
  virtual void Bell() {}
};

// Non-blocking keyboard: "" when no key is waiting, else the key's text (see
// keys.h). A real keyboard waits a few milliseconds before it answers "", so
// polling loops do not spin.
class KeySource {
 public:
  virtual ~KeySource() = default;
  virtual std::string InKey() = 0;
};

// The line printer. Text is CP866; a line end is CR LF on a device. Raises
// error 25 (not connected or not ready) or 27 (out of paper).
class Printer {
 public:
  virtual ~Printer() = default;
  virtual void Print(std::string_view cp866, bool lineEnd) = 0;
  // Ends the job now: a printer that gathers a job (a CUPS queue) sends what
  // it holds. Called when the program waits for a key and before it starts
  // another program; may raise 25 like Print.
  virtual void Flush() {}
};

// Starting a program by file name: the running program is replaced. hostPath
// is the file's place on this machine (found by the drive); dosName is the name
// as the caller wrote it. Raises error 53 when the file does not exist.
class Launcher {
 public:
  virtual ~Launcher() = default;
  [[noreturn]] virtual void Start(const std::string& hostPath, const std::string& dosName) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double SecondsSinceMidnight() = 0;  // TIMER
  virtual std::string TimeOfDay() = 0;        // TIME$ "HH:MM:SS"
  // Waits up to the given milliseconds (a test clock only advances).
  virtual void Sleep(int milliseconds) = 0;
};

// Pseudo-random reals from 0 to 1 (RND). Every program starts from the same
// state; Randomize seeds it.
class Random {
 public:
  virtual ~Random() = default;
  virtual float Rnd() = 0;
  virtual void Randomize(double seed) = 0;
};

// The classic 24-bit linear congruential generator:
// x <- (16598013 x + 12820163) mod 2^24, starting at 327680, value x / 2^24.
class LinearCongruentialRandom : public Random {
 public:
  float Rnd() override;
  void Randomize(double seed) override;

 private:
  unsigned long state_ = 327680;
};

}  // namespace platform
