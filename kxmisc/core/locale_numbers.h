// Numbers to and from text under a named locale, by the rules of the standard stream facets.
//
//     misc::to_string(1234567.5, L"de_DE.UTF-8", 1, std::ios::fixed, std::ios::floatfield)
//
// gives "1.234.567,5". The empty name is the environment's locale and "C" the classic one; a name
// that the standard library does not know throws std::runtime_error. As on Windows, `long` is read
// with the 32-bit range and `long double` is handled as a `double`.

#pragma once

#include <kxmisc/core/kxstring.h>

#include <ios>

namespace misc {

/// Formats as a new stream would after `setf(flags, mask)`.
/// A negative `long` that fits 32 bits has 32 bits in octal and hexadecimal: -1 gives "ffffffff".
kxstring to_string(long value, const kxstring& localeName, std::ios_base::fmtflags flags,
                   std::ios_base::fmtflags mask);
kxstring to_string(unsigned long value, const kxstring& localeName, std::ios_base::fmtflags flags,
                   std::ios_base::fmtflags mask);
kxstring to_string(unsigned long long value, const kxstring& localeName,
                   std::ios_base::fmtflags flags, std::ios_base::fmtflags mask);
kxstring to_string(bool value, const kxstring& localeName, std::ios_base::fmtflags flags,
                   std::ios_base::fmtflags mask);

/// The same, with the stream's precision set to `precision`. Nothing checks it, and the standard
/// facet keeps the digits on the stack: do not take it from outside the program.
kxstring to_string(double value, const kxstring& localeName, std::streamsize precision,
                   std::ios_base::fmtflags flags, std::ios_base::fmtflags mask);
kxstring to_string(long double value, const kxstring& localeName, std::streamsize precision,
                   std::ios_base::fmtflags flags, std::ios_base::fmtflags mask);

/// Reads the number that begins the text. White space before it is not skipped; text after it is
/// ignored. Throws kxmiscException 2579 when there is no number or it does not fit. A number that
/// does not fit leaves `value` alone; after any other failure it holds what the facet stored.
/// A floating-point number of more than 2000 characters does not fit.
void from_string(const kxstring& text, long& value, const kxstring& localeName);
void from_string(const kxstring& text, unsigned long& value, const kxstring& localeName);
void from_string(const kxstring& text, double& value, const kxstring& localeName);
void from_string(const kxstring& text, long double& value, const kxstring& localeName);

/// Reads 0 or 1, or else, from where that attempt stopped, the locale's name for true or false.
/// Throws kxmiscException 2579 when both attempts fail.
void from_string(const kxstring& text, bool& value, const kxstring& localeName);

}  // namespace misc
