#include <kxmisc/core/wide_text.h>

#include "support/checks.h"

#include <locale>

namespace {

TEST(WideText, TrimsBothEndsOnly) {
    const std::tuple<const wchar_t*, const wchar_t*, const wchar_t*> cases[] = {
        {L" \ta b\t ", L"\t ", L"a b"},
        {L"aaa", L"a", L""},
        {L"abc", L"", L"abc"},
        {L"", L"x", L""}};
    for (const auto& [before, characters, after] : cases) {
        std::wstring text = before;
        misc::trim(text, characters);
        EXPECT_EQ(text, after) << before;
    }
}

TEST(WideText, UpperCasesByTheGlobalLocale) {
    struct Shouting : std::ctype<wchar_t> {
        wchar_t do_toupper(wchar_t /*unit*/) const override { return L'!'; }
    };
    std::wstring text = L"a1-b";
    misc::to_upper(text);
    EXPECT_EQ(text, L"A1-B");
    const std::locale before = std::locale::global({std::locale::classic(), new Shouting});
    misc::to_upper(text);
    std::locale::global(before);
    EXPECT_EQ(text, L"!!!!");
}

TEST(WideText, OnlyTheTextIsUpperCasedForASearch) {
    EXPECT_TRUE(misc::contains_uppercased(L"Hello World", L"WORLD"));
    EXPECT_FALSE(misc::contains_uppercased(L"Hello World", L"World"));
    EXPECT_TRUE(misc::contains_uppercased(L"", L""));
}

}  // namespace
