#include <kxmisc/core/unicode_converter.h>

#include "support/checks.h"

#include <tuple>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;
using Units = std::vector<char16_t>;
using Points = std::vector<char32_t>;

/// The result, the number of units consumed, and the output.
template <class Output>
using Outcome = std::tuple<ConversionResult, std::ptrdiff_t, Output>;

template <class From, class To>
Outcome<std::vector<To>> run(ConversionResult (*routine)(const From**, const From*, To**, To*,
                                                         ConversionFlags),
                             const std::vector<From>& input, ConversionFlags flags,
                             std::size_t room = 8) {
    std::vector<To> output(room);  // Exactly sized, so that the sanitizer sees any overrun.
    const From* source = input.data();
    To* target = output.data();
    const auto result = routine(&source, source + input.size(), &target, target + room, flags);
    return {result, source - input.data(), {output.data(), target}};
}

TEST(UnicodeConverter, ConvertsEveryLengthOfCharacterInAllSixDirections) {
    const Bytes utf8 = {0x7F, 0xC3, 0xA9, 0xE2, 0x82, 0xAC, 0xF0, 0x9F, 0x98, 0x80};
    const Units utf16 = {0x7F, 0xE9, 0x20AC, 0xD83D, 0xDE00};
    const Points utf32 = {0x7F, 0xE9, 0x20AC, 0x1F600};
    const auto check = [](auto routine, const auto& input, const auto& output, int lastIn,
                          int lastOut) {
        const auto size = static_cast<std::ptrdiff_t>(input.size());
        EXPECT_EQ(run(routine, input, strictConversion, output.size()),
                  std::tuple(conversionOK, size, output));
        EXPECT_EQ(run(routine, input, strictConversion, output.size() - 1),
                  std::tuple(targetExhausted, size - lastIn,
                             std::vector(output.begin(), output.end() - lastOut)));
    };
    check(ConvertUTF8toUTF16, utf8, utf16, 4, 2);
    check(ConvertUTF8toUTF32, utf8, utf32, 4, 1);
    check(ConvertUTF16toUTF8, utf16, utf8, 2, 4);
    check(ConvertUTF16toUTF32, utf16, utf32, 2, 1);
    check(ConvertUTF32toUTF8, utf32, utf8, 1, 4);
    check(ConvertUTF32toUTF16, utf32, utf16, 1, 2);
}

TEST(UnicodeConverter, EveryScalarValueSurvivesARoundTrip) {
    Points all;
    for (char32_t value = 0; value <= 0x10FFFF; value = value == 0xD7FF ? 0xE000 : value + 1) {
        all.push_back(value);
    }
    const std::size_t room = 4 * all.size();
    const Bytes utf8 = std::get<2>(run(ConvertUTF32toUTF8, all, strictConversion, room));
    const Units utf16 = std::get<2>(run(ConvertUTF8toUTF16, utf8, strictConversion, room));
    EXPECT_EQ(utf8.size(), 4382592U);
    EXPECT_TRUE(std::get<2>(run(ConvertUTF16toUTF8, utf16, strictConversion, room)) == utf8);
    EXPECT_TRUE(std::get<2>(run(ConvertUTF16toUTF32, utf16, strictConversion, room)) == all);
}

TEST(UnicodeConverter, LongAsciiRunsStopAtOtherCharactersAndAtTheTargetsEnd) {
    for (std::size_t length = 0; length < 50; ++length) {
        Bytes utf8(length, 'a');
        Units utf16(length, u'a');
        EXPECT_EQ(run(ConvertUTF8toUTF16, Bytes(60, 'a'), strictConversion, length),
                  Outcome<Units>(targetExhausted, length, utf16));
        utf8.insert(utf8.end(), {0xC4, 0x80});
        utf16.push_back(0x100);
        utf8.resize(utf8.size() + 20, 'b');
        utf16.resize(utf16.size() + 20, u'b');
        EXPECT_EQ(std::get<2>(run(ConvertUTF8toUTF16, utf8, strictConversion, 99)), utf16);
        EXPECT_EQ(std::get<2>(run(ConvertUTF16toUTF8, utf16, strictConversion, 99)), utf8);
    }
}

