/*
 * Checks the form-input routines against an emulated text screen and a script of keys. A test
 * prints a value at a known cell, queues the keystrokes, calls the routine, and then compares the
 * result with the screen rows, the colours and the cursor. Keys have to be queued before the call,
 * because the routine reads them while it runs. Where the screen must be seen in the middle of a
 * call, ProbeKeys steps in between the routine and the script.
 */
#include "menu/frame/input.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/errors.h"
#include "platform/keys.h"
#include "platform/testing.h"

namespace frame {
namespace {

using platform::testing::KeysExhausted;
using platform::testing::TestSystem;
namespace keys = platform::keys;

// The scripted keys, and a look at the screen at the moment they run out
// (while the code still waits for more).
struct ProbeKeys : platform::KeySource {
  // Held by reference, so lines that a probe adds to the test's own script are read through this
  // object too.
  platform::testing::ScriptedKeys& inner;
  std::function<void()> probe;
  explicit ProbeKeys(platform::testing::ScriptedKeys& k) : inner(k) {}
  std::string InKey() override {
    if (inner.Empty() && probe) {
      // The probe is moved out and cleared before it runs, so it fires once; when the keys run out
      // a second time the call goes straight to the script.
      auto p = std::move(probe);
      probe = nullptr;
      p();
    }
    // Read after the probe has run, so a line queued by the probe is delivered by this same call.
    return inner.InKey();
  }
};

// "Длина, м" with the value after it: the digits begin in column 10.
void ShowField(float value) {
  // The label fills columns 1-8. ShowValue puts the sign or a blank in column 9 and a blank after
  // the digits, so 5 gives "м 5   прим." and -35 gives "м-35   прим.".
  platform::Locate(5, 1);
  platform::Print("Длина, м"_cp);
  ShowValue(value);
  platform::Print("  прим."_cp);
}

TEST(EditNumberField, TypedOverTheValueInColour10) {
  TestSystem t;
  float v = 10000;
  ShowField(v);
  platform::Color(3);
  t.keys.Line("5");
  EXPECT_TRUE(EditNumberField(5, 10, v));
  EXPECT_EQ(v, 5);
  // The old value's cells are blanked, so no "50000" is left on screen.
  EXPECT_EQ(t.Row(5), "Длина, м 5       прим.");
  EXPECT_EQ(t.ColourAt(5, 10), 10);
  // The typed text is in colour 10, but the caller's colour 3 has to be current again after the
  // call.
  EXPECT_EQ(platform::CurrentColor(), 3);
}

// The test passed in decides whether the number read replaces the 20 in the field. An empty line
// reads as 0, so Positive and NonZero keep the 20 while AnyValue stores 0. A refused number is not
// asked for again; the old value simply stays.
TEST(EditNumberField, TheTestDecides) {
  struct Case {
    const char* typed;
    FieldTest test;
    float expected;
  };
  const Case cases[] = {
      {"", Positive, 20},      {"0", Positive, 20},  {"-3", Positive, 20}, {"2.5", Positive, 2.5f},
      {"-3", NonZero, -3},     {"", NonZero, 20},    {"", AnyValue, 0},    {"1e2", Positive, 100},
      {" 7 ", Positive, 7},
  };
  for (const Case& c : cases) {
    // A new system for each case keeps the screen and leftover keys of one case out of the next.
    TestSystem t;
    float v = 20;
    ShowField(v);
    t.keys.Line(c.typed);
    EditNumberField(5, 10, v, c.test);
    EXPECT_EQ(v, c.expected) << c.typed;
  }
}

TEST(EditNumberField, EnterAloneLeavesTheValueShown) {
  TestSystem t;
  float v = 12.5f;
  ShowField(v);
  t.keys.Key(keys::KeyEnter);
  // False tells the caller that the value was not replaced.
  EXPECT_FALSE(EditNumberField(5, 10, v));
  EXPECT_EQ(t.Row(5), "Длина, м 12.5   прим.");
}

TEST(EditNumberField, ALineTakenBackToNothingShowsTheValueAgain) {
  // The value stays, so the field must not stand blank.
  TestSystem t;
  float v = 12.5f;
  ShowField(v);
  t.keys.Type("3").Key(keys::KeyBackspace).Key(keys::KeyEnter);
  EXPECT_FALSE(EditNumberField(5, 10, v));
  EXPECT_EQ(v, 12.5f);
  EXPECT_EQ(t.Row(5), "Длина, м 12.5   прим.");

  // The same with a negative value: Esc drops the whole typed line, and the minus sign in column 9
  // has to come back along with the digits.
  v = -35;
  platform::Cls();
  ShowField(v);
  t.keys.Type("77").Key(keys::KeyEsc).Key(keys::KeyEnter);
  EXPECT_FALSE(EditNumberField(5, 10, v));
  EXPECT_EQ(t.Row(5), "Длина, м-35   прим.");

  // EditTextField follows the same rule, and the value returns in its former colour 7, not in the
  // input colour 10.
  platform::Locate(9, 20);
  platform::Print("250 мм"_cp);
  t.keys.Type("4").Key(keys::KeyBackspace).Key(keys::KeyEnter);
  float w = 250;
  EXPECT_EQ(EditTextField(9, 20, w), TextField::Kept);
  EXPECT_EQ(t.Row(9), std::string(19, ' ') + "250 мм");
  EXPECT_EQ(t.ColourAt(9, 20), 7);
}

// The sign stands one column left of the field, so blanking from column 10 alone would leave "-4"
// on the screen.
TEST(EditNumberField, NegativeValueLosesItsSignWhenTypedOver) {
  TestSystem t;
  float v = -35;
  ShowField(v);
  EXPECT_EQ(t.Row(5), "Длина, м-35   прим.");
  t.keys.Line("4");
  EditNumberField(5, 10, v, AnyValue);
  EXPECT_EQ(t.Row(5), "Длина, м 4    прим.");
}

TEST(EditNumberField, MalformedNumberIsAskedAgainWithoutScramblingTheForm) {
  TestSystem t;
  platform::Locate(4, 1);
  platform::Print("Ширина, м"_cp);
  ShowValue(3);
  ShowField(10000);
  platform::Locate(25, 1);
  platform::Print("Подсказка внизу"_cp);
  float v = 10000;
  ProbeKeys probe(t.keys);
  // The routine now reads through the probe, while the test goes on queueing into t.keys.
  t.system.keys = &probe;
  probe.probe = [&] {
    // Waiting for the second try: the field shows its value again, the
    // notice stands on row 25, the other field is untouched.
    EXPECT_EQ(t.Row(5), "Длина, м 10000   прим.");
    EXPECT_EQ(t.Row(4), "Ширина, м 3");
    EXPECT_EQ(t.Row(25), "Неверное число. Повторите ввод.");
    EXPECT_EQ(t.ColourAt(25, 1), 12);
    EXPECT_EQ(platform::CsrLin(), 5);
    EXPECT_EQ(platform::Pos(), 10);
    // Supplies the second try; without it the routine would find no more keys.
    t.keys.Line("12");
  };
  t.keys.Line("1,5");
  EXPECT_TRUE(EditNumberField(5, 10, v));
  EXPECT_EQ(v, 12);
  EXPECT_EQ(t.Row(5), "Длина, м 12      прим.");
  // The notice borrows row 25, so the hint that stood there must return with its own colour once a
  // number is accepted.
  EXPECT_EQ(t.Row(25), "Подсказка внизу");
  EXPECT_EQ(t.ColourAt(25, 1), 7);
  EXPECT_EQ(t.Row(4), "Ширина, м 3");
}

TEST(EditNumberField, BackspaceAndEscEditTheLine) {
  TestSystem t;
  float v = 1;
  ShowField(v);
  // Traced: "123" loses its last digit, Esc clears the remaining "12", "45" becomes "4", and
  // adding "6" gives 46.
  t.keys.Type("123").Key(keys::KeyBackspace).Key(keys::KeyEsc).Type("45").Key(keys::KeyBackspace);
  t.keys.Type("6").Key(keys::KeyEnter);
  EditNumberField(5, 10, v);
  EXPECT_EQ(v, 46);
}

TEST(EditNumberField, ARefusedLineGivesBackWhatItWasTypedOver) {
  // The Russian decimal comma typed over a short value runs into the text
  // after it; asked again, the form is as it was.
  TestSystem t;
  float v = 5;
  ShowField(v);
  ASSERT_EQ(t.Row(5), "Длина, м 5   прим.");
  ProbeKeys probe(t.keys);
  t.system.keys = &probe;
  probe.probe = [&] {
    EXPECT_EQ(t.Row(5), "Длина, м 5   прим.");
    // The six characters of "1,2345" cover columns 10-15, and "прим." begins in column 14. Its
    // first letters must come back with their colour as well as their text.
    EXPECT_EQ(t.ColourAt(5, 14), 7);
    t.keys.Line("7");
  };
  t.keys.Line("1,2345");
  EXPECT_TRUE(EditNumberField(5, 10, v));
  EXPECT_EQ(v, 7);
  EXPECT_EQ(t.Row(5), "Длина, м 7   прим.");
}

TEST(EditNumberField, APlaceOffTheScreenIsHeldAtItsEdge) {
  // As Locate does: the field below the last row is the last row's.
  TestSystem t;
  platform::Locate(25, 1);
  platform::Print("Длина, м"_cp);
  ShowValue(123);
  float v = 123;
  t.keys.Line("7");
  // Row 26 is held at row 25. After the entry the label and the new value are found on row 24, one
  // row higher than they were printed.
  EXPECT_TRUE(EditNumberField(26, 10, v));
  EXPECT_EQ(v, 7);
  EXPECT_EQ(t.Row(24), "Длина, м 7");

  platform::Cls();
  platform::Locate(3, 1);
  platform::Print("12345 мм"_cp);
  t.keys.Line("9");
  // Column 0 is held at column 1, where the number begins, so its five cells are blanked and the
  // unit after it stays in place.
  EXPECT_EQ(ReadTextField(3, 0), "9");
  EXPECT_EQ(t.Row(3), "9     мм");
}

TEST(EditNumberField, NumberBeyondASingleIsAskedAgain) {
  TestSystem t;
  float v = 1;
  ShowField(v);
  // 1e40 is well formed but exceeds the largest float, about 3.4e38, so it is refused like a
  // malformed number and the 3 is taken.
  t.keys.Line("1e40").Line("3");
  EditNumberField(5, 10, v);
  EXPECT_EQ(v, 3);
}

TEST(PromptNumber, PromptQuestionMarkAndNumber) {
  TestSystem t;
  platform::Locate(7, 1);
  // Two answers are queued: the first prompt takes 12.5, the second gets the bare Enter.
  t.keys.Line("12.5").Key(keys::KeyEnter);
  EXPECT_EQ(PromptNumber("Расход, м3/ч"_cp), 12.5f);
  EXPECT_EQ(t.Row(7), "Расход, м3/ч? 12.5");
  EXPECT_EQ(platform::CsrLin(), 8);
  // An empty line reads 0.
  EXPECT_EQ(PromptNumber("Температура (95-150)"_cp), 0);
  EXPECT_EQ(t.Row(8), "Температура (95-150)?");
}

TEST(PromptNumber, MalformedIsAskedAgainInPlace) {
  TestSystem t;
  platform::Locate(7, 1);
  t.keys.Line("12abc").Line("-4");
  EXPECT_EQ(PromptNumber("Расход"_cp), -4);
  // The new prompt stands on the same row with nothing left of "12abc", and row 25 is empty again.
  EXPECT_EQ(t.Row(7), "Расход? -4");
  EXPECT_EQ(t.Row(8), "");
  EXPECT_EQ(t.Row(25), "");
}

TEST(PromptNumber, TwoNumbersAskedAgainUntilThereAreTwo) {
  TestSystem t;
  platform::Locate(7, 1);
  // One number, an empty line, an empty second item and three numbers are refused in turn. Unlike
  // in PromptNumber, an empty line does not count as 0 here. A blank after the comma is allowed.
  t.keys.Line("5").Line("").Line("1,").Line("1,2,3").Line("150, 2.5");
  EXPECT_EQ(PromptNumbers("dP, L"_cp, 2), (std::vector<float>{150, 2.5f}));
  EXPECT_EQ(t.Row(7), "dP, L? 150, 2.5");
}

// The exact text "0" is told apart from other text that yields zero: " 0" and "abc" keep the 8. A
// leading number is enough, so "12abc" gives 12 and "1,5" gives 1, where EditNumberField would
// refuse "1,5". Without a help callback "H" is ordinary text.
TEST(EditTextField, TheOrderOfTests) {
  struct Case {
    const char* typed;
    TextField result;
    float expected;
  };
  const Case cases[] = {
      {"", TextField::Kept, 8},        {" 0", TextField::Kept, 8},      {"0", TextField::Zero, 0},
      {"12abc", TextField::Replaced, 12}, {"1,5", TextField::Replaced, 1}, {"abc", TextField::Kept, 8},
      {"Q", TextField::Quit, 8},       {"q", TextField::Quit, 8},       {"H", TextField::Kept, 8},
      {"-2.5", TextField::Replaced, -2.5f},
  };
  for (const Case& c : cases) {
    TestSystem t;
    float v = 8;
    t.keys.Line(c.typed);
    EXPECT_EQ(EditTextField(9, 20, v), c.result) << c.typed;
    EXPECT_EQ(v, c.expected) << c.typed;
  }
}

TEST(EditTextField, HelpOpensAndTheFieldIsAskedAgain) {
  TestSystem t;
  float v = 8;
  int helps = 0;
  platform::Locate(9, 20);
  platform::Print("250"_cp);
  // Both cases of the letter open the help, and the value stays 8 until "300" is typed.
  t.keys.Line("h").Line("H").Line("300");
  EXPECT_EQ(EditTextField(9, 20, v, [&] { ++helps; }), TextField::Replaced);
  EXPECT_EQ(helps, 2);
  EXPECT_EQ(v, 300);
  EXPECT_EQ(t.Row(9), std::string(19, ' ') + "300");
  EXPECT_EQ(t.ColourAt(9, 20), 10);
}

TEST(EditTextField, TypingBlanksTheValueShown) {
  TestSystem t;
  platform::Locate(9, 20);
  platform::Print("12345 мм"_cp);
  float v = 12345;
  t.keys.Line("7");
  EditTextField(9, 20, v);
  EXPECT_EQ(t.Row(9), std::string(19, ' ') + "7     мм");
}

TEST(FileName, CheckedLowerCasedWithExtension) {
  TestSystem t;
  EXPECT_EQ(CheckedFileName("Primer"_cp, ".air"), "primer.air");
  EXPECT_EQ(CheckedFileName("ПРОЕКТ_1"_cp, ".tpl"), "проект_1.tpl"_cp);
  // Refused are an empty name, a dot, a path, nine characters, a blank and a drive letter. Eight
  // characters, as in the name accepted above, still pass.
  for (const char* bad : {"", "a.b", "..\\x", "123456789", "два слова", "c:x"}) {
    try {
      CheckedFileName(platform::ToCp866(bad), ".air");
      ADD_FAILURE() << bad;
    } catch (const platform::RunTimeError& e) {
      EXPECT_EQ(e.code, platform::kErrBadFileNumber) << bad;
    }
  }
}

TEST(FileName, InputAfterThePrompt) {
  TestSystem t;
  platform::Locate(3, 1);
  t.keys.Line("proekt");
  // The prompt is printed as given, without the question mark that PromptNumber adds, and the name
  // comes back without an extension.
  EXPECT_EQ(InputFileName("Имя файла: "_cp), "proekt");
  EXPECT_EQ(t.Row(3), "Имя файла: proekt");
}

TEST(ResultKeyLoop, HintPrintAndAcceptedKeys) {
  TestSystem t;
  platform::Locate(20, 1);
  int prints = 0;
  // "x" and the Cyrillic "р" are passed over, both cases of the Latin letter print, and the Up
  // arrow ends the loop because it is in the accepted list.
  t.keys.Key("x").Type("р").Key("p").Key("P").Key(keys::KeyUp);
  std::string k = ResultKeyLoop("Для выхода - <Esc>, для печати - <P>"_cp, [&] { ++prints; },
                                {keys::KeyUp, keys::KeyDown});
  EXPECT_EQ(k, keys::KeyUp);
  EXPECT_EQ(prints, 2);
  EXPECT_EQ(t.Row(20), "Для выхода - <Esc>, для печати - <P>");
  EXPECT_EQ(t.ColourAt(20, 1), 10);
  EXPECT_EQ(platform::CurrentColor(), 7);
  EXPECT_EQ(platform::CsrLin(), 21);

  // Without printing "P" is ignored; letters are accepted in both cases.
  t.keys.Key("P").Key("n");
  // Typing "n" returns "N", the spelling in the accepted list, so callers can compare with their
  // own constant.
  EXPECT_EQ(ResultKeyLoop("", nullptr, {"N"}), "N");
  t.keys.Key("P").Key(keys::KeyEnter);
  // Enter ends this loop although the accepted list is empty, and the cursor is still on row 21
  // afterwards.
  EXPECT_EQ(ResultKeyLoop("Для коректирования - <Enter>; для выхода - <Esc>."_cp, nullptr, {}, false),
            keys::KeyEnter);
  EXPECT_EQ(platform::CsrLin(), 21);
  t.keys.Key(keys::KeyEsc);
  EXPECT_EQ(ResultKeyLoop(""), keys::KeyEsc);
}

TEST(Keys, IsLetter) {
  EXPECT_TRUE(IsLetter("p", 'P'));
  EXPECT_TRUE(IsLetter("P", 'p'));
  // The Cyrillic letter looks the same but has another code, so it must not match.
  EXPECT_FALSE(IsLetter("р"_cp, 'p'));
  EXPECT_FALSE(IsLetter(keys::KeyUp, 'H'));
  EXPECT_FALSE(IsLetter("1", '1'));
}

}  // namespace
}  // namespace frame
