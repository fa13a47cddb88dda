// Reads one value from the start of a text, by the rules of the C runtime's scanf.
// For a named locale see <kxmisc/core/locale_numbers.h>.
//
// White space before a number is skipped and text after it is ignored: " 12abc" gives 12. A text
// without a number, and a number that its type cannot hold, throw kxmiscException 2579. The target
// is written only on success.

#pragma once

#include <kxmisc/core/kxstring.h>

namespace misc {

/// A decimal integer with an optional sign. `long` has the 32-bit range on every platform. On
/// Linux `std::int64_t` and `std::size_t` are `long` types: read 64 bits into a `long long`.
void from_string(const kxstring& text, int* value);
void from_string(const kxstring& text, long* value);
void from_string(const kxstring& text, long long* value);

/// The same, where a '-' negates within the type's range: "-1" gives 4294967295 in 32 bits.
void from_string(const kxstring& text, unsigned int* value);
void from_string(const kxstring& text, unsigned long* value);
void from_string(const kxstring& text, unsigned long long* value);

/// Reads a 32-bit number, and throws kxmiscException 8006 when the target cannot hold it.
/// For `unsigned short` that includes every negative number.
void from_string(const kxstring& text, short* value);
void from_string(const kxstring& text, unsigned short* value);

/// The nearest value to a decimal, exponent or hexadecimal form, with the decimal point of the C
/// runtime's current locale. A number of more than 2000 characters does not fit.
void from_string(const kxstring& text, float* value);
void from_string(const kxstring& text, double* value);

/// The first character, also when it is white space. Throws kxmiscException 2579 when it has no
/// single-byte form in the C runtime's current locale.
void from_string(const kxstring& text, char* value);

/// Hexadecimal digits of either case, after an optional sign and an optional "0x".
void from_hex_string(const kxstring& text, unsigned int* value);

}  // namespace misc
