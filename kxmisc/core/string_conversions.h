// Text between `kxstring`, `std::wstring`, the ANSI code page ("ascii") and UTF-8.
//
// Conversions through the ANSI code page never fail: what cannot be converted is replaced.
// Where wide text comes with a `length`, exactly that many units are taken, NUL units included, and
// a negative length throws std::length_error.

#pragma once

#include <kxmisc/core/kxstring.h>

#include <string>

namespace misc {

/// As the constructors of `kxstring`.
kxstring to_kxstring(const std::string& text);
kxstring to_kxstring(const char* text);
kxstring to_kxstring(const std::wstring& text);
kxstring to_kxstring(const wchar_t* text);
kxstring to_kxstring(const wchar_t* text, int length);
kxstring to_kxstring(wchar_t unit);

/// Widens the byte as a signed number, without the code page: 0xE9 gives U+FFE9.
kxstring to_kxstring(char byte);

/// As `kxstring::ToAscii`.
std::string to_ascii(const kxstring& text);
std::string to_ascii(const wchar_t* text, int length);
std::string to_ascii(wchar_t unit);

/// A copy of the wide text.
std::wstring to_wstring(const kxstring& text);
std::wstring to_wstring(const wchar_t* text, int length);

/// As `kxstring::AsciiToWide`: a length of -1 converts up to the NUL.
std::wstring to_wstring(const char* text, int length);

/// Decodes UTF-8. When it is ill-formed or cut off, throws kxException if `throwOnError` is set,
/// and otherwise returns the text before the fault.
kxstring from_utf8(const std::string& utf8, bool throwOnError);

/// As `kxstring::ToUTF8`.
std::string to_utf8(const kxstring& text);

}  // namespace misc
