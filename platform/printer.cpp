// The three real printers: a text file on drive C, a CUPS queue and a raw
// device. The file and the device get each piece as it is printed, so what
// was printed before a failure stays; the queue gathers a job and sends it on
// Flush (or when the printer goes away), one lp run per job.
#include "platform/printer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/cp866.h"
#include "platform/drive.h"
#include "platform/errors.h"

extern char** environ;

namespace platform {
namespace {

// Writes all of the bytes; the error of a failed write: 27 when the device
// or disk is full, 25 otherwise.
void WriteOrRaise(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t w = ::write(fd, bytes.data(), bytes.size());
    if (w < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      Raise(err == ENOSPC ? kErrOutOfPaper : kErrPrinterNotReady);
    }
    bytes.remove_prefix(static_cast<size_t>(w));
  }
}

void AppendTo(const std::string& path, bool create, std::string_view bytes) {
  if (bytes.empty()) return;
  int flags = O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC | (create ? O_CREAT : 0);
  int fd = ::open(path.c_str(), flags, 0666);
  if (fd < 0) Raise(kErrPrinterNotReady);
  WriteOrRaise(fd, bytes);
  if (::close(fd) != 0 && errno != EINTR) Raise(kErrPrinterNotReady);
}

// c:\mirl\savers\prn.txt in UTF-8, '\n' line ends.
class FilePrinter : public Printer {
 public:
  explicit FilePrinter(const Drive& drive) : drive_(drive) {}
  void Print(std::string_view cp866, bool lineEnd) override {
    std::string text = ToUtf8(cp866);
    if (lineEnd) text += '\n';
    std::string path;
    try {
      path = drive_.HostPath("c:\\mirl\\savers\\prn.txt").string();
    } catch (const RunTimeError&) {
      Raise(kErrPrinterNotReady);
    }
    AppendTo(path, true, text);
  }

 private:
  const Drive& drive_;
};

// A device such as /dev/usb/lp0, or a file: CP866 with CR LF. Device nodes
// are never created; a file outside /dev is.
class DevicePrinter : public Printer {
 public:
  explicit DevicePrinter(std::string path)
      : path_(std::move(path)), create_(path_.rfind("/dev/", 0) != 0) {}
  void Print(std::string_view cp866, bool lineEnd) override {
    std::string bytes(cp866);
    if (lineEnd) bytes += "\r\n";
    AppendTo(path_, create_, bytes);
  }

 private:
  std::string path_;
  bool create_;
};

// A CUPS queue: the job's UTF-8 text on the standard input of lp.
class LpPrinter : public Printer {
 public:
  explicit LpPrinter(std::vector<std::string> args) : args_(std::move(args)) {}
  ~LpPrinter() override {
    try {
      Flush();
    } catch (const RunTimeError&) {
      // Nobody is left to tell; the job is lost as a switched-off printer loses it.
    }
  }
  void Print(std::string_view cp866, bool lineEnd) override {
    job_ += ToUtf8(cp866);
    if (lineEnd) job_ += '\n';
  }
  void Flush() override {
    if (job_.empty()) return;
    std::string job;
    job.swap(job_);
    Send(job);
  }

 private:
  void Send(const std::string& job) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) Raise(kErrPrinterNotReady);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
    // lp reports the job number on its output; keep it off the screen.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char*> argv;
    for (auto& a : args_) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    int rc = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[0]);
    if (rc != 0) {
      ::close(fds[1]);
      Raise(kErrPrinterNotReady);
    }
    // lp may end before it has read everything; that must not kill us.
    struct sigaction ignore {}, old {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, &old);
    bool written = true;
    std::string_view rest = job;
    while (!rest.empty()) {
      ssize_t w = ::write(fds[1], rest.data(), rest.size());
      if (w < 0) {
        if (errno == EINTR) continue;
        written = false;
        break;
      }
      rest.remove_prefix(static_cast<size_t>(w));
    }
    ::close(fds[1]);
    ::sigaction(SIGPIPE, &old, nullptr);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
      if (errno != EINTR) Raise(kErrPrinterNotReady);
    }
    if (!written || !WIFEXITED(status) || WEXITSTATUS(status) != 0) Raise(kErrPrinterNotReady);
  }

  std::vector<std::string> args_;
  std::string job_;
};

std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> words;
  std::string w;
  for (char c : s) {
    if (c == ' ' || c == '\t') {
      if (!w.empty()) words.push_back(w);
      w.clear();
    } else {
      w += c;
    }
  }
  if (!w.empty()) words.push_back(w);
  return words;
}

std::string Trim(const char* setting) {
  std::string s = setting ? setting : "";
  size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

}  // namespace

std::vector<std::string> LpArguments(const std::string& setting) {
  std::string s = Trim(setting.c_str());
  std::vector<std::string> words = Words(s);
  if (words.empty()) return {"lp"};
  if (words[0] != "lp") return {"lp", "-d", s};
  for (size_t i = 1; i < words.size(); ++i) {
    if (words[i] == "-d" && i + 1 < words.size()) return {"lp", "-d", words[i + 1]};
    if (words[i].size() > 2 && words[i].rfind("-d", 0) == 0) return {"lp", "-d", words[i].substr(2)};
  }
  return {"lp"};
}

std::unique_ptr<Printer> MakePrinter(const Drive& drive, const char* setting) {
  std::string s = Trim(setting);
  if (s.empty()) return std::make_unique<FilePrinter>(drive);
  if (s[0] == '/') return std::make_unique<DevicePrinter>(s);
  return std::make_unique<LpPrinter>(LpArguments(s));
}

}  // namespace platform
