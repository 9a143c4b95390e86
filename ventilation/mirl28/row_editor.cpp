#include "ventilation/mirl28/row_editor.h"

#include <algorithm>
#include <string>

#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "ventilation/mirl28/paths.h"
#include "ventilation/mirl28/project_values.h"
#include "common/network/duct_columns.h"
#include "common/viewer/help_viewer.h"

namespace mirl28 {

using namespace network::duct;
using network::SectionTable;

namespace {

struct Field {
  int row, col;   // where the entry is read
  int column;     // the table column it sets
  const char* help;  // its help file, or null
};

constexpr Field kFields[] = {
    {6, 26, StartNode, "help00.txt"},
    {7, 26, EndNode, "help00.txt"},
    {8, 46, Diameter, "help01.txt"},
    {9, 39, Length, nullptr},
    {10, 39, OrificeDiameter, "help02.txt"},
    {11, 39, TransitionZeta, "help03.txt"},
    {12, 39, BendZeta, "help04.txt"},
    {13, 39, InletZeta, "help05.txt"},
    {14, 39, OutletZeta, "help06.txt"},
    {15, 39, TeePassZeta, "help07.txt"},
    {16, 39, TeeTurnZeta, "help08.txt"},
    {17, 39, TeeSplitZeta, "help09.txt"},
    {18, 39, ExtraZeta, "help1.txt"},
    {19, 38, Roughness, "help10.txt"},
    {20, 41, RequiredFlow, "help11.txt"},
};

struct FormLine {
  const char* picture;  // UTF-8, converted when drawn
  int column;           // the value shown; 0 = the row number
};

const FormLine kFormLines[] = {
    {"Номер по порядку -     ###", 0},
    {"Номер начала участка - ###", StartNode},
    {"Номер конца участка -  ###", EndNode},
    {"Диаметр воздуховода (эквивалентный), мм - ####", Diameter},
    {"Длина участка, м -                 ####.#", Length},
    {"Диаметр диафрагмы, мм -             ###.#", OrificeDiameter},
    {"KMC диффузора или конфузора -       ###.#", TransitionZeta},
    {"KMC отвода -                        ###.#", BendZeta},
    {"КМС всасывающего отверствия -       ###.#", InletZeta},
    {"КМС воздуховыпускного устройства -  ###.#", OutletZeta},
    {"КМС тройника на проход -            ###.#", TeePassZeta},
    {"КМС тройника на поворот -           ###.#", TeeTurnZeta},
    {"КМС тройника на деление -           ###.#", TeeSplitZeta},
    {"Сума дополнительных КМС -          ####.#", ExtraZeta},
    {"Коэффициент шероховатости, мм -     ##.##", Roughness},
    {"Требуемый расход воздуха, м3/час - ######", RequiredFlow},
};

void EditorScreen() {
  platform::Cls();
  platform::Color(10);
  platform::Locate(2, 8);
  platform::PrintLn("           Ввод и коректирование исходных данных"_cp);
  platform::Locate(22, 1);
  platform::Print("<Home> начало файла;<End> конец файла;<Esc> выход;<Enter> изменение;<Del> уда-"_cp);
  platform::Locate(23, 1);
  platform::Print("ление;<Ins> вставка;<стрелки> 1 вверх/ 1 вниз;<PgUp> 10 вверх;<PgDn> 10 вниз"_cp);
  platform::Locate(24, 1);
  platform::Print("Во время ввода данных:<H> база данных;<Q> прекращение набора;<Enter> не менять"_cp);
  platform::Color(7);
  platform::ViewPrint(3, 21);
}

enum class Kind { Empty, Fan, Duct };
Kind KindOf(const SectionTable& t, int r) {
  if (t.IsEmptyRow(r)) return Kind::Empty;
  return IsFanRow(t, r) ? Kind::Fan : Kind::Duct;
}

// The fan coefficients share their columns with the roughness and the
// required flow of a duct: a row that changes between fan and duct starts
// those columns afresh, so a new fan is asked for its curve and a former fan's
// a and b never become a roughness and a required flow. True when it changed.
bool SettleKind(SectionTable& t, int r, Kind before) {
  const Kind after = KindOf(t, r);
  if (after != before && (after == Kind::Fan || before == Kind::Fan))
    t(r, FanA) = t(r, FanB) = t(r, FanC) = 0;
  return after != before;
}

// Takes the fields of row r; returns the row to show next.
int TakeFields(SectionTable& t, int r) {
  const Kind before = KindOf(t, r);
  for (const Field& f : kFields) {
    float value = t(r, f.column);
    const float old = value;
    std::function<void()> help;
    if (f.help) {
      help = [&t, r, file = f.help] {
        ShowNetworkHelpFile(file);
        EditorScreen();
        SectionRecordForm(t, r);
      };
    }
    const frame::TextField got = frame::EditTextField(f.row, f.col, value, help);
    if (got == frame::TextField::Quit) {
      // Stopped after the start node only: the row may have changed kind.
      if (f.column == EndNode) SettleKind(t, r, before);
      return r;
    }
    // Sizes, lengths, roughness and flows cannot be negative: the old value stays.
    if (NonNegativeColumn(f.column) && value < 0) value = old;
    t(r, f.column) = value;

    if (f.column == EndNode) {
      const bool changed = SettleKind(t, r, before);
      if (t.StartNode(r) == t.EndNode(r)) return r + 1;  // a fan needs no more fields
      if (changed) SectionRecordForm(t, r);  // shows the duct's defaults
    }
    if (f.column == OrificeDiameter && t(r, OrificeDiameter) > t(r, Diameter))
      t(r, OrificeDiameter) = 0;
  }
  return r + 1;
}

}  // namespace

void ShowNetworkHelpFile(std::string_view fileName) {
  viewer::HelpOptions options;
  options.titleColumn = 23;
  options.resetWindowFirst = true;
  options.directoryOnExit = kSaversDirectory;
  std::string title = "Просмотр вспомогательной информации"_cp;
  viewer::ShowHelpFile(fileName, title, options);
}

void SectionRecordForm(SectionTable& t, int r) {
  platform::Color(7);
  platform::Cls();
  platform::Locate(5, 1);
  const bool sameNodes = t.StartNode(r) == t.EndNode(r);
  // The general roughness goes into duct rows only: on a fan row the column
  // holds the fan's coefficient a.
  if (!sameNodes && t(r, Roughness) == 0) t(r, Roughness) = t.roughness;
  for (int i = 0; i < 16; ++i) {
    const FormLine& line = kFormLines[i];
    const int screenLine = 5 + i;
    const float value = line.column == 0 ? static_cast<float>(r) : t(r, line.column);
    int colour = 7;
    if (screenLine == 19) colour = sameNodes ? 8 : 7;
    else if (screenLine >= 8) colour = sameNodes || value == 0 ? 8 : 7;
    platform::Color(colour);
    platform::PrintLn(platform::Using(platform::ToCp866(line.picture), {static_cast<double>(value)}));
  }
}

int SectionRowEditor(SectionTable& t, int row) {
  namespace k = platform::keys;
  EditorScreen();
  int r = row;
  for (;;) {
    const int rowCount = t.RowCount();
    r = std::clamp(r, 1, std::max(1, rowCount));
    if (rowCount < 1) {  // nothing to edit
      platform::Color(7);
      platform::ViewPrintReset();
      return row;
    }
    SectionRecordForm(t, r);
    for (bool handled = false; !handled;) {
      const std::string key = platform::WaitKey();
      handled = true;
      if (key == k::KeyUp) --r;
      else if (key == k::KeyDown) ++r;
      else if (key == k::KeyPgUp) r -= 10;
      else if (key == k::KeyPgDn) r += 10;
      else if (key == k::KeyHome) r = 1;
      else if (key == k::KeyEnd) r = rowCount;
      else if (key == k::KeyDel) t.DeleteRow(r);
      else if (key == k::KeyIns) {
        if (!t.InsertRow(r)) platform::Beep();
      } else if (key == k::KeyEsc) {
        platform::Color(7);
        platform::ViewPrintReset();
        return r;
      } else if (key == k::KeyEnter) {
        r = TakeFields(t, r);
      } else {
        handled = false;
      }
    }
  }
}

}  // namespace mirl28
