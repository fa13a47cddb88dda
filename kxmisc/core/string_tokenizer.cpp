#include <kxmisc/core/string_tokenizer.h>

#include <algorithm>
#include <string_view>

namespace misc {
namespace {

using Text = std::wstring_view;

/// Removes `count` characters, or all when there are fewer, from the front of `rest`.
Text take(Text& rest, std::size_t count) {
    const Text taken = rest.substr(0, count);
    rest.remove_prefix(taken.size());
    return taken;
}

/// Takes the text before `mark` and removes the mark. Takes nothing, and so answers the empty
/// text, when the mark is missing or comes first.
Text take_before(Text& rest, Text mark) {
    const std::size_t position = rest.find(mark);
    if (position == Text::npos || position == 0) {
        return {};
    }
    const Text taken = take(rest, position);
    rest.remove_prefix(mark.size());
    return taken;
}

/// Takes a token whose first quote comes after some text and before the next delimiter.
std::wstring take_quoted_token(Text& rest, Text delimiter, Text quote) {
    std::wstring token(take_before(rest, quote));
    for (const Text mark : {quote, delimiter}) {
        const Text piece = take_before(rest, mark);
        if (piece.empty()) {
            token += take(rest, Text::npos);
            break;
        }
        token += piece;
    }
    return token;
}

/// Grows a full list towards what it will hold if the text goes on as it began. That saves most of
/// the time of growing it, and the steps keep a wrong guess in proportion to the tokens found.
void make_room(std::vector<kxstring>& tokens, std::size_t done, std::size_t total) {
    constexpr std::size_t kLargestStep = 16;
    std::size_t guess = tokens.size() * total / done * 9 / 8;
    while (guess > kLargestStep * tokens.size()) {
        guess /= kLargestStep;
    }
    tokens.reserve(std::max(guess, 2 * tokens.size()));
}

void append_tokens(Text text, Text delimiter, Text quote, std::vector<kxstring>& tokens) {
    const bool hasQuotes = text.find(quote) != Text::npos;
    for (Text rest = text; !rest.empty();) {
        if (tokens.size() == tokens.capacity() && rest.size() < text.size()) {
            make_room(tokens, text.size() - rest.size(), text.size());
        }
        const std::size_t length = delimiter.empty() ? Text::npos : rest.find(delimiter);
        const std::size_t opening =
            length == Text::npos || !hasQuotes ? Text::npos : rest.substr(0, length).find(quote);
        if (opening != Text::npos && opening != 0) {
            tokens.emplace_back(take_quoted_token(rest, delimiter, quote));
            continue;
        }
        if (length != 0) {
            tokens.emplace_back(detail::knownUnits{take(rest, length)});
        }
        take(rest, delimiter.size());
    }
}

}  // namespace

kxStringTokenizer::kxStringTokenizer(const kxstring& delimiters, const kxstring& quotes,
                                     bool characterMode)
    : characterMode(characterMode), quotes(quotes) {
    (characterMode ? delimiterChars : delimiterString) = delimiters;
}

kxStringTokenizer::kxStringTokenizer(const kxStringTokenizer& other) = default;
kxStringTokenizer& kxStringTokenizer::operator=(const kxStringTokenizer& other) = default;
kxStringTokenizer::~kxStringTokenizer() = default;

void kxStringTokenizer::Tokenize(const kxstring& text) {
    if (characterMode) {
        SplitByCharacters(text);
    } else if (tokens.empty()) {  // Then `text` is none of them, and need not be copied.
        append_tokens(text, delimiterString, quotes, tokens);
    } else {
        SplitBySubstring(text);
    }
}

void kxStringTokenizer::SplitByCharacters(const kxstring& text) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): it may be a token about to go.
    const kxstring source = text;
    tokens.clear();
    tokens.reserve(source.size());
    kxstring token;
    token.reserve(source.size());
    const auto endToken = [&] {
        if (!token.empty()) {
            tokens.push_back(token);
            token.clear();
        }
    };

    bool quoted = false;
    for (const wchar_t character : source) {
        if (!quoted && delimiterChars.find(character) != kxstring::npos) {
            endToken();
        } else if (quotes.find(character) != kxstring::npos) {
            quoted = !quoted;
        } else {
            token.push_back(character);
        }
    }
    endToken();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a token would move as the list grows.
void kxStringTokenizer::SplitBySubstring(kxstring text) {
    append_tokens(text, delimiterString, quotes, tokens);
}

kxstring* kxStringTokenizer::GetToken(std::size_t index) {
    return &tokens.at(index);
}

const kxstring* kxStringTokenizer::GetToken(std::size_t index) const {
    return &tokens.at(index);
}

std::size_t kxStringTokenizer::GetTokenCount() const {
    return tokens.size();
}

std::vector<kxstring>& kxStringTokenizer::GetTokens() {
    return tokens;
}

const std::vector<kxstring>& kxStringTokenizer::GetTokens() const {
    return tokens;
}

std::vector<kxstring>::iterator kxStringTokenizer::Begin() {
    return tokens.begin();
}

std::vector<kxstring>::iterator kxStringTokenizer::End() {
    return tokens.end();
}

void kxStringTokenizer::ClearTokens() {
    tokens.clear();
}

void kxStringTokenizer::SetDelimiterCharacters(const kxstring& characters) {
    delimiterChars = characters;
    characterMode = true;
}

void kxStringTokenizer::SetDelimiterString(const kxstring& delimiter) {
    delimiterString = delimiter;
    characterMode = false;
}

}  // namespace misc
