#include <kxmisc/streams/basic_types_reader.h>
#include <kxmisc/streams/basic_types_writer.h>
#include <kxmisc/streams/memory_stream.h>

#include "support/checks.h"
#include "support/failing_allocations.h"

#include <cmath>

namespace misc {

bool operator==(kxUInt64 a, kxUInt64 b) {
    return a.value == b.value;
}

bool operator==(kxOpaque64 a, kxOpaque64 b) {
    return a.value == b.value;
}

}  // namespace misc

namespace {

using Reader = misc::kxCompilerBIBasicTypes;
using Writer = misc::kxCompilerBIBasicTypesWriter;
using test::bytes;
using testing::ElementsAre;

/// A memory stream that notes the count of every call.
struct Stream : misc::kxMemoryIOStream {
    explicit Stream(const std::string& contents = "") {
        std::size_t count = contents.size();
        kxMemoryIOStream::Write(contents.data(), count);
        kxMemoryIOStream::Seek(0);
    }

    void Read(void* destination, std::size_t& count) override {
        calls.push_back(count);
        kxMemoryIOStream::Read(destination, count);
    }

    void Write(const void* source, std::size_t& count) override {
        calls.push_back(count);
        kxMemoryIOStream::Write(source, count);
    }

    std::vector<std::size_t> calls;
};

struct Flags {
    bool compact;
    bool wideChars;
    bool size8;
};

constexpr Flags kFull = {false, true, true};
constexpr Flags kCompact = {true, true, true};

template <class T>
T read(const std::string& hex, Flags flags) {
    Stream stream(bytes(hex));
    T value{};
    Reader(stream, flags.compact, flags.wideChars, flags.size8) >> value;
    EXPECT_EQ(stream.GetPosition(), stream.GetLength()) << hex;
    return value;
}

template <class T>
std::string written(const T& value, Flags flags) {
    Stream stream;
    Writer(stream, flags.compact) << value;
    return {stream.GetBuffer(), stream.GetBuffer() + stream.GetLength()};
}

template <class T>
void expect_stored(const T& value, const std::string& full, const std::string& compact = "") {
    for (const auto& [hex, flags] :
         {std::pair{full, kFull}, {compact.empty() ? full : compact, kCompact}}) {
        EXPECT_EQ(written(value, flags), bytes(hex)) << hex;
        EXPECT_EQ(read<T>(hex, flags), value) << hex;
    }
}

TEST(BasicTypes, EveryKindHasItsStoredBytes) {
    const std::string minusTwo = "FE FF FF FF FF FF FF FF";
    const std::string ordered = "01 02 03 04 05 06 07 88";
    expect_stored(true, "01");
    expect_stored('\xE9', "E9");
    expect_stored<unsigned char>(200, "C8");
    expect_stored<short>(-2, "FE FF");
    expect_stored<unsigned short>(0x8001, "01 80");
    expect_stored(L'\uFFE9', "E9 FF");
    expect_stored(-2, "FE FF FF FF", "FE FF");
    expect_stored(65534U, "FE FF 00 00", "FE FF");
    expect_stored(1.0F, "00 00 80 3F");
    expect_stored(1.0, "00 00 00 00 00 00 F0 3F", "00 00 80 3F");
    expect_stored(-2.5L, "00 00 00 00 00 00 04 C0", "00 00 20 C0");
    expect_stored<std::int64_t>(-2, minusTwo);
    expect_stored(-2LL, minusTwo);
    expect_stored<std::size_t>(0x8807060504030201, ordered);
    expect_stored<std::uint64_t>(0x8807060504030201, ordered);
    expect_stored(0x8807060504030201ULL, ordered);
    expect_stored(misc::kxUInt64{0x8807060504030201}, ordered);
    expect_stored(misc::kxOpaque64{0x8807060504030201}, ordered);
    expect_stored<std::wstring>(L"a\uFFE9", "02 00 00 00 00 00 00 00 61 00 E9 FF");
    expect_stored<kxstring>(L"", "00 00 00 00 00 00 00 00");
    expect_stored<kxstring>(L"😀", "02 00 00 00 00 00 00 00 3D D8 00 DE");
    EXPECT_EQ(written<std::wstring>(L"😀", kFull), bytes("02 00 00 00 00 00 00 00 3D D8 00 DE"));
}

TEST(BasicTypes, AWideCharacterIsExactlyOneUnit) {
    Stream stream(bytes("41 00"));
    wchar_t character = WCHAR_MAX;
    Reader(stream, false, true, true) >> character;
    EXPECT_EQ(character, L'A');

    const auto writeLargest = [&] { Writer(stream, false) << wchar_t{WCHAR_MAX}; };
    EXPECT_EQ(test::code_of(writeLargest), sizeof(wchar_t) > 2 ? 8006 : test::kNoError);
    EXPECT_EQ(stream.GetLength(), sizeof(wchar_t) > 2 ? 2U : 4U);
}

TEST(BasicTypes, WritingAStringAllocatesNothing) {
    const kxstring text = std::wstring(100, L'x');
    misc::kxMemoryIOStream stream(1000);
    EXPECT_FALSE(test::thrown<std::bad_alloc>([&] {
        const test::FailingNew failing(0);
        Writer(stream, false) << text;
    }));
}

TEST(BasicTypes, TheCompactLayoutCutsIntegersAndRoundsDoubles) {
    EXPECT_EQ(written(70000, kCompact), bytes("70 11"));
    EXPECT_EQ(written(65536U, kCompact), bytes("00 00"));
    EXPECT_EQ(read<double>("DB 0F 49 40", kCompact), 3.141593);
    EXPECT_EQ(read<double>("CD CC CC 3D", kCompact), 0.1);
    EXPECT_TRUE(std::signbit(read<double>("95 BF D6 B4", kCompact)));  // -0.0000004 becomes -0.
    EXPECT_EQ(Reader::Round(-2.5, 0), -3);
    EXPECT_EQ(Reader::Round(0.125, 2), 0.13);
    EXPECT_EQ(Reader::Round(1234.5678, -2), 1200);
}

TEST(BasicTypes, ReadsTheLayoutsOfOtherProducers) {
    const Flags narrow = {false, false, false};
    EXPECT_EQ(read<kxstring>("02 00 00 00 61 E9", narrow), L"aé");
    EXPECT_EQ(read<std::wstring>("01 00 61 00", {true, false, false}), L"a");
    EXPECT_EQ(read<std::size_t>("FF FF FF FF", narrow), 4294967295U);
    EXPECT_EQ(read<unsigned long long>("FF FF FF FF", narrow), 4294967295U);
    EXPECT_EQ(written(read<bool>("02", narrow), kFull), bytes("01"));

    Stream stream(bytes("01 00 00 00 00 00 00 80"));
    EXPECT_EQ(Reader(stream, true, false, false).GetUInt64(), 0x8000000000000001U);
}

TEST(BasicTypes, AStringTakesOneStreamCallForEachUnit) {
    Stream stream;
    kxstring text = L"ab";
    Writer(stream, false) << text;
    stream.Seek(0);
    Reader(stream, false, true, true) >> text;
    EXPECT_THAT(stream.calls, ElementsAre(8, 2, 2, 8, 2, 2));
}

/// A reader whose operation for `Replaced` gives 2 without reading.
template <class Replaced>
struct Replacing : Reader {
    using Reader::Reader;
    using Reader::operator>>;

