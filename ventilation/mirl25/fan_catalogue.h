// The fan catalogue: fans 1 to N read from c:\mirl\datafail\mirlilor.dat, and
// fan 0, the empty row shown when the catalogue is empty. Each fan has 31
// numbers and 10 texts. Columns 0 to 20 and the texts are the catalogue's;
// columns 21 to 30 are working values of this run, never stored.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace mirl25 {

// Column numbers used by name.
enum FanColumn : int {
  kNominalSpeed = 0,
  kPressureA = 1,      // a, b, c of the pressure characteristic, Pa
  kEfficiencyA = 4,    // a, b, c of the efficiency characteristic, %
  kPowerA = 7,         // a, b, c of the power characteristic, kW
  kCatalogueDiameter = 10,
  kOptimalFrom = 12,   // thousand m3/h
  kOptimalTo = 13,
  kPressureFrom = 14,  // Pa
  kPressureTo = 15,
  kSpeed = 19,         // current speed, rpm
  kDiameter = 20,      // current impeller diameter, fraction of the nominal
  kDiaphragm = 21,     // mm, 0 = none
  kGroupKind = 22,     // 0 none, 1 parallel, 2 series
  kGroupSize = 23,
  kDuctDiameter = 24,  // mm
  kNetwork = 27,       // S of the network alone, Pa per (thousand m3/h)²
  kNetworkWithDiaphragm = 28,
  kWorkingFrom = 29,   // optimal range after the corrections
  kWorkingTo = 30,
};

inline constexpr int kStoredColumns = 21;
inline constexpr int kColumns = 31;
inline constexpr int kTexts = 10;
// The fans the table holds at least (a larger file makes it larger).
inline constexpr int kCatalogueRows = 100;

// Texts by number (1 to 10).
enum FanText : int {
  kMass = 1, kMotorPower = 2, kMotorSpeed = 3, kImpellerSizes = 4, kDimensions = 5,
  kVoltage = 6, kCharacteristicText = 7, kPurpose = 8, kBrand = 9, kMotorBrand = 10,
};

struct Fan {
  std::array<float, kColumns> col{};
  std::array<std::string, kTexts + 1> text;  // CP866; text[0] unused
  // True when nothing of the catalogue part has been given.
  bool CatalogueEmpty() const;
};

struct FanCatalogue {
  int N = 0;
  std::vector<Fan> fans = std::vector<Fan>(kCatalogueRows + 1);
  Fan& operator[](int k) { return fans.at(k); }
  const Fan& operator[](int k) const { return fans.at(k); }
};

// The program's one catalogue, kept for the whole run.
FanCatalogue& Catalogue();

inline constexpr std::string_view kCatalogueFile = "mirlilor.dat";

// LoadFanCatalogue: reads the file of the current directory into a table of
// its own first; only a file read whole replaces columns 0 to 20 and the
// texts of the catalogue and empties those of fan 0 (the working columns
// stay). Each line is one item: a number line holds a number; a text line is
// a quoted text, or the line whole (blanks around it dropped), commas
// included. A missing file raises 53, a short one 62; a fan count that is
// not a whole number from 0 up, a number line that holds no number, or more
// lines than the count announces raise 13. A refused file changes nothing.
void LoadFanCatalogue(FanCatalogue& catalogue, std::string_view path = kCatalogueFile);

// SaveFanCatalogue: replaces the file (atomically) with N and fans 1 to N; a
// text with a comma, a leading quote or blanks around it is written quoted.
// An empty catalogue whose fan 0 has been filled in is saved as fan 1, and
// becomes fan 1 in memory too.
void SaveFanCatalogue(FanCatalogue& catalogue, std::string_view path = kCatalogueFile);

}  // namespace mirl25
