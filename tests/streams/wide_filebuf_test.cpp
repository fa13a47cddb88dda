/*
 * Checks w_basic_filebuf, which turns the bytes of a file into wide characters through a codecvt
 * facet, and the two streams built on it. The fixture ties one buffer to a std::wiostream and
 * reopens a file with given contents, so a test can read, write and seek and then compare the
 * bytes. Small facets defined in the tests record or provoke what the buffer does with a
 * converter. A facet is set before the file is opened, and the buffer uses it by pointer, so it
 * must outlive that use.
 */
#include <kxmisc/streams/wide_file_stream.h>
#include <kxmisc/streams/wide_filebuf.h>

#include "support/scratch_folder.h"

#include <codecvt>

namespace {

using std::ios;
using test::bytes;
using Facet = std::codecvt<wchar_t, char, std::mbstate_t>;

// The return type is formed from the call to std::swap, so a buffer that cannot be swapped makes
// the lambda not invocable instead of breaking the build. The assertion turns that into a check.
constexpr auto kSwap = [](auto& buffer) -> decltype(std::swap(buffer, buffer)) {};
static_assert(!std::is_invocable_v<decltype(kSwap), w_basic_filebuf<wchar_t>&>);

class WideFilebuf : public test::ScratchFolder {
protected:
    // Runs before the base's destructor, so the file is closed by the time the folder's part of
    // the fixture goes.
    ~WideFilebuf() override { buffer.close(); }

    void open(const std::string& contents, ios::openmode mode) {
        // An open buffer refuses a second open, and tests call this in loops. Whether anything was
        // open does not matter, so the result is ignored.
        buffer.close();
        write(L"file", contents);
        ASSERT_EQ(buffer.open(L"file", mode), &buffer);
        // Error bits from the round before would stop the stream from reading or writing.
        stream.clear();
    }

    std::string close() {
        EXPECT_EQ(buffer.close(), &buffer);
        return read(L"file");
    }

    // Goes past the stream to its buffer, so reaching the end sets no eofbit and a seek or write
    // may follow at once.
    std::wstring rest() { return {std::istreambuf_iterator<wchar_t>(stream), {}}; }

