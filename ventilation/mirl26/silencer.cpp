/*
 * Sizes a plate silencer from fan, route, grille and room data. CalculateSilencer first sums the
 * route attenuation per octave, then balances the noise in eight bands and keeps the greatest
 * length any band needs. SilencerCrossSection then picks area and count, from which velocity and
 * pressure loss follow.
 */
#include "ventilation/mirl26/silencer.h"

#include <algorithm>
#include <cmath>

#include "platform/arith.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "ventilation/mirl26/tables.h"

namespace mirl26 {

using platform::Div;
using platform::Ln;
using platform::Store;

int DuctSizeRow(double size) {
  // Row 0 is skipped: it holds the per-band terms subtracted in the grille noise formula.
  for (int i = 1; i <= 26; ++i)
    if (DuctSizeTable[i][0] >= size) return i;
  return 26;
}

int DuctSizeClass(float d) {
  if (d < 200) return 1;
  if (d < 400) return 2;
  if (d < 800) return 3;
  return 4;
}

float SectionChangeAttenuation(float d, float dPrev) {
  if (dPrev == 0) return 0;
  const double q = Div(d, double(d) + dPrev);
  const float m = Store(q * q);
  const double x = Div(double(m) + 1, 2.0 * m);
  // 4.343 ln y equals 10 lg y. For positive diameters m is below 1, so x exceeds 1 and the result
  // is positive.
  return Store(4.343f * Ln(x * x));
}

namespace {

// The area is compared as the single-precision value it is held in: an area
// of exactly 0.8 m2 (0.8f lies just above the decimal 0.8) keeps 0.8.
float RoundUpLarge(float F) {
  if (F <= 0.8f) return 0.8f;
  if (F <= 0.9f) return 0.9f;
  if (F <= 1) return 1;
  if (F <= 1.2f) return 1.2f;
  return 1.6f;
}

float RoundUpSmall(float F) {
  if (F > 0.4f) return 0.6f;
  if (F > 0.3f) return 0.4f;
  if (F > 0.2f) return 0.3f;
  return 0.2f;
}

// The restarts grow the count by one each; no sensible air flow needs more.
constexpr int kMaxParallel = 32767;

}  // namespace

// Tries 8 down to 4 m/s and takes the first area above 0.6 m2, rounded up to a standard one. Q =
// 2.78 gives 0.35 at 8 m/s and 0.69 at 4, hence 0.8. Q = 20 gives 2.5, too large, so two silencers
// restart at 1.25 and get 1.6.
void SilencerCrossSection(double Q, float& Fs, float& Np) {
  Np = 1;
  for (;;) {
    bool restart = false;
    for (int vs = 8; vs >= 4; --vs) {
      Fs = Store(Q / (vs * double(Np)));
      platform::CheckArithmetic();
      if (Fs > 1.6f) {
        if (Np >= kMaxParallel) platform::Raise(platform::kErrOverflow);
        Np += 1;
        restart = true;
        break;
      }
      if (Fs > 0.6f) {
        Fs = RoundUpLarge(Fs);
        return;
      }
    }
    // Fs here is the area at 4 m/s, still at most 0.6: Q = 1 leaves 0.25, rounded up to 0.3.
    if (!restart) {
      Fs = RoundUpSmall(Fs);
      return;
    }
  }
}

SilencerResult CalculateSilencer(const SilencerInput& in) {
  SilencerResult r;
  const float Q = Store(in.L / 3600.0);
  const float eta = Store(in.efficiency / 100.0);
  // Zero at full efficiency; 80 % lowers the fan level by 6 dB.
  const float dEta = Store(30.0 * eta - 30);
  const int outletRow = DuctSizeRow(in.outlet);
  const int type = platform::ToInt(in.type);
  const int cls = platform::ToInt(in.fanClass);

  // The duct and bend attenuation summed over the runs of the route.
  std::array<float, 9> Sd{}, Sb{};
  float dPrev = 0;
  for (const DuctRun& run : in.runs) {
    const int c = DuctSizeClass(run.d);
    const float dLm = SectionChangeAttenuation(run.d, dPrev);
    const int kind = platform::ToInt(run.kind) - 1;
    for (int o = 1; o <= 8; ++o)
      Sd[o] = Store(double(Sd[o]) + double(DuctAttenuationTable.at(kind)[c][o]) * run.length + dLm);
    dPrev = run.d;
    for (int o = 1; o <= 8; ++o)
      Sb[o] = Store(double(Sb[o]) + double(BendAttenuationTable[0][c][o]) * run.sharp +
                    double(BendAttenuationTable[1][c][o]) * run.smooth);
  }

  const float Br = Store(in.ng * (Div(0.477707f, double(in.r) * in.r) + Div(24, in.V)));
  r.dLroom = Store(4.343f * Ln(Br));
  const float g = Store(platform::Sqrt(double(in.a) * in.b));
  const int grilleRow = DuctSizeRow(g);

  const double lnP = Ln(in.P);
  const float cP = Store(5.2f * platform::Pow(lnP, 0.6f));
  float lmax = 0;
  for (int o = 1; o <= 8; ++o) {
    OctaveBand& band = r.bands[o - 1];
    band.frequency = PermissibleLevelTable[0][o];
    band.permissible = PermissibleLevelTable.at(type)[o];
    band.Lf = Store(double(FanNoiseTable.at(cls)[0]) - FanNoiseTable.at(cls)[o] +
                    DuctSizeTable[outletRow][o] + dEta + 0.4343f * (cP * lnP + 10 * Ln(Q)));
    band.La = Store(double(Sd[o]) + Sb[o] + DuctSizeTable[grilleRow][o]);
    const double ab = double(in.a) * in.b;
    float Lg = Store(4.343f * (Ln(in.ng) + Ln(ab / 1000000.0)) - DuctSizeTable[0][o] +
                     0.4343f * (60 * Ln(Div(1000000.0 * Q, in.ng * ab)) + 30 * Ln(in.zeta)));
    band.Lg = Lg < 0 ? 0.0f : Lg;
    band.dL = Store(double(band.Lf) + band.Lg + r.dLroom - band.La - band.permissible);
    float l = 0;
    // Column 0 is the length up to which a row's attenuation per metre holds; the search stops at
    // the first row that covers its own answer. If none does, the last row's length stands.
    for (int j = 0; j <= 4; ++j) {
      l = Store(band.dL / double(SilencerTable[j][o]));
      if (SilencerTable[j][0] >= l) break;
    }
    if (band.dL < 0) l = 0;
    band.length = l;
    lmax = std::max(lmax, l);
    platform::CheckArithmetic();
  }

  SilencerCrossSection(Q, r.Fs, r.Np);
  r.lmax = Store(std::floor(10.0 * lmax + 0.5) / 10);
  r.vs = Store(Q / (double(r.Fs) * r.Np));
  // 353 / (t + 273) is the air density, so this is (1.35 lmax + 0.5) velocity pressures.
  r.dPs = Store(Div((1.35f * double(r.lmax) * 353 + 176.5f) * r.vs * r.vs, 2.0 * (double(in.t) + 273)));
  platform::CheckArithmetic();
  return r;
}

}  // namespace mirl26
