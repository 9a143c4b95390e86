#include "platform/terminal.h"

#include <dirent.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/drive.h"
#include "platform/errors.h"
#include "platform/keyboard_decoder.h"
#include "platform/printer.h"
#include "platform/terminal_display.h"

// Last: the terminfo header defines many short lower-case macros.
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>

namespace platform {
namespace fs = std::filesystem;
namespace {

// The terminal session of the process. Global, because the signal handlers
// and the exit handler restore the terminal from it.
struct Session {
  volatile sig_atomic_t active = 0;  // the terminal is in program mode
  bool curses = false;               // ncurses runs the terminal (else no display)
  bool ownRawMode = false;           // no ncurses, but stdin is a terminal we set raw
  int ttyFd = -1;                    // the terminal whose modes we changed
  struct termios saved {};           // its modes as we found them
  char exitSequence[256] = {};       // attributes off, cursor shown, main screen back
  std::size_t exitLength = 0;
  bool handlersInstalled = false;
  TerminalDisplay* display = nullptr;
};
Session session;

// Signal-safe restoring: the saved modes and the terminal's own exit
// sequence, written directly.
void RestoreFromSignal() {
  if (!session.active) return;
  session.active = 0;
  if (session.ttyFd >= 0) tcsetattr(session.ttyFd, TCSANOW, &session.saved);
  if (session.exitLength > 0) {
    ssize_t ignored = write(STDOUT_FILENO, session.exitSequence, session.exitLength);
    (void)ignored;
  }
}

void OnEndingSignal(int sig) {
  RestoreFromSignal();
  // Die of the signal as if nobody had caught it, so the parent sees why.
  signal(sig, SIG_DFL);
  raise(sig);
}

void OnResize(int) { NoteTerminalResized(); }

void OnExit() { RestoreTerminal(); }

void InstallHandlers() {
  if (session.handlersInstalled) return;
  session.handlersInstalled = true;
  struct sigaction sa {};
  sigemptyset(&sa.sa_mask);
  sa.sa_handler = OnEndingSignal;
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) {
    sigaction(sig, &sa, nullptr);
  }
  struct sigaction winch {};
  sigemptyset(&winch.sa_mask);
  winch.sa_handler = OnResize;
  winch.sa_flags = SA_RESTART;
  sigaction(SIGWINCH, &winch, nullptr);
  std::atexit(OnExit);
}

void AppendCapability(const char* name) {
  char* s = tigetstr(const_cast<char*>(name));
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) return;
  std::size_t n = std::strlen(s);
  if (session.exitLength + n >= sizeof session.exitSequence) return;
  std::memcpy(session.exitSequence + session.exitLength, s, n);
  session.exitLength += n;
}

// ncurses on the terminal of stdout, with raw key bytes on stdin for our own
// decoder. False when stdout is no terminal or its type is unknown.
bool StartCurses() {
  if (!isatty(STDOUT_FILENO)) return false;
  session.ttyFd = STDOUT_FILENO;
  tcgetattr(session.ttyFd, &session.saved);
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) screen = newterm("xterm", stdout, stdin);
  if (screen == nullptr) {
    session.ttyFd = -1;
    return false;
  }
  set_term(screen);
  raw();
  noecho();
  nonl();
  keypad(stdscr, FALSE);
  intrflush(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  // Keys are read by us; ncurses must not hold output back for typed-ahead input.
  typeahead(-1);
  // The modes a failed program start comes back to.
  def_prog_mode();
  AppendCapability("sgr0");
  AppendCapability("cnorm");
  AppendCapability("rmcup");
  session.curses = true;
  return true;
}

// Without a display, a keyboard that is a terminal still gives single keys.
void StartOwnRawMode() {
  if (!isatty(STDIN_FILENO)) return;
  session.ttyFd = STDIN_FILENO;
  if (tcgetattr(session.ttyFd, &session.saved) != 0) {
    session.ttyFd = -1;
    return;
  }
  struct termios mode = session.saved;
  mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
  mode.c_iflag &= ~static_cast<tcflag_t>(ICRNL | IXON | INLCR | IGNCR);
  mode.c_cc[VMIN] = 1;
  mode.c_cc[VTIME] = 0;
  tcsetattr(session.ttyFd, TCSANOW, &mode);
  session.ownRawMode = true;
}

