// How fast the mirl410 model runs without its pacing: whole 24-hour runs of
// the shipped building and design day (720 steps of 120 s), and the same with
// 20 nodes across every enclosure.
#include <chrono>
#include <cstdio>

#include "heating/heatingdb/heatingdb.h"
#include "heating/mirl410/disturbances.h"
#include "heating/mirl410/simulation.h"
#include "platform/testing.h"

namespace {

// Runs whole simulations back to back until the given wall time has passed. The clock is read only
// between runs, so the last one may go past the limit, and the rate therefore divides by the time
// really elapsed. At least one run is made, and building each Simulation is part of the timed
// span.
double StepsPerSecond(const heatingdb::CharacteristicsTable& table, const heatingdb::DisturbanceTable& day,
                      double seconds) {
  using clock = std::chrono::steady_clock;
  long steps = 0;
  auto start = clock::now();
  double elapsed = 0;
  do {
    mirl410::Simulation sim(table, day);
    while (!sim.Finished()) sim.Step();
    steps += sim.steps;
    elapsed = std::chrono::duration<double>(clock::now() - start).count();
  } while (elapsed < seconds);
  return steps / elapsed;
}

}  // namespace

int main() {
  platform::testing::TestSystem t;
  t.InstallData("savers/zima23.dt1");
  t.InstallData("savers/zdanie.dt2");
  heatingdb::DisturbanceTable day = heatingdb::ReadDisturbanceFile("c:\\mirl\\savers\\zima23.dt1");
  platform::LinearCongruentialRandom random;
  // Drawn once, before both measurements, so that they run on the same day table.
  mirl410::Perturb(day, mirl410::DrawPerturbation(random));
  heatingdb::CharacteristicsTable table = heatingdb::ReadCharacteristicsFile("c:\\mirl\\savers\\zdanie.dt2");

  double shipped = StepsPerSecond(table, day, 2.0);
  // Time per run is steps over rate: at 72000 steps/s, 720 / 72000 * 1000 gives 10 ms.
  std::printf("shipped building, 5 nodes:  %10.0f model steps/s  (%.2f ms per 24-hour run of 720 steps)\n",
              shipped, 720 / shipped * 1000);
  // Alters the table in place, so the shipped building has to be measured before this.
  table(7, 2) = 20;
  double fine = StepsPerSecond(table, day, 2.0);
  std::printf("same with 20 nodes:         %10.0f model steps/s  (%.2f ms per 24-hour run)\n", fine,
              720 / fine * 1000);
  std::printf("the paced program needs 1 step/s\n");
}
