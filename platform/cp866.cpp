/*
 * Converts text between CP866 and UTF-8, with one table for the upper 128 codes serving both
 * directions. ToCp866 decodes each UTF-8 sequence to a code point and looks up its byte with
 * UnicodeToCp866; ToUtf8 goes back through Cp866ToUnicode and AppendUtf8. Because the table holds
 * no value twice, each CP866 byte survives the trip to UTF-8 and back. The other way loses what
 * the code page lacks, which is how the drive code detects a host name without an exact CP866
 * spelling: it converts there and back and compares.
 */
#include "platform/cp866.h"

#include <array>

namespace platform {
namespace {

// Unicode of the codes 0x80..0xFF. Control codes and ASCII map to themselves.
constexpr std::array<char32_t, 128> kHigh = {
    // 0x80..0x9F: А..Я
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    // 0xA0..0xAF: а..п
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    // 0xB0..0xDF: shades and box drawing
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    // 0xE0..0xEF: р..я
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
    // 0xF0..0xFF
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,
};

// The thresholds pick the shortest encoding: 0x0416 is below 0x800, so it becomes 0xC0 | 0x10 and
// 0x80 | 0x16, the bytes D0 96.
void AppendUtf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (u >> 18));
    out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

}  // namespace

char32_t Cp866ToUnicode(unsigned char c) {
  return c < 0x80 ? char32_t(c) : kHigh[c - 0x80];
}

int UnicodeToCp866(char32_t u) {
  if (u < 0x80) return static_cast<int>(u);
  // Cyrillic letters are the common case; find them directly.
  if (u >= 0x0410 && u <= 0x043F) return static_cast<int>(0x80 + (u - 0x0410));
  // The small letters need a second range because codes 0xB0..0xDF, the box drawing, split them:
  // 0x043F is 0xAF but 0x0440 is 0xE0.
  if (u >= 0x0440 && u <= 0x044F) return static_cast<int>(0xE0 + (u - 0x0440));
  for (int i = 0; i < 128; ++i)
    if (kHigh[i] == u) return 0x80 + i;
  return -1;
}

std::string ToCp866(std::string_view utf8) {
  std::string out;
  // Enough for the whole result: each pass consumes at least one input byte and adds exactly one
  // output byte.
  out.reserve(utf8.size());
  std::size_t i = 0;
  const std::size_t n = utf8.size();
  while (i < n) {
    unsigned char b = static_cast<unsigned char>(utf8[i]);
    char32_t u;
    int extra;
    if (b < 0x80) {
      out += static_cast<char>(b);
      ++i;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      u = b & 0x1F;
      extra = 1;
    } else if ((b & 0xF0) == 0xE0) {
      u = b & 0x0F;
      extra = 2;
    } else if ((b & 0xF8) == 0xF0) {
      u = b & 0x07;
      extra = 3;
    } else {
      out += '?';  // a stray continuation byte or an invalid lead byte
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    bool ok = true;
    for (int k = 0; k < extra; ++k, ++j) {
      // The length test must come first, so that a sequence cut off by the end of the text is not
      // read past it.
      if (j >= n || (static_cast<unsigned char>(utf8[j]) & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      // Each continuation byte adds six bits: D0 96 starts as 0x10 and becomes 0x0416, which is
      // CP866 0x86.
      u = (u << 6) | (static_cast<unsigned char>(utf8[j]) & 0x3F);
    }
    // The byte that broke the sequence is decoded afresh on the next pass, so D0 41 gives "?A" and
    // the letter is kept.
    if (!ok) {
      out += '?';
      i = j;  // skip the broken sequence up to the byte that broke it
      continue;
    }
    int c = UnicodeToCp866(u);
    out += c < 0 ? '?' : static_cast<char>(c);
    i = j;
  }
  return out;
}

std::string ToUtf8(std::string_view cp866) {
  std::string out;
  // Only an estimate: letters take two bytes, but box drawing takes three, and the string then
  // grows by itself.
  out.reserve(cp866.size() * 2);
  for (char ch : cp866) AppendUtf8(out, Cp866ToUnicode(static_cast<unsigned char>(ch)));
  return out;
}

}  // namespace platform
