/*
 * Each call builds a fresh wide string stream under the named locale and hands its buffer straight
 * to that locale's number facets. Formatting goes through `put`, integers and reals are read
 * through `read_number`, and the `bool` reader makes two attempts of its own with `get`. Because
 * the facets are called directly, the extraction operators never run: no white space is skipped,
 * and the outcome stays in a local state instead of the stream's.
 */
#include <kxmisc/core/locale_numbers.h>

#include <kxmisc/core/coded_exception.h>
#include <kxmisc/core/real_text.h>

#include <cstdint>
#include <limits>
#include <locale>
#include <sstream>

namespace misc {
namespace {

using Flags = std::ios_base::fmtflags;

constexpr std::streamsize kDefaultPrecision = 6;

std::wstringstream stream_under(const kxstring& localeName, const kxstring& text = {}) {
    const std::locale locale(localeName.ToAscii());
    // The text ends at its first NUL unit, so "12", a NUL and "34" read as 12.
    std::wstringstream stream(text.substr(0, text.find(L'\0')));
    stream.imbue(locale);
    return stream;
}

template <class Value>
kxstring put(Value value, const kxstring& localeName, Flags flags, Flags mask,
             std::streamsize precision = kDefaultPrecision) {
    std::wstringstream stream = stream_under(localeName);
    stream.precision(precision);
    stream.setf(flags, mask);
    std::use_facet<std::num_put<wchar_t>>(stream.getloc()).put(stream, stream, L' ', value);
    return stream.str();
}

template <class Value>
bool get(std::wstringstream& stream, Value& value) {
    std::ios_base::iostate state = std::ios_base::goodbit;
    std::use_facet<std::num_get<wchar_t>>(stream.getloc()).get(stream, {}, stream, state, value);
    // Reading up to the end of the text sets only eofbit, which is no failure: "42" succeeds.
    return (state & std::ios_base::failbit) == 0;
}

/// Reads a number in the range of `Range`, through the facet's operation for `Read`.
template <class Range, class Read = Range, class Target>
void read_number(const kxstring& text, Target& target, const kxstring& localeName) {
    using Limits = std::numeric_limits<Range>;
    constexpr bool kIsReal = !Limits::is_integer;
    std::wstringstream stream =
        stream_under(localeName, text.substr(0, kIsReal ? detail::kShownOfReal : kxstring::npos));
    Read value{};
    const bool succeeded = get(stream, value);
    // The stream's own state is still good here, so `tellg` answers the count of characters
    // consumed and not -1.
    const bool tooLong = kIsReal && stream.tellg() > std::streamoff{detail::kLongestReal};
    // The facet reports an overflow as a failure that stores the nearest limit.
    const bool saturated =
        !succeeded && value != 0 && (value == Limits::max() || value == Limits::lowest());
    // Text without a number stores 0, which is also the lowest unsigned value. The test for
    // nonzero keeps that from counting as saturated, so "abc" sets the target to 0 and then
    // throws.
    const bool fits = !tooLong && !saturated && value >= Limits::lowest() && value <= Limits::max();
    if (fits) {
        target = static_cast<Range>(value);
    }
    if (!succeeded || !fits) {
        throw kxmiscException(kxmiscException::StringToValueFailed);
    }
}

}  // namespace

kxstring to_string(long value, const kxstring& localeName, Flags flags, Flags mask) {
    // This works out the base that `setf` will leave on a new stream, which starts with dec. Flags
    // hex under mask basefield give hex; under mask hex, dec stays set as well and the number
    // prints in decimal.
    const Flags base = ((flags & mask) | (std::ios_base::dec & ~mask)) & std::ios_base::basefield;
    const bool printsBits = base == std::ios_base::oct || base == std::ios_base::hex;
    // Where `long` has 64 bits, -1 would otherwise print sixteen hexadecimal digits. Values
    // outside the 32-bit range keep their full width.
    if (printsBits && value == static_cast<std::int32_t>(value)) {
        const unsigned long bits = static_cast<std::uint32_t>(value);
        return put(bits, localeName, flags, mask);
    }
    return put(value, localeName, flags, mask);
}

kxstring to_string(unsigned long value, const kxstring& localeName, Flags flags, Flags mask) {
    return put(value, localeName, flags, mask);
}

kxstring to_string(unsigned long long value, const kxstring& localeName, Flags flags, Flags mask) {
    return put(value, localeName, flags, mask);
}

kxstring to_string(bool value, const kxstring& localeName, Flags flags, Flags mask) {
    return put(value, localeName, flags, mask);
}

kxstring to_string(double value, const kxstring& localeName, std::streamsize precision, Flags flags,
                   Flags mask) {
    return put(value, localeName, flags, mask, precision);
}

kxstring to_string(long double value, const kxstring& localeName, std::streamsize precision,
                   Flags flags, Flags mask) {
    return put(static_cast<double>(value), localeName, flags, mask, precision);
}

void from_string(const kxstring& text, long& value, const kxstring& localeName) {
    // Reading as `long long` lets 3000000000 convert without a failure; the range check then
    // refuses it and leaves `value` alone.
    read_number<std::int32_t, long long>(text, value, localeName);
}

void from_string(const kxstring& text, unsigned long& value, const kxstring& localeName) {
    read_number<std::uint32_t>(text, value, localeName);
}

void from_string(const kxstring& text, double& value, const kxstring& localeName) {
    read_number<double>(text, value, localeName);
}

void from_string(const kxstring& text, long double& value, const kxstring& localeName) {
    read_number<double>(text, value, localeName);
}

void from_string(const kxstring& text, bool& value, const kxstring& localeName) {
    std::wstringstream stream = stream_under(localeName, text);
    if (get(stream, value)) {
        return;
    }
    // The second attempt goes on from the buffer's current position. "true" is still whole, while
    // "2" has been consumed, so the name is sought at the end of the text and the call throws.
    stream.setf(std::ios_base::boolalpha);
    if (!get(stream, value)) {
        throw kxmiscException(kxmiscException::StringToValueFailed);
    }
}

}  // namespace misc
