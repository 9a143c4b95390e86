// Small duct networks the tests share.
#pragma once
#include "common/network/duct_columns.h"
#include "common/network/section_table.h"

namespace mirl28::testnet {

using namespace network::duct;

inline void Duct(network::SectionTable& t, int r, int start, int end, float d, float l) {
  t(r, StartNode) = static_cast<float>(start);
  t(r, EndNode) = static_cast<float>(end);
  t(r, Diameter) = d;
  t(r, Length) = l;
}

// Two inlets (1->3, 2->3) joining into a trunk 3->4, a fan at node 4 with
// dP = 600 - 150·L² (points 600 Pa at 0, 450 at 3600 and 0 at 7200 m3/h),
// and an outlet 4->5; every boundary at 0 Pa; 0.1 mm, 20 °C.
inline network::SectionTable TwoInletsAndFan() {
  network::SectionTable t(5, 0.1f, 20);
  Duct(t, 1, 1, 3, 160, 10);
  t(1, InletZeta) = 0.5f;
  Duct(t, 2, 2, 3, 160, 15);
  t(2, InletZeta) = 0.5f;
  Duct(t, 3, 3, 4, 250, 20);
  t(3, ExtraZeta) = 1.0f;
  t(4, StartNode) = 4;
  t(4, EndNode) = 4;
  t(4, FanA) = 600;
  t(4, FanB) = 0;
  t(4, FanC) = 150;
  Duct(t, 5, 4, 5, 250, 5);
  t(5, OutletZeta) = 1.0f;
  return t;
}

}  // namespace mirl28::testnet
