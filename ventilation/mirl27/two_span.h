// Aeration of a workshop of two spans that exchange air through an opening
// between them.
#pragma once

#include "ventilation/mirl27/span.h"

namespace mirl27 {

struct TwoSpanState {
  float te = 20;        // outdoor air temperature, °C
  SpanData span[2];     // spans 1 and 2
  float A = 1;          // area of the opening between the spans, m2
  float H = 12;         // mean workshop height, m
  float Ls = 50;        // mean workshop length, m
  float muo = 0;        // discharge coefficient of the opening
  float Gx1 = 0;        // air entering span 1 through the opening, kg/h
  float Gx2 = 0;        // air entering span 2 (−Gx1)
};

// The flow through the opening, from the neutral zones of the spans. Below
// its neutral zone a span stands under the outdoor pressure, the deeper the
// higher its neutral zone lies, so air goes from the span with the lower
// neutral zone into the one with the higher, driven by the working-zone air
// it comes from against the upper-zone air of the span it enters.
void ExchangeTwoSpans(TwoSpanState& s);

// The heat balance of both spans after the exchange.
void HeatBalanceTwoSpans(TwoSpanState& s);

}  // namespace mirl27
