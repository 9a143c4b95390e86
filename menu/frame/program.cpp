// Start-up, the error trap and its resume place, FileErrorMode and the way
// back to the menu program.
#include "menu/frame/program.h"

#include <cstdio>

#include "menu/frame/handover.h"
#include "platform/arith.h"
#include "platform/console.h"
#include "platform/errors.h"
#include "platform/terminal.h"

namespace frame {
namespace {

struct FrameState {
  int fileErrorMode = 0;
  std::string workDirectory;       // DOS path made current again on resume
  bool workDirectorySet = false;   // set by the program itself
};

FrameState& State() {
  static FrameState s;
  return s;
}

// The screen and file state a resumed program starts from: text mode, the
// whole screen as window, light grey, its working directory, normal file mode.
void ResetAfterError() {
  if (platform::CurrentScreenMode() != 0) platform::ScreenMode(0);
  platform::ViewPrintReset();
  platform::Color(7);
  FrameState& st = State();
  if (!st.workDirectory.empty()) {
    try {
      platform::ChDir(st.workDirectory);
    } catch (const platform::RunTimeError&) {
      // The directory went away under us; the program's own file
      // operations will report it.
    }
  }
  st.fileErrorMode = 1;
}

}  // namespace

void CalcProgram::Exit() { ExitToMenu(Traits()); }

int RunCalcProgram(CalcProgram& program) {
  const ProgramTraits traits = program.Traits();
  FrameState& st = State();
  st = FrameState{};

  HandoverRecord record;
  try {
    record = TakeHandover(0, program.ExtraHandoverLines());
  } catch (const platform::RunTimeError&) {
    // Started by hand rather than from the menu: say how to start the suite.
    platform::RestoreTerminal();
    std::fputs("Запустите комплекс программой mirl.\n", stderr);
    return 1;
  }
  st.fileErrorMode = 1;

  bool loaded = false;
  try {
    for (;;) {
      try {
        if (!loaded) {
          loaded = true;
          st.workDirectory = platform::DriveC().CurDir();
          program.TookHandover(record);
          program.Load();
          if (!st.workDirectorySet) st.workDirectory = platform::DriveC().CurDir();
        }
        program.Main();
        program.Exit();
        return 0;
      } catch (const platform::RunTimeError& e) {
        // The error being handled is the one reported: an arithmetic flag left
        // over from the abandoned work must not strike again at the key reads
        // of the message and end the program.
        platform::ClearArithmetic();
        std::string message = TrapMessage(e.code, traits.angleEnterWording);
        if (message.empty()) throw;  // not handled: the program ends
        ContinuePrompt(message);
        ResetAfterError();
        program.AfterError();
      }
    }
  } catch (const platform::RunTimeError& e) {
    // The terminal is restored when the platform's system object goes; the
    // last screen stays on it, so the user sees where the program stopped.
    platform::KeepScreenOnExit();
    return e.code > 0 && e.code < 256 ? e.code : 1;
  }
}

int FileErrorMode() { return State().fileErrorMode; }
void SetFileErrorMode(int mode) { State().fileErrorMode = mode; }

void WithNewFileMode(const std::function<void()>& step) {
  struct Back {
    ~Back() { SetFileErrorMode(1); }
  } back;
  SetFileErrorMode(2);
  step();
}

void ListFiles(std::string_view pattern) {
  try {
    platform::Files(pattern);
  } catch (const platform::RunTimeError& e) {
    if (e.code == platform::kErrFileNotFound && FileErrorMode() == 2) return;
    throw;
  }
}

void SetWorkDirectory(std::string_view dosPath) {
  FrameState& st = State();
  st.workDirectory = std::string(dosPath);
  st.workDirectorySet = true;
}

void ExitToMenu(const ProgramTraits& traits) {
  LaunchProgram(traits.sectionCode, traits.returnDirectory, traits.returnProgram);
}

void ContinuePrompt(std::string_view cp866Message, bool withQuestion) {
  platform::Print(cp866Message);
  if (withQuestion) platform::Print("? ");
  platform::LineInput(true);  // echoed, then forgotten
}

float AirDensity(float t) {
  return platform::Store(platform::Div(353.0f, 273.0f + static_cast<double>(t)));
}

}  // namespace frame
