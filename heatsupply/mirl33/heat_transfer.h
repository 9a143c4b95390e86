// Heat transfer of the water heaters: the water-side coefficient, the overall
// coefficient K, the log-mean temperature difference and the required surface.
#pragma once

#include "heatsupply/mirl33/heater_catalogue.h"

namespace mirl33 {

inline constexpr float kWaterHeat = 4.187f;        // kJ/(kg K)
inline constexpr float kViscosity = 4.8e-07f;      // m2/s
inline constexpr float kWallTerm = 1.3e-05f;       // m2 K/W
inline constexpr float kSurfaceFactor = 0.8f;
inline constexpr float kTubeDiameter = 0.014f;     // m
inline constexpr float kLaminarReynolds = 2300;

// Water-side coefficient, W/(m2 K), in turbulent flow: mean water temperature
// t (°C), velocity w (m/s), diameter d (m).
double AlphaTurbulent(double t, double w, double d);
// The same in laminar flow; lmtd is the heater's log-mean difference.
double AlphaLaminar(double t, double w, double d, double lmtd);
// Chooses by the Reynolds number w d / 4.8e-07 (laminar below 2300).
double Alpha(double t, double w, double d, double lmtd);
double Reynolds(double w, double d);

// Equivalent diameter of the space between the tubes, m.
double AnnulusDiameter(const HeaterType& h);

// K = 1 / (1/alpha_tube + 1.3e-05 + 1/alpha_annulus), W/(m2 K).
double OverallCoefficient(double alphaTube, double alphaAnnulus);

// Log-mean of two end differences (either order); equal ones give their value.
// Both must be positive.
double Lmtd(double da, double db);

// Required surface F = Q 1000 / (K LMTD 0.8), m2, for a load Q in kW.
double RequiredSurface(double q, double k, double lmtd);

}  // namespace mirl33
