// The pieces the screens are built from: labelled values, picture lines,
// coloured lines, fields edited in a row, selection lists and the keys under a
// result screen.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "menu/frame/input.h"

namespace mirl25 {

// A label and its value in free format at the cursor, with a line end.
void ValueLine(std::string_view label, float value);
// A label and its value in free format at row, column 1.
void ShowField(int row, std::string_view label, float value);
// A picture line with its values, with a line end.
void UsingLine(std::string_view picture, std::initializer_list<double> values);
// A text in a colour with a line end; colour 7 after.
void ColouredLine(int colour, std::string_view text);

// A field of a form: where its digits begin, the value and when a typed
// number is taken.
struct FormField {
  int row, col;
  float* value;
  frame::FieldTest test = frame::Positive;
};
// Edits the fields in order, in colour 10; colour 7 after.
void EditFields(const std::vector<FormField>& fields);

// A number typed over a field printed through a picture: the picture's
// leading blanks can hide where the old value lies, so the line is drawn
// again with the value taken (or kept) once the entry ends.
void EditPictureField(int row, int col, float& value, const frame::FieldTest& test,
                      std::string_view picture, const std::vector<float*>& lineValues);

// Waits for one of the keys "1" to the count (returns 1..count) or Esc
// (returns 0); every other key is ignored.
int ChooseKey(int count);

// The hint in colour 10, colour 7, then Enter (true) or Esc (false); every
// other key is ignored.
bool ContinueOrLeave(std::string_view hint);

// Temperatures typed where only 0 is refused: absolute zero and below are
// refused too, since the density of air has no meaning there.
inline bool NonZeroTemperature(float t) { return t != 0 && t > -273; }

}  // namespace mirl25
