// The input and print idioms every screen uses.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace frame {

using FieldTest = std::function<bool(float)>;
inline bool Positive(float v) { return v > 0; }
inline bool NonZero(float v) { return v != 0; }
inline bool AnyValue(float) { return true; }

// Prints a value in free format at the cursor.
void ShowValue(float value);

// EditNumberField: the value is already shown; the cursor goes to row, column
// (where the digits begin) and a number is typed over it in colour 10 (the old
// value's cells are blanked when typing starts, and shown again when the line
// is taken back to nothing). Enter ends the entry; an empty entry reads 0.
// The number replaces the value when it passes the test. A malformed number
// is asked again at the same place, with a notice on row 25 that is taken
// away after. The colour set before the call is restored. Returns true when
// the value was replaced.
// typingColour: the colour the typed number appears in (10 as a rule; a few
// screens type in another).
bool EditNumberField(int row, int col, float& value, const FieldTest& test = Positive,
                     int typingColour = 10);

// PromptNumber: prints the prompt and "? " and reads a number (empty: 0) in
// the current colour, then ends the line; malformed: asked again at the same
// place with the notice on row 25, as for EditNumberField.
// question: false for the prompts that print no "? "; lineEnd: false leaves
// the cursor behind the number typed.
float PromptNumber(std::string_view cp866Prompt, bool question = true, bool lineEnd = true);
// The same for a prompt that asks several numbers separated by commas
// ("dP, L"): asked again until it gets exactly count numbers (an empty line
// or an empty item is asked again too).
std::vector<float> PromptNumbers(std::string_view cp866Prompt, int count);

// EditTextField: reads a whole line in colour 10 at row, column (the run of
// characters shown there is blanked when typing starts, and shown again when
// the line is taken back to nothing; the colour set before the call is
// restored). Returns what the text meant; value changes as the rules say:
// "0" sets 0, a leading number other than 0 replaces the value, anything else
// keeps it. "Q"/"q" abandons; "H"/"h" (when help is given) opens the help and
// asks again.
enum class TextField { Kept, Replaced, Zero, Quit };
TextField EditTextField(int row, int col, float& value,
                        const std::function<void()>& help = nullptr);
// The raw line of a text field, for forms that give empty lines or "Q" their
// own meaning.
std::string ReadTextField(int row, int col);

// File name entry: prints the prompt, reads a line (CP866) in the current
// colour.
std::string InputFileName(std::string_view cp866Prompt);
// Raises the bad-file-name error (52, "Плохое имя файла!") unless the name is
// a DOS name; returns it lower-cased with the extension (".air") appended.
std::string CheckedFileName(std::string_view typed, std::string_view extension);

// ResultKeyLoop: prints the hint in colour 10 (with a line end unless
// hintLineEnd is false; nothing when it is empty), colour 7, then polls keys.
// Returns KeyEsc, KeyEnter, or one of alsoAccept (extended keys, letters:
// letters match in both cases). "P"/"p" runs print, when given, and goes on
// polling. Every other key is ignored.
std::string ResultKeyLoop(std::string_view cp866Hint, const std::function<void()>& print = nullptr,
                          std::initializer_list<std::string> alsoAccept = {},
                          bool hintLineEnd = true);

// True when key is the letter (Latin, either case).
bool IsLetter(const std::string& key, char latin);

}  // namespace frame
