/*
 * Stateless formulas that multiply their inputs by fixed coefficients and pass the result through
 * Store; the fuel factor is first looked up by key, then handed to CombustionProducts.
 */
#include "roomthermal/mirl15/source_releases.h"

#include <array>

#include "platform/arith.h"
#include "platform/cp866.h"

namespace mirl15 {

using platform::Store;

float BatteryHydrogen(float C, float N) { return Store(0.009439999f * C * N); }

float PumpLeak(float d, float P, float k) {
  const float G = Store(0.32f * platform::Sqrt(P) * d * k);
  platform::CheckArithmetic();
  return G;
}

DieselExhaust DieselEmissions(float Ne) {
  DieselExhaust x;
  x.g = Store(1.36f * static_cast<double>(Ne) / 1000);
  // The pollutants scale with the stored float power, not with Ne directly: 50000 W gives g = 68
  // and so 265.2 g/h of acrolein.
  const double g = x.g;
  x.acrolein = Store(3.8999996f * g);
  x.nitrogenOxides = Store(1.8f * g);
  x.carbonMonoxide = Store(41.4f * g);
  x.carbonDioxide = Store(4800 * g);
  x.hydrocarbons = Store(11.1f * g);
  return x;
}

CarburettorExhaust CarburettorEmissions(float V) {
  CarburettorExhaust x;
  x.E = Store(0.8f * static_cast<double>(V) * 15000 + 9000);
  // Both releases are percentages of E: V = 1.6 gives E = 28200 and 930.6 g/h of carbon monoxide.
  x.carbonMonoxide = Store(3.3f * static_cast<double>(x.E) / 100);
  x.acrolein = Store(0.14f * static_cast<double>(x.E) / 100);
  return x;
}

const Fuel& FuelOfKey(int key) {
  static const std::array<Fuel, kFuelCount> fuels = {{
      {" 1 - дрова (влажность 25%)"_cp, "дрова (влажность 25%)"_cp, 5.8f},
      {" 2 - торф (влажность 25%)"_cp, "торф (влажность 25%)"_cp, 6.1f},
      {" 3 - бурый уголь"_cp, "бурый уголь"_cp, 7},
      {" 4 - каменный уголь"_cp, "каменный уголь"_cp, 10.3f},
      {" 5 - антрацит"_cp, "антрацит"_cp, 11},
      {" 6 - кокс каменноугольный"_cp, "кокс каменноугольный"_cp, 10.5f},
      {" 7 - мазут"_cp, "мазут"_cp, 14.9f},
      {" 8 - природный газ"_cp, "природный газ"_cp, 7.5f},
      {" 9 - генераторный газ"_cp, "генераторный газ"_cp, 2.5f},
  }};
  // Key 1 is element 0. Keys outside 1 to 9 make at() throw; key 0 wraps to a huge index.
  return fuels.at(static_cast<size_t>(key - 1));
}

float CombustionProducts(float factor, float B) { return Store(factor * 1000.0 * B); }

}  // namespace mirl15
