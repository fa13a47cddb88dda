/*
 * Integers pass through `to_decimal`, which splits off the sign, to `to_digits`, which fills a
 * small array from its end. Reals are printed by the C runtime into a fixed buffer. The padded,
 * hexadecimal, trimmed, safe and byte-size forms build on these two paths, and
 * `distinguishing_precision` works on the values alone, without making text.
 */
#include <kxmisc/core/number_to_text.h>

#include <kxmisc/core/coded_exception.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace misc {
namespace {

/// Writes as many digits as the type can have and counts those that matter, because a loop that
/// stops at the last one costs more in a mispredicted branch than it saves.
template <unsigned Base, class Unsigned>
kxstring to_digits(Unsigned magnitude, bool negative) {
    // Ten places for 32 bits and twenty for 64, plus one in front for the sign. That is enough for
    // base 10 and above; a smaller base could need more.
    constexpr std::size_t kDigits = std::numeric_limits<Unsigned>::digits10 + 1;
    std::array<wchar_t, 1 + kDigits> text;
    // Starts at 1 because zero still shows one digit.
    std::size_t length = 1;
    for (std::size_t place = kDigits; place > 0; --place) {
        text[place] = L"0123456789abcdef"[magnitude % Base];
        magnitude /= Base;
        length += magnitude != 0 ? 1 : 0;
    }
    // The sign goes just before the first digit that matters, over a leading zero or into the
    // spare place, and counts only when negative. For -42 in 32 bits it lands at index 8, and the
    // text is the last three of eleven places.
    text[kDigits - length] = L'-';
    length += negative ? 1 : 0;
    return kxstring(detail::knownUnits{{text.data() + text.size() - length, length}});
}

template <class Integer>
kxstring to_decimal(Integer value) {
    const bool negative = value < Integer{0};
    const auto bits = static_cast<std::uint64_t>(value);
    // Unsigned subtraction gives the magnitude even of the lowest `long long`, which has no
    // positive counterpart: 9223372036854775808.
    const std::uint64_t magnitude = negative ? 0 - bits : bits;
    return magnitude <= UINT32_MAX ? to_digits<10>(static_cast<std::uint32_t>(magnitude), negative)
                                   : to_digits<10>(magnitude, negative);
}

kxstring pad_with_zeros(kxstring digits, std::size_t length) {
    if (digits.size() < length) {
        digits.insert(0, length - digits.size(), L'0');
    }
    return digits;
}

/// Drops the tens and moves the next decimal into the units.
double shift_in_next_decimal(double value) {
    // 12.5 has one ten, so it becomes 2.5 and then 25. The cast needs a value below 2^31, which
    // the caller ensures.
    const int tens = static_cast<int>(value) / 10;
    return (value - 10.0 * tens) * 10.0;
}

}  // namespace

kxstring to_string(const char& value) {
    // Makes the result the same where plain `char` is unsigned: the byte 0xE9 gives "-23".
    return to_decimal(static_cast<signed char>(value));
}

kxstring to_string(const short& value) {
    return to_decimal(value);
}

kxstring to_string(const unsigned short& value) {
    return to_decimal(value);
}

kxstring to_string(const int& value) {
    return to_decimal(value);
}

kxstring to_string(const unsigned int& value) {
    return to_decimal(value);
}

kxstring to_string(const long& value) {
    return to_decimal(value);
}

kxstring to_string(const unsigned long& value) {
    return to_decimal(value);
}

kxstring to_string(const long long& value) {
    return to_decimal(value);
}

kxstring to_string(const unsigned long long& value) {
    return to_decimal(value);
}

kxstring to_string(const float& value, unsigned short precision) {
    return to_string(static_cast<double>(value), precision);
}

