// A screen of the editor as data: the lines it shows with the cells their
// picture strings print, the fields Enter edits, and its hint.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "heating/mirl44/field_rules.h"

namespace mirl44 {

struct ShownLine {
  int row = 1, col = 1;
  std::string picture;               // CP866; a line without values is printed as it stands
  std::vector<const float*> values;  // the numbers of its fields, left to right
};

struct EditedField {
  int row = 1, col = 1;
  float* cell = nullptr;
  FieldRule rule = Positive;
};

struct ScreenSpec {
  std::vector<ShownLine> lines;
  std::vector<EditedField> fields;
  std::string hint;
  int hintRow = 24;
  int hintColour = 10;
  int editColour = 11;
  bool hasRegulation = false;
  std::function<void()> beforeDraw;  // runs each time the screen is drawn
  std::function<void()> afterEdit;   // runs after the fields were edited
};

// Draws the lines and the hint (after clearing the screen).
void DrawScreen(const ScreenSpec& screen);
// Edits the fields one after the other.
void EditFields(const ScreenSpec& screen);

// The columns of the numeric fields of a picture string, counted from its
// first character as 0: first and last column of each.
struct Span {
  int first, last;
};
std::vector<Span> NumericSpans(const std::string& picture);

}  // namespace mirl44
