#include "menu/mirl/mirl.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "menu/frame/handover.h"
#include "menu/frame/program.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/drive.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "platform/terminal.h"

namespace mirl {
namespace {

const char* const kObjekts = "c:\\mirl\\objekts";

struct Item {
  const char* text;     // UTF-8, as printed; its key is its last character
  const char* program;  // the .obj file, or nullptr: the line is shown only
};

struct Section {
  int titleColumn;
  const char* title;
  const char* exitLine;
  std::vector<Item> items;
};

const Section& SectionOf(const std::string& code) {
  static const Section sections[] = {
      {1, "   ТЕПЛОТЕХНИЧЕСКИЙ РАСЧЕТ ПОМЕЩЕНИЙ", "   Выход - <Esc>",
       {
           {"   Теплотехнические характеристики ограждающих конструкций   - 1", nullptr},
           {"   Теплопотери помещения                                     - 2", nullptr},
           {"   Теплопоступления от оборудования в помещении              - 3", nullptr},
           {"   Другие теплопоступления в помещении                       - 4", nullptr},
           {"   Влаговыделения                                            - 5", nullptr},
           {"   Расчет выделения вредных веществ                          - 6", "mirl15.obj"},
       }},
      {1, "   РАСЧЕТ ЕЛЕМЕНТОВ ВЕНТСИСТЕМ", "Выход - <Esc>",
       {
           {"   Воздухообмен                 - 1", "mirl21.obj"},
           {"   Воздухораспределители        - 2", "mirl22.obj"},
           {"   Воздушно-тепловые завесы     - 3", "mirl23.obj"},
           {"   Воздушные души               - 4", nullptr},
           {"   Вытяжные системы             - 5", "mirl25.obj"},
           {"   Приточные системы            - 6", "mirl26.obj"},
           {"   Аэрация                      - 7", "mirl27.obj"},
           {"   Аеродинамика вентсистем      - 8", "mirl28.obj"},
           {"   Oчистные устройства          - 9", nullptr},
           {"   Pассеивание вредных выбросов - 0", nullptr},
       }},
      {1, "  РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМЫ ТЕПЛОСНАБЖЕНИЯ", "Выход - <Esc>",
       {
           {"   Потребители теплоты          - 1", "mirl35.obj"},
           {"   Теплоснабжение калориферов   - 2", nullptr},
           {"   Тепловые сети                - 3", "mirl31.obj"},
           {"   Элементы теплотрас           - 4", nullptr},
           {"   Режимы регулирования         - 5", "mirl34.obj"},
           {"   Тепловые пункты              - 6", "mirl33.obj"},
           {"   Технологическое оборудование - 7", nullptr},
       }},
      {1, "  РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМЫ ОТОПЛЕНИЯ", "Выход - <Esc>",
       {
           {"   Стационарный тепловой режим зданий     - 1", nullptr},
           {"   Нестационарный тепловой режим зданий   - 2", "mirl41.obj"},
           {"   Гидравлический режим системы отопления - 3", nullptr},
           {"   Выбор оборудования системы отопления   - 4", nullptr},
           {"   Тепловые пункты              - 5", nullptr},
       }},
      {10, "  РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМЫ КОНДИЦИОНИРОВАНИЯ", "Выход - <Esc>",
       {
           {"   Подбор воздухонагревателей центральных кондиционеров КТЦ - 1", "mirl50.obj"},
           {"   Подбор оросительных камер центральных кондиционеров КТЦ  - 2", "mirl51.obj"},
       }},
  };
  return sections[code[0] - '1'];
}

bool IsSection(const std::string& code) { return code.size() == 1 && code[0] >= '1' && code[0] <= '5'; }

// The hand-over file created with the single number 1 and deleted at once:
// after a failed start no record of it is left behind.
void RewriteAndDeleteHandover() {
  {
    platform::SeqOutput out(platform::DriveC(), frame::kHandoverPath);
    out.PrintLn(platform::FreeFormat(1));
    out.Close();
  }
  platform::Kill(frame::kHandoverPath);
}

// The menu's trap ends it without a word. Once the terminal is restored, one
// line on the standard error says which part of the installation failed.
int EndWithoutWord(int code) {
  std::string what;
  try {
    const platform::Drive& c = platform::DriveC();
    std::error_code ec;
    if (!c.Exists("c:\\mirl\\datafail")) {
      what = "нет каталога C:\\MIRL\\DATAFAIL";
    } else if (c.Exists(frame::kHandoverPath) &&
               !std::filesystem::is_regular_file(c.HostPath(frame::kHandoverPath), ec)) {
      what = "C:\\MIRL\\DATAFAIL\\MIRL.DAT не является файлом";
    } else if (!c.Exists(kObjekts)) {
      what = "нет каталога C:\\MIRL\\OBJEKTS";
    }
  } catch (const platform::RunTimeError&) {
  }
  if (what.empty()) what = "ошибка " + std::to_string(code) + " при работе с файлами комплекса";
  platform::RestoreTerminal();
  std::fprintf(stderr, "mirl: %s.\n", what.c_str());
  return code;
}

}  // namespace

int MenuProgram::Run() {
  bool started = false;
  // The error trap shows nothing: a missing file (the hand-over file at
  // start, a program to start later) and a hand-over file too short to read
  // go back to the menus; anything else ends the program.
  for (;;) {
    try {
      if (!started) {
        started = true;
        StartUp();
      }
      Menus();
      return 0;
    } catch (const platform::RunTimeError& e) {
      try {
        if (e.code == platform::kErrFileNotFound) {
          RewriteAndDeleteHandover();
        } else if (e.code != platform::kErrInputPastEnd) {
          return EndWithoutWord(e.code);
        }
        // A short file stays in place as it is.
        platform::ChDir(kObjekts);
      } catch (const platform::RunTimeError& again) {
        return EndWithoutWord(again.code);
      }
    }
  }
}

void MenuProgram::StartUp() {
  try {
    code_ = frame::TakeHandover(1).sectionCode;
  } catch (const platform::RunTimeError& e) {
    // A record that holds no number where one must stand cannot be read
    // either: like a short one it stays in place and the main menu shows,
    // rather than ending the suite at every start until it is deleted.
    if (e.code == platform::kErrBadData) platform::Raise(platform::kErrInputPastEnd);
    throw;
  }
  platform::ChDir(kObjekts);
}

void MenuProgram::Menus() {
  if (IsSection(code_)) SectionMenu(code_);
  MainMenu();
}

void MenuProgram::MainMenu() {
  for (;;) {
    platform::Cls();
    platform::Locate(5, 1);
    platform::PrintLn("     РАСЧЕТ ЭЛЕМЕНТОВ СИСТЕМ ТГВ"_cp);
    platform::PrintLn();
    platform::PrintLn("Раздел теплотехники помещения      - 1 "_cp);
    platform::PrintLn("Раздел вентиляции                  - 2 "_cp);
    platform::PrintLn("Раздел теплоснабжения              - 3"_cp);
    platform::PrintLn("Раздел отопления                   - 4"_cp);
    platform::PrintLn("Pаздел кондиционирования           - 5"_cp);
    platform::PrintLn("Раздел газоснабжения               - 6"_cp);
    platform::PrintLn("Раздел теплогенерирующих установок - 7"_cp);
    platform::PrintLn();
    platform::Color(10);
    platform::PrintLn("Выход - <Esc>"_cp);
    platform::PrintLn();
    platform::Color(7);
    platform::PrintLn("Для выбора режима работы нажмите соответствующую клавишу"_cp);
    for (;;) {
      code_ = platform::InKey();
      if (code_ == platform::keys::KeyEsc) return;
      if (IsSection(code_)) break;
    }
    SectionMenu(code_);
  }
}

void MenuProgram::SectionMenu(const std::string& section) {
  const Section& s = SectionOf(section);
  frame::MenuScreen menu;
  menu.title = platform::ToCp866(s.title);
  menu.titleColumn = s.titleColumn;
  menu.exitLine = platform::ToCp866(s.exitLine);
  for (const Item& item : s.items) {
    frame::MenuItem line;
    line.text = platform::ToCp866(item.text);
    if (item.program) {
      line.key = line.text.substr(line.text.size() - 1);
      std::string program = item.program;
      line.action = [section, program] { frame::LaunchProgram(section, kObjekts, program); };
    }
    menu.items.push_back(std::move(line));
  }
  frame::MenuLoop(menu);
}

}  // namespace mirl
