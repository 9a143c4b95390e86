// The frame of every calculation program: start-up, the error trap with its
// messages, the resume place, the menu loop and the exit to the menu program.
// A program states only its own menu, screens and particulars:
//
//   class Mirl21 : public frame::CalcProgram {
//     void Main() override { frame::MenuLoop(...); }   // returns on Esc
//   };
//   int main(int, char** argv) { platform::RealSystem s(argv[0]); Mirl21 p;
//                                return frame::RunCalcProgram(p); }
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace frame {

struct ProgramTraits {
  std::string sectionCode = "2";             // written on the way back
  std::string returnDirectory = "c:\\mirl";  // where the program to return to lives
  std::string returnProgram = "mirl.exe";
  // mirl26 words its messages "... нажмите <Enter>."
  bool angleEnterWording = false;
  // mirl15, mirl28, mirl31, mirl41, mirl44, mirl410 keep FileErrorMode.
  bool usesFileErrorMode = false;
};

class CalcProgram {
 public:
  virtual ~CalcProgram() = default;
  virtual ProgramTraits Traits() const = 0;
  // The program's own loading after the hand-over is taken (catalogue tables,
  // directories made current). Runs inside the error trap.
  virtual void Load() {}
  // The hand-over record as taken; a program that reads more lines (mirl410)
  // says how many, and one that uses the code (mirl41, mirl44) looks at it.
  virtual int ExtraHandoverLines() const { return 0; }
  virtual void TookHandover(const struct HandoverRecord&) {}
  // The resume place: the main menu drawn afresh and its key loop. Returns on
  // Esc; the frame then runs Exit().
  virtual void Main() = 0;
  // The way out after Main returns: by default ExitToMenu with the traits.
  virtual void Exit();
  // Called after a handled error's message, before Main runs again; mirl410
  // returns to mirl41 from here. An error raised inside it is not trapped
  // again: it ends the program.
  virtual void AfterError() {}
};

// Runs a calculation program: ProgramStartup, then Main under the error trap
// until the program starts another or ends. Returns the process exit status
// (only for the ways that end the program: no hand-over file, an unhandled
// error).
//
// A hand-over file that is missing or cannot be read ends the program with
// status 1 and the line "Запустите комплекс программой mirl." on stderr, once
// the terminal is restored. Load runs once, inside the trap; the directory
// current after it is the work directory (unless SetWorkDirectory named one).
// A handled error shows its message (TrapMessage) with ContinuePrompt at the
// cursor, then leaves graphics mode, resets the window, sets colour 7, makes
// the work directory current, sets FileErrorMode to 1, calls AfterError and
// runs Main again. Any other RunTimeError ends the program with a non-zero
// status; other exceptions (the test launcher's ProgramStarted, KeysExhausted)
// pass through.
int RunCalcProgram(CalcProgram& program);

// FileErrorMode of the running program: 0 until the hand-over is taken, 1 in
// normal work, 2 while a new project or database is being created.
int FileErrorMode();
void SetFileErrorMode(int mode);
// Runs a step with FileErrorMode 2 and sets it back to 1 after, however the
// step ends.
void WithNewFileMode(const std::function<void()>& step);
// The files listing of a dialog: in mode 2 a listing that finds nothing is
// passed over without a message; otherwise it raises 53.
void ListFiles(std::string_view pattern);

// The directory the program works in; the trap makes it current again when it
// resumes. Set by the program where its Part makes a directory current for
// good (mirl28: c:\mirl\savers).
void SetWorkDirectory(std::string_view dosPath);

// Close all files, write the code, make c:\mirl current, start mirl.exe (or
// the traits' return program).
[[noreturn]] void ExitToMenu(const ProgramTraits& traits);

// Prints the message at the cursor in the current colour, then reads a line
// (echoed and discarded). withQuestion adds the console's "? " after the
// message, as some screens ask.
void ContinuePrompt(std::string_view cp866Message, bool withQuestion = false);

// The message of a handled error code, or "" when the trap does not handle it.
// Every program handles 25, 27, 11, 6, the domain error 5, the file errors 52,
// 53, 54, 55, 57, 58, 64, the disk errors 61, 67-72, 76, and 13/62 (a data
// file that ends early or holds no number); angleEnterWording (mirl26) words
// 25, 27, 11, 6 and 5 "... нажмите <Enter>.".
std::string TrapMessage(int code, bool angleEnterWording);

// One line of a program's menu. A line with an empty key is printed only.
struct MenuItem {
  std::string text;                  // CP866, as printed
  std::string key;                   // "1".."9", "0", a letter (both cases accepted)
  std::function<void()> action;
};

struct MenuScreen {
  std::string title;                 // CP866
  int titleColumn = 1;
  std::vector<MenuItem> items;
  std::string exitLine;              // default "Выход - <Esc>"
};

// MenuLoop: clear, title at row 5, an empty line, the item lines, an empty
// line, the exit line in colour 10, colour 7; then keys until Esc (returns).
// An item key runs its action and redraws the menu.
void MenuLoop(const MenuScreen& menu);
void DrawMenu(const MenuScreen& menu);

// The density of dry air, kg/m3, at t °C: 353 / (273 + t) in single precision.
float AirDensity(float t);

}  // namespace frame
