#include <kxmisc/core/number_to_text.h>

#include "support/checks.h"

#include <climits>
#include <cmath>

namespace {

using misc::to_string;

TEST(NumberToText, PrintsTheLimitsOfEveryIntegerType) {
    EXPECT_EQ(to_string('A'), L"65");
    EXPECT_EQ(to_string('\xFF'), L"-1");
    EXPECT_EQ(to_string(short{-32768}), L"-32768");
    EXPECT_EQ(to_string(static_cast<unsigned short>(65535)), L"65535");
    EXPECT_EQ(to_string(INT_MIN), L"-2147483648");
    EXPECT_EQ(to_string(UINT_MAX), L"4294967295");
    EXPECT_EQ(to_string(-7L), L"-7");
    EXPECT_EQ(to_string(0UL), L"0");
    EXPECT_EQ(to_string(std::int64_t{4294967296}), L"4294967296");  // On Linux, a `long`.
    EXPECT_EQ(to_string(std::uint64_t{4294967296}), L"4294967296");
    EXPECT_EQ(to_string(LLONG_MIN), L"-9223372036854775808");
    EXPECT_EQ(to_string(ULLONG_MAX), L"18446744073709551615");
}

TEST(NumberToText, PrecisionZeroMeansSixDecimals) {
    EXPECT_EQ(to_string(3.0, 0), L"3.000000");
    EXPECT_EQ(to_string(0.1F, 10), L"0.1000000015");
    EXPECT_EQ(misc::to_trimmed_string(1.25, 0), L"1.250000");
}

TEST(NumberToText, ATextOf1024CharactersIsAnError) {
    EXPECT_EQ(to_string(0.0, 1021), L"0." + std::wstring(1021, L'0'));
    EXPECT_EQ(test::code_of([] { to_string(0.0, 1022); }), 2576);
    EXPECT_EQ(test::code_of([] { to_string(1e300, 722); }), 2576);
    EXPECT_EQ(test::code_of([] { misc::to_trimmed_string(1.0, 65535); }), 2576);
    EXPECT_EQ(misc::to_string_safe(1.0, 1022, false), L"0.0");
    EXPECT_EQ(misc::to_string_safe(1.0F, 2000, true), L"0");
}

TEST(NumberToText, TrimsZerosOnRequest) {
    EXPECT_EQ(misc::to_trimmed_string(2.5, 3), L"2.5");
    EXPECT_EQ(misc::to_trimmed_string(100.0, 2), L"100");
    EXPECT_EQ(misc::to_trimmed_string(-0.0, 2), L"-0");
    EXPECT_EQ(misc::to_trimmed_string(2.0 / 3.0, 4), L"0.6667");
    EXPECT_EQ(misc::to_string_safe(1.5, 3, false), L"1.500");
    EXPECT_EQ(misc::to_string_safe(2.0, 0, true), L"2");
}

TEST(NumberToText, PadsDecimalAndHexadecimalDigits) {
    EXPECT_EQ(misc::to_padded_string(42, 5), L"00042");
    EXPECT_EQ(misc::to_padded_string(123456, 3), L"123456");
    EXPECT_EQ(misc::to_hex_string(42), L"0x0000002a");
    EXPECT_EQ(misc::to_hex_string(0xFFFFFFFF), L"0xffffffff");
    EXPECT_EQ(misc::to_hex_string(0), L"0000000000");
}

TEST(NumberToText, ChoosesTheUnitOfASizeBeforeRounding) {
    const std::pair<unsigned long long, const wchar_t*> cases[] = {
        {0, L"0.00 Bytes"},
        {1023, L"1023.00 Bytes"},
        {1024, L"1.00 KB"},
        {1048575, L"1024.00 KB"},
        {1048576, L"1.00 MB"},
        {1073741824, L"1.00 GB"},
        {ULLONG_MAX, L"17179869184.00 GB"},
    };
    for (const auto& [count, text] : cases) {
        EXPECT_EQ(misc::to_byte_size_string(count), text) << count;
    }
}

TEST(TrimTrailingZeros, TheTwoFormsDifferOnlyInRepeatedPoints) {
    const struct {
        const wchar_t* text;
        const wchar_t* asString;
        const wchar_t* asBuffer;
        std::size_t zeros;
    } cases[] = {
        {L"2.500", L"2.5", L"2.5", 2}, {L"100.00", L"100", L"100", 2}, {L"100", L"1", L"1", 2},
        {L"1..00", L"1", L"1.", 2},    {L"inf", L"inf", L"inf", 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        kxstring text = row.text;
        std::wstring buffer = row.text;
        misc::trim_trailing_zeros(text);
        EXPECT_EQ(text, row.asString);
        EXPECT_EQ(misc::trim_trailing_zeros(buffer.data(), buffer.size()), row.zeros);
        EXPECT_STREQ(buffer.c_str(), row.asBuffer);
    }
}

TEST(TrimTrailingZeros, NothingButZerosThrowsForAStringAndStaysInABuffer) {
    kxstring text = L"000";
    EXPECT_THROW(misc::trim_trailing_zeros(text), std::out_of_range);
    EXPECT_EQ(text, L"");
    wchar_t buffer[] = L"000";
    EXPECT_EQ(misc::trim_trailing_zeros(buffer, 3), 3U);
    EXPECT_STREQ(buffer, L"000");
}

TEST(DistinguishingPrecision, FindsTheFirstDifferingDecimalOrAnswersTwo) {
    const std::tuple<double, double, int> cases[] = {
        {1.5, 2.5, 2},          {1.25, 1.5, 3},        {-3.14, 3.15, 4},
        {123.456, -123.457, 6}, {5e-324, 1e-323, 326}, {0.1, -0.1, 2},
        {NAN, 1.0, 2},          {1.0, INFINITY, 2},    {3e9, 3e9 + 0.5, 2},
    };
    for (const auto& [a, b, precision] : cases) {
        EXPECT_EQ(misc::distinguishing_precision(a, b), precision) << a << ", " << b;
    }
    for (double value = 0.001; value < 100; value *= 1.01) {  // Some lose their difference.
        EXPECT_LT(misc::distinguishing_precision(value, std::nextafter(value, 0.0)), 25) << value;
    }
}

}  // namespace
