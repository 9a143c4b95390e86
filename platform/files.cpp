// Sequential and random-access files on drive C.
//
// A sequential input file is read whole when it is opened (the suite's files
// are small) and served from memory; the first Ctrl-Z ends it.
//
// A sequential output file is written to ".~name.tmp" beside the target (the
// leading dot keeps it out of every DOS listing), synced and renamed over the
// target on Close. Append mode copies the old contents into the temporary file
// first, so an append that fails also leaves the old file as it was.
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

#include "platform/arith.h"
#include "platform/drive.h"
#include "platform/errors.h"
#include "platform/numbers.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

// Marks the end of the text: SeqInput cuts its data here, and an append drops such marks from the
// end of the old contents.
constexpr char kCtrlZ = 0x1A;

// The run-time error of a failed write, create or rename.
[[noreturn]] void RaiseErrno(int err) {
  // The cases have no break, so they rely on Raise not returning.
  switch (err) {
    case ENOSPC: case EDQUOT: Raise(kErrDiskFull);
    case EACCES: case EPERM: case EROFS: case EISDIR: case ETXTBSY: Raise(kErrPermissionDenied);
    // Outputs and random files are created when missing, so ENOENT from their open points at the
    // directory. SeqInput turns ENOENT into file not found before it would get here.
    case ENOENT: case ENOTDIR: Raise(kErrPathNotFound);
    case EMFILE: case ENFILE: Raise(kErrTooManyFiles);
    default: Raise(kErrDeviceIO);
  }
}

// write may take only part of the data, so the loop moves on by what was taken until nothing is
// left. A call interrupted by a signal is repeated.
void WriteAll(int fd, const char* data, size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, data, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      RaiseErrno(errno);
    }
    data += w;
    n -= static_cast<size_t>(w);
  }
}

// The whole of a file, or false with errno set.
bool ReadWhole(const fs::path& path, std::string& out) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  // A directory can be opened for reading, so it has to be told apart here rather than by a failed
  // open.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    // Set after close, which may change errno itself; the callers choose the run-time error from
    // this value.
    errno = EISDIR;
    return false;
  }
  out.clear();
  char buf[65536];
  for (;;) {
    ssize_t r = ::read(fd, buf, sizeof buf);
    if (r < 0) {
      if (errno == EINTR) continue;
      int e = errno;
      ::close(fd);
      errno = e;
      return false;
    }
    if (r == 0) break;
    out.append(buf, static_cast<size_t>(r));
  }
  ::close(fd);
  return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// A number item as INPUT # takes it: sign, digits, point, exponent (E or D).
bool ParseItemNumber(const std::string& item, double& value) {
  // Checks the whole item by hand, since strtod would also take forms such as "inf" or hex and
  // stop quietly at trailing junk. For "-1.5D+2" the text becomes "-1.5E+2" and the value -150.
  size_t i = 0, n = item.size();
  if (i < n && (item[i] == '+' || item[i] == '-')) ++i;
  size_t digits = 0;
  while (i < n && item[i] >= '0' && item[i] <= '9') ++i, ++digits;
  if (i < n && item[i] == '.') {
    ++i;
    while (i < n && item[i] >= '0' && item[i] <= '9') ++i, ++digits;
  }
  // At least one digit is needed on either side of the point: "5." and ".5" pass, "." and "-" do
  // not.
  if (digits == 0) return false;
  std::string text = item.substr(0, i);
  if (i < n && (item[i] == 'E' || item[i] == 'e' || item[i] == 'D' || item[i] == 'd')) {
    size_t j = i + 1;
    if (j < n && (item[j] == '+' || item[j] == '-')) ++j;
    size_t expDigits = 0;
    while (j < n && item[j] >= '0' && item[j] <= '9') ++j, ++expDigits;
    if (expDigits == 0) return false;
    // strtod does not know D as an exponent letter, so either letter is written as E.
    text += 'E';
    text += item.substr(i + 1, j - i - 1);
    i = j;
  }
  // Characters left over make the item invalid, so "12abc" is refused and not read as 12.
  if (i != n) return false;
  value = std::strtod(text.c_str(), nullptr);
  return true;
}

