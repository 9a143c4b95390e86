// Files on drive C: sequential text files (items, whole lines, end of file,
// rewind) and random-access files of 128-byte records. Text is CP866 bytes.
// Writing CR LF; reading CR LF or LF, a trailing Ctrl-Z ignored.
//
// A file that replaces another is written to a temporary file beside it and
// renamed over the old one when it is closed, so a failure or crash never
// leaves a half-written file. Errors are raised as RunTimeError: 53 missing
// file, 62 input past end, 13 not a number, 61 disk full, 70 permission
// denied, 76 path not found, 57 other input/output errors.
#pragma once
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Drive;

class SeqInput {
 public:
  SeqInput(const Drive& drive, std::string_view dosPath);  // 53 when missing
  ~SeqInput();
  SeqInput(const SeqInput&) = delete;
  SeqInput& operator=(const SeqInput&) = delete;

  // INPUT #: a numeric item, ended by a comma, blanks or a line end. An empty
  // item reads 0. 62 at the end of the file, 13 when the item is not a number.
  double ReadNumber();
  // INPUT #: a text item: leading blanks skipped; a quoted string, or the text
  // up to a comma or the line end (trailing blanks dropped). 62 at the end.
  std::string ReadItem();
  // LINE INPUT #: the rest of the line, without its line end. 62 at the end.
  std::string ReadLine();
  // True when nothing but a line end, Ctrl-Z or nothing remains... precisely:
  // when no character is left to read (a final line end counts as read).
  bool Eof();
  // Back to the start of the file.
  void Rewind();
  void Close();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

class SeqOutput {
 public:
  enum class Mode { Replace, Append };
  SeqOutput(const Drive& drive, std::string_view dosPath, Mode mode = Mode::Replace);
  // A file not closed (an error unwound past it) is discarded: the old file
  // stays as it was.
  ~SeqOutput();
  SeqOutput(const SeqOutput&) = delete;
  SeqOutput& operator=(const SeqOutput&) = delete;

  // PRINT #: text, without and with a line end (CR LF).
  void Print(std::string_view cp866);
  void PrintLn(std::string_view cp866 = {});
  // Commits the file: renames the temporary file over the old one.
  void Close();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// INPUT # of a number into a single: 13 for an item that is not a number or
// that no single holds (see FitsSingle), as for any damaged number.
float ReadSingle(SeqInput& in);
// 13 unless nothing but blanks and line ends is left: a file that holds more
// items than its layout has room for is not what it claims to be.
void ExpectEnd(SeqInput& in);

// WRITE # items: numbers in free form without blanks, strings in quotes,
// separated by commas. Build a line with these and PrintLn it.
std::string WriteItem(double value);
std::string WriteItem(std::string_view cp866);

// PRINT # of a text item that ReadItem must give back whole: the text as it is
// when ReadItem would read it unchanged, otherwise in quotes (a comma, a
// leading or trailing blank, a leading quote, an empty text). Texts that need
// no quotes are written byte for byte as before, so old files stay the same.
std::string PrintItem(std::string_view cp866);
// False for a text that no form of the item rule gives back: one with a line
// end, or one that needs quotes and holds a quote itself.
bool ItemReadsBack(std::string_view cp866);

// Random-access file of fixed-length records (128 bytes by default), opened
// for reading and writing; created when missing. Records are counted from 1.
class RandomFile {
 public:
  RandomFile(const Drive& drive, std::string_view dosPath, int recordLength = 128);
  ~RandomFile();
  RandomFile(const RandomFile&) = delete;
  RandomFile& operator=(const RandomFile&) = delete;

  int RecordLength() const;
  int RecordCount();  // whole records in the file
  // GET: a record past the end reads as zero bytes.
  std::string Get(int record);
  // PUT: the data padded with blanks (or cut) to the record length.
  void Put(int record, std::string_view data);
  // Cuts the file to the given number of records.
  void Truncate(int records);
  void Close();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// A 4-byte little-endian IEEE single in a record field, and back (MKS$, CVS).
std::string Mks(float v);
float Cvs(std::string_view fourBytes);

}  // namespace platform
