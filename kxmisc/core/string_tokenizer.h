// Splits a text at delimiters that stand outside quotes. No token is ever empty.
//
//     misc::kxStringTokenizer tokenizer(L",;", L"'", true);
//     tokenizer.Tokenize(L"a,'b,c';;d");   // a   b,c   d
//
// In character mode each character of a set is a delimiter and each of another set is a quote. In
// string mode the delimiter and the quote are each matched as a whole.

#pragma once

#include <kxmisc/core/kxstring.h>

#include <cstddef>
#include <vector>

namespace misc {

class kxStringTokenizer {
public:
    kxStringTokenizer(const kxstring& delimiters, const kxstring& quotes, bool characterMode);

    kxStringTokenizer(const kxStringTokenizer& other);
    kxStringTokenizer& operator=(const kxStringTokenizer& other);
    ~kxStringTokenizer();

    /// Splits by the current mode. Character mode replaces the tokens; string mode appends to them.
    /// `text` may be one of this tokenizer's own tokens.
    void Tokenize(const kxstring& text);

    /// Replaces the tokens by those of `text`. Quote characters are dropped; any of them closes
    /// what any other opened, and a quoted part left open runs to the end.
    void SplitByCharacters(const kxstring& text);

    /// Appends the tokens of `text`. Quotes are narrower here than in character mode. With a blank
    /// as the delimiter:
    ///
    ///     k='a b'c d   k=a bc | d   a quote inside a token opens a quoted part
    ///     'a b         'a | b       a quote at the start of a token opens nothing
    ///     a b'c'       a | b'c'     nor does one after the last delimiter
    ///     k='a b' c    k=a b c      a delimiter right after the closing quote ends the splitting
    ///     a'b c        ab c         so does a quoted part that is left open
    ///     a'' b        a' b         or is empty
    void SplitBySubstring(kxstring text);

    /// The token itself, not a copy. Throws std::out_of_range when there is none at `index`.
    kxstring* GetToken(std::size_t index);
    const kxstring* GetToken(std::size_t index) const;

    std::size_t GetTokenCount() const;

    /// The list of tokens itself, and its ends.
    std::vector<kxstring>& GetTokens();
    const std::vector<kxstring>& GetTokens() const;
    std::vector<kxstring>::iterator Begin();
    std::vector<kxstring>::iterator End();

    void ClearTokens();

    /// Sets the delimiters of character mode and switches to it. The tokens stay.
    void SetDelimiterCharacters(const kxstring& characters);

    /// Sets the delimiter of string mode and switches to it. The tokens stay.
    void SetDelimiterString(const kxstring& delimiter);

private:
    kxstring delimiterChars;
    kxstring delimiterString;
    bool characterMode;
    kxstring quotes;
    std::vector<kxstring> tokens;
};

}  // namespace misc
