// The texts of the four fan-jet screens: prompts, titles, catalogues, table
// headers and the labels of the result screen.
#pragma once
#include <string>
#include <vector>

#include "ventilation/mirl22/fan_jet.h"

namespace mirl22 {

struct FanJetTexts {
  std::string title;
  std::string L, N, tz, t0, vn, K, Lz, Az, Wz, Hz, xw, X, Y, h, hz;
  std::vector<std::string> catalogue;  // title line, empty line, header, rows
  std::string flowLine;                // flow through one distributor
  std::string areaPrompt;
  std::string recommendation;          // followed by vo
  std::string tiltPrompt;
  std::string heightHeader, tiltHeader;  // table header pictures
  std::string tableKeys;
  std::string resultTitle;
};

const FanJetTexts& TextsOf(FanJetKind kind);

}  // namespace mirl22
