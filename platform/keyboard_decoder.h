// Turns the bytes a terminal sends for keys into DOS key texts: UTF-8
// characters to single CP866 characters, escape sequences of the arrows,
// PgUp/PgDn, Home/End, Ins/Del to the character 0 and the scan code, unknown
// sequences swallowed whole, a lone Esc after a short pause.
#pragma once
#include <deque>
#include <string>

namespace platform {

class KeyboardDecoder {
 public:
  // Feeds bytes read from the terminal.
  void Feed(std::string_view bytes);
  // Tells the decoder that no byte came for the Esc pause (about 25 ms): a
  // pending lone Esc becomes a key.
  void Timeout();
  // True while the decoder holds the start of a sequence and waits for more.
  bool Pending() const;
  // The next decoded key, or "" when none is ready.
  std::string Next();

 private:
  void Decode(bool timedOut);
  std::string buffer_;
  std::deque<std::string> ready_;
};

}  // namespace platform
