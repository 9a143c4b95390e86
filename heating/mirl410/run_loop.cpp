/*
 * Runs the simulation against the clock: an inner loop of paced passes draws and reads keys, and
 * the outer loop makes one model step when the time text changes. A key read in one pass is kept
 * in key_ and acted on by the screen of the next.
 */
#include "heating/mirl410/run_loop.h"

#include <cmath>

#include "heating/heatingdb/results_file.h"
#include "heating/mirl410/remarks.h"
#include "heating/mirl410/score.h"
#include "heating/mirl410/screens.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "platform/system.h"

namespace mirl410 {

namespace k = platform::keys;

void Pacer::Wait() {
  double now = clock_.SecondsSinceMidnight();
  double wait = next_ - now;
  // The due time moves by whole periods from the last due time, not from now, so sleep errors do
  // not add up. With period 0.05, due 10.05 and now 10.02 it sleeps 30 ms and the next pass is due
  // at 10.10.
  if (started_ && wait > 0 && wait <= period_) {
    clock_.Sleep(std::max(1, static_cast<int>(std::lround(wait * 1000))));
    next_ += period_;
  } else if (started_ && wait <= 0 && wait > -period_) {
    next_ += period_;  // a little late: keep the rhythm
  } else {
    started_ = true;
    next_ = now + period_;
  }
}

bool RunLoop::ReadKey(Pacer& pacer) {
  for (;;) {
    std::string key = platform::InKey();
    if (key == k::KeyEsc) return false;
    if (key == k::KeyTab) {
      paused_ = !paused_;
      continue;
    }
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') controls_.selection = key;
    if (key == k::KeyRight) screen_ = screen_ == kScreens ? 1 : screen_ + 1;
    if (key == k::KeyLeft) screen_ = screen_ == 1 ? kScreens : screen_ - 1;
    // While paused, the loop keeps polling here at the normal pace. Any key but Tab and Esc still
    // gets through for one pass, so screens and controls keep working.
    if (paused_ && key.empty()) {
      pacer.Wait();
      continue;
    }
    key_ = key;
    return true;
  }
}

bool RunLoop::Pass(Pacer& pacer, std::string& timeOfDay) {
  pacer.Wait();
  timeOfDay = platform::Sys().clock->TimeOfDay();
  RunState& s = sim_.state;
  RunScreen(screen_, s, controls_, key_, {sim_.hours, sim_.minutes});
  DrawRemark(RemarkFor(screen_, s), ShownScore(sim_.score));
  return ReadKey(pacer);
}

float RunLoop::Run() {
  platform::Clock& clock = *platform::Sys().clock;
  Pacer pacer(clock);
  heatingdb::PutResultsRecord(results_, 1, sim_.Record());
  std::string clockText = clock.TimeOfDay();
  while (!sim_.Finished()) {
    platform::Cls();
    for (;;) {
      std::string now;
      if (!Pass(pacer, now)) return ShownScore(sim_.score);
      // Only a difference is tested, so a pass that took several seconds still gives one step.
      if (now != clockText) {
        clockText = now;
        break;
      }
    }
    Simulation::Outcome out = sim_.Step();
    if (out.recordNumber > 0) heatingdb::PutResultsRecord(results_, out.recordNumber, out.record);
  }
  return ShownScore(sim_.score);
}

void ShowScore(float score) {
  platform::Cls();
  platform::Locate(5, 10);
  platform::Color(10);
  platform::PrintLn("Ваша оценка "_cp + platform::FreeFormat(score));
  platform::Color(7);
  platform::PrintLn();
  platform::PrintLn(" Для продолжения нажмите любую клавишу"_cp);
  platform::WaitKey();
}

}  // namespace mirl410
