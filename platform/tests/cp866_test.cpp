/*
 * Checks the conversion between CP866 bytes, Unicode characters and UTF-8 text in both directions.
 * All 256 codes must survive the round trip, spot checks pin particular characters, and text that
 * has no code must come out as question marks.
 */
#include "platform/cp866.h"

#include <gtest/gtest.h>

#include <set>

namespace platform {
namespace {

TEST(Cp866, AllCodesRoundTrip) {
  // The set shows that no two codes share a character, without which the way back would be
  // ambiguous.
  std::set<char32_t> seen;
  for (int c = 0; c < 256; ++c) {
    char32_t u = Cp866ToUnicode(static_cast<unsigned char>(c));
    EXPECT_TRUE(seen.insert(u).second) << "code " << c << " maps to a used character";
    EXPECT_EQ(UnicodeToCp866(u), c);
    std::string one(1, static_cast<char>(c));
    EXPECT_EQ(ToCp866(ToUtf8(one)), one) << c;
  }
}

TEST(Cp866, KnownCharacters) {
  EXPECT_EQ(ToCp866("Ааяп"), "\x80\xa0\xef\xaf");
  EXPECT_EQ(ToCp866("рЁё№°"), "\xe0\xf0\xf1\xfc\xf8");
  EXPECT_EQ(ToCp866("░▒▓│┤╣║╗╝┐└┴┬├─┼╚╔╠═╬┘┌█"),
            "\xb0\xb1\xb2\xb3\xb4\xb9\xba\xbb\xbc\xbf\xc0\xc1\xc2\xc3\xc4\xc5\xc8\xc9\xcc\xcd\xce\xd9\xda\xdb");
  EXPECT_EQ(Cp866ToUnicode(0xFF), U'\u00A0');
  EXPECT_EQ(Cp866ToUnicode(0x7F), U'\x7F');
  // Latin look-alikes stay Latin.
  EXPECT_EQ("Pасчет"_cp[0], 'P');
  // One byte per character: the same word takes eleven bytes in UTF-8.
  EXPECT_EQ("Pасчет"_cp.size(), 6u);
}

TEST(Cp866, UnknownAndBrokenTextBecomesQuestionMarks) {
  EXPECT_EQ(ToCp866("a€b"), "a?b");
  EXPECT_EQ(ToCp866("a\xd0"), "a?");
  EXPECT_EQ(ToCp866("\x80x"), "?x");
  EXPECT_EQ(UnicodeToCp866(U'€'), -1);
}

}  // namespace
}  // namespace platform
