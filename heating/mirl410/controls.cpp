/*
 * Turns the last key into changes of the run's state: the boilers' fuel and valves, the boiler
 * house valves and the heating system's valve. Entries of the characteristics table decide whether
 * the keys act at all, and the selection then picks the quantity to move. Change gives the size of
 * the move, while Limits and Step keep the result in range.
 */
#include "heating/mirl410/controls.h"

#include <algorithm>
#include <cmath>

#include "platform/arith.h"
#include "platform/keys.h"

namespace mirl410 {

namespace k = platform::keys;

namespace {

// +10, −10, +1, −1 for PgUp, PgDn, Up, Down (or the given steps); 0 otherwise.
double Change(const std::string& key, double coarse, double fine) {
  if (key == k::KeyPgUp) return coarse;
  if (key == k::KeyPgDn) return -coarse;
  if (key == k::KeyUp) return fine;
  if (key == k::KeyDown) return -fine;
  return 0;
}

bool IsArrow(const std::string& key) {
  return key == k::KeyPgUp || key == k::KeyPgDn || key == k::KeyUp || key == k::KeyDown;
}

void Limits(Boiler& b) {
  if (b.fuel < b.minFuel) b.fuel = b.minFuel;
  if (b.fuel > b.maxFuel) b.fuel = b.maxFuel;
  if (b.valve > 100) b.valve = 100;
  if (b.valve < 0.1f) b.valve = 0.1f;
}

float Step(float value, double change) { return static_cast<float>(std::clamp(value + change, 0.0, 100.0)); }

}  // namespace

// With supply 95, return 70, indoor 20 and mixing coefficient 2, tau1 is 25·2 + 95 = 145 and mean
// is 82.5. At −23 outdoors the load is 1 and the result 62.5 + 20 + 62.5 = 145; at 20 outdoors the
// load is 0 and 20 remains.
float HeatingCurve(const CharacteristicsTable& t, float outdoor) {
  const double supply = t(13, 1), back = t(13, 2), indoor = t(13, 3), u = t(7, 3);
  double load = platform::Div(indoor - outdoor, indoor + 23);
  // A negative load has no real power of 0.8 and would give NaN.
  if (load < 0) load = 0;
  const double tau1 = (supply - back) * u + supply;
  const double mean = (supply + back) / 2;
  return static_cast<float>((mean - indoor) * std::pow(load, double(0.8f)) + indoor + (tau1 - mean) * load);
}

void BoilerControls(RunState& s, Controls& c, const std::string& key) {
  const CharacteristicsTable& t = s.table;
  const int n = static_cast<int>(s.supply.boilers.size());
  if (c.boiler < 1 || c.boiler > n) c.boiler = 1;
  // Boilers count from 1, the vector from 0. All that follows, automatic regulation included, acts
  // on this one boiler.
  Boiler& b = s.supply.boilers[static_cast<size_t>(c.boiler - 1)];

  if (t(17, 4) > 0) {
    if (t(17, 4) == 1) {
      float target = HeatingCurve(t, s.referenceOutdoor);
      if (b.outlet < target) b.fuel = b.fuel + 1;
      if (b.outlet > target) b.fuel = b.fuel - 1;
    }
    Limits(b);
    return;
  }

  // A digit ends the call even when no such boiler exists. "0" is left out because it selects the
  // valve.
  if (key.size() == 1 && key[0] >= '1' && key[0] <= '9') {
    int boiler = key[0] - '0';
    if (boiler <= n) c.boiler = boiler;
    return;
  }
  if (c.selection == "0") {
    if (IsArrow(key)) {
      b.valve = static_cast<float>(b.valve + Change(key, 10, 1));
      Limits(b);
    } else if (key == k::KeyDel) {
      b.valve = 0.1f;
    } else if (key == k::KeyIns) {
      b.valve = 100;
    }
    return;
  }
  // One coarse step is a tenth of the fuel range and a fine one a hundredth: a range of 20 to 120
  // gives 10 and 1.
  const double coarse = (double(b.maxFuel) - b.minFuel) / 10, fine = coarse / 10;
  if (IsArrow(key)) {
    b.fuel = static_cast<float>(b.fuel + Change(key, coarse, fine));
    Limits(b);
  } else if (key == k::KeyDel) {
    // Limits is not called here, as it would raise the 0 to minFuel. The next arrow key does call
    // it, so even a downward one brings the fuel back to at least minFuel.
    b.fuel = 0;  // the boiler is off
  } else if (key == k::KeyIns) {
    b.fuel = b.minFuel;  // the boiler starts
  }
}

void BoilerHouseControls(RunState& s, const Controls& c, const std::string& key) {
  if (s.table(18, 2) > 0 || !IsArrow(key)) return;
  SupplyState& p = s.supply;
  const double change = Change(key, 10, 1);
  if (c.selection == "1") p.bypassValve = Step(p.bypassValve, change);
  if (c.selection == "2") p.recirculationValve = Step(p.recirculationValve, change);
  if (c.selection == "3") p.pumpValve = Step(p.pumpValve, change);
  // Step allows the full 0 to 100, so these two rules come after it. They hold whichever valve
  // moved: closing the recirculation to 0 with the bypass at 100 pulls the bypass back to 99.9.
  if (p.pumpValve < kLeastPumpOpening) p.pumpValve = kLeastPumpOpening;
  if (p.recirculationValve <= 0 && p.bypassValve > kMostBypassWithoutRecirculation)
    p.bypassValve = kMostBypassWithoutRecirculation;
}

void HeatingSystemControls(RunState& s, const Controls& c, const std::string& key) {
  if (s.table(25, 1) > 0 || c.selection != "1" || !IsArrow(key)) return;
  s.building.valve = Step(s.building.valve, Change(key, 10, 1));
}

}  // namespace mirl410
