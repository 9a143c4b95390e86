/*
 * Prints rows, edits fields and waits for keys on behalf of the screens, keeping their colours
 * consistent: 10 while a field or hint is active, 7 for ordinary text. Helpers that switch to 10
 * or to a given colour finish in 7, whatever was set before, while EditPictureField puts back the
 * colour it found. Values are edited through pointers or references, so results land directly in
 * the caller's data.
 */
#include "ventilation/mirl25/screen_rows.h"

#include "platform/console.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "platform/text_screen.h"

namespace mirl25 {

void ValueLine(std::string_view label, float value) {
  platform::PrintLn(std::string(label) + platform::FreeFormat(value));
}

void ShowField(int row, std::string_view label, float value) {
  platform::Locate(row, 1);
  ValueLine(label, value);
}

void UsingLine(std::string_view picture, std::initializer_list<double> values) {
  platform::PrintLn(platform::Using(picture, values));
}

void ColouredLine(int colour, std::string_view text) {
  platform::Color(colour);
  platform::PrintLn(text);
  platform::Color(7);
}

void EditFields(const std::vector<FormField>& fields) {
  platform::Color(10);
  for (const FormField& f : fields) frame::EditNumberField(f.row, f.col, *f.value, f.test);
  platform::Color(7);
}

void EditPictureField(int row, int col, float& value, const frame::FieldTest& test,
                      std::string_view picture, const std::vector<float*>& lineValues) {
  frame::EditNumberField(row, col, value, test);
  // The caller may be in the middle of entry in colour 10; the line is redrawn in 7 and the entry
  // colour then restored for its next field.
  const int colour = platform::CurrentColor();
  platform::Color(7);
  std::vector<platform::UsingItem> items;
  items.reserve(lineValues.size());
  // Read only after the edit, so the redrawn line shows the value now in force; each float is
  // widened to the double a picture item holds.
  for (float* v : lineValues) items.emplace_back(std::in_place_type<double>, *v);
  platform::Locate(row, 1);
  platform::Print(std::string(platform::TextScreen::kCols - 1, ' '));
  platform::Locate(row, 1);
  platform::Print(platform::Using(picture, items));
  platform::Color(colour);
  platform::Locate(row + 1, 1);
}

int ChooseKey(int count) {
  for (;;) {
    std::string k = platform::WaitKey();
    if (k == platform::keys::KeyEsc) return 0;
    // A count of 6 accepts '1' to '6'. The count must not exceed 9, or characters after '9' would
    // be taken as choices.
    if (k.size() == 1 && k[0] >= '1' && k[0] < '1' + count) return k[0] - '0';
  }
}

bool ContinueOrLeave(std::string_view hint) {
  platform::Color(10);
  platform::PrintLn(hint);
  platform::Color(7);
  return frame::ResultKeyLoop("") == platform::keys::KeyEnter;
}

}  // namespace mirl25
