// Drive C on a host directory. A DOS path is split into components; "." and
// ".." are applied one by one and may never rise above the root; every other
// component is looked up in the directory reached so far, first under its own
// spelling and then without regard to case. Host names are UTF-8, DOS names
// CP866; a host name that has no exact CP866 spelling cannot be reached.
#include "platform/drive.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/cp866.h"
#include "platform/errors.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

unsigned char UpperCp866(unsigned char c) {
  if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
  if (c >= 0xA0 && c <= 0xAF) return c - 0x20;  // а..п
  if (c >= 0xE0 && c <= 0xEF) return c - 0x50;  // р..я
  if (c >= 0xF0 && c <= 0xF7 && (c & 1)) return c - 1;  // ё and the Ukrainian letters
  return c;
}

unsigned char LowerCp866(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A' + 'a';
  if (c >= 0x80 && c <= 0x8F) return c + 0x20;  // А..П
  if (c >= 0x90 && c <= 0x9F) return c + 0x50;  // Р..Я
  if (c >= 0xF0 && c <= 0xF7 && !(c & 1)) return c + 1;
  return c;
}

std::string Upper(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(UpperCp866(static_cast<unsigned char>(c)));
  return r;
}

std::string Lower(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(LowerCp866(static_cast<unsigned char>(c)));
  return r;
}

// The CP866 spelling of a host name, or false when it has none.
bool HostToDos(const std::string& host, std::string& dos) {
  dos = ToCp866(host);
  return ToUtf8(dos) == host;
}

[[noreturn]] void RaiseFor(const std::error_code& ec) {
  switch (ec.value()) {
    case EACCES: case EPERM: Raise(kErrPermissionDenied);
    case ENOENT: case ENOTDIR: Raise(kErrPathNotFound);
    default: Raise(kErrDeviceIO);
  }
}

// Characters DOS refuses in a name (the drive colon is taken off before).
bool BadNameChar(unsigned char c) {
  return c < 0x20 || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|' ||
         c == ':';
}

struct Parsed {
  bool absolute = false;
  std::vector<std::string> parts;  // CP866, empty ones dropped
};

Parsed Parse(std::string_view dos) {
  if (dos.find('\0') != std::string_view::npos) Raise(kErrBadFileName);
  if (dos.size() >= 2 && dos[1] == ':') {
    if (dos[0] != 'c' && dos[0] != 'C') Raise(kErrBadFileName);
    dos.remove_prefix(2);
  }
  Parsed p;
  if (!dos.empty() && (dos[0] == '\\' || dos[0] == '/')) p.absolute = true;
  std::string part;
  auto flush = [&] {
    if (!part.empty()) p.parts.push_back(part);
    part.clear();
  };
  for (char c : dos) {
    if (c == '\\' || c == '/') {
      flush();
    } else {
      if (BadNameChar(static_cast<unsigned char>(c))) Raise(kErrBadFileName);
      part += c;
    }
  }
  flush();
  return p;
}

// The entry of a directory whose name is dosName in some case; "" when none.
// The exact spelling wins, else the first match in sorted order.
std::string FindEntry(const fs::path& dir, const std::string& dosName) {
  std::string exact = ToUtf8(dosName);
  std::error_code ec;
  if (fs::exists(fs::symlink_status(dir / exact, ec))) return exact;
  std::string want = Upper(dosName), best;
  fs::directory_iterator it(dir, ec);
  if (ec) RaiseFor(ec);
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) RaiseFor(ec);
    std::string host = it->path().filename().string(), dos;
    if (!HostToDos(host, dos) || Upper(dos) != want) continue;
    if (best.empty() || host < best) best = host;
  }
  return best;
}

struct Resolved {
  std::vector<std::string> parts;  // host names below the root
  bool exists = false;             // the last component (or the root) exists
};

Resolved Resolve(const fs::path& root, const std::vector<std::string>& cwd,
                 std::string_view dosPath) {
  Parsed p = Parse(dosPath);
  Resolved r;
  if (!p.absolute) r.parts = cwd;
  r.exists = true;
  fs::path here = root;
  for (const auto& part : r.parts) here /= part;
  for (size_t i = 0; i < p.parts.size(); ++i) {
    const std::string& name = p.parts[i];
    bool last = i + 1 == p.parts.size();
    if (!r.exists) Raise(kErrPathNotFound);  // a missing directory on the way
    std::error_code ec;
    if (!fs::is_directory(here, ec)) Raise(kErrPathNotFound);
    if (name == ".") continue;
    if (name == "..") {
      if (r.parts.empty()) Raise(kErrBadFileName);
      r.parts.pop_back();
      here = here.parent_path();
      continue;
    }
    std::string host = FindEntry(here, name);
    if (host.empty()) {
      if (!last) Raise(kErrPathNotFound);
      host = ToUtf8(Lower(name));
      r.exists = false;
    }
    r.parts.push_back(host);
    here /= host;
  }
  if (r.exists && !p.parts.empty()) {
    std::error_code ec;
    // "." or ".." as the last component leave a directory that exists.
    const std::string& lastName = p.parts.back();
    if (lastName != "." && lastName != "..") r.exists = fs::exists(fs::symlink_status(here, ec));
  }
  return r;
}

fs::path Join(const fs::path& root, const std::vector<std::string>& parts) {
  fs::path p = root;
  for (const auto& part : parts) p /= part;
  return p;
}

