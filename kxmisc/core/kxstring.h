// The library's one string type: a `std::wstring` that holds one UTF-16 code unit in each element.
//
// Narrow text is in the ANSI code page, which the library's names call "ascii". On Linux that is
// UTF-8, whatever the locale.
//
// On Linux L"😀" is a single element. The constructors, `+=` and `+` split such an element into its
// surrogate pair, so lengths and positions are the same as on Windows. The operations inherited
// from `std::wstring` take elements as they are: compare with `kxstring(L"😀")`, not the literal.

#pragma once

#include <kxmisc/core/visibility.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace misc::detail {

/// Text of the library's own making, which needs no look for elements to split.
struct knownUnits {
    std::wstring_view text;
};

}  // namespace misc::detail

class kxstring : public std::wstring {
public:
    kxstring() noexcept;

    /// The text up to its first NUL. `text` must not be null.
    kxstring(const wchar_t* text);

    /// All of `text`, NUL units included. A temporary's storage is taken over.
    kxstring(std::wstring text);

    /// Converts from the ANSI code page, up to the first NUL. Null gives the empty string.
    kxstring(const char* text);

    /// Converts all of `text` from the ANSI code page, NUL bytes included.
    kxstring(const std::string& text);

    explicit kxstring(misc::detail::knownUnits units);

    kxstring(const kxstring& other);
    kxstring(kxstring&& other) noexcept;
    kxstring& operator=(const kxstring& other);
    kxstring& operator=(kxstring&& other) noexcept;
    ~kxstring();

    /// Appends `right`, which must not be a null pointer.
    kxstring& operator+=(const kxstring& right);
    kxstring& operator+=(const wchar_t* right);
    kxstring& operator+=(wchar_t right);

    /// At most `count` units from `pos` on. Throws std::out_of_range when `pos` is past the end.
    kxstring substr(size_type pos = 0, size_type count = npos) const;

    /// The text in the ANSI code page. What the code page lacks becomes its default character.
    std::string ToAscii() const;

    /// Converts `length` bytes from the ANSI code page, or with a length of -1 the bytes up to the
    /// NUL. A null text or any other negative length gives the empty string.
    static std::wstring AsciiToWide(const char* text, int length);

    /// The text in UTF-8. Never fails: an unpaired surrogate takes its three-byte form (which
    /// `FromUTF8` refuses), and a high surrogate that ends the text is dropped.
    std::string ToUTF8() const;

    /// Decodes UTF-8. Throws misc::kxException when it is ill-formed or cut off.
    static kxstring FromUTF8(const std::string& utf8);
};

/// Joins two texts. A pointer must not be null.
kxstring operator+(const kxstring& left, const kxstring& right);
kxstring operator+(const kxstring& left, const wchar_t* right);
kxstring operator+(const wchar_t* left, const kxstring& right);

namespace misc::detail {

template <class Text>
constexpr bool isKxstring = std::is_base_of_v<kxstring, std::decay_t<Text>>;

/// What a right operand is appended as.
template <class Text>
using tailOf = std::conditional_t<!isKxstring<Text> && std::is_convertible_v<Text, const wchar_t*>,
                                  const wchar_t*, const kxstring&>;

template <class Left, class Right>
using ifJoinable =
    std::enable_if_t<std::conjunction_v<std::bool_constant<isKxstring<Left> || isKxstring<Right>>,
                                        std::is_convertible<Left, kxstring>,
                                        std::is_convertible<Right, tailOf<Right>>>>;

}  // namespace misc::detail

/// The same where one of the two is a `kxstring`. A temporary on the left is appended to, so
/// `a + b + c` copies `a` once.
///
/// A forwarding template outranks every `operator+` of `std::wstring`, where the plain overloads
/// alone would be ambiguous with them.
template <class Left, class Right, class = misc::detail::ifJoinable<Left, Right>>
KXMISC_LOCAL kxstring operator+(Left&& left, Right&& right) {
    const misc::detail::tailOf<Right> tail = std::forward<Right>(right);
    if constexpr (std::is_same_v<Left, kxstring>) {
        return std::move(left += tail);  // Not moved from first: `tail` may be the same string.
    } else {
        kxstring joined = std::forward<Left>(left);
        joined += tail;
        return joined;
    }
}
