#include <kxmisc/core/string_tokenizer.h>

#include "support/checks.h"

namespace {

using misc::kxStringTokenizer;
using Tokens = std::vector<kxstring>;

struct Case {
    kxstring delimiters;
    kxstring quotes;
    kxstring text;
    Tokens tokens;
};

void expect_tokens(bool characterMode, const std::vector<Case>& cases) {
    for (const Case& row : cases) {
        kxStringTokenizer tokenizer(row.delimiters, row.quotes, characterMode);
        tokenizer.Tokenize(row.text);
        EXPECT_EQ(Tokens(tokenizer.Begin(), tokenizer.End()), row.tokens) << row.text.c_str();
    }
}

TEST(StringTokenizer, SplitsAtCharactersOutsideQuotes) {
    expect_tokens(true, {
                            {L",;", L"'", L",a,b;;c,", {L"a", L"b", L"c"}},
                            {L",", L"'", L"a,'b,c',d", {L"a", L"b,c", L"d"}},
                            {L",", L"'", L"a,'',x'y,z", {L"a", L"xy,z"}},
                            {L" ", L"'|", L"a 'b c| d", {L"a", L"b c", L"d"}},
                            {L",", L"',", L"a,'b,c", {L"a", L"bc"}},
                            {L"", L"'", L"a 'b' c", {L"a b c"}},
                            {L",", L"'", L"", {}},
                        });
}

TEST(StringTokenizer, SplitsAtAStringWithItsNarrowerQuotes) {
    expect_tokens(false, {
                             {L", ", L"'", L", , a, , b,c, ", {L"a", L"b,c"}},
                             {L"", L"'", L"a'::'b", {L"a'::'b"}},
                             {L" ", L"'", L"a 'b c' d", {L"a", L"'b", L"c d"}},
                             {L" ", L"'", L"x'a b'y'' z", {L"xa by''", L"z"}},
                             {L" ", L"'", L"a '' b", {L"a", L"''", L"b"}},
                             {L" ", L"'", L"a'' b", {L"a' b"}},
                             {L" ", L"'", L"k='a b' c", {L"k=a b c"}},
                             {L" ", L"'", L"k='a b'c", {L"k=a bc"}},
                             {L" ", L"'", L"a b'c'", {L"a", L"b'c'"}},
                             {L" ", L"<<", L"k=<<a bc<<d e", {L"k=a bcd", L"e"}},
                             {L" ", L"", L"a 'b c'", {L"a", L"'b", L"c'"}},
                             {L" ", L"'", L"  ", {}},
                         });
}

TEST(StringTokenizer, StringModeAppendsAndCharacterModeReplaces) {
    kxStringTokenizer tokenizer(L",", L"", true);
    tokenizer.Tokenize(L"a,b");
    tokenizer.SetDelimiterString(L"::");
    tokenizer.Tokenize(L"c::d");
    const kxStringTokenizer copy = tokenizer;
    tokenizer.SetDelimiterCharacters(L";");
    tokenizer.Tokenize(L"e;f");
    EXPECT_EQ(copy.GetTokens(), (Tokens{L"a", L"b", L"c", L"d"}));
    EXPECT_EQ(tokenizer.GetTokens(), (Tokens{L"e", L"f"}));
    tokenizer.ClearTokens();
    EXPECT_EQ(tokenizer.GetTokenCount(), 0U);
    EXPECT_THROW(tokenizer.GetToken(0), std::out_of_range);
}

TEST(StringTokenizer, StringModeReservesInProportionToTheTokens) {
    for (const wchar_t* start : {L"    ", L"a b ", L"a'b "}) {
        kxstring text;
        while (text.size() < 4096) {
            text += start;
        }
        kxStringTokenizer tokenizer(L" ", L"'", false);
        tokenizer.Tokenize(text + std::wstring(1'000'000, L'x'));
        EXPECT_LE(tokenizer.GetTokens().capacity(), 16 * tokenizer.GetTokenCount()) << start;
    }
}

TEST(StringTokenizer, TokenizesItsOwnToken) {
    kxStringTokenizer tokenizer(L",", L"", false);
    tokenizer.Tokenize(L"first second;third fourth");
    tokenizer.SetDelimiterString(L";");
    tokenizer.Tokenize(*tokenizer.GetToken(0));
    tokenizer.SetDelimiterCharacters(L" ");
    tokenizer.Tokenize(*tokenizer.GetToken(2));
    EXPECT_EQ(tokenizer.GetTokens(), (Tokens{L"third", L"fourth"}));
}

}  // namespace