// Back to the modes the shell had, for a program start: the screen stays as
// it is (no endwin), so no shell shows between two programs.
void LeaveProgramMode() {
  if (!session.active) return;
  if (session.curses) {
    reset_shell_mode();
  } else if (session.ownRawMode) {
    tcsetattr(session.ttyFd, TCSANOW, &session.saved);
  }
}

void EnterProgramMode() {
  if (!session.active) return;
  if (session.curses) {
    reset_prog_mode();
  } else if (session.ownRawMode) {
    StartOwnRawMode();
  }
}

// Nothing to show on: the screens are kept, nothing is drawn.
class NoDisplay : public Display {
 public:
  void Flush(TextScreen& text, const GraphicsScreen*) override { text.ClearDamage(); }
};

class TerminalKeys : public KeySource {
 public:
  std::string InKey() override {
    if (session.display != nullptr) session.display->HandleResize();
    std::string key = decoder_.Next();
    if (key.empty() && Read(IdleWait())) {
      quietPolls_ = 0;
      // Bytes are taken one at a time until a whole key is there, so the keys
      // typed after it stay in the terminal's queue: a program started by this
      // key reads them, as the DOS keyboard buffer kept them.
      for (int rounds = 0; (key = decoder_.Next()).empty() && decoder_.Pending();) {
        if (Read(0)) continue;
        // The start of a sequence and nothing more yet: wait for the rest; a
        // lone Esc comes out after the pause.
        if (rounds++ >= 4 || !Read(kEscPauseMs)) decoder_.Timeout();
      }
    }
    // The terminal is raw, so Ctrl+C arrives as a byte; it still ends the
    // program the usual way.
    if (key == "\x03") raise(SIGINT);
    return key;
  }

 private:
  static constexpr int kPollMs = 5;
  static constexpr int kRestPollMs = 20;
  static constexpr int kRestAfterPolls = 200;  // about a second
  static constexpr int kEscPauseMs = 25;

  // How long a poll waits for a key. Each wake-up costs the same whatever it
  // finds, so once the screen has stood still and no key came for about a
  // second the polls wait longer; a key is still read the moment it comes,
  // and a screen that moves keeps the short wait.
  int IdleWait() {
    unsigned long paints = session.display != nullptr ? session.display->Paints() : 0;
    if (paints != seenPaints_) {
      seenPaints_ = paints;
      quietPolls_ = 0;
    }
    if (quietPolls_ < kRestAfterPolls) {
      ++quietPolls_;
      return kPollMs;
    }
    return kRestPollMs;
  }

  // Waits up to the given time for input and feeds what came. False when
  // nothing came.
  bool Read(int timeoutMs) {
    if (ended_) {
      // No more input will come: wait anyway, so polling loops do not spin.
      struct timespec ts {0, timeoutMs * 1000000L};
      nanosleep(&ts, nullptr);
      return false;
    }
    struct pollfd p {STDIN_FILENO, POLLIN, 0};
    int n = poll(&p, 1, timeoutMs);
    if (n <= 0) return false;
    char buf[1];
    ssize_t got = read(STDIN_FILENO, buf, sizeof buf);
    if (got <= 0) {
      if (got == 0 || (errno != EINTR && errno != EAGAIN)) ended_ = true;
      return false;
    }
    decoder_.Feed(std::string_view(buf, static_cast<std::size_t>(got)));
    return true;
  }

  KeyboardDecoder decoder_;
  bool ended_ = false;
  int quietPolls_ = 0;
  unsigned long seenPaints_ = 0;
};

