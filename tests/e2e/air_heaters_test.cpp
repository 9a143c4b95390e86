// The КТЦ-3 air heaters through the real program: the result shows the
// outlet state the chosen heaters reach and its heat.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/e2e/suite.h"

namespace {

TEST(AirHeatersE2E, Ktc3DefaultsShowTheReachedOutlets) {
  e2e::Suite s;
  ASSERT_TRUE(std::filesystem::exists(s.File("mirl/objekts/mirl50.obj")));
  s.Start();
  ASSERT_TRUE(s.WaitFor("РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМ ТГВ")) << s.Dump();
  s.Key("5");
  s.Key("1");
  ASSERT_TRUE(s.WaitFor("Pасчет воздухонагревателей для КТЦ-3")) << s.Dump();
  s.Key("2");
  ASSERT_TRUE(s.WaitFor("Расчет калориферов кондиционера КТЦ-3")) << s.Dump();
  for (int i = 0; i < 6; ++i) s.Key("Enter");
  // 10000 m3/h from -23 °C through three heaters with water 130 °C at
  // 2263 kg/h: 190.85 kW, the air leaving at 37.4 °C and the water at 57.6 °C.
  ASSERT_TRUE(s.WaitFor("Расчетная теплопроизводительность калориферов,   190.85 кВт")) << s.Dump();
  EXPECT_TRUE(s.WaitFor("Конечная температура воздуха,         37.4 С")) << s.Dump();
  EXPECT_TRUE(s.WaitFor("Конечная температура теплоносителя,   57.6 С")) << s.Dump();
  s.Key("Escape");
  ASSERT_TRUE(s.WaitFor("Pасчет воздухонагревателей для КТЦ-2а")) << s.Dump();
  s.Key("Escape");
  ASSERT_TRUE(s.WaitForRow(5, "           РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМЫ КОНДИЦИОНИРОВАНИЯ")) << s.Dump();
}

}  // namespace