    // Declared before the buffer, hence destroyed after it.
    const kxUTF16LECodecvt utf16;
    w_basic_filebuf<wchar_t> buffer;
    std::wiostream stream{&buffer};
};

TEST_F(WideFilebuf, EachOpenModeReadsWritesAndKeepsWhatItShould) {
    // Each case reads what it can, then tries to write N at position 0. With ios::in the write is
    // refused, with ios::app it lands at the end despite the seek, and ios::in | ios::out replaces
    // just the first byte, which gives Nld. ios::out alone empties the file.
    const std::tuple<ios::openmode, const wchar_t*, const char*> cases[] = {
        {ios::in, L"old", "old"},
        {ios::in | ios::ate, L"", "old"},
        {ios::out, L"", "N"},
        {ios::out | ios::trunc | ios::ate, L"", "N"},
        {ios::out | ios::app, L"", "oldN"},
        {ios::in | ios::out, L"old", "Nld"},
        {ios::in | ios::out | ios::trunc, L"", "N"},
        {ios::in | ios::out | ios::app | ios::binary, L"old", "oldN"},
    };
    for (const auto& [mode, text, after] : cases) {
        open("old", mode);
        EXPECT_EQ(rest(), text) << mode;
        stream.seekp(0) << L'N';
        EXPECT_EQ(close(), after) << mode;
    }
}

TEST_F(WideFilebuf, RefusesOtherModesMissingFilesFoldersAndASecondOpen) {
    write(L"file", "kept");
    // ios::app without ios::out is refused here, though the output stream further down accepts it
    // because it adds ios::out. The last value carries a bit that is not among the modes used
    // elsewhere.
    for (const auto mode :
         {ios::app, ios::trunc, ios::binary, ios::in | ios::trunc, ios::in | ios::app,
          ios::out | ios::trunc | ios::app, ios::out | ios::openmode(1 << 10)}) {
        EXPECT_EQ(buffer.open(L"file", mode), nullptr) << mode;
    }
    EXPECT_EQ(buffer.open(L"missing", ios::in | ios::out), nullptr);
    EXPECT_EQ(buffer.open(L".", ios::in), nullptr);
    EXPECT_EQ(buffer.open(with_nul(L"file"), ios::out), nullptr);
    EXPECT_EQ(buffer.close(), nullptr);
    ASSERT_NE(buffer.open(L"file", ios::in), nullptr);
    EXPECT_EQ(buffer.open(L"other", ios::out), nullptr);
    // None of the refused opens has emptied the file, not even the one for writing whose path has
    // a null character after its name.
    EXPECT_EQ(rest(), L"kept");
    EXPECT_FALSE(exists(L"other"));
}

TEST_F(WideFilebuf, OpenFileHandsOutACFile) {
    write(L"file", "abc");
    // The caller owns the result and must close it, as the buffer does not take it over.
    std::FILE* file = buffer.open_file(L"file", ios::in | ios::ate);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(std::ftell(file), 3);
    std::fclose(file);
    EXPECT_FALSE(buffer.is_open());
}

TEST_F(WideFilebuf, OnlyTextModeTranslatesLineEndsAndStopsAt1A) {
    const std::string contents = "a\r\nb\r\r\n\n\xE9\r\x1Az";
    open(contents, ios::in);
    // CR LF becomes one LF, so CR CR LF keeps its first CR. An LF or CR that stands alone is
    // unchanged, and 1A ends the text.
    EXPECT_EQ(rest(), L"a\nb\r\n\né\r");
    // The end is final: another read does not step over the 1A to the z.
    EXPECT_EQ(rest(), L"");
    open(contents, ios::in | ios::binary);
    EXPECT_EQ(rest(), L"a\r\nb\r\r\n\né\r\x1Az");
    open("", ios::out);
    stream << L"é\n";
    EXPECT_EQ(close(), "\xE9\r\n");
}

TEST_F(WideFilebuf, TellsBytePositionsAlsoAfterAPeekOrAnUnget) {
    buffer.set_codecvt(&utf16);
    // The facet joins the four bytes of CR LF into one character, so the characters start at bytes
    // 0, 2 and 6.
    open(bytes("61 00 0D 00 0A 00 62 00"), ios::in | ios::binary);
    EXPECT_EQ(stream.get(), L'a');
    EXPECT_EQ(stream.peek(), L'\n');
    const auto lineEnd = stream.tellg();
    // The peek has converted bytes 2 to 5 already, but the position must still be that of the
    // unread character.
    EXPECT_EQ(lineEnd, 2);
    EXPECT_EQ(stream.unget().tellg(), 0);
    EXPECT_EQ(rest(), L"a\nb");
    EXPECT_EQ(stream.seekg(lineEnd).peek(), L'\n');
    // A relative seek counts from the position told, not from what was read ahead: 2 + 4 is the
    // start of b. After b it would be 8, so going back 8 from the end gives a.
    EXPECT_EQ(stream.seekg(4, ios::cur).get(), L'b');
    EXPECT_EQ(stream.seekg(-8, ios::end).get(), L'a');
    // The a just read leaves the position at 2, and 2 - 3 would lie before the file.
    EXPECT_TRUE(stream.seekg(-3, ios::cur).fail());
}

TEST_F(WideFilebuf, PutsBackAnyCharacterWithoutChangingTheFile) {
    open("ab", ios::in | ios::out);
    // Nothing has been read yet, so there is no earlier character to step back to, and the buffer
    // must hold this one itself.
    EXPECT_EQ(stream.putback(L'<').get(), L'<');
    EXPECT_EQ(stream.get(), L'a');
    // Differs from the a that was read. It is seen by the next read and must not reach the file,
    // though that is open for writing.
    stream.putback(L'X');
    EXPECT_EQ(rest(), L"Xb");
    EXPECT_EQ(close(), "ab");
}

TEST_F(WideFilebuf, PositionsAndUngetsHoldThroughoutALongFile) {
    std::string contents;
    for (int line = 0; line < 30000; ++line) {  // A CR LF comes to lie across every boundary.
        contents += {static_cast<char>('a' + line % 26), '\r', '\n'};
    }
    open(contents, ios::in);
    for (int line = 0; line < 30000; ++line) {
        ASSERT_EQ(stream.get(), L'a' + line % 26);
        ASSERT_EQ(stream.get(), L'\n');
        // Two characters were read, the second made of two bytes. Stepping back over both must
        // give the line's first byte, 3 * line, also where the bytes before it have left the
        // buffer.
        ASSERT_EQ(stream.unget().unget().tellg(), 3 * line);
        stream.ignore(2);
    }
    EXPECT_EQ(stream.seekg(3).get(), L'b');
}

TEST_F(WideFilebuf, ReadsAndWritesInTurn) {
    // The characters 2, 3, 4 and 5 lie at bytes 3 to 6. X replaces the 2, the 3 is read, and YZ+
    // covers bytes 5 to 7, one past the old end. No seek stands between reading and writing, so
    // the buffer has to switch over by itself at the right byte.
    open("1\r\n2345", ios::in | ios::out);
    int number = 0;
    stream >> number;
    stream.ignore();
    EXPECT_EQ(stream.peek(), L'2');
    stream << L'X';
    EXPECT_EQ(stream.get(), L'3');
    stream << L"YZ+";
    EXPECT_EQ(stream.tellp(), 8);
    EXPECT_EQ(close(), "1\r\nX3YZ+");
}

TEST_F(WideFilebuf, AFailedWriteShowsAtTheFlushAndStillAtTheClose) {
    ASSERT_NE(buffer.open(test::kFullDisk, ios::out), nullptr);
    EXPECT_TRUE((stream << L"lost").flush().bad());
    // The flush has reported the error already, yet close must repeat it, for callers that look at
    // nothing else. The file is closed nevertheless.
    EXPECT_EQ(buffer.close(), nullptr);
    EXPECT_FALSE(buffer.is_open());
}

TEST_F(WideFilebuf, DrivesTheStandardFacets) {
    const std::codecvt_utf8_utf16<wchar_t> utf8AsUnits;
    const std::codecvt_utf8<wchar_t> utf8;
    const std::codecvt_utf16<wchar_t> bigEndian;
    // The first two facets run in text mode, which stores the LF as 0D 0A. The UTF-16 one runs in
    // binary mode, where the LF stays a single unit, 00 0A.
    const std::tuple<const Facet*, ios::openmode, const char*> cases[] = {
        {&utf8AsUnits, ios::in, "C3 A9 E2 82 AC 0D 0A"},
        {&utf8, ios::in, "C3 A9 E2 82 AC 0D 0A"},
        {&bigEndian, ios::binary, "00 E9 20 AC 00 0A"},
    };
    for (const auto& [facet, mode, hex] : cases) {
        buffer.set_codecvt(facet);
        open("", ios::in | ios::out | mode);
        stream << L"é€\n";
        stream.seekg(0);
        EXPECT_EQ(rest(), L"é€\n") << typeid(*facet).name();
        EXPECT_EQ(close(), bytes(hex)) << typeid(*facet).name();
    }
}

TEST_F(WideFilebuf, RefusedBytesEndTheTextButARestThatIsNeverConvertedIsAnError) {
    const std::codecvt_utf8_utf16<wchar_t> utf8;
    buffer.set_codecvt(&utf8);
    // A byte that is not UTF-8 and a sequence cut short both look like the end of the text. The
    // emoji is valid but comes out as two units, while the buffer offers room for one, so the
    // facet never finishes it and the bytes left over count as an error.
    const std::pair<const char*, bool> cases[] = {
        {"a\xFF and more", false}, {"a\xE2\x82", false}, {u8"a😀z", true}};
    for (const auto& [contents, isBad] : cases) {
        open(contents, ios::in);
        std::wstring line;
        EXPECT_EQ(std::getline(stream, line).bad(), isBad) << contents;
        EXPECT_EQ(line, L"a") << contents;
    }
}

/// Reads a run of equal bytes as one character, which takes a look at the byte after it.
/// Ends its output with a '.'.
struct RunFacet : Facet {
    // The range must hold at least one byte, as both its first and its last are looked at.
    result do_in(state_type&, const char* from, const char* end, const char*& fromNext, wchar_t* to,
                 wchar_t* toEnd, wchar_t*& toNext) const override {
        EXPECT_EQ(toEnd - to, 1);
        fromNext = from;
        toNext = to;
        // While the last byte equals the first, the run may go on, so more input is requested.
        // Once it differs, the run is one character and the differing byte is handed back. For aaa
        // and a line end that gives a, with the line end unread.
        if (end[-1] == *from) {
            return partial;
        }
        *toNext++ = *from;
        fromNext = end - 1;
        return ok;
    }

