// Item 8 of the fan menu: the general data of a fan typed over its page, and
// its characteristics entered by three points.
#include <string>

#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "ventilation/mirl25/fan_screens.h"
#include "ventilation/mirl25/screen_rows.h"
#include "common/network/three_point_fit.h"

namespace mirl25 {
namespace {

void DrawEditorMenu() {
  platform::Cls();
  platform::Locate(5, 1);
  platform::PrintLn("Коректирование базы данных по вентиляторам"_cp);
  platform::PrintLn();
  platform::PrintLn("Ввод общих данных по вентиляторам            - 1"_cp);
  platform::PrintLn("Ввод характеристик (давление, мощность, КПД) - 2"_cp);
  platform::PrintLn();
  platform::Color(10);
  platform::PrintLn(" Сохранить- <Enter>, выход без сохранения- <Esc>"_cp);
  platform::Color(7);
}

// The fields of the page in the order they are edited: a text (number 1 to
// 10) or a column (a number taken when greater than 0).
struct PageField {
  int row, col;
  bool isText;
  int index;
};
// Positions are those of the values on the page drawn by DrawFanPage. index is a FanText number or
// a FanColumn number depending on isText; the two ranges overlap, so a wrong flag would silently
// edit another item.
constexpr PageField kPageFields[] = {
    {7, 20, true, kBrand},         {8, 17, true, kCharacteristicText}, {9, 13, true, kPurpose},
    {10, 21, false, kOptimalFrom}, {10, 28, false, kOptimalTo},        {11, 21, false, kPressureFrom},
    {11, 29, false, kPressureTo},  {12, 26, false, kNominalSpeed},     {13, 25, false, kCatalogueDiameter},
    {14, 36, true, kImpellerSizes}, {16, 28, true, kMotorBrand},       {17, 28, true, kMotorPower},
    {18, 28, true, kMotorSpeed},   {19, 28, true, kMass},              {20, 28, true, kVoltage},
    {21, 33, true, kDimensions},
};

// Edits go straight into the catalogue in memory. Leaving the editor with Esc only skips the file;
// the typed values stay in the table until it is loaded again.
void EditGeneralData(FanCatalogue& catalogue, int& k) {
  FanCatalogueBrowser(catalogue, k);
  // Taken only after the browser returns, because the browser changes k.
  Fan& fan = catalogue[k];
  platform::Color(10);
  for (const PageField& f : kPageFields) {
    if (!f.isText) {
      // Rows 10 and 11 show two numbers in one picture, so both columns go along with the one
      // being edited.
      if (f.row == 10)
        EditPictureField(f.row, f.col, fan.col[f.index], frame::Positive,
                         "Оптимальный расход, ##.## - ##.## т.м3/час "_cp,
                         {&fan.col[kOptimalFrom], &fan.col[kOptimalTo]});
      else if (f.row == 11)
        EditPictureField(f.row, f.col, fan.col[f.index], frame::Positive,
                         "Создаваемый  напор,  #### - #### Па "_cp,
                         {&fan.col[kPressureFrom], &fan.col[kPressureTo]});
      else
        frame::EditNumberField(f.row, f.col, fan.col[f.index], frame::Positive);
      continue;
    }
    const std::string line = frame::ReadTextField(f.row, f.col);
    // Ends the whole pass, keeping the fields already entered. Only text fields look for it, so
    // from a number field the user must first reach the next text.
    if (line == "q" || line == "Q") break;
    // A text no line of the file could give back (quotes around quotes) is
    // not taken: the old one stays.
    if (!line.empty() && platform::ItemReadsBack(line)) fan.text[f.index] = line;
  }
  platform::Color(7);
}

// firstColumn is where coefficient a goes; b and c take the next two columns.
struct CurveEntry {
  const char* heading;
  const char* points[3];
  int firstColumn;
};
// The order must follow both the menu in ChooseCharacteristic and the characteristic numbers of
// FanLaws: key 2 picks entry 1, whose coefficients go to columns 4 to 6.
const CurveEntry kCurves[] = {
    {"Вводим напор создаваемый вентилятором по точкам, Па:",
     {"Введите напор в точке c L1=", "Введите напор в точке c L2=", "Введите напор в точке c L3="},
     kPressureA},
    {"Вводим коэффициент полезного действия вентилятора, %:",
     {"Введите КПД в точке c L1=", "Введите КПД в точке c L2=", "Введите КПД в точке c L3="},
     kEfficiencyA},
    {"Вводим потребляемую вентилятором мощность, кВт:",
     {"Введите мощность в точке c L1=", "Введите мощность в точке c L2=", "Введите мощность в точке c L3="},
     kPowerA},
};

// Three flows, asked until they differ pairwise; false when the user leaves.
bool AskFlows(FanCatalogue& catalogue, int& k, float L[3]) {
  for (;;) {
    // A retry passes through the browser again, so the user may come back with another fan.
    FanCatalogueBrowser(catalogue, k);
    platform::Cls();
    platform::Locate(5, 1);
    platform::PrintLn("Ввод рабочих характеристик вентилятора по 3-м точкам"_cp);
    platform::PrintLn();
    L[0] = frame::PromptNumber("Введите расход в точке 1 (т.м3/час)"_cp);
    L[1] = frame::PromptNumber("Введите расход в точке 2 (т.м3/час)"_cp);
    L[2] = frame::PromptNumber("Введите расход в точке 3 (т.м3/час)"_cp);
    // Three points fix the curve only if their flows differ: 2, 4, 4 is refused. The ordinates are
    // not known yet, so zeros stand in for them.
    if (network::DistinctAbscissae({L[0], 0}, {L[1], 0}, {L[2], 0})) return true;
    platform::Cls();
    platform::Locate(5, 1);
    platform::PrintLn("Не выполнено условие по расходам воздуха в точках L1><L2><L3 !"_cp);
    platform::PrintLn();
    platform::PrintLn("Ввод заново- <Enter>, выход - <Esc>"_cp);
    for (;;) {
      const std::string key = platform::WaitKey();
      if (key == platform::keys::KeyEsc) return false;
      if (key == platform::keys::KeyEnter) break;
    }
  }
}

int ChooseCharacteristic() {
  platform::Cls();
  platform::Locate(5, 1);
  platform::PrintLn("Какую характеристику будем вводить?"_cp);
  platform::PrintLn();
  platform::PrintLn("Давление (напор)                     - 1"_cp);
  platform::PrintLn("Коэффициент полезного действия (КПД) - 2"_cp);
  platform::PrintLn("Мощность                             - 3"_cp);
  platform::PrintLn();
  platform::PrintLn("Закончить ввод - Esc"_cp);
  // EnterCharacteristics takes 0 as leaving and uses any other result, less 1, as an index into
  // kCurves.
  return ChooseKey(3);
}

// The three flows are asked once and serve every curve entered in this visit, so pressure,
// efficiency and power share the same abscissae.
void EnterCharacteristics(FanCatalogue& catalogue, int& k) {
  float L[3];
  if (!AskFlows(catalogue, k, L)) return;
  // Safe to hold through the loop below, since nothing in it changes k or resizes the table.
  Fan& fan = catalogue[k];
  for (;;) {
    const int characteristic = ChooseCharacteristic();
    if (characteristic == 0) return;
    const CurveEntry& entry = kCurves[characteristic - 1];
    platform::Cls();
    platform::Locate(5, 1);
    platform::PrintLn(platform::ToCp866(entry.heading));
    platform::PrintLn();
    network::CurvePoint p[3];
    for (int i = 0; i < 3; ++i) {
      platform::Print(platform::ToCp866(entry.points[i]) + platform::FreeFormat(L[i]) + " (т.м3/час): "_cp);
      p[i] = {L[i], frame::PromptNumber("")};
    }
    const network::CurveCoefficients fit = network::FitThreePointCurve(p[0], p[1], p[2]);
    // The fan is changed at once, before the result is shown. CurveAt reads the three as a + b·x -
    // c·x², so c is subtracted.
    fan.col[entry.firstColumn] = fit.a;
    fan.col[entry.firstColumn + 1] = fit.b;
    fan.col[entry.firstColumn + 2] = fit.c;
    // Shows the new curve as a check. A speed changed there stays in the fan, as this loop does
    // not return through the browser.
    FanCharacteristicsScreen(fan, characteristic);
  }
}

}  // namespace

// The two entry tasks return to a freshly drawn menu, while saving leaves the menu as it stands
// and waits for the next key. Esc is the only way out, and k then holds the last fan chosen.
void FanCatalogueEditor(FanCatalogue& catalogue, int& k) {
  for (;;) {
    DrawEditorMenu();
    for (;;) {
      const std::string key = platform::WaitKey();
      if (key == platform::keys::KeyEsc) return;
      if (key == platform::keys::KeyEnter) {
        SaveFanCatalogue(catalogue);
        if (k == 0 && catalogue.N == 1) k = 1;  // the filled-in empty row became fan 1
        continue;
      }
      if (key == "1") {
        EditGeneralData(catalogue, k);
        break;
      }
      if (key == "2") {
        EnterCharacteristics(catalogue, k);
        break;
      }
    }
  }
}

}  // namespace mirl25
