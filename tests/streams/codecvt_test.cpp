#include <kxmisc/streams/codecvt.h>

#include "support/checks.h"

namespace {

using test::bytes;
using Base = std::codecvt_base;

/// The result, the number of elements consumed, and the output.
template <class Output>
using Outcome = std::tuple<Base::result, std::ptrdiff_t, Output>;

Outcome<std::string> out(const kxCodecvt& facet, const std::wstring& text, std::size_t room) {
    std::mbstate_t state{};
    std::vector<char> area(room);
    const wchar_t* fromNext = nullptr;
    char* toNext = nullptr;
    const auto result = facet.out(state, text.data(), text.data() + text.size(), fromNext,
                                  area.data(), area.data() + room, toNext);
    return {result, fromNext - text.data(), {area.data(), toNext}};
}

Outcome<std::wstring> in(const kxCodecvt& facet, const std::string& run) {
    std::mbstate_t state{};
    wchar_t character = 0;
    const char* fromNext = nullptr;
    wchar_t* toNext = nullptr;
    const auto result = facet.in(state, run.data(), run.data() + run.size(), fromNext, &character,
                                 &character + 1, toNext);
    return {result, fromNext - run.data(), {&character, toNext}};
}

TEST(Utf16Codecvt, ReadsOneCharacterFromAGrowingRun) {
    const std::pair<const char*, Outcome<std::wstring>> cases[] = {
        {"FF", {Base::partial, 0, L""}},       {"FF FE", {Base::ok, 2, L"\uFEFF"}},
        {"0D 01", {Base::ok, 2, L"\u010D"}},   {"0D 00", {Base::partial, 0, L""}},
        {"0D 00 0A", {Base::partial, 0, L""}}, {"0D 00 78 00", {Base::ok, 4, L"x"}},
        {"", {Base::error, 0, L""}},           {"41 00 42 00 43", {Base::error, 0, L""}},
    };
    for (const auto& [hex, outcome] : cases) {
        EXPECT_EQ(in(kxUTF16LECodecvt(), bytes(hex)), outcome) << hex;
    }
}

TEST(Utf16Codecvt, ConsumesOnlyWhatItWrote) {
    const kxUTF16LECodecvt facet;
    using Written = Outcome<std::string>;
    EXPECT_EQ(out(facet, L"a\nb", 8), Written(Base::ok, 3, bytes("61 00 0D 00 0A 00 62 00")));
    EXPECT_EQ(out(facet, L"a\nb", 5), Written(Base::partial, 1, bytes("61 00")));
    EXPECT_EQ(out(facet, L"a", 1), Written(Base::partial, 0, ""));
    EXPECT_EQ(out(facet, L"a\x1A", 8), Written(Base::error, 1, bytes("61 00")));
    EXPECT_EQ(std::get<2>(out(facet, L"😀", 4)), bytes("3D D8 00 DE"));
}

TEST(Utf16Codecvt, DescribesItsEncoding) {
    const kxUTF16LECodecvt facet;
    std::mbstate_t state{};
    const char ten[10] = {};
    EXPECT_EQ(facet.length(state, ten, ten + 10, 3), 3);
    EXPECT_EQ(facet.length(state, ten, ten + 10, 20), 10);
    EXPECT_EQ(facet.max_length(), 4);
    EXPECT_EQ(facet.encoding(), 0);
}

TEST(SingleByteCodecvt, MapsBytesToTheFirst256Characters) {
    const kxASCIICodecvt facet;
    EXPECT_EQ(in(facet, "\x80!"), Outcome<std::wstring>(Base::partial, 1, L"\x80"));
    EXPECT_EQ(out(facet, L"ÿ€", 4), Outcome<std::string>(Base::error, 1, "\xFF"));
    EXPECT_EQ(out(facet, L"ab", 1), Outcome<std::string>(Base::partial, 1, "a"));
    EXPECT_EQ(&facet.GetBomText(), &kxASCIICodecvt().GetBomText());
}

}  // namespace
