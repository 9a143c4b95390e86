// The picker through which a calculation chooses its substance: a scrolling
// list of the records with the current one on top.
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "roomthermal/mirl15/screens.h"

namespace mirl15 {
namespace {

// Records shown below the current one, and the step of PgUp/PgDn.
constexpr int kPage = 18;

int Clamped(int c, int count) {
  if (c > count) c = count;
  if (c < 1) c = count >= 1 ? 1 : 0;
  return c;
}

void ShowList(const SubstanceTable& table, int c) {
  platform::Cls();
  if (c < 1) return;
  for (int r = c; r <= c + kPage && r <= table.Count(); ++r) {
    platform::Color(r == c ? 7 : 8);
    platform::PrintLn(platform::Using("     ### │ "_cp, {static_cast<double>(r)}) + table.Name(r));
  }
  platform::Color(8);
}

}  // namespace

void SubstancePicker(Substances& substances, int& selection, std::string_view title) {
  using namespace platform::keys;
  SubstanceTable& table = substances.table;
  platform::Cls();
  platform::Color(10);
  platform::Locate(1, 1);
  platform::PrintLn(title);
  platform::PrintLn("      Выберите курсором (подсвечен) необходимое вещество и нажмите <Esc>."_cp);
  platform::Locate(23, 1);
  platform::Print("Стрелки (вверх/вниз)- вверх/вниз на 1 строку;PgUp/PgDn- вверх/вниз на 1 экран"_cp);
  platform::Locate(24, 1);
  platform::Print("Home- началo;End- конец;Ins/Del- встав/удал-е стр;K- копир;S-встав;Esc- выход"_cp);
  platform::Color(8);
  platform::ViewPrint(3, 22);
  int c = selection;
  for (;;) {
    c = Clamped(c, table.Count());
    ShowList(table, c);
    std::string key;
    while ((key = platform::InKey()).empty()) {
    }
    if (key == KeyUp) {
      c -= 1;
    } else if (key == KeyDown) {
      c += 1;
    } else if (key == KeyPgUp) {
      c -= kPage;
    } else if (key == KeyPgDn) {
      c += kPage;
    } else if (key == KeyHome || key == "n") {
      c = 1;
    } else if (key == KeyEnd || key == "1") {
      c = table.Count() - kPage;
    } else if (key == KeyIns) {
      // The table grows by the empty record, so no substance is pushed out.
      table.Insert(c < 1 ? 1 : c);
    } else if (key == KeyDel) {
      table.Remove(c);
    } else if ((key == "K" || key == "k") && c >= 1) {
      substances.clipboard = table.Record(c);
    } else if ((key == "S" || key == "s") && c >= 1) {
      table.SetRecord(c, substances.clipboard);
    } else if (key == KeyEsc) {
      selection = c;
      platform::ViewPrintReset();
      platform::Color(7);
      platform::Cls();
      return;
    }
  }
}

}  // namespace mirl15
