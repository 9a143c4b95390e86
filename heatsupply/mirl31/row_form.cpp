// SectionRowForm: the fields of one row edited in place on the row's own
// screen line, with the prompt on line 24.
#include <string>
#include <vector>

#include "heatsupply/mirl31/browser.h"
#include "heatsupply/mirl31/columns.h"
#include "heatsupply/mirl31/pump_screens.h"
#include "menu/frame/typing.h"
#include "platform/arith.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/numbers.h"

namespace mirl31 {
namespace {

struct Field {
  int column;
  const char* prompt;
  int screenColumn;
  const char* picture;
  const char* blank;
  bool flag = false;  // a tee: any number other than 0 stores 1
};

const Field kStartField{StartNode, " Номер начала участка:", 5, "####|", "    |"};
const Field kEndField{EndNode, "Номер конца участка:", 10, "####|", "    |"};
const Field kPipeFields[] = {
    {PipeDiameter, "Диаметер трубопровода, мм.:", 15, "### |", "    |"},
    {SectionLength, "Длина участка, м:", 20, "### |", "    |"},
    {OrificeDiameter,
     "Диаметр диафрагмы, мм. (dmin=10мм., Целое - изменяемая, Дробное - неизменяемая):", 25,
     "###.#|", "     |"},
    {ValvePairs, "Кол-во вентилей/задвижек  (попарно), шт.:", 31, "## |", "   |"},
    {BendPairs, "Кол-во отводов на 90 град.(попарно), шт.:", 35, "## |", "   |"},
    {UCompensatorPairs, "Кол-во  П-образных  компенсаторов  (попарно) ,  шт.:", 39, "## |", "   |"},
    {GlandCompensatorPairs, "Кол-во сальниковых комп-в 1сторонних (попарно), шт.:", 43, "## |", "   |"},
    {TeePassage, "Признак наличия  тройника на проход (для Gsum):", 47, " # |", "   |", true},
    {TeeTurn, "Признак наличия тройника на поворот (для отв.):", 51, " # |", "   |", true},
    {TeeDivision, "Признак наличия  тройника  на  деление  потока:", 55, "###|", "   |", true},
};
const Field kFlowField{DesignFlow, "Расчетный расход теплоносителя, кг/сек:", 59, "###.###|", "       |"};
const Field kLossField{DesignLoss, "Расчетные потери давления на участке, кРа:", 67, "###.###|", "       |"};

class RowForm {
 public:
  RowForm(network::SectionTable& t, int row, int screenRow) : t_(t), row_(row), line_(screenRow) {}

  // False when the user left the form with Q.
  bool Edit(const Field& f) {
    platform::Locate(24, 1);
    platform::Print(std::string(80, ' '));
    platform::Locate(24, 1);
    platform::Print(platform::ToCp866(f.prompt));
    Show(f, t_(row_, f.column) > 0);
    const std::string line = Read(f);
    if (line == "Q" || line == "q") return false;
    float& value = t_(row_, f.column);
    if (line == "0") {
      value = 0;
    } else {
      const float typed = platform::Store(platform::LeadingNumber(line));
      // A negative length, diameter, count or flow has no meaning in the
      // network and would break its calculation: the old value stays.
      if (typed > 0) value = f.flag ? 1.0f : typed;
    }
    Show(f, f.column == StartNode ? NodesShown() : value > 0);
    return true;
  }

  // The end node shown again as the start node is: when either node is given.
  void ShowEndNodeAgain() { Show(kEndField, NodesShown()); }

 private:
  bool NodesShown() const { return t_.StartNode(row_) > 0 || t_.EndNode(row_) > 0; }

  void Show(const Field& f, bool withValue) {
    platform::Locate(line_, f.screenColumn);
    if (withValue)
      platform::PrintLn(platform::Using(platform::ToCp866(f.picture), {t_(row_, f.column)}));
    else
      platform::PrintLn(platform::ToCp866(f.blank));
  }

  // A whole line typed over the field's cells, which are blanked when the
  // first character is typed; the cursor then goes to the next line.
  std::string Read(const Field& f) {
    std::vector<frame::detail::CellPos> cells;
    const int width = static_cast<int>(platform::ToCp866(f.blank).size()) - 1;
    for (int c = 0; c < width; ++c) cells.push_back({line_, f.screenColumn + c});
    const int colour = platform::CurrentColor();
    platform::Locate(line_, f.screenColumn);
    platform::Color(10);
    std::vector<frame::detail::CellPos> typed;
    std::string text;
    try {
      text = frame::detail::TypeOver(cells, typed);
    } catch (...) {
      platform::Color(colour);
      throw;
    }
    platform::PrintLn();
    platform::Color(colour);
    return text;
  }

  network::SectionTable& t_;
  int row_;
  int line_;
};

}  // namespace

void SectionRowForm(HeatNetwork& net, int row, int screenRow) {
  network::SectionTable& t = net.table;
  if (row < 1 || row > t.RowCount()) return;
  platform::Color(3);
  platform::Locate(screenRow, 1);
  platform::PrintLn(platform::Using("###|", {static_cast<double>(row)}));
  platform::Locate(25, 1);
  platform::Print("<Q> - выход из строки набора; <Enter> - переход в следующую колонку             "_cp);
  RowForm form(t, row, screenRow);
  auto leave = [] { platform::Color(7); };
  if (!form.Edit(kStartField) || !form.Edit(kEndField)) return leave();
  switch (KindOf(t, row)) {
    case RowKind::Empty:
      break;
    case RowKind::Consumer:
      if (form.Edit(kFlowField)) form.Edit(kLossField);
      break;
    case RowKind::Source:
    case RowKind::Booster:
      platform::Cls();
      platform::Locate(5, 1);
      PumpCurveInput(net, row);
      break;
    case RowKind::Pipe: {
      form.ShowEndNodeAgain();
      bool going = true;
      for (const Field& f : kPipeFields)
        if (going) going = form.Edit(f);
      if (going && form.Edit(kFlowField)) form.Edit(kLossField);
      break;
    }
  }
  leave();
}

}  // namespace mirl31
