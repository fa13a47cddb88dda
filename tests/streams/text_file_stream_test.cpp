/*
 * Checks kxIFStream and kxOFStream, wide text streams that store single bytes or UTF-16LE with a
 * mark in front. The output stream is told its encoding, while the input stream finds it from the
 * first bytes. Most tests write with one side and compare raw bytes, or write raw bytes and
 * compare the text. Binary mode bypasses both marks and exceptions. The later tests cover error
 * bits, reopening and sharing, where the order of checks decides whether an existing file
 * survives.
 */
#include <kxmisc/streams/text_file_stream.h>

#include "support/scratch_folder.h"

namespace {

using misc::kxIFStream;
using misc::kxOFStream;
using misc::SingleByteEncoding;
using misc::Utf16LEEncoding;
using std::ios;
using test::bytes;

class TextFileStream : public test::ScratchFolder {
protected:
    // Reads from the buffer directly, so it works with error bits set and sets none itself.
    static std::wstring rest(std::wistream& in) {
        return {std::istreambuf_iterator<wchar_t>(in), {}};
    }

    const kxstring file = root + L"Täxt 中.txt";
};

TEST_F(TextFileStream, WritesTheSameBytesEverywhere) {
    // The temporary stream is destroyed at the end of the statement, which closes the file before
    // it is read back. The LF gains a CR even after a CR, hence 0D 0D 0A.
    kxOFStream(file, ios::out, SingleByteEncoding) << L"aÿ\r\n" << 12;
    EXPECT_EQ(read(file), bytes("61 FF 0D 0D 0A 31 32"));
    // U+0A0D is stored as the bytes 0D 0A and must not pass for a line end. The emoji becomes the
    // pair D83D DE00, while the lone surrogate and U+FFFF go out as they are.
    kxOFStream(file, ios::out, Utf16LEEncoding) << L"a\n\u0A0D😀\xDC00\xFFFF";
    EXPECT_EQ(read(file), bytes("FF FE 61 00 0D 00 0A 00 0D 0A 3D D8 00 DE 00 DC FF FF"));
}

TEST_F(TextFileStream, FindsTheEncodingFromTheFirstBytes) {
    // FF FE selects UTF-16, and a second one is plain text. There a CR is dropped and the unit
    // after it is taken as it stands, so CR CR LF gives CR LF and a CR at the end vanishes, as
    // does half a unit. Without a full mark bytes map one to one, and 1A ends the text, which it
    // does not in UTF-16.
    const std::pair<const char*, std::wstring> cases[] = {
        {"FF FE 41 00 0D 00 0A 00 FF FE", L"A\n\uFEFF"},
        {"FF FE 0D 00 78 00 0D 00 0D 00 0A 00 1A 00", L"x\r\n\x1A"},
        {"FF FE 41 00 42", L"A"},
        {"FF FE 41 00 0D 00", L"A"},
        {"FF FE", L""},
        {"FE FF 41", L"þÿA"},
        {"FF", L"ÿ"},
        {"EF BB 41 0D 0A 1A 42", L"ï»A\n"},
        {"", L""},
    };
    for (const auto& [hex, text] : cases) {
        write(file, bytes(hex));
        kxIFStream in(file, ios::in);
        EXPECT_TRUE(in.good()) << hex;
        EXPECT_EQ(rest(in), text) << hex;
    }
}

TEST_F(TextFileStream, CarriesLinesWordsAndNumbers) {
    kxOFStream(file, ios::out, Utf16LEEncoding) << L"é line" << std::endl << 42 << L" wörd \xFFFF!";
    kxIFStream in(file, ios::in);
    kxstring line;
    kxstring word;
    int number = 0;
    std::wstring last(3, L'-');
    std::getline(in, line) >> number >> word;
    // Extracting the word left the space behind it unread, so it is the first of these three
    // characters.
    in.read(last.data(), 3);
    EXPECT_EQ(line + L"|" + word + L"|" + last, L"é line|wörd| \xFFFF!");
    EXPECT_EQ(number, 42);
}

TEST_F(TextFileStream, ThrowsForUtf8AndForAFileThatDoesNotOpen) {
    write(file, bytes("EF BB BF 41"));
    // The three bytes of a UTF-8 mark are refused with a code of their own, whereas two of them
    // are read as ordinary text.
    EXPECT_EQ(test::code_of([&] { kxIFStream(file, ios::in); }), 8007);
    EXPECT_EQ(test::message_of([] { kxIFStream(L"missing", ios::in); }),
              kxstring(L"File: missing couldn't be opened.") +
                  (test::kOnWindows ? L"File not found.\r\n" : L"No such file or directory"));
    EXPECT_THROW(kxIFStream(L".", ios::in), misc::kxException);
    EXPECT_THROW(kxIFStream(with_nul(file), ios::in), misc::kxException);
}

TEST_F(TextFileStream, BinaryModeKnowsNoMarksAndThrowsNothing) {
    // The encoding is ignored here: ÿþ comes out as two single bytes that only look like a mark,
    // and the LF gets no CR.
    kxOFStream(file, ios::binary, Utf16LEEncoding) << L"ÿþ\n";
    EXPECT_EQ(read(file), bytes("FF FE 0A"));
    kxIFStream in(file, ios::binary);
    EXPECT_EQ(rest(in), L"ÿþ\n");
    EXPECT_EQ(kxIFStream(L"missing", ios::binary).rdstate(), ios::failbit);
}

TEST_F(TextFileStream, WritesTheMarkOnlyAtTheStartOfAFile) {
    // What counts is whether writing starts at byte 0. Appending to text adds no mark, but
    // appending to an empty file does. With ios::in the old contents stay, so mark and b replace
    // the first four bytes and 63 00 remains. ios::ate alone empties the file first.
    const std::tuple<ios::openmode, const char*, const char*> cases[] = {
        {ios::app, "", "FF FE 62 00"},
        {ios::app, "FF FE 61 00", "FF FE 61 00 62 00"},
        {ios::in | ios::app, "FF FE 61 00", "FF FE 61 00 62 00"},
        {ios::in | ios::ate, "FF FE 61 00", "FF FE 61 00 62 00"},
        {ios::in | ios::ate, "", "FF FE 62 00"},
        {ios::in, "FF FE 61 00 63 00", "FF FE 62 00 63 00"},
        {ios::ate, "FF FE 61 00", "FF FE 62 00"},
    };
    for (const auto& [mode, before, after] : cases) {
        write(file, bytes(before));
        kxOFStream(file, mode, Utf16LEEncoding) << L'b';
        EXPECT_EQ(read(file), bytes(after)) << mode << " on " << before;
    }
    EXPECT_TRUE(kxIFStream(file, ios::ate).good());
}

TEST_F(TextFileStream, ACharacterThatTheEncodingLacksSetsBadbit) {
    // The characters before the refused one reach the file, and those after it do not.
    EXPECT_TRUE((kxOFStream(file, ios::out, Utf16LEEncoding) << L"a\x1Az").bad());
    EXPECT_EQ(read(file), bytes("FF FE 61 00"));
    EXPECT_TRUE((kxOFStream(file, ios::out, SingleByteEncoding) << L"a€").bad());
    EXPECT_EQ(read(file), "a");
}

TEST_F(TextFileStream, TheUnitFfffAloneIsNeverLostUnnoticed) {
    // Where wchar_t has 16 bits, the unit equals the value that put takes for failure. Either
    // outcome is accepted as long as state and file agree.
    const bool written = kxOFStream(file, ios::out, Utf16LEEncoding).put(L'\xFFFF').good();
    EXPECT_EQ(read(file), bytes(written ? "FF FE FF FF" : "FF FE"));
}

TEST_F(TextFileStream, TheUnitFfffIsNeverTakenForTheEndOfTheFile) {
    write(file, bytes("FF FE FF FF 7A 00"));
    std::wstring text;
    // On Windows the unit has the same value as WEOF, so a single-character read cannot tell them
    // apart. The stream then reports badbit instead of a quiet end.
    EXPECT_EQ(std::getline(kxIFStream(file, ios::in), text).bad(), test::kOnWindows);
    kxIFStream in(file, ios::in);
    for (int round = 0; round < 2; ++round) {
        in.peek();
        EXPECT_EQ(in.rdstate(), test::kOnWindows ? ios::badbit : ios::goodbit);
        in.clear();
    }
    text.resize(2);
    // A block read returns a count and no character, so it gets past the unit on both platforms.
    EXPECT_TRUE(in.read(text.data(), 2));
    EXPECT_EQ(text, L"\xFFFFz");
    // Positions count bytes of the file, so 2 is the place right behind the mark.
    in.seekg(2).get();
    EXPECT_EQ(in.bad(), test::kOnWindows);
}

TEST_F(TextFileStream, AFailedOpenOrCloseShowsInTheState) {
    EXPECT_EQ(kxOFStream(L"no/file", ios::out, SingleByteEncoding).rdstate(), ios::failbit);
    // The mark cannot be written to a file that is not open, which adds badbit. Single bytes have
    // no mark, and the append mode below does not try to write one.
    EXPECT_EQ(kxOFStream(L"no/file", ios::out, Utf16LEEncoding).rdstate(),
              ios::failbit | ios::badbit);
    EXPECT_EQ(kxOFStream(L"no/file", ios::app, Utf16LEEncoding).rdstate(), ios::failbit);

    kxOFStream full(test::kFullDisk, ios::out, Utf16LEEncoding);
    ASSERT_TRUE(full.is_open());
    // The error may stay hidden in the buffer until now, so a caller has to close and look at the
    // state.
    full.close();
    EXPECT_TRUE(full.fail());
}

TEST_F(TextFileStream, AnUnknownEncodingLeavesTheFileAlone) {
    write(file, "kept");
    // These are the values just outside the two encodings. The check must come before the open,
    // which would empty the file.
    for (const int encoding : {-1, 2}) {
        EXPECT_EQ(kxOFStream(file, ios::out, encoding).rdstate(), ios::failbit);
    }
    EXPECT_EQ(read(file), "kept");
    EXPECT_THROW(misc::get_codecvt(misc::make_codecvt_list(), 2), std::out_of_range);
}

TEST_F(TextFileStream, ASecondOpenDisturbsNothing) {
    write(L"other", "other");
    kxOFStream out(file, ios::out, Utf16LEEncoding);
    out.open(L"other", ios::out, SingleByteEncoding);
    EXPECT_EQ(out.rdstate(), ios::failbit);
    out.clear();
    // The euro sign has no single-byte form, so it proves that the refused open did not switch the
    // encoding.
    out << L"€b";
    out.close();

    kxIFStream in(file, ios::in);
    in.open(L"other", ios::in);
    EXPECT_EQ(in.rdstate(), ios::failbit);
    EXPECT_EQ(rest(in), L"€b");
    EXPECT_EQ(read(L"other"), "other");
}

TEST_F(TextFileStream, EarlierErrorBitsStayButDoNotStopTheMark) {
    kxOFStream out(L"no/file", ios::out, SingleByteEncoding);
    out.open(file, ios::out, Utf16LEEncoding);
    // A successful open does not clear the failbit of the failed one. The mark is written even so,
    // as the reader below finds the text.
    EXPECT_EQ(out.rdstate(), ios::failbit);
    out.clear();
    out << L'a';
    out.close();

    write(L"empty");
    kxIFStream in(L"empty", ios::in);
    in.get();
    in.close();
    in.open(file, ios::in);
    EXPECT_EQ(in.rdstate(), ios::eofbit | ios::failbit);
    EXPECT_EQ(rest(in), L"a");
}

TEST_F(TextFileStream, ReadersShareAFileAndAWriterHasItAlone) {
    write(file, "kept");
    {
        const kxIFStream reader(file, ios::in);
        EXPECT_TRUE(kxIFStream(file, ios::in).good());
        // The writer must be refused before it empties the file, since the contents are compared
        // at the end.
        EXPECT_TRUE(kxOFStream(file, ios::out, SingleByteEncoding).fail());
    }
    {
        const kxOFStream writer(file, ios::app, SingleByteEncoding);
        EXPECT_THROW(kxIFStream(file, ios::in), misc::kxException);
        EXPECT_TRUE(kxOFStream(file, ios::out, SingleByteEncoding).fail());
    }
    EXPECT_EQ(read(file), "kept");
}

TEST_F(TextFileStream, DoesNotOverwriteAReadOnlyFile) {
    SKIP_ON_WINDOWS("Wine lets root write a read-only file");
    write(file, "kept");
    make_read_only(file);
    EXPECT_TRUE(kxOFStream(file, ios::out, SingleByteEncoding).fail());
    EXPECT_EQ(read(file), "kept");
}

}  // namespace