// Temporary files of the outputs now open, so one target is not written by
// two outputs at once.
std::set<std::string>& OpenTemporaries() {
  // Holds the temporary paths as strings, shared by the outputs of this process. A path goes in
  // once its file is open and comes out in Discard or Close.
  static std::set<std::string> s;
  return s;
}

}  // namespace

// ---------------------------------------------------------------- SeqInput

struct SeqInput::Impl {
  std::string data;  // up to the first Ctrl-Z
  // Index of the next unread character; the read methods only move it forward, and Rewind sets it
  // back to 0.
  size_t pos = 0;
  bool open = true;

  void CheckOpen() const {
    if (!open) Raise(kErrBadFileNumber);
  }
  bool AtEnd() const { return pos >= data.size(); }
  // Takes one line end (CR LF, LF or a lone CR) if one stands here.
  void TakeLineEnd() {
    // CR and LF are tested in turn, so CR LF goes as one line end, while of two LFs only the first
    // is taken and the empty line between them survives.
    if (pos < data.size() && data[pos] == '\r') ++pos;
    if (pos < data.size() && data[pos] == '\n') ++pos;
  }
  void SkipBlanksAndLineEnds() {
    while (pos < data.size() && (IsBlank(data[pos]) || IsLineEnd(data[pos]))) ++pos;
  }
  // After an item: blanks, then a comma or a line end is taken as its end.
  void TakeTerminator() {
    while (pos < data.size() && IsBlank(data[pos])) ++pos;
    // At most one comma is taken, so in "1,,2" the second comma is left to mark an empty item. In
    // "5 7" the blank alone separates the items and reading stops at the 7.
    if (pos < data.size() && data[pos] == ',') ++pos;
    else TakeLineEnd();
  }
};

SeqInput::SeqInput(const Drive& drive, std::string_view dosPath) : impl_(std::make_unique<Impl>()) {
  fs::path path = drive.HostPath(dosPath);
  if (!ReadWhole(path, impl_->data)) {
    // Checked before RaiseErrno, which would report these codes as a wrong path or a refused
    // permission.
    if (errno == ENOENT || errno == EISDIR || errno == ENOTDIR) Raise(kErrFileNotFound);
    RaiseErrno(errno);
  }
  size_t z = impl_->data.find(kCtrlZ);
  // With the mark and everything after it gone, the end of the file is simply the end of data.
  if (z != std::string::npos) impl_->data.resize(z);
}

SeqInput::~SeqInput() = default;

double SeqInput::ReadNumber() {
  Impl& f = *impl_;
  f.CheckOpen();
  f.SkipBlanksAndLineEnds();
  if (f.AtEnd()) Raise(kErrInputPastEnd);
  std::string item;
  if (f.data[f.pos] == '"') {
    // A quoted item where a number stands is not a number.
    Raise(kErrBadData);
  }
  // The item is consumed before it is checked, so after a bad number the position is already past
  // it.
  while (!f.AtEnd() && f.data[f.pos] != ',' && !IsBlank(f.data[f.pos]) && !IsLineEnd(f.data[f.pos]))
    item += f.data[f.pos++];
  f.TakeTerminator();
  // Blanks and line ends were skipped above and the end was ruled out, so only a comma can leave
  // the item empty. "1,,2" reads as 1, 0, 2.
  if (item.empty()) return 0;  // an empty item between two commas
  double v;
  if (!ParseItemNumber(item, v)) Raise(kErrBadData);
  return v;
}

std::string SeqInput::ReadItem() {
  Impl& f = *impl_;
  f.CheckOpen();
  f.SkipBlanksAndLineEnds();
  if (f.AtEnd()) Raise(kErrInputPastEnd);
  std::string item;
  if (f.data[f.pos] == '"') {
    // A quoted item keeps its commas and blanks, but a line end closes it even without a second
    // quote, so a lost quote cannot swallow the following lines.
    ++f.pos;
    while (!f.AtEnd() && f.data[f.pos] != '"' && !IsLineEnd(f.data[f.pos])) item += f.data[f.pos++];
    if (!f.AtEnd() && f.data[f.pos] == '"') ++f.pos;
    // Anything between the closing quote and the comma or line end is dropped.
    while (!f.AtEnd() && f.data[f.pos] != ',' && !IsLineEnd(f.data[f.pos])) ++f.pos;
  } else {
    while (!f.AtEnd() && f.data[f.pos] != ',' && !IsLineEnd(f.data[f.pos])) item += f.data[f.pos++];
    while (!item.empty() && IsBlank(item.back())) item.pop_back();
  }
  f.TakeTerminator();
  return item;
}

