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

namespace misc::detail {

template <class Text, class Other>
constexpr bool joinsAsKxstring = std::conjunction_v<std::is_base_of<kxstring, std::decay_t<Text>>,
                                                    std::is_convertible<Other, kxstring>>;

}  // namespace misc::detail

/// Joins a `kxstring` and any other text, in either order. A temporary on the left is appended to,
/// so `a + b + c` copies `a` once.
///
/// One forwarding template outranks every `operator+` of `std::wstring`, where a set of plain
/// overloads would be ambiguous with them.
template <class Left, class Right,
          class = std::enable_if_t<misc::detail::joinsAsKxstring<Left, Right> ||
                                   misc::detail::joinsAsKxstring<Right, Left>>>
KXMISC_LOCAL kxstring operator+(Left&& left, Right&& right) {
    if constexpr (std::is_same_v<Left, kxstring>) {
        return std::move(left += right);  // Not moved from first: `right` may be the same string.
    } else {
        kxstring joined(std::forward<Left>(left));
        joined += right;
        return joined;
    }
}
