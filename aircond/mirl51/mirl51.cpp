#include "aircond/mirl51/mirl51.h"

#include "aircond/mirl51/chamber_screen.h"
#include "platform/cp866.h"

namespace mirl51 {

frame::ProgramTraits Mirl51::Traits() const {
  frame::ProgramTraits t;
  t.sectionCode = "5";
  return t;
}

// The resume place after an error as well: the frame has switched back to
// the text screen by then, also when the error struck on the chart.
void Mirl51::Main() {
  frame::MenuScreen menu;
  menu.title = "ПОДБОР ОБОРУДОВАНИЯ ЦЕНТРАЛЬНЫХ КОНДИЦИОНЕРОВ"_cp;
  menu.titleColumn = 10;
  menu.items = {
      {"Pасчет оросительной камеры ОКФ КТЦ-2а      - 1"_cp, "1", [] { ChamberScreen(Series::Ktc2a); }},
      {"Pасчет оросительной камеры ОКФ КТЦ-3       - 2"_cp, "2", [] { ChamberScreen(Series::Ktc3); }},
      {"I-d диаграмма                              - 3"_cp, "3", [this] { IdChart(chart_); }},
  };
  menu.exitLine = "Выход - <Esc>"_cp;
  frame::MenuLoop(menu);
}

}  // namespace mirl51
