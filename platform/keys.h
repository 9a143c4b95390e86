// Key texts as the keyboard gives them: "" (no key), one character, or the
// character 0 followed by a scan code for the extended keys.
#pragma once
#include <string>

namespace platform::keys {

inline const std::string KeyEsc = "\x1b";
inline const std::string KeyEnter = "\r";
inline const std::string KeyTab = "\t";
inline const std::string KeyBackspace = "\b";
inline const std::string KeyUp = std::string("\0\x48", 2);     // 0, 72
inline const std::string KeyDown = std::string("\0\x50", 2);   // 0, 80
inline const std::string KeyLeft = std::string("\0\x4b", 2);   // 0, 75
inline const std::string KeyRight = std::string("\0\x4d", 2);  // 0, 77
inline const std::string KeyPgUp = std::string("\0\x49", 2);   // 0, 73
inline const std::string KeyPgDn = std::string("\0\x51", 2);   // 0, 81
inline const std::string KeyHome = std::string("\0\x47", 2);   // 0, 71
inline const std::string KeyEnd = std::string("\0\x4f", 2);    // 0, 79
inline const std::string KeyIns = std::string("\0\x52", 2);    // 0, 82
inline const std::string KeyDel = std::string("\0\x53", 2);    // 0, 83

}  // namespace platform::keys
