#include <kxmisc/core/string_conversions.h>

#include "support/checks.h"

namespace {

using namespace misc;
using namespace std::string_literals;
using test::bytes;

TEST(StringConversions, EachOverloadTakesAllOrStopsAtTheNul) {
    EXPECT_EQ(to_kxstring("a\0b"s), L"a\0b"s);
    EXPECT_EQ(to_kxstring(L"a\0b"s), L"a\0b"s);
    EXPECT_EQ(to_kxstring(L"a\0bc", 3), L"a\0b"s);
    EXPECT_EQ(to_kxstring("a\0b"), L"a");
    EXPECT_EQ(to_kxstring(L"a\0b"), L"a");
    EXPECT_EQ(to_kxstring(L'\0'), L"\0"s);
    EXPECT_EQ(to_ascii(L"a\0bc", 3), "a\0b"s);
    EXPECT_EQ(to_ascii(L'a') + to_ascii(kxstring(L"b")), "ab");
    EXPECT_EQ(to_wstring("abc", 2) + to_wstring(kxstring(L"d")), L"abd");
}

TEST(StringConversions, ACharIsWidenedWithItsSign) {
    EXPECT_EQ(to_kxstring('A'), L"A");
    EXPECT_EQ(to_kxstring('\xE9'), L"\uFFE9");
}

TEST(StringConversions, ANegativeLengthOfWideTextIsALengthError) {
    EXPECT_THROW(to_kxstring(L"a", -1), std::length_error);
    EXPECT_THROW(to_ascii(L"a", -1), std::length_error);
    EXPECT_THROW(to_wstring(L"a", -2), std::length_error);
}

TEST(StringConversions, BadUtf8IsCutOrReported) {
    const std::string broken = bytes("41 C3 28");
    EXPECT_EQ(from_utf8(u8"€", true), L"€");
    EXPECT_EQ(from_utf8(broken, false), L"A");
    EXPECT_EQ(test::thrown([&] { from_utf8(broken, true); }),
              kxException(0,
                          L"misc::from_utf8: UTF8 -> kxstring conversioned failed (most likely "
                          L"cause: invalid UTF8 sequence)"));
    EXPECT_EQ(test::thrown([&] { kxstring::FromUTF8(broken); }),
              kxException(0, L"Could not decode string as UTF8: " + kxstring(broken)));
}

TEST(StringConversions, ToUtf8NeverFailsOnLoneSurrogates) {
    EXPECT_EQ(to_utf8(L"A\xD800"), "A");
    EXPECT_EQ(to_utf8(L"\xDC00"), bytes("ED B0 80"));
}

}  // namespace
