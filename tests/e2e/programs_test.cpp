// Each calculation program started from its sub-menu, as a user would: the
// program's own menu appears, and Esc brings back the sub-menu it came from.
#include <gtest/gtest.h>

#include "tests/e2e/suite.h"

namespace {

// One row of the table: the two keys that lead from the main menu to a program, and the texts that
// show it has started and has returned.
struct Walk {
  const char* program;      // file in c:\mirl\objekts
  const char* sectionKey;
  const char* itemKey;
  // Looked for anywhere in a row. It must not also stand on the sub-menu, or the wait would
  // succeed before the program has started.
  const char* menuText;     // a text of the program's own menu
  const char* subMenuTitle; // row 5 of the sub-menu it returns to
};

// Leading blanks belong to these titles, since WaitForRow compares the whole of row 5.
const char* kRoomThermal = "   ТЕПЛОТЕХНИЧЕСКИЙ РАСЧЕТ ПОМЕЩЕНИЙ";
const char* kVentilation = "   РАСЧЕТ ЕЛЕМЕНТОВ ВЕНТСИСТЕМ";
const char* kHeatSupply = "  РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМЫ ТЕПЛОСНАБЖЕНИЯ";
const char* kHeating = "  РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМЫ ОТОПЛЕНИЯ";
const char* kAirConditioning = "           РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМЫ КОНДИЦИОНИРОВАНИЯ";

// The item key does not follow from the program's number: mirl35 is item 1 of section 3, mirl33 is
// item 6 and mirl34 item 5. Take the keys from the menu when adding a row, and list a program
// once, because its name becomes the test's name.
const Walk kWalks[] = {
    {"mirl15.obj", "1", "6", "РАСЧЕТ ВЫДЕЛЕНИЯ ВРЕДНЫХ ВЕЩЕСТВ", kRoomThermal},
    {"mirl21.obj", "2", "1", "РАСЧЕТ ВОЗДУХООБМЕНА", kVentilation},
    {"mirl22.obj", "2", "2", "РАСЧЕТ ВОЗДУХОРАСПРЕДЕЛИТЕЛЕЙ", kVentilation},
    {"mirl23.obj", "2", "3", "РАСЧЕТ ВОЗДУШНО-ТЕПЛОВЫХ ЗАВЕС", kVentilation},
    {"mirl25.obj", "2", "5", "      РАСЧЕТ ЕЛЕМЕНТОВ ВЫТЯЖНЫХ СИСТЕМ", kVentilation},
    {"mirl26.obj", "2", "6", "РАСЧЕТ ПРИТОЧНЫХ СИСТЕМ", kVentilation},
    {"mirl27.obj", "2", "7", "РАСЧЕТ АЭРАЦИИ", kVentilation},
    {"mirl28.obj", "2", "8", "АЭРОДИНАМИЧЕСИЙ  РАСЧЕТ  ВЕНТСИСТЕМ", kVentilation},
    {"mirl35.obj", "3", "1", "ПОТРЕБИТЕЛИ ТЕПЛОТЫ", kHeatSupply},
    {"mirl31.obj", "3", "3", "РАСЧЕТ ТУПИКОВЫХ ВОДЯНЫХ ТЕПЛОВЫХ СЕТЕЙ", kHeatSupply},
    {"mirl33.obj", "3", "6", "ТЕПЛОВЫЕ ПУНКТЫ", kHeatSupply},
    {"mirl34.obj", "3", "5", "РЕЖИМЫ РЕГУЛИРОВАНИЯ В СИСТЕМАХ ТЕПЛОПОТРЕБЛЕНИЯ", kHeatSupply},
    {"mirl41.obj", "4", "2", "НЕСТАЦИОНАРНЫЙ ТЕПЛОВОЙ РЕЖИМ СИСТЕМЫ ТЕПЛОСНАБЖЕНИЯ", kHeating},
    {"mirl50.obj", "5", "1", "Pасчет воздухонагревателей для КТЦ-2а      - 1", kAirConditioning},
    {"mirl51.obj", "5", "2", "Pасчет оросительной камеры ОКФ КТЦ-2а      - 1", kAirConditioning},
};

class ProgramWalk : public ::testing::TestWithParam<Walk> {};

TEST_P(ProgramWalk, StartsFromItsSubMenuAndReturnsWithEsc) {
  const Walk& w = GetParam();
  e2e::Suite s;
  // A program that was not built fails the test here, before anything is started, rather than
  // being skipped.
  if (!std::filesystem::exists(s.File(std::string("mirl/objekts/") + w.program)))
    FAIL() << w.program << " is not built";
  s.Start();
  ASSERT_TRUE(s.WaitFor("РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМ ТГВ")) << s.Dump();
  s.Key(w.sectionKey);
  ASSERT_TRUE(s.WaitForRow(5, w.subMenuTitle)) << s.Dump();
  s.Key(w.itemKey);
  ASSERT_TRUE(s.WaitFor(w.menuText)) << s.Dump();
  // The handover file must be gone once the program's menu stands, and again after the return; a
  // leftover would steer the next start of the menu program.
  EXPECT_FALSE(std::filesystem::exists(s.File("mirl/datafail/mirl.dat")));
  s.Key("Escape");
  ASSERT_TRUE(s.WaitForRow(5, w.subMenuTitle)) << s.Dump();
  EXPECT_FALSE(std::filesystem::exists(s.File("mirl/datafail/mirl.dat")));
}

INSTANTIATE_TEST_SUITE_P(Suite, ProgramWalk, ::testing::ValuesIn(kWalks),
                         [](const auto& info) {
                           // GoogleTest allows letters, digits and underscores in these names, so
                           // the part from the dot on is dropped: mirl15.obj becomes mirl15.
                           std::string name = info.param.program;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
