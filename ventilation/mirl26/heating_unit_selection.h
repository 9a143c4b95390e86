// The catalogue of air-heating units and the passport data of the one chosen.
#pragma once
#include <string>

namespace mirl26 {

// Shows the catalogue and the required output Qreq, W, and lets the passport
// data be typed; returns only when the heat output Qu is at least Qreq.
void HeatingUnitSelection(float Qreq, float& Qu, float& Lu, float& Fo, float& Vo,
                          const std::string& title1, const std::string& title2);

}  // namespace mirl26
