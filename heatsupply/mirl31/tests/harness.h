// Runs mirl31 as the menu program starts it, on a test drive C with scripted
// keys, and builds small networks for the calculation tests.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "heatsupply/mirl31/columns.h"
#include "heatsupply/mirl31/mirl31.h"
#include "menu/frame/screen_test.h"
#include "platform/cp866.h"
#include "platform/errors.h"
#include "platform/system.h"
#include "platform/testing.h"

namespace mirl31::test {

using frame::testing::kHandover;

// mirl31 on its own test drive, with the hand-over record the menu leaves;
// a test may change the record before the run.
struct Harness : frame::testing::ScreenDrive {
  Mirl31 program;

  Harness() { Handover("3"); }
  // Runs until the program starts another one or the keys run out.
  void Run() { RunProgram(program); }
  HeatNetwork& Net() { return program.Network(); }
};

using frame::testing::Cells;

// A row of the table: the node numbers and the given columns.
struct RowValues {
  float start = 0, end = 0;
  float D = 0, L = 0, G = 0, dP = 0;
  float a = 0, b = 0, c = 0;
};

inline void SetRow(network::SectionTable& t, int row, const RowValues& r) {
  t(row, StartNode) = r.start;
  t(row, EndNode) = r.end;
  t(row, PipeDiameter) = r.D;
  t(row, SectionLength) = r.L;
  t(row, DesignFlow) = r.G;
  t(row, DesignLoss) = r.dP;
  t(row, PumpA) = r.a;
  t(row, PumpB) = r.b;
  t(row, PumpC) = r.c;
}

inline HeatNetwork MakeNetwork(int rowCount, std::initializer_list<RowValues> rows,
                               float roughness = 0.5f, float temperature = 80) {
  HeatNetwork net;
  net.Replace(network::SectionTable(rowCount, roughness, temperature));
  int r = 1;
  for (const RowValues& values : rows) SetRow(net.table, r++, values);
  return net;
}

}  // namespace mirl31::test
