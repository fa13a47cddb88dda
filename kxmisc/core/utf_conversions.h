// Strings and single characters between UTF-8, UTF-16 and UTF-32.
//
// Each function replaces its output and answers whether the whole input was converted. Unpaired
// surrogates pass as their own values, except that UTF-32 to UTF-16 turns them into U+FFFD. What
// fails is ill-formed or cut-off UTF-8, a high surrogate as the last UTF-16 unit, and a value above
// U+10FFFF on its way to UTF-8. Nothing is thrown but std::bad_alloc.
//
// A wide literal picks the overload for a pointer to two units: write `kxstring(L"text")`.

#pragma once

#include <kxmisc/core/kxstring.h>

#include <cstddef>
#include <string>

namespace misc {

/// Whole strings. After a failure the output holds what was converted before it.
bool utf8_to_utf16(const std::string& input, std::wstring& output);
bool utf8_to_utf16(const std::string& input, kxstring& output);
bool utf8_to_utf32(const std::string& input, std::u32string& output);
bool utf16_to_utf8(const std::wstring& input, std::string& output);
bool utf16_to_utf8(const kxstring& input, std::string& output);
bool utf16_to_utf32(const std::wstring& input, std::u32string& output);

/// A value above U+10FFFF becomes U+FFFD and makes the answer false; the rest is still converted.
bool utf32_to_utf8(const std::u32string& input, std::string& output);

/// Always true: what is not a character becomes U+FFFD.
bool utf32_to_utf16(const std::u32string& input, std::wstring& output);
bool utf32_to_utf16(char32_t codePoint, std::wstring& output);

/// `count` bytes. Unlike the overload for a string, this one leaves the output empty on failure.
bool utf8_to_utf32(const char* bytes, std::size_t count, std::u32string& output);

/// The first character of `count` bytes, or 0xFFFFFFFF when there is none.
/// True when the bytes are exactly one character, and when `count` is 0.
bool utf8_to_utf32(const char* bytes, std::size_t count, char32_t& output);

/// One unit. A high surrogate fails and leaves the output alone.
bool utf16_to_utf32(wchar_t unit, char32_t& output);

/// Two units. Anything but a surrogate pair fails, with the first unit's value in the output.
bool utf16_to_utf32(const wchar_t* twoUnits, char32_t& output);

/// One unit. A high surrogate fails and leaves four bytes 0xFF in the output.
bool utf16_to_utf8(wchar_t unit, std::string& output);

/// Two units. A high surrogate as the second fails and leaves eight bytes in the output: those of
/// the first unit, then 0xFF.
bool utf16_to_utf8(const wchar_t* twoUnits, std::string& output);

/// One code point. A value above U+10FFFF fails and leaves the output empty.
bool utf32_to_utf8(char32_t codePoint, std::string& output);

}  // namespace misc
