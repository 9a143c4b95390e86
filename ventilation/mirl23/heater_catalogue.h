// The water-heated air heaters the selection chooses from: ten series of up
// to ten models each, with their sections and the coefficients of their
// resistance and heat-transfer laws.
#pragma once
#include <string>

namespace mirl23 {

constexpr int kSeriesCount = 10;
constexpr int kModelRows = 10;

// The fields of one model row; a row without a model is all zero.
enum HeaterField {
  kModel = 0,        // F0 model number
  kSurface = 1,      // F1 heating surface of one heater, m2
  kAirSection = 2,   // F2 free section for air, m2
  kWaterSection = 3, // F3 free section for water, m2
  kHydraulic = 4,    // F4 hydraulic coefficient
  kAeroFactor = 5,   // F5 aerodynamic coefficient
  kAeroPower = 6,    // F6 its exponent of the mass velocity
  kHeatFactor = 7,   // F7 heat-transfer coefficient factor
  kHeatAirPower = 8, // F8 its exponent of the air mass velocity
  kHeatWaterPower = 9, // F9 its exponent of the water velocity
};

struct AirHeaterCatalogue {
  float cell[kSeriesCount][kModelRows][10] = {};
  const float* Row(int series, int row) const { return cell[series][row]; }
};

// The catalogue as the program carries it built in.
const AirHeaterCatalogue& BuiltInHeaters();

// The series name shown on the screens ("КBБ", ...), CP866.
std::string SeriesName(int series);

}  // namespace mirl23
