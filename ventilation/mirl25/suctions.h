// Local suctions of heated sources and open baths: side, rim and ring rim
// suctions. Flows in m3/h.
#pragma once

namespace mirl25 {

// The heat-transfer factor of a surface at ts °C.
float SurfaceFactorKt(float ts);
// ts − ta raised to the least difference 8.95/de of a source of size de.
float RaisedDifference(float ts, float ta, float minimum);

struct SideSuctionInput {
  float L = 1, B = 0.5f;    // source, m
  float ts = 30, ta = 20;   // °C
  float xh = 1, xv = 1;     // distances from the source centre to the suction centre, m
  float l = 0.5f, b = 0.2f; // suction, m
  float v = 0.2f;           // normed air mobility, m/s
  float kt = 1;             // toxicity
};

struct SideSuctionResult {
  float de = 0, dt = 0, Q = 0, x = 0, r = 0, ks = 0, K1 = 0, Lo = 0;
};

// scheme 1 to 5; alpha, degrees, for schemes 4 and 5.
SideSuctionResult SideSuction(const SideSuctionInput& in, int scheme, float alpha);

struct RimSuctionInput {
  float L = 1, B = 0.5f;   // bath, m
  float tl = 30, ta = 20;  // °C
  float h = 0;             // depth of the liquid below the openings, m
  float kt = 1;
};

enum class BlowOver { None, OneSided, TwoSided };

struct RimSuctionResult {
  float dt = 0, Lo = 0, Lb = 0;
};

RimSuctionResult RimSuction(const RimSuctionInput& in, float Kb, BlowOver blow, float k1, float k2, float k3);

struct RingSuctionInput {
  float ta = 20, v = 0.2f, ts = 50;
  float d = 1, D = 0.9f, b = 0.1f, h = 0.05f;
  float kt = 1;
};

struct RingSuctionResult {
  float Q = 0, L0 = 0, K1 = 0, K2 = 0, Lo = 0;
};

RingSuctionResult RingRimSuction(const RingSuctionInput& in);

}  // namespace mirl25
