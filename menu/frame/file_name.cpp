// File names the user types.
#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/drive.h"
#include "platform/errors.h"

namespace frame {
namespace {

// Lower case of a CP866 letter, Latin or Cyrillic.
char Lower(char ch) {
  auto c = static_cast<unsigned char>(ch);
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c + 32);
  if (c >= 0x80 && c <= 0x8F) return static_cast<char>(c + 0x20);  // А..П
  if (c >= 0x90 && c <= 0x9F) return static_cast<char>(c + 0x50);  // Р..Я
  if (c == 0xF0) return static_cast<char>(0xF1);                    // Ё
  return ch;
}

}  // namespace

std::string InputFileName(std::string_view cp866Prompt) {
  platform::Print(cp866Prompt);
  return platform::LineInput(true);
}

std::string CheckedFileName(std::string_view typed, std::string_view extension) {
  if (!platform::IsDosName(typed)) platform::Raise(platform::kErrBadFileNumber);
  std::string name;
  for (char c : typed) name += Lower(c);
  name += extension;
  return name;
}

}  // namespace frame
