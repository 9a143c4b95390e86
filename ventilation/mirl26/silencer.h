// Silencer sizing by octave bands: the noise of a supply fan followed along
// the nearest duct route to the grilles of one room, against the permissible
// level of the room type, and the typical plate silencer that closes the gap.
#pragma once
#include <array>
#include <vector>

namespace mirl26 {

// One duct run of the route from the fan to the grille.
struct DuctRun {
  float d = 300;       // equivalent diameter, mm
  float kind = 1;      // 1 rectangular, 2 round
  float length = 10;   // m
  float sharp = 0;     // sharp bends over 45°
  float smooth = 0;    // smooth bends over 45°
};

// The most duct runs a route may have: each run is a screen of its own, so a
// count typed in error must not ask for runs without end.
inline constexpr float kMaxDuctRuns = 50;

struct SilencerInput {
  float L = 10000;     // supply air flow, m3/h
  float t = 20;        // supply air temperature, °C
  float type = 1;      // room type 1..6
  float fanClass = 1;  // fan noise class 1..21
  float P = 300;       // fan total pressure, Pa
  float efficiency = 100;  // real fan efficiency, % of its maximum
  float outlet = 250;  // fan outlet size, mm
  std::vector<DuctRun> runs;
  float ng = 4;        // number of grilles (or grille blocks)
  float a = 400;       // grille length, mm
  float b = 400;       // grille width, mm
  float zeta = 1;      // local resistance coefficient of a grille
  float V = 1000;      // room volume, m3
  float r = 3;         // least distance from a grille to the normed point, m
};

// One row of the band table.
struct OctaveBand {
  float frequency = 0; // Hz
  float permissible = 0;
  float Lf = 0;        // fan sound power, dB
  float Lg = 0;        // grille noise, dB
  float La = 0;        // attenuation on the route, dB
  float dL = 0;        // required reduction, dB
  float length = 0;    // silencer length for the band, m
};

struct SilencerResult {
  std::array<OctaveBand, 8> bands;
  float dLroom = 0;    // room term, dB (shown with its sign reversed)
  float lmax = 0;      // silencer length, m (to 0.1 m)
  float Fs = 0;        // free area of one silencer, m2
  float Np = 1;        // silencers in parallel
  float vs = 0;        // silencer velocity, m/s
  float dPs = 0;       // pressure loss in the silencer, Pa
};

// The first row 1..26 of the duct size table whose size is not less than
// size, or 26.
int DuctSizeRow(double size);
// Size class of a duct by its equivalent diameter, mm: 1..4.
int DuctSizeClass(float d);
// The attenuation at a change of section from dPrev to d (0 for the first
// run), dB, as the method writes it.
float SectionChangeAttenuation(float d, float dPrev);

// The free area of one silencer and how many work in parallel, for Q m3/s.
void SilencerCrossSection(double Q, float& Fs, float& Np);

SilencerResult CalculateSilencer(const SilencerInput& in);

}  // namespace mirl26
