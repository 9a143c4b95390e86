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

// The flow through the opening, from the neutral zones of the spans: air
// goes from the span with the higher neutral zone into the other, driven by
// the neighbour's working-zone air against the upper-zone air of the span it
// leaves.
void ExchangeTwoSpans(TwoSpanState& s);

// The heat balance of both spans after the exchange.
void HeatBalanceTwoSpans(TwoSpanState& s);

}  // namespace mirl27
