// The aeration of a two-span workshop through the real program: a neutral
// zone raised in span 1 puts that span deeper under the outdoor pressure, so
// the air through the opening enters span 1 from span 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/suite.h"

namespace {

using e2e::Suite;

TEST(AerationE2E, TwoSpanExchangeEntersTheSpanWithTheHigherNeutralZone) {
  Suite s;
  ASSERT_TRUE(std::filesystem::exists(s.File("mirl/objekts/mirl27.obj")));
  s.Start();
  ASSERT_TRUE(s.WaitFor("РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМ ТГВ")) << s.Dump();
  s.Key("2");
  s.Key("7");
  ASSERT_TRUE(s.WaitFor("РАСЧЕТ АЭРАЦИИ")) << s.Dump();
  s.Key("2");
  ASSERT_TRUE(s.WaitFor("РАСЧЕТ ПЛОЩАДЕЙ АЭРАЦИОННЫХ ПРОЕМОВ 2-x ПРОЛЕТНОГО ЦЕХА")) << s.Dump();
  // The outdoor temperature, both span forms and the opening as they are.
  for (int i = 0; i < 1 + 10 + 10 + 3; ++i) s.Key("Enter");
  ASSERT_TRUE(s.WaitFor("Выход - <Esc>;")) << s.Dump();
  EXPECT_EQ(s.Row(15), "");  // equal spans exchange nothing
  s.Key("5");
  ASSERT_TRUE(s.WaitFor("Изменение высоты нейтральной зоны 1-го цеха!")) << s.Dump();
  s.Type("7");
  s.Key("Enter");
  ASSERT_TRUE(s.WaitForRow(15, "Приток через проем между цехами, кг/час        │   1730│<--    │")) << s.Dump();
  // The heat balance of span 1 with 1730 kg/h coming in at 23 °C (heat term
  // 6000): exhaust (3·1730 + 6000) / 6 = 1865, supply 1865 − 1730 = 135;
  // span 2 the mirror image.
  EXPECT_EQ(s.Row(12), "Приток в нижнюю зону, кг/час                   │    135│   1865│");
  EXPECT_EQ(s.Row(13), "Вытяжка из верхней зоны, кг/час                │   1865│    135│");
  s.Key("Escape");
  ASSERT_TRUE(s.WaitFor("РАСЧЕТ АЭРАЦИИ")) << s.Dump();
  s.Key("Escape");
  ASSERT_TRUE(s.WaitForRow(5, "   РАСЧЕТ ЕЛЕМЕНТОВ ВЕНТСИСТЕМ")) << s.Dump();
}

}  // namespace
