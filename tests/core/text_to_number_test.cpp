#include <kxmisc/core/text_to_number.h>

#include "support/checks.h"

#include <climits>
#include <cmath>

namespace {

template <class T>
using Reader = void (*)(const kxstring&, T*);

template <class T>
void expect_values(std::initializer_list<std::pair<const wchar_t*, T>> cases,
                   Reader<T> read = misc::from_string) {
    for (const auto& [text, expected] : cases) {
        T value = 99;
        EXPECT_NO_THROW(read(text, &value)) << text;
        EXPECT_EQ(value, expected) << text;
    }
}

template <class T>
void expect_error(int code, std::initializer_list<const wchar_t*> texts,
                  Reader<T> read = misc::from_string) {
    for (const wchar_t* text : texts) {
        T value = 99;
        EXPECT_EQ(test::code_of([&] { read(text, &value); }), code) << text;
        EXPECT_EQ(value, 99) << text;
    }
}

TEST(TextToNumber, ReadsAnIntegerFromTheStartOfTheText) {
    expect_values<int>(
        {{L" \t\n42abc", 42}, {L"+007", 7}, {L"-2147483648", INT_MIN}, {L"0x1A", 0}});
    expect_values<long>({{L"2147483647", INT_MAX}});
    expect_values<long long>({{L"-9223372036854775808", LLONG_MIN}});
    expect_values<unsigned long long>({{L"18446744073709551615", ULLONG_MAX}});
    expect_error<int>(2579, {L"", L"   ", L"abc", L"-", L"- 1", L"+-1", L"\u00A05"});
}

TEST(TextToNumber, AMinusNegatesAnUnsignedNumber) {
    expect_values<unsigned>({{L"-1", UINT_MAX}});
    expect_values<unsigned long>({{L"-1", 4294967295UL}});
    expect_values<unsigned long long>({{L"-1", ULLONG_MAX}});
}

TEST(TextToNumber, NeverWrapsOrSaturates) {
    expect_error<int>(2579, {L"2147483648", L"-2147483649", L"18446744073709551617"});
    expect_error<long>(2579, {L"2147483648"});
    expect_error<unsigned>(2579, {L"4294967296", L"-4294967296"});
    expect_error<unsigned long>(2579, {L"4294967296"});
    expect_error<long long>(2579, {L"9223372036854775808"});
    expect_error<unsigned long long>(2579, {L"18446744073709551616"});
    expect_error<unsigned short>(2579, {L"4294967297"});
    expect_error<float>(2579, {L"1e39"});
    expect_error<double>(2579, {L"-1e309"});
}

TEST(TextToNumber, SixteenBitTargetsHaveAnErrorOfTheirOwn) {
    expect_values<short>({{L"32767", SHRT_MAX}, {L"-32768", SHRT_MIN}});
    expect_values<unsigned short>({{L"65535", USHRT_MAX}, {L"-0", 0}});
    expect_error<short>(8006, {L"32768", L"-32769"});
    expect_error<unsigned short>(8006, {L"65536", L"-1", L"-4294967295"});
    expect_error<short>(2579, {L"x1"});
}

TEST(TextToNumber, ReadsDecimalAndExponentForms) {
    expect_values<float>({{L"3.5", 3.5F}});
    expect_values<double>({{L" 1e3", 1000.0},
                           {L".5", 0.5},
                           {L"1,5", 1.0},
                           {L"0.1€", 0.1},
                           {L"1e-999", 0.0},
                           {L"-inf 1", -HUGE_VAL}});
    expect_error<double>(2579, {L"", L" ", L".", L"e3"});
}

TEST(TextToNumber, GivesTheNearestDouble) {
    expect_values<double>({{L"0.859597", 0.859597},
                           {L"-0.859597e0x", -0.859597},
                           {L"0x1.00000000000008000001p0", 0x1.0000000000001p0},
                           {L"0x1.fffffffffffff7ffffp1023", 0x1.fffffffffffffp1023}});
}

TEST(TextToNumber, ATieBetweenTheSmallestSubnormalsGoesToTheEvenOne) {
    const wchar_t* const oneAndAHalfOfTheSmallest =
        L"7410984687618698162648531893023320585475897039214871466383785237510132609053131277979497"
        L"5454245398856969484704316857659638998506553390969459816219401617281718945106978546710679"
        L"1768725751773473155533077954085498096084575009581113730347476580968710095909754422710047"
        L"5730780971111893578483867565399878350301522805593404659373979179073872386829939581848166"
        L"0169122019456499931289798411362062484498678713572180352209017023903285791732520220528974"
        L"0208029068540216066123755499834026713000358124864790413857434018755209015901725925471462"
        L"9617513415977493871857473787096164563890871811984127167305601704549300470526959016576377"
        L"6884908267986972573366521765567941072508764337560846003984904972149117463085539556354188"
        L"641513168478436313080237596295773983001708984375e-1075";
    expect_values<double>({{oneAndAHalfOfTheSmallest, 0x2p-1074}});
}

TEST(TextToNumber, AnEnormousTextNeitherCrashesNorGivesAWrongValue) {
    const std::wstring zeros(3'000'000, L'0');
    expect_values<float>({{(L"1 " + zeros).c_str(), 1.0F}});
    expect_values<double>({{(L"0." + zeros.substr(0, 1990) + L"1e1991").c_str(), 1.0}});
    expect_error<float>(2579, {(L"0." + zeros + L"1e3000001").c_str()});
}

TEST(TextToNumber, ACharIsTheFirstCharacterIfItFitsAByte) {
    expect_values<char>({{L"AB", 'A'}, {L" x", ' '}});
    expect_error<char>(2579, {L"", L"中", L"\u0100"});
}

TEST(TextToNumber, ReadsHexadecimal) {
    expect_values<unsigned>(
        {{L"fF", 255}, {L"0X1A", 26}, {L"1d", 29}, {L"0xg", 0}, {L"-1", UINT_MAX}},
        misc::from_hex_string);
    expect_error<unsigned>(2579, {L"", L"g", L"100000000"}, misc::from_hex_string);
}

}  // namespace
