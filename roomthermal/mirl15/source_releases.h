// Hourly releases from single kinds of source by fixed empirical formulas:
// batteries on charge, pump rod seals, diesel and carburettor engines, burnt
// fuel. All results in g/h.
#pragma once
#include <string>

namespace mirl15 {

// Hydrogen from N batteries of C A*h each on charge.
float BatteryHydrogen(float C, float N);

// Vapours past the rod seal of a pump: rod diameter d mm, excess pressure P
// kPa, empirical coefficient k.
float PumpLeak(float d, float P, float k);

struct DieselExhaust {
  float g = 0;  // power in metric horsepower
  float acrolein = 0, nitrogenOxides = 0, carbonMonoxide = 0, carbonDioxide = 0, hydrocarbons = 0;
};
// Effective power of the diesels Ne, W.
DieselExhaust DieselEmissions(float Ne);

struct CarburettorExhaust {
  float E = 0;  // exhaust volume
  float carbonMonoxide = 0, acrolein = 0;
};
// Working volume of the cylinders V, l.
CarburettorExhaust CarburettorEmissions(float V);

// The fuels of the choice screen, keys 1 to 9.
struct Fuel {
  std::string line;  // CP866, as the choice screen shows it
  std::string name;  // CP866
  float factor;      // combustion products per gram of fuel
};
const Fuel& FuelOfKey(int key);
inline constexpr int kFuelCount = 9;

// Combustion products of B kg/h of a fuel.
float CombustionProducts(float factor, float B);

}  // namespace mirl15
