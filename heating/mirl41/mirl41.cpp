/*
 * Runs the main menu and passes control on to the screens and to the programs started from it. A
 * hand-over may bring back a characteristics name, which is checked before it is kept. That name
 * goes out again when the editor is started, and together with the two other database names when
 * the calculation is started. Screens that return lead back to a freshly drawn menu.
 */
#include "heating/mirl41/mirl41.h"

#include "heating/heatingdb/handover_files.h"
#include "heating/mirl41/dialogs.h"
#include "menu/frame/handover.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/drive.h"
#include "platform/keys.h"

namespace mirl41 {

namespace {

// A name handed back by mirl44 or mirl410: a DOS name with ".dt2". Anything
// else (a damaged hand-over) is not taken.
bool IsCharacteristicsName(const std::string& name) {
  constexpr std::string_view kExtension = ".dt2";
  // A bare ".dt2" has no stem and is refused. The test also keeps the unsigned subtraction below
  // from wrapping around on shorter names.
  if (name.size() <= kExtension.size()) return false;
  const std::size_t stem = name.size() - kExtension.size();
  std::string ext = name.substr(stem);
  // Only the copy of the extension is put into lower case, so "HOUSE.DT2" passes and keeps its own
  // spelling.
  for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return ext == kExtension && platform::IsDosName(name.substr(0, stem));
}

}  // namespace

frame::ProgramTraits Mirl41::Traits() const {
  frame::ProgramTraits t;
  // TookHandover compares with this same "4" and Calculate writes it, so the three must change
  // together.
  t.sectionCode = "4";
  t.usesFileErrorMode = true;
  return t;
}

void Mirl41::TookHandover(const frame::HandoverRecord& record) {
  // The program's own code carries no name, so the name held so far stays. With other codes it is
  // replaced: "house.dt2" is taken over, while "5" empties it.
  if (record.sectionCode == "4") return;
  characteristicsName = IsCharacteristicsName(record.sectionCode) ? record.sectionCode : std::string();
}

void Mirl41::Load() {
  platform::ChDir(kSaversDirectory);
  frame::SetWorkDirectory(kSaversDirectory);
  table = heatingdb::NewDisturbanceTable(24);
}

void Mirl41::DrawMenu() {
  platform::Cls();
  platform::Locate(5, 10);
  platform::Print("НЕСТАЦИОНАРНЫЙ ТЕПЛОВОЙ РЕЖИМ СИСТЕМЫ ТЕПЛОСНАБЖЕНИЯ"_cp);
  const char* const items[] = {
      "Возмущающие воздействия                 - 1",
      "Теплотехнические характеристики системы - 2",
      "Выполнение вычислений                   - 3",
      "Просмотр и печать результатов расчёта   - 4",
      "Анализ результатов расчёта              - 5",
  };
  for (int i = 0; i < 5; ++i) {
    platform::Locate(7 + i, 15);
    platform::Print(platform::ToCp866(items[i]));
  }
  platform::Locate(13, 15);
  platform::Color(10);
  platform::Print("Выход - <Esc>"_cp);
  platform::Color(7);
}

// The inner loop waits for a key that means something and the outer one redraws the menu. An
// unknown key goes on waiting without a redraw; a handled one breaks out, because its screen has
// covered the menu.
void Mirl41::Main() {
  for (;;) {
    DrawMenu();
    for (;;) {
      const std::string key = platform::WaitKey();
      if (key == platform::keys::KeyEsc) return;  // the frame goes back to the menu program
      if (key == "1") {
        DisturbanceScreen();
      } else if (key == "2") {
        StartEditor();
      } else if (key == "3") {
        Calculate();
      } else if (key == "4") {
        ResultsViewer();
      } else if (key == "5") {
        Analysis();
      } else {
        continue;
      }
      break;
    }
  }
}

void Mirl41::StartEditor() {
  // No name yet is an empty line 3, which mirl44 takes as no name.
  StartInObjekts([&] { frame::WriteHandover(characteristicsName); }, "mirl44.obj");
}

void Mirl41::Calculate() {
  // A refused choice returns to the menu. The names are gathered only after the choice, so that
  // they are the ones it settled on.
  if (!ChooseDatabases()) return;
  const heatingdb::DatabaseNames names{disturbanceName, characteristicsName, resultsName};
  StartInObjekts([&] { heatingdb::WriteHandoverWithFiles("4", names); }, "mirl410.obj");
}

}  // namespace mirl41
