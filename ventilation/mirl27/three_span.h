// Aeration of a workshop of three spans in a row: the outer spans 1 and 3
// with lower and upper openings, the middle span 2 with a lantern only,
// joined to each outer span by an opening. The middle span is cold (no heat
// release: outdoor air enters its lantern and flows on into the outer spans)
// or hot (its own temperatures and exhaust).
#pragma once

#include <functional>

#include "ventilation/mirl27/span.h"

namespace mirl27 {

struct MiddleSpan {
  bool hot = true;
  float F2max = 20;     // maximum area of the upper sashes, m2
  float xi = 5;         // КМС of the upper opening
  float mu = 0.4472136f;  // 1 / √ξ
  float h2 = 10;        // height of the centre of the upper openings, m
  float tw = 20;        // working-zone temperature (hot), °C
  float tu = 0;         // leaving-air temperature (hot), °C
  float Ge = 0;         // upper exhaust, kg/h (entered when hot, computed when cold)
  float Gl = 2000;      // lower-zone exhaust, kg/h
  float hn = 0;         // neutral-zone height, m
  float F2 = 0;         // result upper area, m2
  float Hsum = 0;       // heat content of the air balance
};

struct ThreeSpanState {
  float te = 20;        // outdoor air temperature, °C
  SpanData span1, span3;
  MiddleSpan m;
  float A12 = 10, hc12 = 0, mu12 = 0;  // opening between spans 1 and 2
  float A23 = 10, hc23 = 1, mu23 = 0;  // opening between spans 2 and 3
  float H = 12, Ls = 50;               // mean workshop height and length, m
  float Gx1 = 0;        // air into span 1 through the first opening, kg/h
  float Gx3 = 0;        // air into span 3 through the second opening, kg/h
};

// The middle line of the openings between the spans.
float OpeningsCentre(const ThreeSpanState& s);

// The start estimates of the neutral zones and, for a hot middle span, of
// its neutral zone and the heat content Hsum; a cold middle span starts with
// no exchange.
void StartThreeSpans(ThreeSpanState& s);

// The exchange of a cold middle span: 20 passes that balance the inflows
// into the outer spans against the head lost in the lantern; then the
// lantern's flow (negative: air enters through it).
void ColdExchange(ThreeSpanState& s);

// The exchange of a hot middle span, repeated until its mass and heat
// balances agree within 0.001: the flows through both openings, then the
// middle's leaving temperature and upper area. askF2max gives a new maximum
// area when the area needed exceeds it. False when it has not settled after
// 100 passes.
bool HotExchange(ThreeSpanState& s, const std::function<float()>& askF2max);

// The heat balance of the outer spans, the middle span's air at its
// working-zone temperature (te when cold).
void HeatBalanceThreeSpans(ThreeSpanState& s);

}  // namespace mirl27
