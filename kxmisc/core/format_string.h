// Fills a Boost.Format text with strings.
//
//     misc::format_string(L"%2% of %1%", L"ten", L"one")   // "one of ten"
//     misc::format_string("[%-5s]", "ab")                  // "[ab   ]"

#pragma once

#include <kxmisc/core/kxstring.h>

#include <boost/format.hpp>

namespace misc {

/// Every argument is a NUL-terminated string of the format's own character type, whatever its
/// directive says; null stands for the empty text. Narrow text is in the ANSI code page.
///
/// Exactly as many arguments are read as the format consumes. As with printf, the caller must pass
/// that many, so the format itself must not come from outside the program.
///
/// Throws boost::io::bad_format_string for a malformed format, and boost::io::too_many_args for
/// one that consumes no argument. A tabulation filled with '%' is malformed when another '%'
/// follows it, directly or after digits: write "%|8T%|%s", not "%8T%%s".
///
/// On Windows Boost.Format's stream takes U+FFFF for the end of a file, and may drop that unit from
/// an argument, such as one at its start.
kxstring format_string(const wchar_t* format, ...);
kxstring format_string(const char* format, ...);

/// The text of `format.str()`. Throws boost::io::too_few_args while arguments are missing.
kxstring to_kxstring(const boost::wformat& format);

}  // namespace misc
