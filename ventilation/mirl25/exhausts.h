// Local exhaust devices: a duct drawing air evenly through equal holes, a
// canopy over a heat source, a canopy-visor over a furnace opening and a fume
// cupboard with heat release.
#pragma once

namespace mirl25 {

struct DuctInput {
  float Lt = 1000;       // total flow, m3/h
  float b = 0.5f, h = 0.5f, l = 5;  // width, height, length, m
  float n = 5;           // number of holes
  float k = 0.1f;        // absolute roughness, mm
  float deviation = 5;   // largest allowed flow deviation, %
  float mu = 0.81f;      // discharge coefficient of a hole
};

struct DuctDesign {
  float v = 0, de = 0, Re = 0, lambda = 0, A = 0, m = 0;
  float f = 0;  // proposed area of one hole, m2
};

struct DuctResult {
  float f = 0, delta = 0, zeta = 0, dP = 0;  // delta as a fraction
};

DuctDesign DesignUniformSuctionDuct(const DuctInput& in);
// The deviation and resistance with a hole area f (the proposed or a typed one).
DuctResult CheckUniformSuctionDuct(const DuctInput& in, const DuctDesign& d, float f);
// Whole numbers of holes from 2 up: one hole or a part of one has no flow to share.
bool AcceptedHoleCount(float n);

struct CanopyInput {
  float L = 2, B = 1, ta = 20, ts = 300, z = 1, nA = 1, w = 5;
};

struct CanopyResult {
  float nA = 0, Kc = 0, Q = 0, Lz = 0, tz = 0;
  float Lc = 0, Bc = 0, Hc = 0, wz = 0, dPz = 0, dp = 0;
  bool inefficient = false, unstable = false;
};

// nA becomes 1.5 for a canopy close to a wide source.
CanopyResult Canopy(const CanopyInput& in);

struct VisorInput {
  float h = 1, b = 1, ta = 20, tf = 1000, tm = 300;
};

struct VisorResult {
  float dP = 0, vg = 0, L0 = 0, de = 0, Ar = 0, x = 0, a = 0;
  float Lm = 0, Lr = 0, tmix = 0, Bz = 0, az = 0, vz = 0, wp = 10, dPz = 0, dp = 0;
  int increases = 0;
  bool settled = true;  // false: the mixture did not cool to tm within the passes
};

// The 1 % increases of the mixture flow give up here (Lm has grown by a
// factor of 4·10^8, far past any furnace; a single would overflow near 8000).
inline constexpr int kVisorPassLimit = 2000;
VisorResult CanopyVisor(const VisorInput& in);

struct CupboardInput {
  float h = 0.5f, b = 1, ta = 20, ts = 300, Av = 0, Ah = 0;
};

struct CupboardResult {
  float Q = 0;  // W
  float L = 0;  // m3/h
};

CupboardResult FumeCupboard(const CupboardInput& in);

}  // namespace mirl25
