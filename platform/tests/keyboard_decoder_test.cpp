/*
 * Checks the decoder that turns terminal bytes into key strings: escape sequences become named
 * keys and UTF-8 characters become CP866 codes. A test passes bytes to Feed, takes keys with Next
 * until it returns an empty string, and calls Timeout to stand for a pause in typing. The pause
 * settles what bytes alone cannot, such as whether an ESC is a key or the start of a sequence.
 * Anything unknown or malformed must vanish without leaving parts behind as false keys.
 */
#include "platform/keyboard_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp866.h"
#include "platform/keys.h"

namespace platform {
namespace {

using namespace platform::keys;

// All keys the decoder has ready.
std::vector<std::string> Drain(KeyboardDecoder& d) {
  std::vector<std::string> out;
  // An empty string means that no key is ready, so it ends the loop and can never stand for a key
  // itself.
  for (std::string k = d.Next(); !k.empty(); k = d.Next()) out.push_back(k);
  return out;
}

// Timeout is not called here, so a trailing ESC or an unfinished sequence would yield nothing.
std::vector<std::string> Decode(std::string_view bytes) {
  KeyboardDecoder d;
  d.Feed(bytes);
  return Drain(d);
}

// The bytes are what a terminal sends, in UTF-8 for letters; the key is what the program sees, in
// CP866.
struct Case {
  const char* name;
  std::string bytes;
  std::string key;
};

// Two tests share this table, one feeding each entry whole and one byte by byte, so a new entry is
// checked both ways.
const std::vector<Case>& Table() {
  static const std::vector<Case> cases = {
      {"csi up", "\x1b[A", KeyUp},         {"csi down", "\x1b[B", KeyDown},
      {"csi right", "\x1b[C", KeyRight},   {"csi left", "\x1b[D", KeyLeft},
      {"ss3 up", "\x1bOA", KeyUp},         {"ss3 down", "\x1bOB", KeyDown},
      {"ss3 right", "\x1bOC", KeyRight},   {"ss3 left", "\x1bOD", KeyLeft},
      {"home H", "\x1b[H", KeyHome},       {"end F", "\x1b[F", KeyEnd},
      {"home 1~", "\x1b[1~", KeyHome},     {"end 4~", "\x1b[4~", KeyEnd},
      {"home 7~", "\x1b[7~", KeyHome},     {"end 8~", "\x1b[8~", KeyEnd},
      {"home OH", "\x1bOH", KeyHome},      {"end OF", "\x1bOF", KeyEnd},
      {"pgup", "\x1b[5~", KeyPgUp},        {"pgdn", "\x1b[6~", KeyPgDn},
      {"ins", "\x1b[2~", KeyIns},          {"del", "\x1b[3~", KeyDel},
      {"ctrl up", "\x1b[1;5A", KeyUp},     {"shift pgdn", "\x1b[6;2~", KeyPgDn},
      {"alt home", "\x1b[1;3H", KeyHome},  {"ss3 ctrl left", "\x1bO5D", KeyLeft},
      {"enter cr", "\r", KeyEnter},        {"enter lf", "\n", KeyEnter},
      {"keypad enter", "\x1bOM", KeyEnter},
      {"backspace del", "\x7f", KeyBackspace},
      {"backspace bs", "\x08", KeyBackspace},
      {"tab", "\t", KeyTab},               {"letter", "p", "p"},
      {"digit", "2", "2"},                 {"keypad 7", "\x1bOw", "7"},
      {"cyrillic small", "ж", "ж"_cp},     {"cyrillic capital", "Ё", "Ё"_cp},
      {"box drawing", "╬", "╬"_cp},
  };
  return cases;
}

TEST(KeyboardDecoder, TableOfSequences) {
  for (const Case& c : Table()) {
    EXPECT_EQ(Decode(c.bytes), std::vector<std::string>{c.key}) << c.name;
  }
}

TEST(KeyboardDecoder, SequencesSplitAtEveryByte) {
  for (const Case& c : Table()) {
    KeyboardDecoder d;
    std::vector<std::string> got;
    for (char b : c.bytes) {
      d.Feed(std::string_view(&b, 1));
      // Draining after each byte catches a key that comes out too early: for "\x1b[A" the first
      // two bytes must give nothing.
      for (const std::string& k : Drain(d)) got.push_back(k);
    }
    EXPECT_EQ(got, std::vector<std::string>{c.key}) << c.name;
    // A complete sequence leaves nothing open, otherwise the next pause could act on its remains.
    EXPECT_FALSE(d.Pending()) << c.name;
  }
}

TEST(KeyboardDecoder, LoneEscOnlyAfterThePause) {
  KeyboardDecoder d;
  d.Feed("\x1b");
  // At this point the byte may still be the start of a longer sequence, so the decoder holds it
  // back.
  EXPECT_TRUE(d.Pending());
  EXPECT_EQ(d.Next(), "");
  d.Timeout();
  EXPECT_FALSE(d.Pending());
  EXPECT_EQ(d.Next(), KeyEsc);
  EXPECT_EQ(d.Next(), "");
  // A pause with nothing pending makes no key.
  d.Timeout();
  EXPECT_EQ(d.Next(), "");
}

TEST(KeyboardDecoder, EscFollowedByAKeyAfterThePause) {
  KeyboardDecoder d;
  d.Feed("\x1b");
  // The pause has to come between the two. Without it, ESC directly followed by a character reads
  // as an Alt combination, which makes no key, as "\x1bp" shows further down.
  d.Timeout();
  d.Feed("1");
  EXPECT_EQ(Drain(d), (std::vector<std::string>{KeyEsc, "1"}));
}

TEST(KeyboardDecoder, DoubleEscGivesOneEscAtOnceAndOneAfterThePause) {
  KeyboardDecoder d;
  // The second ESC proves that the first was a key of its own. It may itself start a sequence, so
  // it has to wait for the pause.
  d.Feed("\x1b\x1b");
  EXPECT_EQ(Drain(d), std::vector<std::string>{KeyEsc});
  EXPECT_TRUE(d.Pending());
  d.Timeout();
  EXPECT_EQ(Drain(d), std::vector<std::string>{KeyEsc});
}

TEST(KeyboardDecoder, UnknownSequencesAreSwallowedWhole) {
  // F-keys of the various terminals, Alt with a letter, Shift+Tab, a mouse
  // report and a bracketed paste start: none may leak a "2", "P" or "~".
  for (std::string seq : {"\x1bOP", "\x1bOS", "\x1b[15~", "\x1b[24;2~", "\x1b[[A", "\x1b[[E",
                          "\x1bp", "\x1b[Z", "\x1b[<0;12;5M", "\x1b[200~", "\x1b[E",
                          "\x1b[?1;2c", "\x1b\xd0\xb6"}) {
    // The "x" shows where the sequence ends: it must come through as the only key, so the decoder
    // may take neither too few bytes nor one too many.
    std::vector<std::string> want = {"x"};
    // The message leaves out the leading ESC, so that a terminal showing a failure does not act on
    // the sequence.
    EXPECT_EQ(Decode(seq + "x"), want) << "sequence " << seq.substr(1);
    KeyboardDecoder d;
    for (char b : seq + "x") d.Feed(std::string_view(&b, 1));
    EXPECT_EQ(Drain(d), want) << "split sequence " << seq.substr(1);
  }
}

TEST(KeyboardDecoder, UnfinishedSequenceIsDroppedAfterThePause) {
  for (std::string start : {"\x1b[", "\x1bO", "\x1b[1;5", "\x1b[["}) {
    KeyboardDecoder d;
    d.Feed(start);
    EXPECT_TRUE(d.Pending()) << start.substr(1);
    // Unlike a lone ESC, these starts can no longer be the Esc key, so the pause drops them
    // without giving any key.
    EXPECT_EQ(d.Next(), "");
    d.Timeout();
    EXPECT_FALSE(d.Pending());
    EXPECT_EQ(d.Next(), "") << start.substr(1);
  }
}

TEST(KeyboardDecoder, CyrillicLetterSplitAcrossFeedsIsOneKey) {
  KeyboardDecoder d;
  d.Feed("\xd0");  // first byte of "Р"
  EXPECT_TRUE(d.Pending());
  EXPECT_EQ(d.Next(), "");
  // Only this byte completes the character; the two bytes give one CP866 code and not two keys.
  d.Feed("\xa0");
  EXPECT_EQ(Drain(d), std::vector<std::string>{"Р"_cp});
  // A Cyrillic "р" is not the Latin command letter "p".
  EXPECT_NE("р"_cp, "p");
}

TEST(KeyboardDecoder, CharactersOutsideTheCodePageAndBadBytesAreDropped) {
  // "€" and an emoji have no CP866 code; a stray continuation byte and a lead
  // byte followed by a plain letter are malformed.
  EXPECT_EQ(Decode("\xe2\x82\xac" "a"), std::vector<std::string>{"a"});
  // The literals are split because b, c and d are hex digits and would otherwise be drawn into the
  // escape before them.
  EXPECT_EQ(Decode("\xf0\x9f\x98\x80" "b"), std::vector<std::string>{"b"});
  EXPECT_EQ(Decode("\x80" "c"), std::vector<std::string>{"c"});
  // The broken lead byte is dropped alone; the letter that exposes it is still a key.
  EXPECT_EQ(Decode("\xd0" "d"), std::vector<std::string>{"d"});
  // An unfinished character is dropped after the pause.
  KeyboardDecoder d;
  d.Feed("\xe2\x82");
  d.Timeout();
  EXPECT_EQ(d.Next(), "");
  EXPECT_FALSE(d.Pending());
}

TEST(KeyboardDecoder, SeveralKeysInOneRead) {
  std::vector<std::string> want = {"1", KeyDown, "ы"_cp, KeyEnter, KeyPgUp, KeyEsc};
  KeyboardDecoder d;
  d.Feed("1\x1b[Bы\r\x1b[5~\x1b");
  // This gives five keys. The final ESC stays pending and appears only after Timeout.
  std::vector<std::string> got = Drain(d);
  d.Timeout();
  for (const std::string& k : Drain(d)) got.push_back(k);
  EXPECT_EQ(got, want);
}

TEST(KeyboardDecoder, NulByteIsNoKey) {
  // A lone character 0 would read as the start of an extended key.
  EXPECT_EQ(Decode(std::string("\0a", 2)), std::vector<std::string>{"a"});
}

}  // namespace
}  // namespace platform
