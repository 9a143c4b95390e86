// Runs mirl31 as the menu program starts it, on a test drive C with scripted
// keys, and builds small networks for the calculation tests.
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "heatsupply/mirl31/columns.h"
#include "heatsupply/mirl31/mirl31.h"
#include "menu/frame/handover.h"
#include "platform/cp866.h"
#include "platform/errors.h"
#include "platform/system.h"
#include "platform/testing.h"

namespace mirl31::test {

inline constexpr const char* kHandover = "c:\\mirl\\datafail\\mirl.dat";

struct Harness {
  platform::testing::TestSystem t;
  Mirl31 program;
  std::optional<platform::testing::ProgramStarted> started;
  bool keysRanOut = false;

  Harness() { t.WriteFile(kHandover, " 0             0 \r\n 0             0 \r\n3\r\n"); }

  // Runs until the program starts another one or the keys run out.
  void Run() {
    try {
      frame::RunCalcProgram(program);
    } catch (const platform::testing::ProgramStarted& s) {
      started = s;
    } catch (const platform::testing::KeysExhausted&) {
      keysRanOut = true;
    }
  }
  HeatNetwork& Net() { return program.Network(); }
  bool ScreenHas(const std::string& utf8) const { return t.Dump().find(utf8) != std::string::npos; }
};

// n cells of a screen row from a column, in UTF-8.
inline std::string Cells(int row, int col, int n) {
  return platform::ToUtf8(platform::Sys().screen.RowText(row).substr(col - 1, n));
}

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
