/*
 * Times strings, number printing, counted pointers, Unicode conversion and tokenizing against
 * standard, ICU, iconv and Boost peers. Small factories such as joining or converting build a Case
 * from a type or a callable, so that both sides of a pair run the same code around the work. Their
 * inputs are captured when the case is made, and so stay outside the measured time. add_core_cases
 * passes the pairs to compare along with their limits.
 */
#include "comparison.h"

#include <kxmisc/core/counted_pointer.h>
#include <kxmisc/core/number_to_text.h>
#include <kxmisc/core/string_tokenizer.h>
#include <kxmisc/core/unicode_converter.h>

#include <iconv.h>
#include <unicode/ustring.h>
#include <boost/algorithm/string/finder.hpp>
#include <boost/algorithm/string/iter_find.hpp>
#include <boost/tokenizer.hpp>

#include <algorithm>
#include <iterator>
#include <memory>

namespace bench {
namespace {

template <class Text>
Text repeated(const Text& piece, std::size_t count) {
    Text text;
    while (count-- > 0) {
        text += piece;
    }
    return text;
}

template <class String>
Case joining() {
    // Each round builds 4 * 40 + 3 * 2 + 1 = 167 characters. Returning the size gives
    // DoNotOptimize a value that depends on the result.
    return timing([word = String(std::wstring(40, L'w'))] {
        return (word + L", " + word + L", " + word + L", " + word + L".").size();
    });
}

template <class Print>
Case printing(Print print) {
    return timing([print, value = 1U]() mutable {
        // The unsigned product wraps around, which is well defined. The shift of 0 to 23 bits then
        // varies the number of digits: the first round gets 1015568748, whose remainder by 24 is
        // 12, and prints 1015568748 >> 12 = 247941.
        value = value * 1664525 + 1013904223;
        return print(static_cast<int>(value) >> (value % 24)).size();
    });
}

template <class Pointer>
Case sharing() {
    return timing([owner = Pointer(new int)] {
        // The copy raises the count and its destructor lowers it at the end of the round. `owner`
        // keeps the count above zero, so no round frees the integer.
        Pointer copy = owner;
        benchmark::DoNotOptimize(copy);
        return 0;
    });
}

/// Times `convert(from, count, to, room)`, which answers whether it converted everything.
template <class To, class Text, class Convert>
Case converting(const Text& text, Convert convert) {
    // Three elements for each input unit suffice both ways: a UTF-16 unit needs at most 3 bytes of
    // UTF-8, a surrogate pair 4 for its two units, and a byte of UTF-8 yields at most one UTF-16
    // unit. The buffer is reused, so its allocation is not timed.
    return timing([text, convert, output = std::vector<To>(3 * text.size())]() mutable {
        require(convert(text.data(), text.size(), output.data(), output.size()));
        return output.data();
    });
}

template <class From, class To>
auto with_kxmisc(ConversionResult (*routine)(const From**, const From*, To**, To*,
                                             ConversionFlags)) {
    return [routine](const auto* from, std::size_t count, To* to, std::size_t room) {
        const auto* source = reinterpret_cast<const From*>(from);
        // The routine moves the pointers it is given. Both are local to this call, so the next
        // round starts at the beginning again.
        return routine(&source, source + count, &to, to + room, strictConversion) == conversionOK;
    };
}

template <class Routine>
auto with_icu(Routine routine) {
    return [routine](const auto* from, std::size_t count, auto* to, std::size_t room) {
        UErrorCode status = U_ZERO_ERROR;
        routine(to, static_cast<int>(room), nullptr, from, static_cast<int>(count), &status);
        // Refuses warnings too, such as the one for output that fills the buffer and leaves no
        // place for a terminator. The room that converting gives prevents that one.
        return status == U_ZERO_ERROR;
    };
}

auto with_iconv(const char* fromName, const char* toName) {
    // A std::function needs a callable that can be copied, so the copies share one descriptor, and
    // the last of them closes it. iconv_open takes the target encoding first.
    const std::shared_ptr<void> converter(iconv_open(toName, fromName), iconv_close);
    return [converter](const auto* from, std::size_t count, auto* to, std::size_t room) {
        auto* source = const_cast<char*>(reinterpret_cast<const char*>(from));
        auto* target = reinterpret_cast<char*>(to);
        // iconv counts bytes, not units: 10 units of UTF-16 become 20. Its result is the number of
        // irreversible conversions, so 0 means that the whole input was converted exactly.
        count *= sizeof *from;
        room *= sizeof *to;
        return iconv(converter.get(), &source, &count, &target, &room) == 0;
    };
}

/// On 1 MB of one sentence, given in both encodings.
void compare_unicode(const std::string& kind, const std::string& sentence8,
                     const std::u16string& sentence16, double icuLimit) {
    // The ASCII sentence has 45 bytes, which gives 22,222 copies or 999,990 bytes. The UTF-16 text
    // repeats its sentence as often, so both hold the same characters.
    const std::size_t count = 1'000'000 / sentence8.size();
    const std::string utf8 = repeated(sentence8, count);
    const std::u16string utf16 = repeated(sentence16, count);
    const Case decoding = converting<char16_t>(utf8, with_kxmisc(ConvertUTF8toUTF16));
    const Case encoding = converting<unsigned char>(utf16, with_kxmisc(ConvertUTF16toUTF8));
    const std::string decode = "UTF-8 to UTF-16, " + kind;
    const std::string encode = "UTF-16 to UTF-8, " + kind;
    // The two calls for one name must stay adjacent, because compare recognises a second peer by
    // the name of the entry before it.
    compare(decode, decoding, "ICU", converting<char16_t>(utf8, with_icu(u_strFromUTF8)), icuLimit);
    compare(decode, decoding, "iconv", converting<char16_t>(utf8, with_iconv("UTF-8", "UTF-16LE")),
            1);
    compare(encode, encoding, "ICU", converting<char>(utf16, with_icu(u_strToUTF8)), icuLimit);
    compare(encode, encoding, "iconv", converting<char>(utf16, with_iconv("UTF-16LE", "UTF-8")), 1);
}

constexpr std::size_t kTokens = 100'000;

Case tokenizing(const kxstring& token, const kxstring& delimiter, bool characterMode) {
    return timing([=, text = repeated(token + delimiter, kTokens)] {
        // The tokenizer is built within the round, so its construction is timed as well. The text
        // ends with a delimiter, and the check expects no empty token after it.
        misc::kxStringTokenizer tokenizer(delimiter, L"'", characterMode);
        tokenizer.Tokenize(text);
        require(tokenizer.GetTokenCount() == kTokens);
        return 0;
    });
}

void compare_string_mode(const std::string& name, const kxstring& token, double limit) {
    const kxstring delimiter = L", ";
    const Case peer = timing([=, text = repeated(token + delimiter, kTokens)] {
        std::vector<std::wstring> tokens;
        // The peer knows nothing of quotes. It does count the empty token after the last
        // delimiter.
        return boost::iter_split(tokens, text, boost::first_finder(delimiter)).size();
    });
    compare(name, tokenizing(token, delimiter, false), "boost::iter_split", peer, limit);
}

void compare_character_mode(const std::string& name, const kxstring& token) {
    using Separator = boost::escaped_list_separator<wchar_t>;
    using Tokenizer = boost::tokenizer<Separator, std::wstring::const_iterator, std::wstring>;
    const Case peer = timing([text = repeated(token + L",", kTokens)] {
        // The empty first argument turns off escape characters, leaving the comma as separator and
        // the apostrophe as quote.
        const Tokenizer tokenizer(text, Separator(L"", L",", L"'"));
        std::vector<std::wstring> tokens;
        std::copy(tokenizer.begin(), tokenizer.end(), std::back_inserter(tokens));
        return tokens.size();
    });
    compare(name, tokenizing(token, L",", true), "boost::tokenizer", peer, kNoLimit);
}

}  // namespace

void add_core_cases() {
    compare("chain of operator+", joining<kxstring>(), "std::wstring", joining<std::wstring>(),
            kNoLimit);
    compare("integer to_string", printing([](int value) { return misc::to_string(value); }),
            "std::to_wstring", printing([](int value) { return std::to_wstring(value); }), 0.5);
    compare("copy and release a pointer", sharing<misc::kxCountedPointer<int>>(), "std::shared_ptr",
            sharing<std::shared_ptr<int>>(), 2);

// Expands to two arguments of compare_unicode, so it takes a single literal. The u8 form fits a
// std::string only before C++20, where its type changes.
#define IN_BOTH_ENCODINGS(text) u8##text, u##text
    compare_unicode("ASCII", IN_BOTH_ENCODINGS("The quick brown fox jumps over the lazy dog. "), 1);
    // The sentence has UTF-8 sequences of one to four bytes, the last for the emoji, which is a
    // surrogate pair in UTF-16. The limit lets the library take about 1.43 times as long as ICU.
    compare_unicode("mixed",
                    IN_BOTH_ENCODINGS("Größe of the файл данных: 日本語のテキスト, λόγος και 😀. "),
                    1 / 0.7);

    compare_string_mode("tokenize at a string", L"some token", 1);
    // The token holds four quotes, an even number, so no quote is left open across the delimiter
    // that follows it.
    compare_string_mode("tokenize at a string, quoted", L"k='a b'c'd'", kNoLimit);
    compare_character_mode("tokenize at characters, quoted", L"k='a b'c'd'");
}

}  // namespace bench
