/*
 * Prints and edits single rows for the calculation screens, which choose the row and the order.
 * ShowField places its text itself, while the result lines continue from the cursor and so depend
 * on what was printed before them. Colour is shared console state: the functions that change it
 * set it back to 7 before they return.
 */
#include "ventilation/mirl21/screen_rows.h"

#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "ventilation/mirl21/upper_zone_air.h"
#include "common/viewer/help_viewer.h"

namespace mirl21 {

void ShowField(int row, std::string_view label, float value) {
  platform::Locate(row, 1);
  platform::Print(label);
  frame::ShowValue(value);
}

float EditMinUpperAir(int row, float H, float Wd, float Ln, float N) {
  const float computed = MinUpperZoneAir(H, Wd, Ln, N);
  float Lmin = computed;
  platform::Locate(row, 2);
  platform::Print("Минимальное кол-во воздуха, удаляемого из веpхней зоны, м3/час "_cp);
  frame::ShowValue(Lmin);
  platform::Color(10);
  // The limit is the computed minimum, not the value now in the field. Typing exactly the computed
  // number changes nothing, as the comparison is strict.
  frame::EditNumberField(row, 65, Lmin, [computed](float v) { return v > computed; });
  platform::Color(7);
  return Lmin;
}

void ResultLine(std::string_view label, float value) {
  platform::PrintLn(std::string(label) + platform::FreeFormat(value));
}

void UsingLine(std::string_view picture, std::initializer_list<double> values) {
  platform::PrintLn(platform::Using(picture, values));
}

void ColouredLine(int colour, std::string_view text) {
  platform::Color(colour);
  platform::PrintLn(text);
  platform::Color(7);
}

void ShowHelp(std::string_view file, std::string title) {
  viewer::ShowHelpFile(file, title);
}

bool CorrectOrLeave(std::string_view hint, bool emptyLineAfter) {
  platform::Color(10);
  platform::PrintLn(hint);
  if (emptyLineAfter) platform::PrintLn();
  platform::Color(7);
  // Waits for a key that ends the result screen; the caller loops on true and returns on false.
  return frame::ResultKeyLoop("") == platform::keys::KeyEnter;
}

}  // namespace mirl21
