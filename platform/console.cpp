#include "platform/console.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "platform/arith.h"
#include "platform/errors.h"
#include "platform/keys.h"
#include "platform/numbers.h"

namespace platform {
namespace {

struct CellPos {
  int row, col;
};

// Where the character just printed stands: behind it is the cursor, unless it
// went into column 80 and the cursor waits there.
CellPos LastPrinted(const TextScreen& s) {
  return {s.CursorRow(), s.WrapPending() ? TextScreen::kCols : s.CursorCol() - 1};
}

// Prints one character; in graphics mode the pixels of its cell are cleared,
// since text cells are opaque over the picture.
CellPos PutOne(char c) {
  System& sys = Sys();
  sys.screen.Print(std::string_view(&c, 1));
  CellPos p = LastPrinted(sys.screen);
  if (sys.graphicsMode) sys.graphics.ClearCell(p.row, p.col);
  return p;
}

void PrintText(std::string_view cp866) {
  System& sys = Sys();
  if (!sys.graphicsMode) {
    sys.screen.Print(cp866);
    return;
  }
  for (char c : cp866) {
    if (c == '\r' || c == '\n')
      sys.screen.Print(std::string_view(&c, 1));
    else
      PutOne(c);
  }
}

Printer& ThePrinter() {
  if (!Sys().printer) Raise(kErrPrinterNotReady);
  return *Sys().printer;
}

}  // namespace

void Cls() {
  System& sys = Sys();
  sys.screen.Cls();
  if (sys.graphicsMode) sys.graphics.Clear();
}

void Locate(int row, int col) { Sys().screen.Locate(row, col); }
int CsrLin() { return Sys().screen.CursorRow(); }
int Pos() { return Sys().screen.CursorCol(); }
void Color(int colour) { Sys().screen.Color(colour); }
int CurrentColor() { return Sys().screen.CurrentColor(); }

void Print(std::string_view cp866) { PrintText(cp866); }

void PrintLn(std::string_view cp866) {
  PrintText(cp866);
  Sys().screen.PrintLn();
}

void PrintNum(double value) { PrintText(FreeFormat(value)); }

void ViewPrint(int top, int bottom) { Sys().screen.SetWindow(top, bottom); }
void ViewPrintReset() { Sys().screen.ResetWindow(); }

void Beep() {
  if (Sys().display) Sys().display->Bell();
}

void ScreenMode(int mode) {
  if (mode != 0 && mode != 9) Raise(kErrDomain);
  System& sys = Sys();
  sys.graphicsMode = mode == 9;
  sys.graphics.Clear();
  sys.screen.ResetWindow();
  sys.screen.Cls();
  sys.screen.DamageAll();
}

int CurrentScreenMode() { return Sys().graphicsMode ? 9 : 0; }

void Refresh() {
  System& sys = Sys();
  if (sys.display) sys.display->Flush(sys.screen, sys.graphicsMode ? &sys.graphics : nullptr);
}

std::string InKey() {
  CheckArithmetic();
  Refresh();
  System& sys = Sys();
  // A report is finished when the program waits for a key: send it.
  if (sys.printer) sys.printer->Flush();
  if (!sys.keys) return {};
  return sys.keys->InKey();
}

std::string WaitKey() {
  if (!Sys().keys) throw std::logic_error("WaitKey without a keyboard");
  for (;;) {
    std::string k = InKey();
    if (!k.empty()) return k;
  }
}

std::string LineInput(bool lineEnd) {
  System& sys = Sys();
  TextScreen& s = sys.screen;
  std::string text;
  std::vector<CellPos> cells;  // where each typed character stands
  auto erase = [&](const CellPos& p) {
    s.Put(p.row, p.col, Cell{' ', static_cast<unsigned char>(s.CurrentColor())});
    if (sys.graphicsMode) sys.graphics.ClearCell(p.row, p.col);
  };
  for (;;) {
    std::string k = WaitKey();
    if (k == keys::KeyEnter) break;
    if (k == keys::KeyBackspace) {
      if (text.empty()) continue;
      text.pop_back();
      CellPos p = cells.back();
      cells.pop_back();
      erase(p);
      s.Locate(p.row, p.col);
      continue;
    }
    if (k == keys::KeyEsc) {
      if (text.empty()) continue;
      for (const CellPos& p : cells) erase(p);
      s.Locate(cells.front().row, cells.front().col);
      text.clear();
      cells.clear();
      continue;
    }
    if (k.size() != 1) continue;  // extended keys are not text
    unsigned char c = static_cast<unsigned char>(k[0]);
    if (c < 0x20 || c == 0x7F) continue;
    // The expected place of the character; when the echo scrolls the window
    // the characters typed before move up one row.
    int expectRow = s.WrapPending() ? s.CursorRow() + 1 : s.CursorRow();
    CellPos p = PutOne(static_cast<char>(c));
    if (p.row < expectRow)
      for (CellPos& q : cells) --q.row;
    cells.push_back(p);
    text += static_cast<char>(c);
  }
  if (lineEnd) s.PrintLn();
  Refresh();
  return text;
}

void LPrint(std::string_view cp866) { ThePrinter().Print(cp866, false); }
void LPrintLn(std::string_view cp866) { ThePrinter().Print(cp866, true); }

void Files(std::string_view pattern) {
  std::vector<std::string> names = DriveC().List(pattern);
  if (names.empty()) Raise(kErrFileNotFound);
  // DOS style: the name padded to eight places, then the extension; five
  // names of sixteen columns to a row.
  constexpr int kPerRow = 5, kWidth = 16;
  std::string row;
  int inRow = 0;
  for (const std::string& n : names) {
    std::size_t dot = n.find('.');
    std::string base = n.substr(0, dot);
    std::string entry = base + std::string(base.size() < 8 ? 8 - base.size() : 0, ' ');
    if (dot != std::string::npos) entry += n.substr(dot);
    if (inRow > 0) row += std::string(kWidth * inRow - row.size(), ' ');
    row += entry;
    if (++inRow == kPerRow) {
      PrintLn(row);
      row.clear();
      inRow = 0;
    }
  }
  if (inRow > 0) PrintLn(row);
}

Drive& DriveC() {
  if (!Sys().drive) Raise(kErrDiskNotReady);
  return *Sys().drive;
}

void ChDir(std::string_view dosPath) { DriveC().ChDir(dosPath); }
void Kill(std::string_view dosPath) { DriveC().Kill(dosPath); }

void Run(std::string_view dosFileName) {
  std::filesystem::path host = DriveC().HostPath(dosFileName);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(host, ec)) Raise(kErrFileNotFound);
  if (!Sys().launcher) Raise(kErrFileNotFound);
  Sys().launcher->Start(host.string(), std::string(dosFileName));
  throw std::logic_error("a launcher returned from a program start");
}

}  // namespace platform
