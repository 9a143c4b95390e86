// A small calculation program for the switch benchmark: the frame's start-up
// and exit, a menu screen of typical size, Esc back to the menu program.
#include "menu/frame/program.h"
#include "platform/cp866.h"
#include "platform/terminal.h"

namespace {

class StandIn : public frame::CalcProgram {
 public:
  frame::ProgramTraits Traits() const override { return {}; }
  void Main() override {
    frame::MenuScreen menu;
    menu.title = "   ПРОБНАЯ ПРОГРАММА"_cp;
    for (int i = 1; i <= 9; ++i) {
      std::string n = std::to_string(i);
      menu.items.push_back({"   Пункт меню номер "_cp + n + "                    - " + n, "", nullptr});
    }
    frame::MenuLoop(menu);
  }
};

}  // namespace

int main(int, char** argv) {
  platform::RealSystem s(argv[0]);
  StandIn p;
  return frame::RunCalcProgram(p);
}