// Marks every descriptor above stderr close-on-exec, so no open file leaks
// into the next program (and a failed start keeps them usable).
void CloseOnExec() {
  DIR* d = opendir("/proc/self/fd");
  if (d == nullptr) {
    long max = sysconf(_SC_OPEN_MAX);
    if (max < 0 || max > 65536) max = 65536;
    for (int fd = 3; fd < max; ++fd) fcntl(fd, F_SETFD, FD_CLOEXEC);
    return;
  }
  int self = dirfd(d);
  while (struct dirent* e = readdir(d)) {
    int fd = std::atoi(e->d_name);
    if (fd > 2 && fd != self) {
      int flags = fcntl(fd, F_GETFD);
      if (flags >= 0) fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
  }
  closedir(d);
}

class ExecLauncher : public Launcher {
 public:
  [[noreturn]] void Start(const std::string& hostPath, const std::string&) override {
    System& s = Sys();
    fs::path program = fs::absolute(hostPath);
    // A report still held for the print queue goes out before the program ends.
    if (s.printer != nullptr) s.printer->Flush();
    if (s.display != nullptr) s.display->Flush(s.screen, s.graphicsMode ? &s.graphics : nullptr);
    std::fflush(nullptr);
    CloseOnExec();
    // The next program starts in the current directory the caller left.
    if (s.drive != nullptr) {
      try {
        fs::path dir = s.drive->HostPath(s.drive->CurDir());
        if (chdir(dir.c_str()) != 0) { /* the program is found by its full path anyway */ }
      } catch (const RunTimeError&) {
      }
    }
    LeaveProgramMode();
    // argv[0] is the full path, so the next program finds drive C from it.
    std::string path = program.string();
    char* argv[] = {path.data(), nullptr};
    execv(path.c_str(), argv);
    // Whatever the reason (missing, not executable, not a program), the file
    // cannot be started: "file not found" to the caller's error trap.
    EnterProgramMode();
    Raise(kErrFileNotFound);
  }
};

class LocalClock : public Clock {
 public:
  double SecondsSinceMidnight() override {
    struct timespec ts {};
    clock_gettime(CLOCK_REALTIME, &ts);
    struct tm t {};
    localtime_r(&ts.tv_sec, &t);
    return t.tm_hour * 3600.0 + t.tm_min * 60.0 + t.tm_sec + ts.tv_nsec / 1e9;
  }
  std::string TimeOfDay() override {
    time_t now = time(nullptr);
    struct tm t {};
    localtime_r(&now, &t);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
    return buf;
  }
  void Sleep(int milliseconds) override {
    if (milliseconds <= 0) return;
    struct timespec ts {milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
  }
};

bool IsMirl(const fs::path& component) {
  std::string s = component.string();
  if (s.size() != 4) return false;
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s == "mirl";
}

// The directory holding the last "mirl" directory above the program:
// ".../c/mirl/mirl.exe" and ".../c/mirl/objekts/x.obj" give ".../c".
std::optional<fs::path> RootAbove(const fs::path& program) {
  std::vector<fs::path> parts(program.begin(), program.end());
  if (parts.size() < 2) return std::nullopt;
  parts.pop_back();  // the program's own name
  for (std::size_t i = parts.size(); i-- > 0;) {
    if (!IsMirl(parts[i])) continue;
    fs::path root;
    for (std::size_t j = 0; j < i; ++j) root /= parts[j];
    if (root.empty()) return std::nullopt;
    return root;
  }
  return std::nullopt;
}

// The process's current directory as the shell names it ($PWD keeps the
// links), else as the kernel does.
fs::path CurrentDirectory() {
  const char* pwd = std::getenv("PWD");
  struct stat a {}, b {};
  if (pwd != nullptr && pwd[0] == '/' && stat(pwd, &a) == 0 && stat(".", &b) == 0 &&
      a.st_dev == b.st_dev && a.st_ino == b.st_ino) {
    return pwd;
  }
  std::error_code ec;
  fs::path p = fs::current_path(ec);
  return ec ? fs::path("/") : p;
}

fs::path FindDriveRoot(const char* argv0) {
  if (argv0 != nullptr && std::strchr(argv0, '/') != nullptr) {
    fs::path p = argv0;
    if (p.is_relative()) p = CurrentDirectory() / p;
    if (auto root = RootAbove(p.lexically_normal())) return *root;
  }
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    if (auto root = RootAbove(exe)) return *root;
  }
  const char* home = std::getenv("HOME");
  return fs::path(home != nullptr && *home ? home : "/") / ".local/share/mirl/c";
}

// Makes the directory the program was started in current on the drive when
// it lies inside it.
void TakeStartDirectory(Drive& drive) {
  std::error_code ec;
  fs::path root = fs::weakly_canonical(drive.Root(), ec);
  if (ec) return;
  fs::path cwd = fs::weakly_canonical(CurrentDirectory(), ec);
  if (ec) return;
  fs::path rel = cwd.lexically_relative(root);
  if (rel.empty() || *rel.begin() == "..") return;
  std::string dos = "C:\\";
  bool first = true;
  for (const fs::path& part : rel) {
    if (part == ".") continue;
    if (!first) dos += '\\';
    dos += part.string();
    first = false;
  }
  try {
    drive.ChDir(dos);
  } catch (const RunTimeError&) {
  }
}

}  // namespace

