// Key 8: the fan menu. The catalogue is read afresh every time it opens.
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "ventilation/mirl25/fan_screens.h"
#include "ventilation/mirl25/screens.h"

namespace mirl25 {
namespace {

void DrawFanMenu() {
  platform::Cls();
  platform::Locate(5, 1);
  platform::PrintLn("            ПОДБОР ВЕНТИЛЯТОРОВ"_cp);
  platform::PrintLn();
  for (const char* item : {"Выбор вентилятора                         - 1",
                           "Параметры сети                            - 2",
                           "Вычисление характеристик                  - 3",
                           "Установка диафрагмы                       - 4",
                           "Изменение оборотов                        - 5",
                           "Изменение диаметра рабочего колеса        - 6",
                           "Установка группы вентиляторов             - 7",
                           "Пополнение базы данных                    - 8"})
    platform::PrintLn(platform::ToCp866(item));
  platform::PrintLn();
  platform::Color(10);
  platform::PrintLn("Выход - <Esc>"_cp);
  platform::Color(7);
}

}  // namespace

// The fan chosen last stays current through k, which the browser and the editor change by
// reference; flow and pressureLoss live here so that the network screen finds its last entries for
// as long as the menu is open.
void FanMenu() {
  platform::ChDir("c:\\mirl\\datafail");
  FanCatalogue& catalogue = Catalogue();
  LoadFanCatalogue(catalogue);
  int k = 1;
  float flow = 1000, pressureLoss = 200;
  // Fan 1 is current until k changes, so it needs working values before any other screen reads
  // them. The network value 200 agrees with the starting flow and loss: 1000 m3/h is 1 thousand,
  // and 200 Pa / 1² = 200.
  Fan& first = catalogue[1];
  first.col[kSpeed] = first.col[kNominalSpeed];
  first.col[kDiameter] = first.col[kCatalogueDiameter];
  first.col[kNetwork] = 200;
  for (;;) {
    DrawFanMenu();
    // Keys outside the menu are dropped here without redrawing; only a served item goes back to
    // the outer loop, which draws the menu again over the item's screen.
    for (;;) {
      const std::string key = platform::WaitKey();
      if (key == platform::keys::KeyEsc) return;
      if (key.size() != 1 || key[0] < '1' || key[0] > '8') continue;
      switch (key[0]) {
        case '1': FanCatalogueBrowser(catalogue, k); break;
        case '2': NetworkScreen(catalogue[k], flow, pressureLoss); break;
        case '3': FanCharacteristicsScreen(catalogue[k], 1); break;
        case '4': DiaphragmScreen(catalogue[k]); break;
        case '5': FanSpeedScreen(catalogue[k]); break;
        case '6': ImpellerDiameterScreen(catalogue[k]); break;
        case '7': FanGroupScreen(catalogue[k]); break;
        case '8': FanCatalogueEditor(catalogue, k); break;
      }
      // Leaves the key loop; the breaks inside the switch leave only the switch.
      break;
    }
  }
}

}  // namespace mirl25
