// The paced time loop of mirl410: passes at a fixed rate of 20 a second, each
// drawing the current screen and the remark panel and reading one key; one
// model step each time the clock's second changes. Results records go to the
// open results file; at the end (or on Esc) the score is shown.
#pragma once
#include <string>

#include "heating/mirl410/controls.h"
#include "heating/mirl410/simulation.h"

namespace platform {
class Clock;
class RandomFile;
}  // namespace platform

namespace mirl410 {

inline constexpr int kPassesPerSecond = 20;

// Keeps passes at a fixed period of the clock: Wait sleeps until the next
// pass is due. A clock that jumps (midnight, a change of the system time)
// starts the count afresh.
class Pacer {
 public:
  explicit Pacer(platform::Clock& clock, double period = 1.0 / kPassesPerSecond)
      : clock_(clock), period_(period) {}
  void Wait();

 private:
  platform::Clock& clock_;
  double period_;
  double next_ = 0;
  bool started_ = false;
};

class RunLoop {
 public:
  RunLoop(Simulation& sim, platform::RandomFile& results) : sim_(sim), results_(results) {}

  // Writes record 1 (time 0), then runs the period or until Esc. Returns the
  // score shown.
  float Run();

  int screen() const { return screen_; }
  bool paused() const { return paused_; }
  const Controls& controls() const { return controls_; }

 private:
  // One pass: the time of day, the screen, the remark panel and the key
  // routine; false on Esc.
  bool Pass(Pacer& pacer, std::string& timeOfDay);
  // The key routine: false on Esc.
  bool ReadKey(Pacer& pacer);

  Simulation& sim_;
  platform::RandomFile& results_;
  Controls controls_;
  int screen_ = 1;
  bool paused_ = false;
  std::string key_;
};

// The end of a run: clears the screen, shows "Ваша оценка " and the score
// at row 5, column 10, in colour 10, and waits for any key.
void ShowScore(float score);

}  // namespace mirl410
