/*
 * Checks the library's string class: conversion between narrow and wide text, surrogate pairs,
 * `substr` and joining with `+`. Narrow text depends on the platform, so those tests expect
 * different bytes or replacements on Windows and elsewhere. The joining tests mix literals,
 * standard strings, reference wrappers and convertible classes, since each kind may select another
 * overload, and the last test checks that a chain reuses its storage.
 */
#include <kxmisc/core/kxstring.h>

#include "support/checks.h"
#include "support/system.h"

#include <functional>

namespace {

using namespace std::string_literals;
using test::bytes;

TEST(Kxstring, StringsKeepTheirNulsAndPointersStopAtThem) {
    EXPECT_EQ(kxstring("a\0b"s), L"a\0b"s);
    EXPECT_EQ(kxstring(L"a\0b"s).ToAscii(), "a\0b"s);
    EXPECT_EQ(kxstring("a\0b"), L"a");
    EXPECT_EQ(kxstring(L"a\0b"), L"a");
    EXPECT_EQ(kxstring(static_cast<const char*>(nullptr)), L"");
    EXPECT_EQ(kxstring().ToAscii(), "");
}

TEST(Kxstring, NarrowTextIsInTheAnsiCodePage) {
    // Windows has one byte for each character here, which requires an ANSI code page with these
    // two codes. Elsewhere the text is UTF-8, with two bytes for é and three for €.
    const std::string narrow = bytes(test::kOnWindows ? "E9 80" : "C3 A9 E2 82 AC");
    EXPECT_EQ(kxstring(narrow), L"é€");
    EXPECT_EQ(kxstring(L"é€").ToAscii(), narrow);
}

TEST(Kxstring, ReplacesWhatTheCodePageCannotConvert) {
    if (test::kOnWindows) {
        EXPECT_EQ(kxstring(L"a中b").ToAscii(), "a?b");
    } else {
        // FF never occurs in UTF-8, and E2 announces two more bytes that 43 cannot supply. Each
        // becomes one U+FFFD, and 43 is still read as C.
        EXPECT_EQ(kxstring(bytes("41 FF 42 E2 43")), L"A\uFFFDB\uFFFDC");
        EXPECT_EQ(kxstring(L"\xDC00z\xD800").ToAscii(), u8"\uFFFDz\uFFFD");
    }
}

TEST(Kxstring, AsciiToWideTakesALengthOrMinusOne) {
    EXPECT_EQ(kxstring::AsciiToWide("abc", -1), L"abc");
    EXPECT_EQ(kxstring::AsciiToWide("abc", 2), L"ab");
    EXPECT_EQ(kxstring::AsciiToWide("abc", 0), L"");
    // Only -1 means "up to the NUL"; any other negative length yields empty text, as does a null
    // pointer whatever the length.
    EXPECT_EQ(kxstring::AsciiToWide("abc", -2), L"");
    EXPECT_EQ(kxstring::AsciiToWide(nullptr, 3), L"");
}

TEST(Kxstring, HoldsACharacterAboveFfffAsItsSurrogatePair) {
    // Worked out for U+1F600: less 10000 hex it is F600, whose upper ten bits 3D give D83D and
    // whose lower ten bits 200 give DE00. A 32-bit `wchar_t` literal holds it as one unit, which
    // the string must split.
    const std::wstring pair = {0xD83D, 0xDE00};
    EXPECT_EQ(kxstring(L"😀"), pair);
    EXPECT_EQ(kxstring(L"😀"s), pair);
    EXPECT_EQ(kxstring() += L"😀", pair);
    EXPECT_EQ(L"😀" + kxstring() + L"😀"s, pair + pair);
}

TEST(Kxstring, SubstrTakesWhatIsThereAndThrowsPastTheEnd) {
    const kxstring text = L"abc";
    EXPECT_EQ(text.substr(1, 1), L"b");
    EXPECT_EQ(text.substr(1, SIZE_MAX), L"bc");
    // A position equal to the length is still valid and gives empty text; one further throws, even
    // for a count of 0.
    EXPECT_EQ(text.substr(3, 1), L"");
    EXPECT_THAT([&] { text.substr(4, 0); }, testing::ThrowsMessage<std::out_of_range>(
                                                testing::StrEq("invalid string position")));
}

TEST(Kxstring, JoinsWithEveryKindOfTextAndLeavesTheOperandsAlone) {
    kxstring a = L"a";
    const std::wstring b = L"b";
    static_assert(std::is_same_v<decltype(b + a), kxstring>);
    EXPECT_EQ(a + a + L"c" + b + L"d"s + "e", L"aacbde");
    EXPECT_EQ(L"c" + a + (b + a) + (L"d"s + a), L"cabada");
    EXPECT_EQ(a, L"a");
    EXPECT_EQ(((a += a) += L"b") += L'c', L"aabc");
    // The same string is both operands, so its text must be read before the move empties it.
    EXPECT_EQ(std::move(a) + a, L"aabcaabc");
}

/// Converts to text in one step, and to a number, which `+=` could take for a character.
template <class Text>
struct ConvertsTo {
    operator Text() const { return L"x"; }
    operator int() const { return 0; }
};

TEST(Kxstring, JoinsWithWhatConvertsToText) {
    const kxstring a = L"a";
    const ConvertsTo<const wchar_t*> name;
    const ConvertsTo<kxstring> label;
    EXPECT_EQ(a + name + (name + a), L"axxa");
    EXPECT_EQ(a + label + (label + a) + std::cref(a), L"axxaa");
    EXPECT_EQ(std::cref(a) + L"b" + (L"c" + std::cref(a)), L"abca");
    EXPECT_EQ(name + std::cref(a) + ("d"s + L"e"s), L"xade");
}

TEST(Kxstring, MovesAndChainsOfPlusKeepTheirStorage) {
    std::wstring storage(100, L'x');
    // The result has 104 characters, so a capacity of 200 spares the chain any reallocation. The
    // text must also be too long for the string's internal buffer, or a move would copy it to
    // another address.
    storage.reserve(200);
    const wchar_t* const address = storage.data();
    kxstring first(std::move(storage));
    kxstring second;
    second = std::move(first) + L"y" + kxstring(L"z") + ConvertsTo<const wchar_t*>() + L"!";
    EXPECT_EQ(second.data(), address);
}

}  // namespace
