// The two reference-and-input screens of the duct calculations: the
// equivalent roughness of the wall and the discharge coefficient of the
// outlets, each with the usual values to choose from.
#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "ventilation/mirl26/screens.h"

namespace mirl26 {

// The caller's ke is both the value shown and the one edited in place, so what is entered here
// becomes the starting value the next time the same variable is passed in.
void RoughnessScreen(float& ke) {
  platform::Color(7);
  platform::Cls();
  platform::Locate(5, 1);
  platform::PrintLn("Коэффициенты эквивалентной шероховатости:"_cp);
  platform::PrintLn();
  platform::PrintLn("Цельносварные воздуховоды         0.1-0.15"_cp);
  platform::PrintLn("Воздуховоды из кровельной стали   0.1-0.15"_cp);
  platform::PrintLn("Оцинкованные воздуховоды        0.015-0.18"_cp);
  platform::PrintLn("Цементные сглаженные и бетонные   0.3-0.8"_cp);
  platform::PrintLn("Железобетон                       2.5"_cp);
  platform::PrintLn("Каналы с цементной штукатуркой   0.05-0.22"_cp);
  platform::PrintLn("Каналы с из шлакобетонных плит    1.5"_cp);
  platform::PrintLn();
  platform::Print("Введите коэффициент эквивалентной шероховатости ke="_cp);
  frame::ShowValue(ke);
  // The position depends on the text above: the heading is on row 5, the seven materials fill rows
  // 7 to 13 and the prompt falls on row 15, its 51 characters plus one column before the number
  // giving column 53. Adding a material moves the prompt, and this row must move with it. Both
  // bounds are exclusive.
  frame::EditNumberField(15, 53, ke, [](float x) { return x > 0 && x < 10; });
  platform::Color(7);
}

void DischargeCoefficientScreen(float& mu) {
  platform::Cls();
  platform::Locate(5, 1);
  platform::PrintLn("Значения коэффициентов расхода некоторых отверствий или щелей:"_cp);
  platform::PrintLn();
  platform::PrintLn(" с отбортованными краями                                 - 0.81"_cp);
  platform::PrintLn(" с закругленными краями                                  - 0.95"_cp);
  platform::PrintLn(" с острыми краями и поперечными направляющими пластинами - 0.56"_cp);
  platform::PrintLn(" с отбортованными краями и поперечными направляющими пластинами - 0.7"_cp);
  platform::PrintLn(" перфорация                                              - 0.625"_cp);
  platform::PrintLn(" поперечная щель с козырьком                             - 0.69"_cp);
  platform::PrintLn();
  platform::Print("Коэффициент расхода отверствия "_cp);
  frame::ShowValue(mu);
  // Six openings, one fewer than the materials of the roughness screen, bring the prompt to row
  // 14. Zero is refused because mu is a factor of the duct section in CalculateConstantSlotDuct
  // and would leave a duct with no area.
  frame::EditNumberField(14, 33, mu, [](float x) { return x > 0 && x < 2; });
  platform::Color(7);
}

}  // namespace mirl26
