// Wide text as UTF-16 code units, whatever the width of `wchar_t`. Private to the library.
//
// Where `wchar_t` has 32 bits, an element can hold more than a unit: the compiler makes one such
// element of L"😀". It counts as its surrogate pair, and as U+FFFD when it is no code point at all.

#pragma once

#include <kxmisc/core/code_points.h>

#include <optional>
#include <string>
#include <string_view>

namespace misc::detail {

/// Calls `take` with the one or two units that `element` counts as.
template <class Take>
void for_each_unit(wchar_t element, Take take) {
    const auto value = static_cast<char32_t>(element);
    if (value <= kMaxUnit) {
        take(static_cast<char16_t>(value));
    } else if (value <= kMaxCodePoint) {
        take(high_surrogate_of(value));
        take(low_surrogate_of(value));
    } else {
        take(static_cast<char16_t>(kReplacementCharacter));
    }
}

/// Whether every element of `text` is a single unit.
bool holds_only_units(std::wstring_view text);

/// The units that `text` counts as.
std::u16string to_units(std::wstring_view text);

/// Decodes UTF-8 to its end: each byte that belongs to no well-formed sequence becomes the unit
/// that `standIn` gives for it.
std::wstring decode_utf8(std::string_view bytes, char16_t (*standIn)(unsigned char byte));

/// Encodes as UTF-8: each unpaired surrogate becomes the bytes, three at most, that `standIn` gives
/// for it. Answers nothing when `standIn` does.
std::optional<std::string> encode_utf8(std::wstring_view text,
                                       std::optional<std::string> (*standIn)(char16_t surrogate));

}  // namespace misc::detail