TEST(UnicodeConverter, StopsOnTheLeadByteOfIllFormedUtf8) {
    const std::pair<const char*, ConversionResult> cases[] = {
        {"C3", sourceExhausted},        {"F0 9F 98", sourceExhausted},
        {"FF 80", sourceExhausted},     {"80", sourceIllegal},
        {"C1 BF", sourceIllegal},       {"C3 28", sourceIllegal},
        {"E0 9F BF", sourceIllegal},    {"E2 82 C0", sourceIllegal},
        {"ED A0 80", sourceIllegal},    {"ED 41 80", sourceIllegal},
        {"F0 8F BF BF", sourceIllegal}, {"F4 90 80 80", sourceIllegal},
        {"F4 41 80 80", sourceIllegal}, {"F5 80 80 80", sourceIllegal},
        {"F1 80 80 41", sourceIllegal}, {"F8 88 80 80 80", sourceIllegal},
    };
    for (const auto& [hex, result] : cases) {
        const std::string text = "A" + test::bytes(hex);
        const Bytes input(text.begin(), text.end());
        EXPECT_EQ(run(ConvertUTF8toUTF16, input, lenientConversion),
                  Outcome<Units>(result, 1, {u'A'}))
            << hex;
        EXPECT_EQ(run(ConvertUTF8toUTF32, input, strictConversion),
                  Outcome<Points>(result, 1, {U'A'}))
            << hex;
    }
}

TEST(UnicodeConverter, TheFlagDecidesOnUnpairedSurrogates) {
    EXPECT_EQ(run(ConvertUTF16toUTF8, {0xD800, 0x41}, lenientConversion),
              Outcome<Bytes>(conversionOK, 2, {0xED, 0xA0, 0x80, 0x41}));
    EXPECT_EQ(run(ConvertUTF16toUTF32, {0xDC00, 0x41}, lenientConversion),
              Outcome<Points>(conversionOK, 2, {0xDC00, 0x41}));
    EXPECT_EQ(run(ConvertUTF16toUTF8, {0xD800, 0x41}, strictConversion),
              Outcome<Bytes>(sourceIllegal, 0, {}));
    EXPECT_EQ(run(ConvertUTF16toUTF32, {0x41, 0xDC00}, strictConversion),
              Outcome<Points>(sourceIllegal, 1, {0x41}));
    EXPECT_EQ(run(ConvertUTF16toUTF32, {0x41, 0xD800}, lenientConversion),
              Outcome<Points>(sourceExhausted, 1, {0x41}));
}

TEST(UnicodeConverter, Utf32ThatIsNoCharacterIsReplacedSkippedOrRefused) {
    const Points input = {0x110000, 0x41, 0xD800};
    EXPECT_EQ(run(ConvertUTF32toUTF16, input, lenientConversion),
              Outcome<Units>(conversionOK, 3, {0xFFFD, 0x41, 0xFFFD}));
    EXPECT_EQ(run(ConvertUTF32toUTF16, input, strictConversion),
              Outcome<Units>(sourceIllegal, 2, {0x41}));
    EXPECT_EQ(run(ConvertUTF32toUTF16, input, strictConversion, 1),
              Outcome<Units>(targetExhausted, 2, {0x41}));
    EXPECT_EQ(run(ConvertUTF32toUTF8, input, lenientConversion),
              Outcome<Bytes>(sourceIllegal, 3, {0xEF, 0xBF, 0xBD, 0x41, 0xED, 0xA0, 0x80}));
    EXPECT_EQ(run(ConvertUTF32toUTF8, input, strictConversion),
              Outcome<Bytes>(sourceIllegal, 2, {0xEF, 0xBF, 0xBD, 0x41}));
}

}  // namespace