kxstring to_string(const double& value, unsigned short precision) {
    constexpr int kDefaultDecimals = 6;
    // One place is for the NUL, so 3.0 fits with precision 1021 and throws with 1022.
    std::array<wchar_t, 1024> buffer;
    const int length = std::swprintf(buffer.data(), buffer.size(), L"%.*f",
                                     precision == 0 ? kDefaultDecimals : precision, value);
    // For a text that does not fit, some runtimes answer its length instead of a negative number.
    if (length < 0 || length >= static_cast<int>(buffer.size())) {
        throw kxmiscException(kxmiscException::ValueToStringFailed);
    }
    return buffer.data();
}

kxstring to_trimmed_string(const double& value, unsigned short precision) {
    kxstring text = to_string(value, precision);
    if (precision != 0) {
        trim_trailing_zeros(text);
    }
    return text;
}

kxstring to_string_safe(const float& value, unsigned short precision, bool trim) {
    return to_string_safe(static_cast<double>(value), precision, trim);
}

kxstring to_string_safe(const double& value, unsigned short precision, bool trim) {
    kxstring text;
    try {
        text = to_string(value, precision);
    } catch (const kxException&) {
        text = L"0.0";
    }
    // Unlike `to_trimmed_string`, this also trims the six default decimals: 3.0 with precision 0
    // gives "3". The substitute "0.0" becomes "0".
    if (trim) {
        trim_trailing_zeros(text);
    }
    return text;
}

kxstring to_padded_string(const unsigned int& value, std::size_t minDigits) {
    return pad_with_zeros(to_decimal(value), minDigits);
}

kxstring to_hex_string(const unsigned int& value) {
    return (value == 0 ? L"00" : L"0x") + pad_with_zeros(to_digits<16>(value, false), 8);
}

kxstring to_byte_size_string(unsigned long long byteCount) {
    constexpr std::array kUnits = {L" Bytes", L" KB", L" MB", L" GB"};
    auto value = static_cast<double>(byteCount);
    std::size_t unit = 0;
    // The second condition stops at the last unit, so 5 * 1024^4 bytes give "5120.00 GB".
    for (; value >= 1024.0 && unit + 1 < kUnits.size(); ++unit) {
        value /= 1024.0;
    }
    return to_string(value, 2) + kUnits[unit];
}

void trim_trailing_zeros(kxstring& text) {
    // With nothing but zeros the search answers npos, and npos + 1 wraps to 0, so the whole text
    // is erased.
    text.erase(text.find_last_not_of(L'0') + 1);
    if (text.empty()) {
        throw std::out_of_range("invalid string position");
    }
    text.erase(text.find_last_not_of(L'.') + 1);
}

std::size_t trim_trailing_zeros(wchar_t* buffer, std::size_t length) {
    const std::size_t kept = std::wstring_view(buffer, length).find_last_not_of(L'0') + 1;
    if (kept > 0) {
        // When no zero ends the text, the NUL is written at `buffer[length]`, so that place must
        // exist. For "3.00" the point goes too, yet the result is 2, the zeros alone.
        buffer[buffer[kept - 1] == L'.' ? kept - 1 : kept] = L'\0';
    }
    return length - kept;
}

unsigned short distinguishing_precision(double a, double b) {
    constexpr unsigned short kLeast = 2;
    constexpr double kIntLimit = 2147483648.0;
    double x = std::fabs(a);
    double y = std::fabs(b);
    // A NaN would never compare equal and so keep the loop going, and a larger magnitude would not
    // fit the casts to `int`.
    if (std::isunordered(x, y) || std::max(x, y) >= kIntLimit) {
        return kLeast;
    }
    // Each round multiplies the difference by ten, unless rounding swallows it.
    for (unsigned short precision = kLeast; x != y; ++precision) {
        // For 1.25 and 1.5 the units agree at 2; the next round compares 12 with 15 and answers 3.
        if (static_cast<int>(x) != static_cast<int>(y)) {
            return precision;
        }
        x = shift_in_next_decimal(x);
        y = shift_in_next_decimal(y);
    }
    return kLeast;
}

}  // namespace misc