bool IsNameChar(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         c == '_' || c == '-' || (c >= 0x80 && c <= 0xAF) || (c >= 0xE0 && c <= 0xF1);
}

// Characters DOS allows in file names besides letters, digits, '_' and '-'.
bool IsFileChar(unsigned char c) {
  static const std::string_view extra = "!#$%&'()@^`{}~";
  return IsNameChar(c) || extra.find(static_cast<char>(c)) != std::string_view::npos;
}

// Splits an upper-case 8.3 name into its 8 + 3 blank-padded fields; false
// when the name does not fit 8.3.
bool Fields83(const std::string& name, std::string& fields) {
  size_t dot = name.find('.');
  std::string base = name.substr(0, dot);
  std::string ext = dot == std::string::npos ? "" : name.substr(dot + 1);
  if (base.empty() || base.size() > 8 || ext.size() > 3) return false;
  if (dot != std::string::npos && ext.empty()) return false;
  for (char c : base + ext)
    if (!IsFileChar(static_cast<unsigned char>(c))) return false;
  fields = base + std::string(8 - base.size(), ' ') + ext + std::string(3 - ext.size(), ' ');
  return true;
}

// A pattern field of n characters: '*' fills the rest with '?', and what
// follows it in the field is ignored, as DOS does.
std::string PatternField(std::string_view s, size_t n) {
  std::string f;
  for (char c : s) {
    if (f.size() == n) break;
    if (c == '*') {
      f.append(n - f.size(), '?');
      break;
    }
    f += c;
  }
  f.append(n - f.size(), ' ');
  return f;
}

}  // namespace

Drive::Drive(fs::path root) : root_(fs::absolute(std::move(root)).lexically_normal()) {
  if (!root_.has_filename() && root_ != root_.root_path()) root_ = root_.parent_path();
  try {
    Resolved r = Resolve(root_, {}, "\\mirl\\objekts");
    std::error_code ec;
    if (r.exists && fs::is_directory(Join(root_, r.parts), ec)) cwd_ = r.parts;
  } catch (const RunTimeError&) {
    // No tree yet: start at the root.
  }
}

fs::path Drive::HostPath(std::string_view dosPath) const {
  return Join(root_, Resolve(root_, cwd_, dosPath).parts);
}

std::string Drive::CurDir() const {
  std::string s = "C:";
  if (cwd_.empty()) return s + "\\";
  for (const auto& part : cwd_) s += "\\" + Upper(ToCp866(part));
  return s;
}

void Drive::ChDir(std::string_view dosPath) {
  Resolved r = Resolve(root_, cwd_, dosPath);
  std::error_code ec;
  if (!r.exists || !fs::is_directory(Join(root_, r.parts), ec)) Raise(kErrPathNotFound);
  cwd_ = r.parts;
}

bool Drive::Exists(std::string_view dosPath) const {
  try {
    return Resolve(root_, cwd_, dosPath).exists;
  } catch (const RunTimeError& e) {
    if (e.code == kErrPathNotFound) return false;
    throw;
  }
}

void Drive::Kill(std::string_view dosPath) {
  Resolved r = Resolve(root_, cwd_, dosPath);
  fs::path p = Join(root_, r.parts);
  std::error_code ec;
  if (!r.exists || fs::is_directory(fs::symlink_status(p, ec))) Raise(kErrFileNotFound);
  if (!fs::remove(p, ec) || ec) {
    if (ec.value() == ENOENT) Raise(kErrFileNotFound);
    RaiseFor(ec);
  }
}

std::vector<std::string> Drive::List(std::string_view pattern) const {
  // The directory part (up to the last separator) and the name pattern.
  std::string dir(pattern), name;
  size_t cut = dir.find_last_of("\\/");
  if (cut == std::string::npos && dir.size() >= 2 && dir[1] == ':') cut = 1;
  if (cut == std::string::npos) {
    name = dir;
    dir = ".";
  } else {
    name = dir.substr(cut + 1);
    dir = dir.substr(0, cut + 1);
  }
  if (name.empty()) name = "*.*";
  for (char c : name)
    if (static_cast<unsigned char>(c) < 0x20) Raise(kErrBadFileName);
  Resolved r = Resolve(root_, cwd_, dir);
  fs::path host = Join(root_, r.parts);
  std::error_code ec;
  if (!r.exists || !fs::is_directory(host, ec)) Raise(kErrPathNotFound);

  std::string up = Upper(name);
  size_t dot = up.find('.');
  std::string want = PatternField(up.substr(0, dot), 8) +
                     PatternField(dot == std::string::npos ? "" : up.substr(dot + 1), 3);

  std::vector<std::string> names;
  fs::directory_iterator it(host, ec);
  if (ec) RaiseFor(ec);
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) RaiseFor(ec);
    std::error_code fec;
    if (!it->is_regular_file(fec)) continue;
    std::string dos, fields;
    if (!HostToDos(it->path().filename().string(), dos)) continue;
    dos = Upper(dos);
    if (!Fields83(dos, fields)) continue;
    bool match = true;
    for (size_t i = 0; i < 11 && match; ++i) match = want[i] == '?' || want[i] == fields[i];
    if (match) names.push_back(dos);
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

bool IsDosName(std::string_view cp866Name) {
  if (cp866Name.empty() || cp866Name.size() > 8) return false;
  return std::all_of(cp866Name.begin(), cp866Name.end(),
                     [](char c) { return IsNameChar(static_cast<unsigned char>(c)); });
}

}  // namespace platform
