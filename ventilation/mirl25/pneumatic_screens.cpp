// Keys 9 and 0: the fan pressure of aspiration and pneumatic-transport
// systems, and the least air velocities of pneumatic transport.
#include <string>

#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "ventilation/mirl25/pneumatic.h"
#include "ventilation/mirl25/screen_rows.h"
#include "ventilation/mirl25/screens.h"

namespace mirl25 {
namespace {

// A material of the aspiration list. The name begins with a blank because it is joined directly to
// a label ending in a colon; km is the share of the air velocity that the material reaches.
struct Material {
  const char* listLine;
  const char* name;
  float km;
};
// The chosen key less 1 is the index here, so the rows must stay in the order of the numbers in
// their list lines, and their count must match the 6 passed to ChooseKey.
const Material kAspirationMaterials[] = {
    {"  1 - опилки мелкие", " опилки мелкие", 0.9f},
    {"  2 - опилки крупные", " опилки крупные", 0.85f},
    {"  3 - стружка мелкая", " стружка мелкая", 0.85f},
    {"  4 - стружка крупная", " стружка крупная", 0.8f},
    {"  5 - сортированная технологическая щепа длиной до 35 мм", " сортированная технологическая щепа длиной до 35 мм", 0.7f},
    {"  6 - крупная несортированная щепа длиной более 40 мм", " крупная несортированная щепа длиной более 40 мм", 0.6f},
};

void AspirationTitles() {
  platform::Cls();
  platform::Locate(5, 1);
  platform::PrintLn("РАСЧЕТНЫЙ ПЕРЕПАД ДАВЛЕНИЯ ДЛЯ ВЫБОРА ВЕНТИЛЯТОРА"_cp);
  platform::PrintLn("  ДЛЯ СИСТЕМ АСПИРАЦИИ И ПНЕВМОТРАНСПОРТА"_cp);
  platform::PrintLn();
}

// The order is shared with AspirationValues and with the field rows in EditAspirationInputs; a
// change to one needs the same change in the others. A field's column is its label's length plus
// two: 52 for the labels of 50 characters, 60 for the concentration's 58.
const char* kAspirationLabels[] = {
    "Расчетные потери давления в сети, Па              ",
    "Расчетные потери давления в системах очистки, Па  ",
    "Высота подъема транспортируемого материала, м     ",
    "Максимальная массовая концентрация частиц в воздухе, кг/кг",
    "Температура воздуха, С                            ",
    "Скорость воздуха в горизонтальном воздуховоде, м/с",
    "Скорость витания, м/с                             ",
};

// The pointers lead into the caller's struct, so they are good only while it lives.
std::vector<float*> AspirationValues(AspirationInput& in) {
  return {&in.dPn, &in.dPc, &in.h, &in.mu, &in.t, &in.v, &in.vs};
}

// The seven inputs as lines, at the cursor (screen) or on the printer.
std::vector<std::string> AspirationInputLines(AspirationInput& in) {
  // The form, the result screen and the printout share these lines, so their wording and number
  // format cannot drift apart.
  std::vector<std::string> lines;
  std::vector<float*> values = AspirationValues(in);
  for (int i = 0; i < 7; ++i) lines.push_back(platform::ToCp866(kAspirationLabels[i]) + platform::FreeFormat(*values[i]));
  return lines;
}

void EditAspirationInputs(AspirationInput& in) {
  AspirationTitles();
  for (const std::string& line : AspirationInputLines(in)) platform::PrintLn(line);
  // The titles take rows 5 and 6 and a blank line row 7, so the seven values lie on rows 8 to 14.
  EditFields({{8, 52, &in.dPn}, {9, 52, &in.dPc}, {10, 52, &in.h}, {11, 60, &in.mu},
              {12, 52, &in.t}, {13, 52, &in.v}, {14, 52, &in.vs}});
}

// The heading and the table fill rows 8 to 16 and a blank line row 17, which puts the coefficient
// on row 18. Another table line would move it, and the row of the field below must follow.
void EditKp(AspirationInput& in) {
  AspirationTitles();
  for (const char* line : {"Некоторые значения опытного коеффициента (kp):",
                           " При наличии ответвлений к станкам - 1.4",
                           " Межцеховые, в зависимости от вида транспортируемого материала:",
                           "   земля-                      0.7", "   глина-                      0.6",
                           "   шамот-                      0.6", "   пыль полировальных станков-  1",
                           "   опилки чугунные-            0.85", "   угольный шлак-              0.5"})
    platform::PrintLn(platform::ToCp866(line));
  platform::PrintLn();
  ValueLine("Значение опытного коэффициента (kp)"_cp, in.kp);
  // Both limits are excluded. A value below 1 also makes the calculation treat the material as
  // dust and skips the material list.
  EditFields({{18, 37, &in.kp, [](float k) { return k > 0.3f && k < 2; }}});
}

// The material of the list, or 0 when the list is left with Esc.
int ChooseAspirationMaterial() {
  platform::Color(7);
  AspirationTitles();
  platform::PrintLn("Введите признак типа материала:"_cp);
  platform::PrintLn();
  for (const Material& m : kAspirationMaterials) platform::PrintLn(platform::ToCp866(m.listLine));
  platform::PrintLn();
  ColouredLine(10, " <Esc> - выход"_cp);
  return ChooseKey(6);
}

}  // namespace

// Each round edits the inputs, then kp, then asks for a material unless kp means dust, and shows
// the pressure. The inputs are declared outside the loop, so Enter brings them back as last typed.
// Esc in the material list skips only the calculation; the key line still appears, and Esc there
// leaves the screen.
void AspirationPressureScreen() {
  AspirationInput in;
  std::string material;
  AspirationResult result;
  bool resultShown = false;  // a result of the inputs printed with it
  // Captures by reference, so a printout takes the inputs and result as they stand when P is
  // pressed, not as they were when the lambda was made.
  auto print = [&] {
    platform::LPrintLn();
    platform::LPrintLn("РАСЧЕТНЫЙ ПЕРЕПАД ДАВЛЕНИЯ ДЛЯ ВЫБОРА ВЕНТИЛЯТОРА"_cp);
    platform::LPrintLn("  ДЛЯ СИСТЕМ АСПИРАЦИИ И ПНЕВМОТРАНСПОРТА"_cp);
    platform::LPrintLn();
    platform::LPrintLn("Тип материала:"_cp + material);
    for (const std::string& line : AspirationInputLines(in)) platform::LPrintLn(line);
    platform::LPrintLn("Значение опытного коеффициента (kp)               "_cp + platform::FreeFormat(in.kp));
    platform::LPrintLn();
    // Without a calculation of these inputs there is no pressure to print.
    if (resultShown) {
      if (result.carried)
        platform::LPrintLn("Расчетный перепад давления на вентиляторе, Па     "_cp + platform::FreeFormat(result.dP));
      else
        platform::LPrintLn("Скорость материала не больше скорости витания!"_cp);
    }
    platform::LPrintLn();
  };
  for (;;) {
    EditAspirationInputs(in);
    EditKp(in);
    // Cleared after every edit: if the material list is then left with Esc, the previous round's
    // pressure must not be printed beside the new inputs.
    resultShown = false;
    float km = 0;
    bool calculate = true;
    // The same limit as in AspirationPressure, and the two must move together. If kp of 1 or more
    // came through here, km would stay 0, the material velocity would be 0 and nothing would count
    // as carried.
    if (in.kp < 1) {
      material = " пыль"_cp;
    } else {
      const int key = ChooseAspirationMaterial();
      if (key == 0) {
        calculate = false;
      } else {
        material = platform::ToCp866(kAspirationMaterials[key - 1].name);
        km = kAspirationMaterials[key - 1].km;
      }
    }
    if (calculate) {
      // With the starting inputs and fine sawdust (km 0.9) the sum is about 1956 Pa: 1320 for the
      // network with its particles, 500 for cleaning, 119 dynamic and 18 for the lift.
      result = AspirationPressure(in, km);
      resultShown = true;
      AspirationTitles();
      platform::PrintLn("Тип материала:"_cp + material);
      for (const std::string& line : AspirationInputLines(in)) platform::PrintLn(line);
      ValueLine("Значение опытного коеффициента (kp)               "_cp, in.kp);
      platform::PrintLn();
      if (result.carried)
        ValueLine("Расчетный перепад давления на вентиляторе, Па     "_cp, result.dP);
      else
        ColouredLine(12, "Скорость материала не больше скорости витания!"_cp);
    }
    platform::PrintLn();
    platform::Color(10);
    platform::PrintLn("Для продолжения - <Enter>, выход - <Esc>, печать - <P>"_cp);
    platform::Color(7);
    // Any key returned other than Esc starts another round.
    if (frame::ResultKeyLoop("", print) == platform::keys::KeyEsc) return;
  }
}

namespace {

// One row type serves three lists, and factor changes its meaning with the list: ks for shapes,
// ksys for systems, km for materials. Only the materials use am; the other lists leave it 0.
struct Choice {
  const char* listLine;
  const char* name;
  float factor, am;
};
const Choice kShapes[] = {
    {"  кубическая        - 1", "кубическая", 1.1f, 0},
    {"  параллелепипедная - 2", "параллелепипедная", 0.9f, 0},
    {"  смешанная         - 3", "смешанная", 1, 0},
};
const Choice kSystems[] = {
    {"   внутрицеховая                  - 1", "внутрицеховая", 1.125f, 0},
    {"   межцеховая длиной до 30 м      - 2", "межцеховая длиной до 30 м", 1.075f, 0},
    {"   межцеховая длиной более 30 м   - 3", "межцеховая длиной более 30 м", 1, 0},
};
// The factors repeat the km values of kAspirationMaterials, so a corrected coefficient has to be
// entered in both tables.
const Choice kMaterials[] = {
    {" 1 - опилки мелкие", "опилки мелкие", 0.9f, 7},
    {" 2 - опилки крупные", "опилки крупные", 0.85f, 8},
    {" 3 - стружка мелкая", "стружка мелкая", 0.85f, 9},
    {" 4 - стружка крупная", "стружка крупная", 0.8f, 10},
    {" 5 - сортированная технологическая щепа длиной до 35 мм", "сортированная технологическая щепа длиной до 35 мм", 0.7f, 11},
    {" 6 - крупная несортированная щепа длиной более 40 мм", "крупная несортированная щепа длиной более 40 мм", 0.6f, 13},
};

void VelocityTitles() {
  platform::Cls();
  platform::Locate(5, 1);
  platform::PrintLn("РАСЧЕТ МИНИМАЛЬНОЙ ГОРИЗОНТАЛЬНОЙ И ВЕРТИКАЛЬНОЙ СКОРОСТЕЙ ВОЗДУХА"_cp);
  platform::PrintLn("ДЛЯ ПНЕВМОТРАНСПОРТА НА ДЕРЕВООБРАБАТЫВАЮЩИХ ПРЕДПРИЯТИЯХ"_cp);
  platform::PrintLn();
}

// A list under the titles; the chosen line (1..) or 0 for Esc.
template <std::size_t N>
int ChooseFrom(const char* heading, bool emptyAfterHeading, const Choice (&list)[N]) {
  VelocityTitles();
  platform::PrintLn(platform::ToCp866(heading));
  if (emptyAfterHeading) platform::PrintLn();
  for (const Choice& c : list) platform::PrintLn(platform::ToCp866(c.listLine));
  platform::PrintLn();
  ColouredLine(10, "<Esc> - выход"_cp);
  // The number of keys follows the array, so a new row becomes selectable by itself. ChooseKey
  // reads a single digit, which limits a list to nine rows.
  return ChooseKey(static_cast<int>(N));
}

}  // namespace

// Each round edits the four inputs, asks for shape, system and material in turn, and shows the
// three velocities. The inputs outlive the round, so Enter starts again from the last ones.
void MinimumVelocityScreen() {
  VelocityInput in;
  for (;;) {
    VelocityTitles();
    ValueLine("Температура воздуха, С    "_cp, in.t);
    ValueLine("Плотность материала, кг/м3"_cp, in.rhom);
    ValueLine("Толщина частицы, мм       "_cp, in.delta);
    platform::PrintLn("Максимальная массовая концентрация частиц в воздушном потоке,"_cp);
    ValueLine("(0.05-0.15) кг/кг         "_cp, in.mu);
    // Row 11 is skipped because the label of the concentration takes two lines and its value
    // stands on the second.
    EditFields({{8, 28, &in.t}, {9, 28, &in.rhom}, {10, 28, &in.delta}, {12, 28, &in.mu}});
    // Called on the spot so that Esc in any of the lists ends only this calculation. A return
    // written directly in the loop would leave the whole screen without offering the key line
    // below.
    [&] {
      const int shape = ChooseFrom("Форма частиц:", false, kShapes);
      if (shape == 0) return;
      // With the starting inputs and cubic particles (ks 1.1) this is 0.14 · √(500 / (1.12 ·
      // 1.213)), about 2.69 m/s.
      const float vs = HoveringVelocity(in, kShapes[shape - 1].factor);
      const int system = ChooseFrom("Введите признак аспирационной системы:", false, kSystems);
      if (system == 0) return;
      const int material = ChooseFrom("Введите признак типа материала:", true, kMaterials);
      if (material == 0) return;
      const Choice& m = kMaterials[material - 1];
      const float vh = MinimumHorizontalVelocity(in, kSystems[system - 1].factor, m.factor, m.am);
      // In a vertical duct the air must also overcome the hovering velocity, so it is added: 14
      // m/s horizontal and 2.69 m/s hovering give about 16.69 m/s.
      const float vv = static_cast<float>(double(vh) + vs);
      VelocityTitles();
      ValueLine("Температура воздуха, С    "_cp, in.t);
      ValueLine("Плотность материала, кг/м3"_cp, in.rhom);
      ValueLine("Толщина частицы, мм       "_cp, in.delta);
      UsingLine("Максимальная массовая концентрация частиц в воздушном потоке, #.## кг/кг"_cp, {in.mu});
      platform::PrintLn("Форма частиц: "_cp + platform::ToCp866(kShapes[shape - 1].name));
      platform::PrintLn("Aспирационная система: "_cp + platform::ToCp866(kSystems[system - 1].name));
      platform::PrintLn("Tип материала: "_cp + platform::ToCp866(m.name));
      platform::PrintLn();
      ValueLine("Минимальная вертикальная скорость, м/с  "_cp, vv);
      ValueLine("Минимальная горизонтальная скорость, м/с"_cp, vh);
      ValueLine("Скорость витания, м/с                   "_cp, vs);
    }();
    platform::PrintLn();
    if (!ContinueOrLeave("Для продолжения нажмите - <Enter>; для выхода - <Esc>"_cp)) return;
  }
}

}  // namespace mirl25