struct RealSystem::Impl {
  std::unique_ptr<Drive> drive;
  std::unique_ptr<Printer> printer;
  std::unique_ptr<Display> display;
  TerminalKeys keys;
  ExecLauncher launcher;
  LocalClock clock;
  LinearCongruentialRandom random;
};

RealSystem::RealSystem(const char* argv0) : impl_(std::make_unique<Impl>()) {
  // The terminal speaks UTF-8 whatever the locale says; only the character
  // type is taken from the locale, so numbers keep their decimal point.
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");

  fs::path root = fs::absolute(FindDriveRoot(argv0)).lexically_normal();
  impl_->drive = std::make_unique<Drive>(root);
  TakeStartDirectory(*impl_->drive);
  try {
    fs::path dir = impl_->drive->HostPath(impl_->drive->CurDir());
    if (chdir(dir.c_str()) != 0) { /* the drive keeps its own current directory */ }
  } catch (const RunTimeError&) {
  }
  impl_->printer = MakePrinter(*impl_->drive, std::getenv("MIRL_PRINTER"));

  if (!session.active) {
    if (StartCurses()) {
      auto display = std::make_unique<TerminalDisplay>();
      session.display = display.get();
      impl_->display = std::move(display);
    } else {
      StartOwnRawMode();
    }
    session.active = 1;
    InstallHandlers();
  }
  if (impl_->display == nullptr) impl_->display = std::make_unique<NoDisplay>();

  system.display = impl_->display.get();
  system.keys = &impl_->keys;
  system.printer = impl_->printer.get();
  system.drive = impl_->drive.get();
  system.launcher = &impl_->launcher;
  system.clock = &impl_->clock;
  system.random = &impl_->random;
  previous_ = InstallSystem(&system);
}

RealSystem::~RealSystem() {
  RestoreTerminal();
  session.display = nullptr;
  InstallSystem(previous_);
}

namespace {
bool keepScreen = false;

// The text screen's rows up to the last one that holds anything, in UTF-8.
void WriteLastScreen() {
  const TextScreen& screen = Sys().screen;
  int last = TextScreen::kRows;
  while (last > 0 && screen.RowUtf8(last).empty()) --last;
  std::string out;
  for (int row = 1; row <= last; ++row) out += screen.RowUtf8(row) + "\n";
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);
}
}  // namespace

void KeepScreenOnExit() { keepScreen = true; }

void RestoreTerminal() {
  if (!session.active) return;
  if (session.display != nullptr) session.display->SetLive(false);
  if (session.curses) {
    endwin();
    session.active = 0;
    if (keepScreen && isatty(STDOUT_FILENO)) WriteLastScreen();
  } else {
    RestoreFromSignal();
  }
}

}  // namespace platform
