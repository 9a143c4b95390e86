// Independent references for moist air, from the literature rather than from
// the program's own formulas: the IAPWS-IF97 saturation line of water and the
// ASHRAE moist-air relations.
#pragma once
#include <cmath>

namespace mirl51::reference {

// IAPWS-IF97 region 4: saturation pressure of water, Pa, at t °C.
inline double SaturationPressure(double t) {
  const double n[] = {0,
                      0.11670521452767e4,
                      -0.72421316703206e6,
                      -0.17073846940092e2,
                      0.12020824702470e5,
                      -0.32325550322333e7,
                      0.14915108613530e2,
                      -0.48232657361591e4,
                      0.40511340542057e6,
                      -0.23855557567849,
                      0.65017534844798e3};
  const double T = t + 273.15;
  const double th = T + n[9] / (T - n[10]);
  const double A = th * th + n[1] * th + n[2];
  const double B = n[3] * th * th + n[4] * th + n[5];
  const double C = n[6] * th * th + n[7] * th + n[8];
  return std::pow(2 * C / (-B + std::sqrt(B * B - 4 * A * C)), 4) * 1e6;
}

// Humidity ratio, kg/kg, of air with vapour pressure pv at pressure P.
inline double HumidityRatio(double pv, double P) { return 0.621945 * pv / (P - pv); }

// Enthalpy of moist air, kJ/kg of dry air.
inline double Enthalpy(double t, double W) { return 1.006 * t + W * (2501 + 1.86 * t); }

// Thermodynamic wet-bulb temperature of air at t °C, humidity ratio W,
// pressure P (ASHRAE psychrometric equation, solved by bisection).
inline double WetBulb(double t, double W, double P) {
  double lo = -20, hi = t;
  for (int i = 0; i < 200; ++i) {
    const double m = (lo + hi) / 2;
    const double Ws = HumidityRatio(SaturationPressure(m), P);
    const double Wm = ((2501 - 2.326 * m) * Ws - 1.006 * (t - m)) / (2501 + 1.86 * t - 4.186 * m);
    (Wm > W ? hi : lo) = m;
  }
  return (lo + hi) / 2;
}

}  // namespace mirl51::reference
