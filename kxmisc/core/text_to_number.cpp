#include <kxmisc/core/text_to_number.h>

#include <kxmisc/core/coded_exception.h>
#include <kxmisc/core/real_text.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <limits>
#include <string_view>

// Integers are read here and not by `swscanf`, which wraps or saturates without saying so.

namespace misc {
namespace {

[[noreturn]] void throw_no_value() {
    throw kxmiscException(kxmiscException::StringToValueFailed);
}

/// The value of a hexadecimal digit; 16 for any other character.
unsigned digit_value(wchar_t character) {
    if (character >= L'0' && character <= L'9') {
        return static_cast<unsigned>(character - L'0');
    }
    const int lower = character | 0x20;
    return lower >= L'a' && lower <= L'f' ? static_cast<unsigned>(lower - L'a' + 10) : 16;
}

const wchar_t* after_white_space(const kxstring& text) {
    return text.c_str() + std::wcsspn(text.c_str(), L" \t\n\v\f\r");
}

struct ScannedInteger {
    bool negative;
    std::uint64_t magnitude;
};

/// Throws unless the text begins with an integer whose magnitude `Integer` can hold.
template <class Integer>
ScannedInteger scan_integer(const kxstring& text, unsigned base) {
    const wchar_t* next = after_white_space(text);
    const bool negative = *next == L'-';
    if (negative || *next == L'+') {
        ++next;
    }
    if (base == 16 && next[0] == L'0' && (next[1] == L'x' || next[1] == L'X') &&
        digit_value(next[2]) < base) {
        next += 2;
    }
    if (digit_value(*next) >= base) {
        throw_no_value();
    }

    std::uint64_t limit = std::numeric_limits<Integer>::max();
    if (std::is_signed_v<Integer> && negative) {
        ++limit;
    }
    std::uint64_t magnitude = 0;
    for (unsigned digit = 0; (digit = digit_value(*next)) < base; ++next) {
        if (magnitude > (limit - digit) / base) {
            throw_no_value();
        }
        magnitude = magnitude * base + digit;
    }
    return {negative, magnitude};
}

template <class Integer>
Integer read_integer(const kxstring& text, unsigned base = 10) {
    const auto [negative, magnitude] = scan_integer<Integer>(text, base);
    return static_cast<Integer>(negative ? 0 - magnitude : magnitude);
}

/// Reads a number in the range of `Wide`, which must then be in the range of `Short` as well.
template <class Short, class Wide>
Short read_short(const kxstring& text) {
    const auto [negative, magnitude] = scan_integer<Wide>(text, 10);
    const auto value = static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
    if (value < std::numeric_limits<Short>::min() || value > std::numeric_limits<Short>::max()) {
        throw kxmiscException(kxmiscException::ValueOutOfRange);
    }
    return static_cast<Short>(value);
}

/// `wcstod` for at most `kShownOfReal` characters. MinGW's rounds twice and so can miss the nearest
/// value by one step. Its `strtod` reads the number again if that has a single-byte form, but is
/// trusted only for that step: it is far off for some ties between subnormals.
double nearest_double(const wchar_t* text, wchar_t** end) {
    const double rough = std::wcstod(text, end);
    std::array<char, detail::kShownOfReal + 1> narrow;
    char* const last = std::transform<const wchar_t*>(text, *end, narrow.data(), [](wchar_t unit) {
        return static_cast<char>(std::wctob(static_cast<std::wint_t>(unit)));
    });
    *last = '\0';
    char* stop = nullptr;
    const double nearest = std::strtod(narrow.data(), &stop);
    return stop == last && std::nextafter(rough, nearest) == nearest ? nearest : rough;
}

template <class Real>
Real read_real(const kxstring& text, Real (*convert)(const wchar_t*, wchar_t**)) {
    std::array<wchar_t, detail::kShownOfReal + 1> shown;
    const std::wstring_view rest = after_white_space(text);
    shown[rest.copy(shown.data(), detail::kShownOfReal)] = L'\0';

    wchar_t* end = nullptr;
    const Real value = convert(shown.data(), &end);
    const auto length = static_cast<std::size_t>(end - shown.data());
    // Not every runtime sets errno on overflow, but digits never spell infinity.
    const bool overflowed = std::isinf(value) && rest.find_first_of(L"0123456789") < length;
    if (length == 0 || length > detail::kLongestReal || overflowed) {
        throw_no_value();
    }
    return value;
}

}  // namespace

void from_string(const kxstring& text, int* value) {
    *value = read_integer<std::int32_t>(text);
}

void from_string(const kxstring& text, long* value) {
    *value = read_integer<std::int32_t>(text);
}

void from_string(const kxstring& text, long long* value) {
    *value = read_integer<std::int64_t>(text);
}

void from_string(const kxstring& text, unsigned int* value) {
    *value = read_integer<std::uint32_t>(text);
}

void from_string(const kxstring& text, unsigned long* value) {
    *value = read_integer<std::uint32_t>(text);
}

void from_string(const kxstring& text, unsigned long long* value) {
    *value = read_integer<std::uint64_t>(text);
}

void from_string(const kxstring& text, short* value) {
    *value = read_short<short, std::int32_t>(text);
}

void from_string(const kxstring& text, unsigned short* value) {
    *value = read_short<unsigned short, std::uint32_t>(text);
}

void from_string(const kxstring& text, float* value) {
    *value = read_real<float>(text, std::wcstof);
}

void from_string(const kxstring& text, double* value) {
    *value = read_real<double>(text, nearest_double);
}

void from_string(const kxstring& text, char* value) {
    const auto character = static_cast<std::wint_t>(*text.c_str());
    const int byte = std::wctob(character);
    // Windows answers a look-alike for some characters; only the way back shows it.
    if (character == 0 || byte == EOF || std::btowc(byte & 0xFF) != character) {
        throw_no_value();
    }
    *value = static_cast<char>(byte);
}

void from_hex_string(const kxstring& text, unsigned int* value) {
    *value = read_integer<std::uint32_t>(text, 16);
}

}  // namespace misc
