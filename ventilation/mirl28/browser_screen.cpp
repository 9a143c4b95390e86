/*
 * Plugs the section table's header, row line and row editor into the shared browser. On leaving,
 * the table is checked first, which may prompt for missing values, and the resistances are
 * recomputed afterwards.
 */
#include "ventilation/mirl28/resistances.h"
#include "ventilation/mirl28/row_editor.h"
#include "ventilation/mirl28/screens.h"
#include "ventilation/mirl28/section_lines.h"
#include "common/network/section_browser.h"

namespace mirl28 {

void NetworkTableBrowser(network::SectionTable& t) {
  network::BrowserView view;
  view.drawHeader = [] { SectionTableHeader(); };
  view.drawRow = [&t](int r) { SectionRowLine(t, r); };
  view.editRow = [&t](int r) { return SectionRowEditor(t, r); };
  view.onLeave = [&t] {
    CheckSectionTable(t);
    SectionResistances(t);
  };
  network::SectionTableBrowser(t, view);
}

}  // namespace mirl28