    misc::kxBinInputStream& operator>>(Replaced& value) override {
        value = 2;
        return *stream;
    }
};

template <class T, class Replaced>
T read_replacing(Flags flags) {
    Stream stream(bytes("01 00 00 00 00 00 00 00"));
    T value{};
    Replacing<Replaced>(stream, flags.compact, flags.wideChars, flags.size8) >> value;
    return value;
}

TEST(BasicTypes, ComposedReadsGoThroughADerivedReader) {
    EXPECT_EQ((read_replacing<misc::kxUInt64, std::int64_t>(kFull).value), 2U);
    EXPECT_EQ((read_replacing<misc::kxOpaque64, std::int64_t>(kFull).value), 1U);
    EXPECT_EQ((read_replacing<std::size_t, std::int64_t>(kFull)), 2U);
    EXPECT_EQ((read_replacing<std::size_t, unsigned short>({true, true, false})), 2U);
    EXPECT_EQ((read_replacing<int, short>(kCompact)), 2);
    EXPECT_EQ((read_replacing<long double, float>(kCompact)), 2);
    EXPECT_EQ((read_replacing<std::wstring, short>(kFull)), L"\2");
    EXPECT_EQ((read_replacing<kxstring, wchar_t>(kFull)), L"\2");
    EXPECT_EQ((read_replacing<kxstring, unsigned char>({false, false, true})), L"\2");
    EXPECT_EQ((read_replacing<kxstring, std::size_t>(kFull).size()), 2U);
}

TEST(BasicTypes, AShortStreamIsError2018) {
    Stream stream(bytes("01 02 03"));
    Reader reader(stream, false, true, true);
    int number = 0;
    EXPECT_EQ(test::code_of([&] { reader >> number; }), 2018);
    EXPECT_EQ(number, 0x030201);
    EXPECT_EQ(stream.GetPosition(), 3U);

    long long direct = 0x7700000077;
    stream.Seek(0);
    EXPECT_EQ(test::code_of([&] { reader >> direct; }), 2018);
    EXPECT_EQ(direct, 0x7700030201);

    std::size_t composed = 7;
    stream.Seek(0);
    EXPECT_EQ(test::code_of([&] { reader >> composed; }), 2018);
    EXPECT_EQ(composed, 7U);
}

TEST(BasicTypes, ACorruptLengthAllocatesLittle) {
    kxstring text = L"old";
    const auto readText = [&](const char* hex) {
        Stream stream(bytes(hex));
        Reader(stream, false, true, true) >> text;
    };
    EXPECT_EQ(test::code_of([&] { readText("03 00 00 00 00 00 00 00 61 00"); }), 2018);
    EXPECT_EQ(text, std::wstring(L"a\0\0", 3));
    EXPECT_EQ(test::code_of([&] { readText("00 00 00 00 00 01 00 00 61 00"); }), 2018);
    EXPECT_LE(text.capacity(), 2U * 1048576);
    EXPECT_THROW(readText("FF FF FF FF FF FF FF FF"), std::length_error);
}

TEST(BasicTypes, AStringBeyondTheTrustedLengthArrivesWhole) {
    const kxstring text = std::wstring(1048575, L'x') + L"end";
    misc::kxMemoryIOStream stream;
    Writer(stream, false) << text;
    stream.Seek(0);
    kxstring back;
    Reader(stream, false, true, true) >> back;
    EXPECT_TRUE(back == text);
}

TEST(BasicTypes, ABlockIsCopiedInPieces) {
    const std::string block = std::string(1999999, 'b') + "!";
    Stream stream(bytes("80 84 1E 00 00 00 00 00") + block);
    Reader reader(stream, false, true, true);
    std::ostringstream out;
    reader >> out;
    EXPECT_TRUE(out.str() == block);
    EXPECT_THAT(stream.calls, ElementsAre(8, 943718, 943718, 112564));

    out.str("");
    stream.Seek(1000000);
    EXPECT_EQ(test::code_of([&] { reader.ReadBlock(out, SIZE_MAX); }), 2018);
    EXPECT_EQ(out.str().size(), 943718U);
}

}  // namespace