    result do_out(state_type&, const wchar_t* from, const wchar_t* end, const wchar_t*& fromNext,
                  char* to, char* toEnd, char*& toNext) const override {
        // Pins down how the buffer calls a facet: one character at a time, with 32 bytes of room.
        EXPECT_EQ(std::pair(end - from, toEnd - to),
                  std::pair(std::ptrdiff_t{1}, std::ptrdiff_t{32}));
        *to = static_cast<char>(*from);
        toNext = to + 1;
        fromNext = end;
        return ok;
    }

    result do_unshift(state_type&, char* to, char*, char*& toNext) const override {
        *to = '.';
        toNext = to + 1;
        return ok;
    }
};

TEST_F(WideFilebuf, GivesBackWhatAFacetLeavesAndLetsItEndItsOutput) {
    const RunFacet facet;
    buffer.set_codecvt(&facet);
    open("aaa\r\n\r\nbbc", ios::in | ios::out);
    EXPECT_EQ(stream.get(), L'a');
    // The line end handed back takes two bytes in the file, and the position must not include
    // them.
    EXPECT_EQ(stream.tellg(), 3);
    // No other byte follows the c, so the facet never completes it and it is missing from the
    // text.
    EXPECT_EQ(rest(), L"\nb");
    stream << L"xy";
    EXPECT_EQ(close(), "aaa\r\n\r\nbbcxy.");
}

TEST_F(WideFilebuf, AFacetThatThrowsAtTheEndLosesNothingThatItAccepted) {
    struct Throwing : kxASCIICodecvt {
        // Called on closing, when the characters are converted but may not all be on disk. The
        // exception must reach the caller, and the buffer must still write them and close the
        // file.
        result do_unshift(state_type&, char*, char*, char*&) const override { throw 1; }
    } const facet;
    buffer.set_codecvt(&facet);
    open("", ios::out);
    stream << L"kept";
    EXPECT_THROW(buffer.close(), int);
    EXPECT_FALSE(buffer.is_open());
    EXPECT_EQ(read(L"file"), "kept");
}

TEST_F(WideFilebuf, ASeekRestoresTheStateOfTheFacet) {
    /// Reads any byte as the number of those before it.
    struct Counting : Facet {
        // Keeps its count in the first byte of the conversion state, so a wrong state shows up as
        // a wrong number.
        result do_in(state_type& state, const char*, const char* end, const char*& fromNext,
                     wchar_t* to, wchar_t*, wchar_t*& toNext) const override {
            *to = reinterpret_cast<unsigned char&>(state)++;
            toNext = to + 1;
            fromNext = end;
            return ok;
        }
    } const facet;
    buffer.set_codecvt(&facet);
    open("xxx", ios::in);
    stream.get();
    const auto second = stream.tellg();
    EXPECT_EQ(rest(), L"\1\2");
    // The position has to carry the state along. The count is 1 there, so the rest reads 1 and 2
    // again. With the state left as it was, the numbers would go on from 3.
    stream.seekg(second);
    EXPECT_EQ(rest(), L"\1\2");
}

TEST_F(WideFilebuf, WithoutAConverterStoresUnitsOrBytes) {
    struct None : Facet {
        bool do_always_noconv() const noexcept override { return true; }
    } const none;
    buffer.set_codecvt(&none);
    // In binary mode a character is stored as a two-byte unit, E9 00. In text mode it becomes one
    // byte, and the LF gets its CR.
    for (const auto& [mode, hex] : {std::pair{ios::binary, "E9 00 0A 00"}, {ios::in, "E9 0D 0A"}}) {
        open("", ios::in | ios::out | mode);
        stream << L"é\n";
        stream.seekg(0);
        EXPECT_EQ(rest(), L"é\n");
        EXPECT_EQ(close(), bytes(hex));
    }
}

/// Changes nothing, and counts the characters that it is asked to write and that it reads.
template <class Base>
struct Watching : Base {
    using result = Facet::result;

