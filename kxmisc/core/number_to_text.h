// Numbers as text, in fixed formats. For a named locale see <kxmisc/core/locale_numbers.h>.
//
// The decimal point is that of the C runtime's current locale: '.' unless the host program has
// set another. The functions that trim zeros know only '.'.

#pragma once

#include <kxmisc/core/kxstring.h>

#include <cstddef>

namespace misc {

/// Decimal digits, after a '-' when negative. A `char` is a signed number: 'A' gives "65".
kxstring to_string(const char& value);
kxstring to_string(const short& value);
kxstring to_string(const unsigned short& value);
kxstring to_string(const int& value);
kxstring to_string(const unsigned int& value);
kxstring to_string(const long& value);
kxstring to_string(const unsigned long& value);
kxstring to_string(const long long& value);
kxstring to_string(const unsigned long long& value);

/// Fixed-point text with `precision` decimals. Precision 0 means six: 3.0 gives "3.000000".
/// Throws kxmiscException 2576 when the text would have 1024 characters or more.
kxstring to_string(const float& value, unsigned short precision);
kxstring to_string(const double& value, unsigned short precision);

/// As `to_string`, without the zeros and the point that end the text: 2.5 with precision 3 gives
/// "2.5". With precision 0 nothing is cut.
kxstring to_trimmed_string(const double& value, unsigned short precision);

/// As `to_string`, with "0.0" in place of its exception. With `trim`, the text then goes through
/// `trim_trailing_zeros`.
kxstring to_string_safe(const float& value, unsigned short precision, bool trim);
kxstring to_string_safe(const double& value, unsigned short precision, bool trim);

/// Decimal digits with zeros in front up to `minDigits`: 42 with 5 gives "00042".
kxstring to_padded_string(const unsigned int& value, std::size_t minDigits);

/// Ten characters: 42 gives "0x0000002a". Zero has no prefix: it gives "0000000000".
kxstring to_hex_string(const unsigned int& value);

/// Two decimals and a unit from Bytes, KB, MB and GB, in steps of 1024: 1536 gives "1.50 KB".
/// The unit is chosen before rounding, so 1048575 gives "1024.00 KB".
kxstring to_byte_size_string(unsigned long long byteCount);

/// Removes the zeros, and then the points, that end a fixed-point text: "2.500" becomes "2.5".
/// The text must have a point: "100" becomes "1".
/// Throws std::out_of_range, and leaves the text empty, when nothing but zeros is there.
void trim_trailing_zeros(kxstring& text);

/// The same for a NUL-terminated text of `length` characters; returns the number of zeros that
/// ended it. This form removes one point at most, and leaves a text of nothing but zeros whole.
std::size_t trim_trailing_zeros(wchar_t* buffer, std::size_t length);

/// 2 more than the place of the first decimal in which the magnitudes differ: (1.25, 1.5) gives 3.
/// Answers 2 when the integer parts differ, and also when no decimal tells the two apart: for equal
/// magnitudes, a NaN, or a magnitude of 2^31 or more.
unsigned short distinguishing_precision(double a, double b);

}  // namespace misc
