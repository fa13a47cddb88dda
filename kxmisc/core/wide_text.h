// Trimming and case. Both work unit by unit, and case follows the global locale.

#pragma once

#include <kxmisc/core/kxstring.h>

#include <string>

namespace misc {

/// Removes from both ends of `text` the units that occur in `characters`. The set is taken element
/// by element: on Linux L"😀" is one, and matches neither half of the pair in a `kxstring`.
void trim(std::wstring& text, const std::wstring& characters);

/// Upper-cases `text`. Its length never changes.
void to_upper(std::wstring& text);

/// Whether `word` occurs in the upper-cased `text`. The word itself is taken as it is:
/// "Hello World" contains "WORLD", but not "World".
bool contains_uppercased(kxstring text, kxstring word);

namespace detail {

/// The counterpart of `to_upper`, for paths.
void to_lower(std::wstring& text);

}  // namespace detail
}  // namespace misc