    // Calls the base first, then counts the characters it delivered, so a call that ends without
    // one adds nothing.
    result do_in(std::mbstate_t& state, const char* from, const char* end, const char*& fromNext,
                 wchar_t* to, wchar_t* toEnd, wchar_t*& toNext) const override {
        const result outcome = Base::do_in(state, from, end, fromNext, to, toEnd, toNext);
        seen += static_cast<std::size_t>(toNext - to);
        return outcome;
    }

    result do_out(std::mbstate_t& state, const wchar_t* from, const wchar_t* end,
                  const wchar_t*& fromNext, char* to, char* toEnd, char*& toNext) const override {
        // Counts calls, which equals characters since the buffer passes one at a time. A refused
        // character counts as well.
        ++seen;
        return Base::do_out(state, from, end, fromNext, to, toEnd, toNext);
    }

    // Mutable because the overridden functions are const.
    mutable std::size_t seen = 0;
};

TEST_F(WideFilebuf, OurOwnFacetsGiveTheSameAsDerivedOnesWhichSeeEveryCharacter) {
    std::wstring text;  // Several times the byte buffer.
    while (text.size() < 150000) {
        // Mixes line ends with units whose bytes resemble them: U+0A0D is stored as 0D 0A, and
        // U+0D20 ends in 0D. Ā does not fit into a single byte, so one of the facets has to refuse
        // it.
        text += L"a é\n\tÿ\r\n\rĀ\u0A0D\u0D20😀z\x7F";
    }
    text += L"\u1A20 after the end of a text\x1A!";

    // The file's bytes, and each character that was written or read with the position after it.
    const auto record = [&](const Facet& facet, ios::openmode mode) {
        std::vector<std::pair<std::wint_t, std::streamoff>> steps;
        const auto note = [&](std::wint_t character) {
            steps.emplace_back(character, buffer.pubseekoff(0, ios::cur));
            // False at the end of the file, which stops the reading loop. The writing loop ignores
            // it, so a refused character is recorded as WEOF and the next one is tried.
            return character != WEOF;
        };
        buffer.set_codecvt(&facet);
        open("", ios::in | ios::out | mode);
        for (const wchar_t character : text) {
            note(buffer.sputc(character));
        }
        buffer.pubseekpos(0);
        while (note(buffer.sbumpc())) {
        }
        return std::pair(close(), steps);
    };
    const auto compare = [&](const auto& own) {
        for (const auto mode : {ios::binary, ios::in}) {
            // Adds nothing but counting, so bytes, characters and positions must match those of
            // the plain facet. The count then shows that the overrides of a derived class are not
            // bypassed.
            const Watching<std::decay_t<decltype(own)>> derived;
            const auto longWay = record(derived, mode);
            EXPECT_TRUE(record(own, mode) == longWay) << typeid(own).name() << ", " << mode;
            EXPECT_EQ(derived.seen, longWay.second.size() - 1);  // The last step is the end.
        }
    };
    compare(utf16);
    compare(kxASCIICodecvt());
}

TEST_F(WideFilebuf, ImbuingConvertsAtOnceButTheNextOpenKeepsItsFacet) {
    auto* const chosen = new kxUTF16LECodecvt;
    buffer.set_codecvt(chosen);
    // The locale takes ownership of `chosen`, and the next imbue replaces that locale. The later
    // open still converts with this facet, so the buffer must keep it alive until then.
    buffer.pubimbue({std::locale::classic(), chosen});
    open("", ios::out | ios::binary);
    stream << L'a';
    buffer.pubimbue({std::locale::classic(), new kxASCIICodecvt});
    stream << L'b';
    buffer.pubimbue(std::locale::classic());
    // The a was written as two bytes and the b, after the first change of locale, as one.
    EXPECT_EQ(close(), bytes("61 00 62"));
    // Reads AC 20 as one euro sign, so the facet from set_codecvt is in force again and not that
    // of the last locale.
    open(bytes("AC 20"), ios::in | ios::binary);
    EXPECT_EQ(rest(), L"€");
}

TEST_F(WideFilebuf, TheStreamsAddTheirDirectionAndKeepErrorBits) {
    basic_ofstream_ex<wchar_t> out;
    // The stream adds ios::out, without which the buffer refuses ios::app.
    out.open(L"file", ios::app);
    out << L"text";
    out.close();
    EXPECT_TRUE(out.good());
    // Nothing is open any more, which counts as a failure although the first close went well.
    out.close();
    EXPECT_TRUE(out.fail());

    basic_ifstream_ex<wchar_t> in;
    // Together with the ios::in that the stream adds, this is a combination the buffer refuses.
    in.open(L"file", ios::app);
    EXPECT_FALSE(in.is_open());
    in.open(L"file", ios::binary);
    // The failbit of the refused open outlasts the successful one, so reading needs the clear
    // below.
    EXPECT_TRUE(in.is_open() && in.fail());
    in.clear();
    EXPECT_EQ(in.get(), L't');
}

}  // namespace
