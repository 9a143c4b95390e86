#include "platform/keyboard_decoder.h"

#include <cstddef>

#include "platform/cp866.h"
#include "platform/keys.h"

namespace platform {
namespace {

// What one attempt at the front of the buffer found.
struct Step {
  enum Kind { kKey, kSwallow, kIncomplete } kind;
  std::size_t length = 0;  // bytes consumed (kKey, kSwallow)
  std::string key;         // the key text (kKey)
};

Step Key(std::size_t length, std::string key) { return {Step::kKey, length, std::move(key)}; }
Step Swallow(std::size_t length) { return {Step::kSwallow, length, {}}; }
Step Incomplete() { return {Step::kIncomplete, 0, {}}; }

// A sequence longer than this is garbage, not a key; it is dropped.
constexpr std::size_t kMaxSequence = 32;

// The key of a CSI sequence ESC [ params final, or "" for one we do not know.
std::string CsiKey(std::string_view params, char final) {
  switch (final) {
    case 'A': return keys::KeyUp;
    case 'B': return keys::KeyDown;
    case 'C': return keys::KeyRight;
    case 'D': return keys::KeyLeft;
    case 'H': return keys::KeyHome;
    case 'F': return keys::KeyEnd;
    case '~': break;
    default: return {};
  }
  // "[5~", "[5;2~": the number before any ';' names the key.
  int n = 0;
  std::size_t i = 0;
  for (; i < params.size() && params[i] >= '0' && params[i] <= '9'; ++i) n = n * 10 + (params[i] - '0');
  if (i == 0 || (i < params.size() && params[i] != ';')) return {};
  switch (n) {
    case 1: case 7: return keys::KeyHome;
    case 4: case 8: return keys::KeyEnd;
    case 2: return keys::KeyIns;
    case 3: return keys::KeyDel;
    case 5: return keys::KeyPgUp;
    case 6: return keys::KeyPgDn;
    default: return {};
  }
}

// The key of an SS3 sequence ESC O final (cursor keys in application mode,
// the keypad in application mode), or "" for one we do not know (F1-F4).
std::string Ss3Key(char final) {
  switch (final) {
    case 'A': return keys::KeyUp;
    case 'B': return keys::KeyDown;
    case 'C': return keys::KeyRight;
    case 'D': return keys::KeyLeft;
    case 'H': return keys::KeyHome;
    case 'F': return keys::KeyEnd;
    case 'M': return keys::KeyEnter;
    case 'j': return "*";
    case 'k': return "+";
    case 'm': return "-";
    case 'n': return ".";
    case 'o': return "/";
    default: break;
  }
  if (final >= 'p' && final <= 'y') return std::string(1, static_cast<char>('0' + (final - 'p')));
  return {};
}

bool IsParam(unsigned char c) { return c >= 0x30 && c <= 0x3f; }
bool IsIntermediate(unsigned char c) { return c >= 0x20 && c <= 0x2f; }
bool IsFinal(unsigned char c) { return c >= 0x40 && c <= 0x7e; }

// ESC [ ... : parameters, intermediates, one final byte.
Step DecodeCsi(std::string_view b) {
  // The Linux console's F1-F5 are ESC [ [ A .. ESC [ [ E.
  if (b.size() >= 3 && b[2] == '[') {
    if (b.size() < 4) return Incomplete();
    return Swallow(4);
  }
  std::size_t i = 2;
  while (i < b.size() && IsParam(static_cast<unsigned char>(b[i]))) ++i;
  std::size_t paramsEnd = i;
  while (i < b.size() && IsIntermediate(static_cast<unsigned char>(b[i]))) ++i;
  if (i >= b.size()) return i >= kMaxSequence ? Swallow(i) : Incomplete();
  unsigned char c = static_cast<unsigned char>(b[i]);
  // A byte that cannot be part of the sequence ends it: what came before is
  // dropped and decoding goes on at that byte.
  if (!IsFinal(c)) return Swallow(i);
  std::string key = paramsEnd == i ? CsiKey(b.substr(2, paramsEnd - 2), static_cast<char>(c)) : "";
  if (key.empty()) return Swallow(i + 1);
  return Key(i + 1, key);
}

// ESC O ... : usually one final byte; some terminals put modifiers in between
// ("ESC O 5 A").
Step DecodeSs3(std::string_view b) {
  std::size_t i = 2;
  while (i < b.size() && IsParam(static_cast<unsigned char>(b[i]))) ++i;
  if (i >= b.size()) return i >= kMaxSequence ? Swallow(i) : Incomplete();
  unsigned char c = static_cast<unsigned char>(b[i]);
  if (!IsFinal(c)) return Swallow(i);
  std::string key = Ss3Key(static_cast<char>(c));
  if (key.empty()) return Swallow(i + 1);
  return Key(i + 1, key);
}

// The length of the UTF-8 sequence a lead byte starts, 0 for a byte that
// cannot start one.
std::size_t Utf8Length(unsigned char c) {
  if (c >= 0xc2 && c <= 0xdf) return 2;
  if (c >= 0xe0 && c <= 0xef) return 3;
  if (c >= 0xf0 && c <= 0xf4) return 4;
  return 0;
}

// A UTF-8 character to one CP866 key; characters the code page lacks are
// dropped, and so are malformed bytes.
Step DecodeUtf8(std::string_view b) {
  unsigned char lead = static_cast<unsigned char>(b[0]);
  std::size_t n = Utf8Length(lead);
  if (n == 0) return Swallow(1);
  char32_t u = lead & (0x7f >> n);
  for (std::size_t i = 1; i < n; ++i) {
    if (i >= b.size()) return Incomplete();
    unsigned char c = static_cast<unsigned char>(b[i]);
    if ((c & 0xc0) != 0x80) return Swallow(i);
    u = (u << 6) | (c & 0x3f);
  }
  static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  if (u < kMin[n] || u > 0x10ffff || (u >= 0xd800 && u <= 0xdfff)) return Swallow(n);
  int c = UnicodeToCp866(u);
  if (c < 0x20 || c == 0x7f) return Swallow(n);
  return Key(n, std::string(1, static_cast<char>(c)));
}

// One step at the front of the buffer (never empty).
Step DecodeOne(std::string_view b, bool timedOut) {
  unsigned char c = static_cast<unsigned char>(b[0]);
  if (c == 0x1b) {
    if (b.size() == 1) return timedOut ? Key(1, keys::KeyEsc) : Incomplete();
    unsigned char next = static_cast<unsigned char>(b[1]);
    if (next == '[') return DecodeCsi(b);
    if (next == 'O') return DecodeSs3(b);
    // Esc pressed twice: the first one is a key of its own.
    if (next == 0x1b) return Key(1, keys::KeyEsc);
    // Alt with a key (ESC x, ESC and a UTF-8 character): swallowed whole.
    if (next >= 0x80) {
      Step s = DecodeUtf8(b.substr(1));
      if (s.kind == Step::kIncomplete) return s;
      return Swallow(1 + s.length);
    }
    return Swallow(2);
  }
  if (c == '\r' || c == '\n') return Key(1, keys::KeyEnter);
  if (c == 0x7f || c == 0x08) return Key(1, keys::KeyBackspace);
  if (c == 0) return Swallow(1);  // Ctrl+Space: would look like an extended key
  if (c < 0x80) return Key(1, std::string(1, static_cast<char>(c)));
  return DecodeUtf8(b);
}

}  // namespace

void KeyboardDecoder::Feed(std::string_view bytes) {
  buffer_.append(bytes);
  Decode(false);
}

void KeyboardDecoder::Timeout() { Decode(true); }

bool KeyboardDecoder::Pending() const { return !buffer_.empty(); }

std::string KeyboardDecoder::Next() {
  if (ready_.empty()) return {};
  std::string k = std::move(ready_.front());
  ready_.pop_front();
  return k;
}

void KeyboardDecoder::Decode(bool timedOut) {
  std::size_t pos = 0;
  while (pos < buffer_.size()) {
    Step s = DecodeOne(std::string_view(buffer_).substr(pos), timedOut);
    if (s.kind == Step::kIncomplete) {
      // After the pause an unfinished sequence is dropped (a lone Esc has
      // become the Esc key above).
      if (timedOut) pos = buffer_.size();
      break;
    }
    if (s.kind == Step::kKey) ready_.push_back(std::move(s.key));
    pos += s.length;
  }
  buffer_.erase(0, pos);
}

}  // namespace platform
