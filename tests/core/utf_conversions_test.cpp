#include <kxmisc/core/utf_conversions.h>

#include "support/checks.h"

namespace {

using namespace misc;
using namespace std::string_literals;
using test::bytes;

const std::wstring kPair = {0xD83D, 0xDE00};

class UtfConversions : public testing::Test {
protected:
    std::string utf8 = "old";
    std::wstring utf16 = L"old";
    std::u32string utf32 = U"old";
    char32_t point = U'?';
};

TEST_F(UtfConversions, WholeStringsReplaceTheOutput) {
    EXPECT_TRUE(utf8_to_utf16(u8"é😀", utf16));
    EXPECT_EQ(utf16, L"é" + kPair);
    EXPECT_TRUE(utf16_to_utf32(utf16, utf32));
    EXPECT_EQ(utf32, U"é😀");
    EXPECT_TRUE(utf32_to_utf8(utf32, utf8));
    EXPECT_EQ(utf8, u8"é😀");
    EXPECT_TRUE(utf16_to_utf8(L"😀😀"s, utf8));
    EXPECT_EQ(utf8, u8"😀😀");
    EXPECT_TRUE(utf32_to_utf8(U"😀😀"s, utf8));
    EXPECT_EQ(utf8, u8"😀😀");
    EXPECT_TRUE(utf32_to_utf16(U"😀😀"s, utf16));
    EXPECT_EQ(utf16, kPair + kPair);
    EXPECT_TRUE(utf8_to_utf32("", utf32));
    EXPECT_EQ(utf32, U"");
}

TEST_F(UtfConversions, AFailureKeepsWhatCameBeforeItExceptFromABytePointer) {
    const std::string broken = bytes("41 C3 28 42");
    kxstring text = L"old";
    EXPECT_FALSE(utf8_to_utf16(broken, text));
    EXPECT_EQ(text, L"A");
    EXPECT_FALSE(utf8_to_utf32(broken, utf32));
    EXPECT_EQ(utf32, U"A");
    EXPECT_FALSE(utf8_to_utf32(broken.data(), broken.size(), utf32));
    EXPECT_EQ(utf32, U"");
    EXPECT_TRUE(utf8_to_utf32(broken.data(), 1, utf32));
    EXPECT_EQ(utf32, U"A");
    EXPECT_FALSE(utf16_to_utf8(kxstring(L"A\xD800"), utf8));
    EXPECT_EQ(utf8, "A");
    EXPECT_FALSE(utf32_to_utf8(std::u32string{0x110000, 0x41}, utf8));
    EXPECT_EQ(utf8, bytes("EF BF BD 41"));
}

TEST_F(UtfConversions, OneCharacterOfUtf8) {
    const std::tuple<std::string, bool, char32_t> cases[] = {{u8"€", true, 0x20AC},
                                                             {"", true, 0xFFFFFFFF},
                                                             {"AB", false, 0x41},
                                                             {"\xC3", false, 0xFFFFFFFF}};
    for (const auto& [input, converted, expected] : cases) {
        EXPECT_EQ(utf8_to_utf32(input.data(), input.size(), point), converted) << input;
        EXPECT_EQ(point, expected) << input;
    }
    point = U'A';
    EXPECT_TRUE(utf8_to_utf32(reinterpret_cast<const char*>(&point), 1, point));
    EXPECT_EQ(point, U'A');
}

TEST_F(UtfConversions, OneOrTwoUnitsToACodePoint) {
    EXPECT_FALSE(utf16_to_utf32(L'\xD800', point));
    EXPECT_EQ(point, U'?');
    EXPECT_TRUE(utf16_to_utf32(L'\xDC00', point));
    EXPECT_EQ(point, 0xDC00U);
    EXPECT_TRUE(utf16_to_utf32(kPair.c_str(), point));
    EXPECT_EQ(point, 0x1F600U);
    EXPECT_FALSE(utf16_to_utf32(L"AB", point));
    EXPECT_EQ(point, U'A');
    EXPECT_TRUE(utf16_to_utf32(L"😁", point));
    EXPECT_EQ(point, 0x1F601U);
}

TEST_F(UtfConversions, OneOrTwoUnitsToUtf8FillTheRoomOnFailure) {
    EXPECT_TRUE(utf16_to_utf8(L'é', utf8));
    EXPECT_EQ(utf8, u8"é");
    EXPECT_FALSE(utf16_to_utf8(L'\xD800', utf8));
    EXPECT_EQ(utf8, bytes("FF FF FF FF"));
    EXPECT_TRUE(utf16_to_utf8(kPair.c_str(), utf8));
    EXPECT_EQ(utf8, u8"😀");
    EXPECT_FALSE(utf16_to_utf8(L"é\xD800", utf8));
    EXPECT_EQ(utf8, bytes("C3 A9 FF FF FF FF FF FF"));
}

TEST_F(UtfConversions, OneCodePoint) {
    EXPECT_TRUE(utf32_to_utf8(U'😀', utf8));
    EXPECT_EQ(utf8, u8"😀");
    EXPECT_FALSE(utf32_to_utf8(char32_t{0x110000}, utf8));
    EXPECT_EQ(utf8, "");
    EXPECT_TRUE(utf32_to_utf16(char32_t{0x110000}, utf16));
    EXPECT_EQ(utf16, L"\uFFFD");
}

}  // namespace
