/*
 * Checks sequential and random-access files on the emulated drive, down to the bytes on the host.
 * Input tests write bytes into a temporary tree and read them back as numbers, text items or whole
 * lines. Output tests check that a file changes only when Close is called, so that an error on the
 * way leaves the old contents in place. The rest covers the text form of items, fixed-length
 * records, singles stored as four bytes, and the DOS codes that host errors turn into.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>

#include "platform/cp866.h"
#include "platform/drive.h"
#include "platform/errors.h"
#include "platform/tests/temp_drive.h"
#include "platform/testing.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testfiles::TempDrive;

using platform::testing::ErrorOf;

class FilesTest : public ::testing::Test {
 protected:
  // A sequential input over the given bytes.
  std::unique_ptr<SeqInput> In(std::string_view bytes) {
    // Each call rewrites the same in.txt, so a test finishes with one input before it asks for the
    // next.
    t.Write("mirl/datafail/in.txt", bytes);
    return std::make_unique<SeqInput>(drive, "c:\\mirl\\datafail\\in.txt");
  }
  // Lists the host directory itself and not through Drive, whose listing hides names that are not
  // DOS names; a temporary file left behind would show up here. Sorting is needed because
  // directory_iterator gives no fixed order.
  std::vector<std::string> Savers() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(t.c / "mirl/savers"))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  TempDrive t;
  Drive drive{t.c};
};

TEST_F(FilesTest, HandoverRecordReadsFourNumbersAndTheCode) {
  auto in = In(" 0             0 \r\n 0             0 \r\n2\r\n");
  // Line ends separate numbers just as blanks do, so four reads in a row cross from the first line
  // into the second.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(in->ReadNumber(), 0) << i;
  EXPECT_FALSE(in->Eof());
  EXPECT_EQ(in->ReadItem(), "2");
  // The line end after the last item is no data, so Eof is already true before another read fails.
  EXPECT_TRUE(in->Eof());
  EXPECT_EQ(ErrorOf([&] { in->ReadItem(); }), kErrInputPastEnd);
}

TEST_F(FilesTest, ShortFileRaisesInputPastEnd) {
  auto in = In("2\r\n");
  EXPECT_EQ(in->ReadNumber(), 2);
  EXPECT_EQ(ErrorOf([&] { in->ReadNumber(); }), kErrInputPastEnd);
  // Blank lines hold no item: the read runs on to the end and raises an error instead of returning
  // 0.
  auto blank = In("  \r\n\r\n");
  EXPECT_EQ(ErrorOf([&] { blank->ReadNumber(); }), kErrInputPastEnd);
}

TEST_F(FilesTest, NumberItems) {
  // Commas, blanks and line ends separate; an empty item between commas is 0;
  // a comma at a line end does not make one.
  auto in = In("1,,3\r\n -3.5 , .25,1E-04\n2D+2 7,\r\n+4.\t5\r\n");
  // The first line gives 1, 0 and 3. Later "7," at the line end is followed directly by 4, with no
  // 0 between them. D marks an exponent like E, so 2D+2 is 200.
  for (double want : {1.0, 0.0, 3.0, -3.5, 0.25, 1e-4, 200.0, 7.0, 4.0, 5.0})
    EXPECT_DOUBLE_EQ(in->ReadNumber(), want);
  EXPECT_TRUE(in->Eof());
  // One bad character spoils the whole item: "12abc" raises an error and does not yield 12. A
  // number in quotes is bad data too.
  for (const char* bad : {"abc\r\n", "1.2.3\r\n", "1E\r\n", "12abc\r\n", "\"5\"\r\n", "-\r\n"})
    EXPECT_EQ(ErrorOf([&] { In(bad)->ReadNumber(); }), kErrBadData) << bad;
}

TEST_F(FilesTest, TextItems) {
  // Blanks around an item are dropped, while a comma inside quotes belongs to the text.
  auto in = In("  plain text  ,\"a, b\" , x\r\n\"open\r\nlast  ");
  EXPECT_EQ(in->ReadItem(), "plain text");
  EXPECT_EQ(in->ReadItem(), "a, b");
  EXPECT_EQ(in->ReadItem(), "x");
  EXPECT_EQ(in->ReadItem(), "open");  // an unclosed quote ends at the line end
  EXPECT_EQ(in->ReadItem(), "last");
  EXPECT_TRUE(in->Eof());
}

TEST_F(FilesTest, WholeLinesWithEitherLineEnd) {
  auto in = In("first, with comma\r\n\r\n  second\nlast without end");
  EXPECT_EQ(in->ReadLine(), "first, with comma");
  // An empty line counts as a line here, whereas the item readers skip it.
  EXPECT_EQ(in->ReadLine(), "");
  EXPECT_EQ(in->ReadLine(), "  second");
  EXPECT_FALSE(in->Eof());
  EXPECT_EQ(in->ReadLine(), "last without end");
  EXPECT_TRUE(in->Eof());
  EXPECT_EQ(ErrorOf([&] { in->ReadLine(); }), kErrInputPastEnd);
  // Rewind also lifts the end-of-file state. ReadItem then stops at the comma, where ReadLine took
  // the whole line.
  in->Rewind();
  EXPECT_FALSE(in->Eof());
  EXPECT_EQ(in->ReadItem(), "first");
}

TEST_F(FilesTest, CtrlZEndsTheFile) {
  auto in = In("a\r\nb\r\n\x1A");
  EXPECT_EQ(in->ReadLine(), "a");
  EXPECT_EQ(in->ReadLine(), "b");
  EXPECT_TRUE(in->Eof());
  // The literal is split because "\x1A7" would be read as a single, longer hex escape. The 7 after
  // the mark must never be reached.
  auto numbers = In("5\x1A" "7\r\n");
  EXPECT_EQ(numbers->ReadNumber(), 5);
  EXPECT_TRUE(numbers->Eof());
  EXPECT_TRUE(In("\x1A")->Eof());
  EXPECT_TRUE(In("")->Eof());
}

TEST_F(FilesTest, OpenErrors) {
  EXPECT_EQ(ErrorOf([&] { SeqInput(drive, "c:\\mirl\\datafail\\none.dat"); }), kErrFileNotFound);
  // A directory exists under this name, but to a reader it is no file.
  EXPECT_EQ(ErrorOf([&] { SeqInput(drive, "c:\\mirl\\savers"); }), kErrFileNotFound);
  EXPECT_EQ(ErrorOf([&] { SeqInput(drive, "c:\\mirl\\nothere\\x.dat"); }), kErrPathNotFound);
  EXPECT_EQ(ErrorOf([&] { SeqOutput(drive, "c:\\mirl\\nothere\\x.dat"); }), kErrPathNotFound);
  auto in = In("1\r\n");
  in->Close();
  EXPECT_EQ(ErrorOf([&] { in->ReadNumber(); }), kErrBadFileNumber);
}

TEST_F(FilesTest, OutputReplacesOnCloseWithCrLf) {
  t.Write("mirl/savers/p.air", "old contents\r\n");
  {
    // The upper-case path must meet the existing p.air; otherwise Close would leave two files that
    // differ only in case.
    SeqOutput out(drive, "C:\\MIRL\\SAVERS\\P.AIR");
    out.Print("3");
    out.Print(",");
    out.PrintLn("x");
    out.PrintLn();
    // Until Close the old file stands, and the temporary file is in no listing.
    EXPECT_EQ(t.Read("mirl/savers/p.air"), "old contents\r\n");
    EXPECT_EQ(drive.List("c:\\mirl\\savers\\*.*"), std::vector<std::string>{"P.AIR"});
    // While out is open, a second writer to the same file is refused, even though the path is
    // spelled in another case.
    EXPECT_EQ(ErrorOf([&] { SeqOutput(drive, "c:\\mirl\\savers\\p.air"); }), kErrFileAlreadyOpen);
    // Only this call puts the new contents in place of the old ones.
    out.Close();
  }
  EXPECT_EQ(t.Read("mirl/savers/p.air"), "3,x\r\n\r\n");
  EXPECT_EQ(Savers(), std::vector<std::string>{"p.air"});
}

TEST_F(FilesTest, OutputNotClosedLeavesTheOldFile) {
  // The end mark is part of the comparison: Append must not strip it from the old file before
  // Close.
  const std::string old = "1\r\n2\r\n\x1A";
  t.Write("mirl/savers/p.air", old);
  for (auto mode : {SeqOutput::Mode::Replace, SeqOutput::Mode::Append}) {
    try {
      SeqOutput out(drive, "c:\\mirl\\savers\\p.air", mode);
      out.PrintLn(std::string(200000, 'x'));  // large enough to reach the disk
      Raise(kErrDivisionByZero);              // an error unwinds past it
    } catch (const RunTimeError&) {
    }
    EXPECT_EQ(t.Read("mirl/savers/p.air"), old);
    EXPECT_EQ(Savers(), std::vector<std::string>{"p.air"});
  }
  {
    SeqOutput fresh(drive, "c:\\mirl\\savers\\new.air");
    // Leaving the block without Close discards the output, so no file of this name may appear.
    fresh.PrintLn("x");
  }
  EXPECT_FALSE(fs::exists(t.c / "mirl/savers/new.air"));
}

TEST_F(FilesTest, AppendAddsToTheOldFile) {
  t.Write("mirl/savers/log.txt", "a\r\n\x1A");
  SeqOutput out(drive, "c:\\mirl\\savers\\LOG.TXT", SeqOutput::Mode::Append);
  out.PrintLn("b");
  out.Close();
  // The old end mark is gone. Had it stayed in front of "b", a reader would stop there and never
  // see the new line.
  EXPECT_EQ(t.Read("mirl/savers/log.txt"), "a\r\nb\r\n");
  // Append to a file that does not exist starts an empty one.
  SeqOutput created(drive, "c:\\mirl\\savers\\new.txt", SeqOutput::Mode::Append);
  created.PrintLn("c");
  created.Close();
  EXPECT_EQ(t.Read("mirl/savers/new.txt"), "c\r\n");
}

TEST_F(FilesTest, WriteErrorsMapToDosCodes) {
  // Permission bits do not stop root, so under that user these checks would fail.
  if (::geteuid() != 0) {
    fs::permissions(t.c / "mirl/savers", fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(ErrorOf([&] { SeqOutput(drive, "c:\\mirl\\savers\\x.air"); }), kErrPermissionDenied);
    EXPECT_EQ(ErrorOf([&] { RandomFile(drive, "c:\\mirl\\savers\\x.dt3"); }), kErrPermissionDenied);
    // The right to write must come back at once, because the link below is created in the same
    // directory.
    fs::permissions(t.c / "mirl/savers", fs::perms::owner_write, fs::perm_options::add);
  }
  // A full disk: a record written through a link to /dev/full.
  if (fs::exists("/dev/full")) {
    // Every write to /dev/full fails for lack of space. The error has to come out of Put itself
    // and not wait until Close.
    fs::create_symlink("/dev/full", t.c / "mirl/savers/full.dt3");
    RandomFile full(drive, "c:\\mirl\\savers\\full.dt3");
    EXPECT_EQ(ErrorOf([&] { full.Put(1, "x"); }), kErrDiskFull);
  }
}

// Unlike FreeFormat, this form has no blank for the sign and none at the end: 0.25 gives ".25" and
// not " .25 ". Strings are put in quotes.
TEST(WriteItemTest, NumbersAndStrings) {
  EXPECT_EQ(WriteItem(0.0), "0");
  EXPECT_EQ(WriteItem(0.25), ".25");
  EXPECT_EQ(WriteItem(-3.5), "-3.5");
  EXPECT_EQ(WriteItem(20000.0), "20000");
  EXPECT_EQ(WriteItem(0.0001), "1E-04");
  EXPECT_EQ(WriteItem(std::string_view("tgq3.dt3")), "\"tgq3.dt3\"");
}

TEST_F(FilesTest, PrintedTextItemsReadBackWhole) {
  // Each text alone on a line, then two on one line after a comma: ReadItem
  // gives every one back as it was.
  const std::vector<std::string> texts = {
      "Ацетон"_cp, "Ацетон, тех."_cp, " leading", "trailing ", "", "a,b,c",
      "in\"side", "tab\t", std::string(300, 'x'), "1.5E+07"};
  std::string bytes;
  for (const auto& s : texts) {
    // A text is quoted only where reading would change it, as with a comma, outer blanks or
    // nothing at all. One that needs quotes for its comma but also holds a quote has no form that
    // works.
    EXPECT_TRUE(ItemReadsBack(s)) << s;
    bytes += PrintItem(s) + "\r\n";
  }
  for (const auto& s : texts) bytes += PrintItem(s) + "," + PrintItem(s) + "\r\n";
  auto in = In(bytes);
  for (const auto& s : texts) EXPECT_EQ(in->ReadItem(), s);
  for (const auto& s : texts)
    for (int twice = 0; twice < 2; ++twice) EXPECT_EQ(in->ReadItem(), s);
  EXPECT_TRUE(in->Eof());
  // Texts that need no quotes stay byte for byte as they were written before.
  EXPECT_EQ(PrintItem("Ацетон"_cp), "Ацетон"_cp);
  // A quote matters only at the start of an item, so one in the middle needs no protection.
  EXPECT_EQ(PrintItem("in\"side"), "in\"side");
  // No form of the rule reads these back.
  EXPECT_FALSE(ItemReadsBack("a,\"b"));
  // Read back, the leading quote would open a quoted item and both quotes would be lost.
  EXPECT_FALSE(ItemReadsBack("\"quoted\""));
  // A line end closes an item even inside quotes, so the second line would become an item of its
  // own.
  EXPECT_FALSE(ItemReadsBack("two\r\nlines"));
}

TEST_F(FilesTest, RandomRecordsRoundTripByteExact) {
  // A results record: four 6-byte and thirteen 8-byte fields, each a single
  // in its first four bytes followed by blanks.
  std::string record;
  // The fields add up to 4 * 6 + 13 * 8 = 128 bytes. The values are multiples of one half, which a
  // single holds exactly, so they can be compared with ==.
  for (int field = 1; field <= 17; ++field) {
    record += Mks(field * 1.5f - 10);
    record += std::string(field <= 4 ? 2 : 4, ' ');
  }
  ASSERT_EQ(record.size(), 128u);
  {
    RandomFile f(drive, "c:\\mirl\\savers\\r.dt3");  // created
    EXPECT_EQ(f.RecordLength(), 128);
    EXPECT_EQ(f.RecordCount(), 0);
    f.Put(1, record);
    // Skipping record 2 leaves a gap, and the file still grows to 3 * 128 = 384 bytes.
    f.Put(3, "short");
    f.Close();
  }
  std::string bytes = t.Read("mirl/savers/r.dt3");
  ASSERT_EQ(bytes.size(), 384u);
  EXPECT_EQ(bytes.substr(0, 128), record);
  // Record 3 starts at byte 256, and a short text is filled up with blanks, not zeros.
  EXPECT_EQ(bytes.substr(256), "short" + std::string(123, ' '));

  RandomFile f(drive, "c:\\mirl\\savers\\R.DT3");  // opened, not emptied
  EXPECT_EQ(f.RecordCount(), 3);
  EXPECT_EQ(f.Get(1), record);
  // The second field starts at byte 6, behind the first 6-byte field, and holds 2 * 1.5 - 10 = -7.
  EXPECT_EQ(Cvs(f.Get(1).substr(6, 4)), 2 * 1.5f - 10);
  EXPECT_EQ(f.Get(2), std::string(128, '\0'));  // the gap
  EXPECT_EQ(f.Get(9), std::string(128, '\0'));  // past the end
  f.Put(2, std::string(300, 'y'));              // cut to the record
  EXPECT_EQ(f.Get(2), std::string(128, 'y'));
  // Still three: reading record 9 did not lengthen the file, and the 300 characters did not spill
  // into record 3.
  EXPECT_EQ(f.RecordCount(), 3);
  f.Truncate(1);
  EXPECT_EQ(f.RecordCount(), 1);
  EXPECT_EQ(f.Get(2), std::string(128, '\0'));
  // Records are numbered from 1, so 0 is refused, while a number past the end only reads as zeros.
  EXPECT_EQ(ErrorOf([&] { f.Get(0); }), kErrBadFileNumber);

  RandomFile small(drive, "c:\\mirl\\savers\\s.dat", 6);
  // A single fills four of the six bytes and blanks the other two.
  small.Put(2, Mks(-1));
  EXPECT_EQ(small.RecordCount(), 2);
  EXPECT_EQ(small.Get(2), Mks(-1) + "  ");
}

TEST(SingleBytesTest, LittleEndianIeee) {
  // 1.0 is 0x3F800000, stored with the low byte first. The explicit length is needed because the
  // string begins with zero bytes.
  EXPECT_EQ(Mks(1.0f), std::string("\x00\x00\x80\x3F", 4));
  EXPECT_EQ(Mks(-2.5f), std::string("\x00\x00\x20\xC0", 4));
  EXPECT_EQ(Mks(0.0f), std::string(4, '\0'));
  for (float v : {0.0f, 1.0f, -3.25f, 82.5f, 1e-30f, 3.4e38f, 436.5f})
    EXPECT_EQ(Cvs(Mks(v)), v) << v;
}

}  // namespace
}  // namespace platform
