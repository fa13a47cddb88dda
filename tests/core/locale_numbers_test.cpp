/*
 * Checks the conversion of numbers to text and back under a named locale. Most cases use the "C"
 * locale, and the last test uses a German one for its decimal comma and grouping. Text that cannot
 * be read gives code 2579, whereas an unknown locale gives a `std::runtime_error`. Several cases
 * expect the Windows results, with a 32-bit `long` and a `long double` no wider than `double`, on
 * Linux too.
 */
#include <kxmisc/core/locale_numbers.h>

#include "support/checks.h"
#include "support/system.h"

#include <climits>

namespace {

using misc::to_string;
using std::ios;

constexpr ios::fmtflags kNone{};

template <class T>
T read(const kxstring& text, const kxstring& locale = L"C") {
    // `from_string` reports failure by throwing, so a value that is returned here was read from
    // the text and is not this initial zero.
    T value{};
    misc::from_string(text, value, locale);
    return value;
}

TEST(LocaleNumbers, FlagsApplyUnderTheirMask) {
    const auto loud = ios::showbase | ios::uppercase;
    EXPECT_EQ(to_string(255L, L"C", ios::hex | loud, ios::basefield | loud), L"0XFF");
    // The mask is empty, so the `hex` flag has no effect and the number stays decimal.
    EXPECT_EQ(to_string(255UL, L"C", ios::hex, kNone), L"255");
    EXPECT_EQ(to_string(ULLONG_MAX, L"C", kNone, kNone), L"18446744073709551615");
    EXPECT_EQ(to_string(3.14159, L"C", 2, ios::fixed, ios::floatfield), L"3.14");
    // Without `fixed` the precision counts significant digits, so 2 gives 3.1 here and 3.14 above.
    EXPECT_EQ(to_string(3.14159, L"C", 2, kNone, kNone), L"3.1");
    EXPECT_EQ(to_string(true, L"C", ios::boolalpha, ios::boolalpha), L"true");
    EXPECT_EQ(to_string(true, L"C", kNone, kNone), L"1");
}

TEST(LocaleNumbers, LongAndLongDoublePrintAsOnWindows) {
    // A negative `long` that fits in 32 bits prints as 32 bits, even where the type has 64.
    // `LONG_MIN` on Linux does not fit, so below it keeps all 16 hex digits.
    EXPECT_EQ(to_string(-1L, L"C", ios::hex, ios::basefield), L"ffffffff");
    EXPECT_EQ(to_string(-1L, L"C", ios::oct, ios::basefield), L"37777777777");
    EXPECT_EQ(to_string(-1L, L"C", ios::hex, ios::hex), L"-1");  // `dec` stays set beside it.
    EXPECT_EQ(to_string(LONG_MIN, L"C", ios::hex, ios::basefield),
              test::kOnWindows ? L"80000000" : L"8000000000000000");
    EXPECT_EQ(to_string(0.1L, L"C", 20, ios::fixed, ios::floatfield), L"0.10000000000000000555");
}

TEST(LocaleNumbers, ReadsFromTheVeryFirstCharacter) {
    EXPECT_EQ(read<long>(L"-123abc"), -123);
    // The minus sign wraps within 32 bits: 4294967296 - 1, whatever the size of `unsigned long`.
    EXPECT_EQ(read<unsigned long>(L"-1"), 4294967295UL);
    EXPECT_EQ(read<double>(L"2,5"), 2.0);
    EXPECT_EQ(read<long double>(L"0.1"), 0.1);
    // A leading space is refused too, while text after the number, as in "-123abc", is ignored.
    for (const wchar_t* text : {L"", L" 123", L"x"}) {
        EXPECT_EQ(test::code_of([&] { read<long>(text); }), 2579) << text;
    }
}

TEST(LocaleNumbers, ANumberThatDoesNotFitLeavesTheTargetAlone) {
    const auto check = [](const wchar_t* text, auto value) {
        EXPECT_EQ(test::code_of([&] { misc::from_string(text, value, L"C"); }), 2579) << text;
        EXPECT_EQ(value, 7) << text;
    };
    // Just past the largest 32-bit value, 2147483647, so it fails even where `long` could hold it.
    // The 7 passed in must survive.
    check(L"2147483648", 7L);
    check(L"-99999999999999999999", 7L);
    check(L"4294967296", 7UL);
    check(L"1e999", 7.0);
    check(L"-1e999", 7.0L);
    // The 1 stands at decimal place 30001, so the exponent brings the value back to exactly 1, and
    // yet this long spelling is refused.
    check((L"0." + std::wstring(30000, L'0') + L"1e30001").c_str(), 7.0);
}

TEST(LocaleNumbers, ABoolIsADigitOrAName) {
    EXPECT_TRUE(read<bool>(L"1") && read<bool>(L"true"));
    EXPECT_FALSE(read<bool>(L"0") || read<bool>(L"false"));
    for (const wchar_t* text : {L"", L"2", L"TRUE", L"yes"}) {
        EXPECT_EQ(test::code_of([&] { read<bool>(text); }), 2579) << text;
    }
}

TEST(LocaleNumbers, AnUnknownLocaleIsTheStandardLibrarysError) {
    EXPECT_THROW(read<long>(L"1", L"no such locale"), std::runtime_error);
    EXPECT_THROW(to_string(1L, L"no such locale", kNone, kNone), std::runtime_error);
}

// The build makes this locale, and CTest points LOCPATH at it.
TEST(LocaleNumbers, FollowsADecimalCommaAndGrouping) {
    SKIP_ON_WINDOWS("MinGW's standard library knows no locale but \"C\"");
    const kxstring german = L"de_DE.UTF-8";
    EXPECT_EQ(to_string(1234567.5, german, 1, ios::fixed, ios::floatfield), L"1.234.567,5");
    EXPECT_EQ(to_string(-1234567L, german, kNone, kNone), L"-1.234.567");
    EXPECT_EQ(read<double>(L"1.234.567,5", german), 1234567.5);
    EXPECT_EQ(read<unsigned long>(L"1.234", german), 1234UL);
    // The German locale groups by three digits, so "12.34" fails for its group of two, while
    // "1.234" is read as 1234.
    EXPECT_EQ(test::code_of([&] { read<long>(L"12.34", german); }), 2579);
}

}  // namespace
