// A laid-out drive C in a temporary directory and the menu program running in
// a detached tmux pane of 80x25, driven by keys and read back from the pane.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

class Suite {
 public:
  Suite();
  ~Suite();
  Suite(const Suite&) = delete;
  Suite& operator=(const Suite&) = delete;

  // Starts c:\mirl\mirl.exe in the pane (the way a user starts the suite).
  void Start();
  // tmux key names ("Escape", "Enter", "Up", "PageDown") or literal text.
  void Key(const std::string& tmuxKey);
  void Type(const std::string& utf8);

  // The pane's 25 rows in UTF-8, trailing blanks dropped.
  std::vector<std::string> Screen() const;
  std::string Row(int row) const;  // counted from 1
  std::string Dump() const;
  // With colour escapes, as tmux sees them.
  std::string RowWithColours(int row) const;
  // Waits until the screen holds the text (or the row equals it), up to the
  // time limit; true when it did.
  bool WaitFor(const std::string& utf8, int milliseconds = 5000) const;
  bool WaitForRow(int row, const std::string& utf8, int milliseconds = 5000) const;
  // True once the program in the pane has ended.
  bool Ended() const;
  bool WaitEnded(int milliseconds = 5000) const;

  // Drive C of this test, and a DOS-style relative path on it ("mirl/datafail/mirl.dat").
  const std::filesystem::path& C() const { return c_; }
  std::filesystem::path File(const std::string& relative) const { return c_ / relative; }
  std::string ReadFile(const std::string& relative) const;
  void WriteFile(const std::string& relative, const std::string& bytes) const;

 private:
  std::string Tmux(const std::string& args) const;
  std::filesystem::path dir_, c_;
  std::string socket_;
};

}  // namespace e2e