std::string SeqInput::ReadLine() {
  Impl& f = *impl_;
  f.CheckOpen();
  // Nothing is skipped first, unlike in the item methods: an empty line comes back as an empty
  // string, and only a true end raises.
  if (f.AtEnd()) Raise(kErrInputPastEnd);
  size_t start = f.pos;
  while (!f.AtEnd() && !IsLineEnd(f.data[f.pos])) ++f.pos;
  std::string line = f.data.substr(start, f.pos - start);
  f.TakeLineEnd();
  return line;
}

bool SeqInput::Eof() {
  impl_->CheckOpen();
  return impl_->AtEnd();
}

void SeqInput::Rewind() {
  impl_->CheckOpen();
  impl_->pos = 0;
}

void SeqInput::Close() {
  // Reads, Eof and Rewind raise once this is false; a second Close does no harm.
  impl_->open = false;
  impl_->data.clear();
  impl_->data.shrink_to_fit();
}

// ---------------------------------------------------------------- SeqOutput

struct SeqOutput::Impl {
  fs::path target, temp;
  // -1 means closed or discarded; Print, Close and Discard all go by this.
  int fd = -1;
  std::string buffer;

  void Drain() {
    if (buffer.empty()) return;
    WriteAll(fd, buffer.data(), buffer.size());
    buffer.clear();
  }
  // Gives up the output: the temporary file is removed and its name freed, while the target is not
  // touched. Does nothing after a Close, which has set fd to -1.
  void Discard() {
    if (fd >= 0) {
      ::close(fd);
      fd = -1;
      ::unlink(temp.c_str());
      OpenTemporaries().erase(temp.string());
    }
  }
};

