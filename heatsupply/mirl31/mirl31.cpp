/*
 * Runs the main menu: it draws the screen, waits for a key and hands the one network in net_ to
 * the dialog, calculation or screen chosen. The actions exchange data only through that network,
 * so what one of them changes is what the next one sees. After each handled action the menu is
 * drawn again.
 */
#include "heatsupply/mirl31/mirl31.h"

#include "heatsupply/mirl31/browser.h"
#include "heatsupply/mirl31/orifice.h"
#include "heatsupply/mirl31/project_dialogs.h"
#include "heatsupply/mirl31/pump_screens.h"
#include "heatsupply/mirl31/result_sheets.h"
#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"

namespace mirl31 {

frame::ProgramTraits Mirl31::Traits() const {
  frame::ProgramTraits traits;
  traits.sectionCode = "3";
  traits.usesFileErrorMode = true;
  return traits;
}

void Mirl31::Load() {
  platform::ChDir(kSaversDirectory);
  frame::SetWorkDirectory(kSaversDirectory);
}

void NetworkMenu() {
  struct Line {
    int row, col;
    const char* text;
  };
  static const Line kLines[] = {
      {3, 18, "РАСЧЕТ ТУПИКОВЫХ ВОДЯНЫХ ТЕПЛОВЫХ СЕТЕЙ"},
      {5, 30, "Pежимы pаботы:"},
      {6, 21, "H - Справка"},
      {7, 21, "S - Сохранить"},
      {8, 21, "N - Создать"},
      {9, 21, "W - Открыть"},
      {10, 21, "P - Сохранить как"},
      {11, 21, "<Esc> - выход"},
      {13, 19, "1 - Коpектиpование числовых данных"},
      {14, 19, "2 - Расчёт сети"},
      {15, 19, "3 - Вывод на экpан и печать"},
      {16, 19, "4 - Расчет харатеристики насосов"},
      {17, 19, "5 - Расчет диафрагм"},
      {18, 19, "6 - Koэффициент шероховатости и температура теплоносителя"},
  };
  platform::Cls();
  for (const Line& l : kLines) {
    platform::Locate(l.row, l.col);
    // The exit line is recognised by its screen row, so moving it in the table means changing this
    // 11 too; otherwise it loses its colour.
    const bool exitLine = l.row == 11;
    if (exitLine) platform::Color(10);
    platform::PrintLn(platform::ToCp866(l.text));
    if (exitLine) platform::Color(7);
  }
}

// The outer loop redraws the menu; the inner one polls the keyboard and ends only when a key was
// handled, so an unknown key causes no flicker. Esc leaves the method directly.
void Mirl31::Main() {
  for (;;) {
    NetworkMenu();
    for (bool handled = false; !handled;) {
      const std::string key = platform::InKey();
      handled = true;
      if (frame::IsLetter(key, 'H')) {
        NetworkHelpScreen();
      } else if (frame::IsLetter(key, 'N')) {
        // CreateProject only writes the new file and leaves its name in projectName; the table is
        // filled by the LoadProject that follows. A "Q" left there makes that load do nothing.
        frame::WithNewFileMode([this] { CreateProject(net_); });
        LoadProject(net_, net_.projectName);
      } else if (frame::IsLetter(key, 'W')) {
        OpenProject(net_);
      } else if (frame::IsLetter(key, 'P')) {
        frame::WithNewFileMode([this] { SaveProjectAs(net_); });
      } else if (key == platform::keys::KeyEsc) {
        return;
      } else if (key == "1") {
        SectionTableBrowser(net_);
      } else if (key == "2") {
        CalculationScreen(net_);
      } else if (key == "5") {
        // Changes orifice diameters only. The computed flows stay those of the last calculation
        // until item 2 is run again.
        OrificeSizing(net_.table);
      } else if (key == "4") {
        PumpCharacteristicsScreen(net_);
      } else if (key == "3") {
        ResultSheets(net_);
      } else if (key == "6") {
        RoughnessAndTemperatureScreen(net_);
      } else {
        handled = false;  // S and every other key: no redraw
      }
    }
  }
}

}  // namespace mirl31
