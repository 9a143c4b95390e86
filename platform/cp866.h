// CP866, the code page of every text inside the programs, and its conversion
// to and from UTF-8 (the source files, the terminal and the printer files).
#pragma once
#include <string>
#include <string_view>

namespace platform {

// The Unicode character of a CP866 byte (all 256 codes, box drawing included).
char32_t Cp866ToUnicode(unsigned char c);
// The CP866 byte of a Unicode character, or -1 when the code page lacks it.
int UnicodeToCp866(char32_t u);

// UTF-8 text to CP866 bytes; characters the code page lacks become '?'.
std::string ToCp866(std::string_view utf8);
// CP866 bytes to UTF-8 text.
std::string ToUtf8(std::string_view cp866);

}  // namespace platform

// "Текст"_cp: a literal written in UTF-8 in the source, as CP866 bytes.
inline std::string operator""_cp(const char* s, std::size_t n) {
  return platform::ToCp866(std::string_view(s, n));
}