SeqOutput::SeqOutput(const Drive& drive, std::string_view dosPath, Mode mode)
    : impl_(std::make_unique<Impl>()) {
  Impl& f = *impl_;
  f.target = drive.HostPath(dosPath);
  // DATA.TXT gives .~DATA.TXT.tmp. Staying in the target's directory keeps both names on one file
  // system, which rename needs.
  f.temp = f.target.parent_path() / (".~" + f.target.filename().string() + ".tmp");
  // Must come before the open below, whose O_TRUNC would empty the temporary file another output
  // is still writing.
  if (OpenTemporaries().count(f.temp.string())) Raise(kErrFileAlreadyOpen);

  struct stat st;
  bool exists = ::stat(f.target.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) Raise(kErrPermissionDenied);
  std::string old;
  if (mode == Mode::Append && exists) {
    // Read before the temporary file is created, so a failure here leaves nothing to tidy up.
    if (!ReadWhole(f.target, old)) RaiseErrno(errno);
    while (!old.empty() && old.back() == kCtrlZ) old.pop_back();
  }

  f.fd = ::open(f.temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (f.fd < 0) RaiseErrno(errno);
  OpenTemporaries().insert(f.temp.string());
  // A replaced file keeps its permissions.
  if (exists) (void)::fchmod(f.fd, st.st_mode & 07777);
  // The old contents go out ahead of anything printed, as they are first in the buffer.
  f.buffer = std::move(old);
  try {
    if (f.buffer.size() >= 65536) f.Drain();
  } catch (...) {
    // The destructor does not run when the constructor throws, so the descriptor and the temporary
    // file are released here.
    f.Discard();
    throw;
  }
}

SeqOutput::~SeqOutput() {
  if (impl_) impl_->Discard();
}

void SeqOutput::Print(std::string_view cp866) {
  Impl& f = *impl_;
  if (f.fd < 0) Raise(kErrBadFileNumber);
  f.buffer += cp866;
  if (f.buffer.size() >= 65536) f.Drain();
}

void SeqOutput::PrintLn(std::string_view cp866) {
  Print(cp866);
  Print("\r\n");
}

void SeqOutput::Close() {
  Impl& f = *impl_;
  if (f.fd < 0) return;
  try {
    f.Drain();
  } catch (...) {
    f.Discard();
    throw;
  }
  int err = 0;
  // EINVAL means that this kind of file cannot be synced, which is not a failed write. The sync
  // comes before the rename so that the target's name never points at data not yet on the disk.
  if (::fsync(f.fd) != 0 && errno != EINVAL) err = errno;
  // The first error is kept, as the later ones may only follow from it.
  if (::close(f.fd) != 0 && err == 0) err = errno;
  // Cleared before anything can raise, so the destructor does not close the same number again.
  f.fd = -1;
  if (err == 0 && ::rename(f.temp.c_str(), f.target.c_str()) != 0) err = errno;
  OpenTemporaries().erase(f.temp.string());
  if (err != 0) {
    ::unlink(f.temp.c_str());
    RaiseErrno(err);
  }
  // Make the rename itself durable.
  int dir = ::open(f.target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The target is already replaced at this point, so a failure here is not reported.
  if (dir >= 0) {
    (void)::fsync(dir);
    ::close(dir);
  }
}

float ReadSingle(SeqInput& in) {
  const double v = in.ReadNumber();
  if (!FitsSingle(v)) Raise(kErrBadData);
  return Store(v);
}

void ExpectEnd(SeqInput& in) {
  // Asking Eof first keeps ReadLine from raising at the end; an empty rest passes.
  while (!in.Eof())
    if (in.ReadLine().find_first_not_of(" \t") != std::string::npos) Raise(kErrBadData);
}

std::string WriteItem(double value) {
  std::string s = StrNum(value);
  // Only one leading blank is removed: " 5" becomes "5", and "-5" stays.
  if (!s.empty() && s[0] == ' ') s.erase(0, 1);
  return s;
}

std::string WriteItem(std::string_view cp866) {
  std::string s = "\"";
  // A quote inside the text is copied as it is, and ReadItem would stop at it; ItemReadsBack lets
  // a caller test for that.
  s += cp866;
  s += '"';
  return s;
}

namespace {
bool NeedsQuotes(std::string_view s) {
  // The empty test must come first, since front and back need a character. A quote further in
  // needs no quoting: a"b is read whole as an unquoted item.
  if (s.empty() || s.front() == '"' || IsBlank(s.front()) || IsBlank(s.back())) return true;
  return s.find(',') != std::string_view::npos;
}
}  // namespace

std::string PrintItem(std::string_view cp866) {
  if (!NeedsQuotes(cp866)) return std::string(cp866);
  return WriteItem(cp866);
}

bool ItemReadsBack(std::string_view cp866) {
  if (cp866.find_first_of("\r\n") != std::string_view::npos) return false;
  return !NeedsQuotes(cp866) || cp866.find('"') == std::string_view::npos;
}

// --------------------------------------------------------------- RandomFile

struct RandomFile::Impl {
  int fd = -1;
  int length = 128;
  bool writable = true;

  void CheckOpen() const {
    if (fd < 0) Raise(kErrBadFileNumber);
  }
  off_t Offset(int record) const {
    if (record < 1) Raise(kErrBadFileNumber);
    // Widened before the multiplication, so large files do not overflow int. Record 3 of 128 bytes
    // starts at 256.
    return static_cast<off_t>(record - 1) * length;
  }
};

RandomFile::RandomFile(const Drive& drive, std::string_view dosPath, int recordLength)
    : impl_(std::make_unique<Impl>()) {
  if (recordLength < 1 || recordLength > 32767) Raise(kErrBadFileMode);
  impl_->length = recordLength;
  fs::path path = drive.HostPath(dosPath);
  struct stat st;
  if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) Raise(kErrPermissionDenied);
  impl_->fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (impl_->fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    // A file that may only be read can still be looked at; PUT raises 70.
    impl_->fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    impl_->writable = false;
    // The second open may fail with another code, such as ENOENT for a missing file in a read-only
    // directory; the refusal that came first is what gets reported.
    if (impl_->fd < 0) errno = EACCES;
  }
  if (impl_->fd < 0) RaiseErrno(errno);
}

RandomFile::~RandomFile() {
  if (impl_ && impl_->fd >= 0) ::close(impl_->fd);
}

int RandomFile::RecordLength() const { return impl_->length; }

int RandomFile::RecordCount() {
  impl_->CheckOpen();
  struct stat st;
  if (::fstat(impl_->fd, &st) != 0) RaiseErrno(errno);
  // A partial record at the end is not counted: 300 bytes at length 128 give 2, though Get(3)
  // still returns the last 44 bytes followed by 84 zeros.
  return static_cast<int>(st.st_size / impl_->length);
}

std::string RandomFile::Get(int record) {
  Impl& f = *impl_;
  f.CheckOpen();
  off_t at = f.Offset(record);
  std::string data(static_cast<size_t>(f.length), '\0');
  size_t got = 0;
  while (got < data.size()) {
    // pread takes its own offset and may return less than asked, so each round continues after the
    // bytes already got.
    ssize_t r = ::pread(f.fd, data.data() + got, data.size() - got, at + static_cast<off_t>(got));
    if (r < 0) {
      if (errno == EINTR) continue;
      RaiseErrno(errno);
    }
    if (r == 0) break;  // past the end: the rest stays zero
    got += static_cast<size_t>(r);
  }
  return data;
}

void RandomFile::Put(int record, std::string_view data) {
  Impl& f = *impl_;
  f.CheckOpen();
  off_t at = f.Offset(record);
  if (!f.writable) Raise(kErrPermissionDenied);
  std::string rec(data.substr(0, static_cast<size_t>(f.length)));
  // Always a full record, so no bytes of an earlier, longer text remain. Writing past the end
  // leaves a gap that reads as zeros.
  rec.resize(static_cast<size_t>(f.length), ' ');
  size_t done = 0;
  while (done < rec.size()) {
    ssize_t w = ::pwrite(f.fd, rec.data() + done, rec.size() - done, at + static_cast<off_t>(done));
    if (w < 0) {
      if (errno == EINTR) continue;
      RaiseErrno(errno);
    }
    done += static_cast<size_t>(w);
  }
}

void RandomFile::Truncate(int records) {
  Impl& f = *impl_;
  f.CheckOpen();
  if (records < 0) Raise(kErrBadFileNumber);
  if (!f.writable) Raise(kErrPermissionDenied);
  // The argument is a count, not a record number: 2 keeps records 1 and 2, and 0 empties the file.
  // A count beyond the end lengthens the file with zeros.
  if (::ftruncate(f.fd, static_cast<off_t>(records) * f.length) != 0) RaiseErrno(errno);
}

void RandomFile::Close() {
  Impl& f = *impl_;
  if (f.fd < 0) return;
  int fd = f.fd;
  f.fd = -1;
  if (f.writable) (void)::fdatasync(fd);
  // On Linux the descriptor is released even when close reports EINTR, so that is neither an error
  // nor a reason to try again.
  if (::close(fd) != 0 && errno != EINTR) RaiseErrno(errno);
}

std::string Mks(float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, 4);
  std::string s(4, '\0');
  // Shifting puts the low byte first whatever the byte order of the machine: 1.0 has the bits
  // 3F800000 and gives 00 00 80 3F.
  for (int i = 0; i < 4; ++i) s[static_cast<size_t>(i)] = static_cast<char>((bits >> (8 * i)) & 0xFF);
  return s;
}

float Cvs(std::string_view fourBytes) {
  uint32_t bits = 0;
  // Missing bytes count as zero and bytes after the fourth are ignored. The cast to unsigned char
  // below keeps a byte such as 0x80 from spreading its sign into the higher bits.
  for (size_t i = 0; i < 4 && i < fourBytes.size(); ++i)
    bits |= static_cast<uint32_t>(static_cast<unsigned char>(fourBytes[i])) << (8 * i);
  float v;
  std::memcpy(&v, &bits, 4);
  return v;
}

}  // namespace platform
