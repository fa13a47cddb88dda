/*
 * Reads basic values from a stream: each `>>` either takes the value's own bytes or builds on the
 * `>>` of another type. Direct reads end in `read_exactly`, which turns a short read into an
 * exception. The others go through `read_as` and so through the virtual operators, which lets an
 * override reach strings, sizes and compact numbers. The stream does not record `compact`,
 * `wideChars` or `size8`, so they must match the data.
 */
#include <kxmisc/streams/basic_types_reader.h>

#include <kxmisc/core/coded_exception.h>
#include <kxmisc/core/library_constants.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace misc {
namespace {

/// A string up to this length is allocated before its units are read. A longer one may be eight
/// corrupt bytes, so it grows only as its units arrive.
constexpr std::size_t kTrustedLength = 1048576;

constexpr int kCompactDecimals = 6;

/// MinGW's `pow` misses negative powers of ten by a bit; the division is rounded correctly.
double power_of_ten(double exponent) {
    return exponent < 0 ? 1 / std::pow(10.0, -exponent) : std::pow(10.0, exponent);
}

// `Read` takes the wanted size in `count` and leaves there what it delivered. On a throw, the
// bytes that came are already in `destination`.
kxBinInputStream& read_exactly(kxBinInputStream& stream, void* destination, std::size_t size) {
    std::size_t count = size;
    stream.Read(destination, count);
    if (count != size) {
        throw kxmiscException(kxmiscException::UnexpectedEndOfStream);
    }
    return stream;
}

template <class Value>
kxBinInputStream& read_directly(kxBinInputStream& stream, Value& value) {
    return read_exactly(stream, &value, sizeof value);
}

/// Reads through the virtual operation for `Stored`, which a derived reader may have replaced.
template <class Stored>
Stored read_as(kxCompilerBIBasicTypes& reader) {
    // The value lands in a local first, so a throw leaves the caller's variable as it was, unlike
    // a direct read.
    Stored value{};
    reader >> value;
    return value;
}

template <class Stored>
void read_units(kxCompilerBIBasicTypes& reader, std::wstring& text) {
    const std::size_t length = reader.GetSize();
    if (length > text.max_size()) {
        text.resize(length);  // Throws the string's own std::length_error.
    }
    // A length of 1048578 allocates 1048576 zeros here, and the last two units are appended as
    // they come.
    text.assign(std::min(length, kTrustedLength), L'\0');
    for (std::size_t i = 0; i < length; ++i) {
        // Going through `char16_t` stops sign extension: a `short` of -1 becomes 0xFFFF, also
        // where `wchar_t` has 32 bits.
        const auto unit = static_cast<char16_t>(read_as<Stored>(reader));
        if (i < kTrustedLength) {
            text[i] = unit;
        } else {
            text.push_back(unit);
        }
    }
}

}  // namespace

kxCompilerBIBasicTypes::kxCompilerBIBasicTypes(kxBinInputStream& stream, bool compact,
                                               bool wideChars, bool size8)
    : stream(&stream), compact(compact), size8(size8), wideChars(wideChars) {}

kxCompilerBIBasicTypes::~kxCompilerBIBasicTypes() = default;

kxBinInputStream& kxCompilerBIBasicTypes::operator>>(std::int64_t& value) {
    return read_directly(*stream, value);
}

kxBinInputStream& kxCompilerBIBasicTypes::operator>>(std::wstring& value) {
    read_units<short>(*this, value);
    return *stream;
}

kxBinInputStream& kxCompilerBIBasicTypes::operator>>(kxstring& value) {
    if (wideChars) {
        read_units<wchar_t>(*this, value);
    } else {
        read_units<unsigned char>(*this, value);
    }
    return *stream;
}

kxBinInputStream& kxCompilerBIBasicTypes::operator>>(kxUInt64& value) {
    value.value = static_cast<std::uint64_t>(read_as<std::int64_t>(*this));
    return *stream;
}

kxBinInputStream& kxCompilerBIBasicTypes::operator>>(std::size_t& value) {
    // Without `size8` the size follows `compact` as well: 4 bytes, or 2 when `unsigned int` is
    // itself read as an `unsigned short`.
    value = size8 ? static_cast<std::size_t>(read_as<std::int64_t>(*this))
                  : read_as<unsigned int>(*this);
    return *stream;
}

kxBinInputStream& kxCompilerBIBasicTypes::operator>>(kxOpaque64& value) {
    // Not built on `std::int64_t` as `kxUInt64` is, so an override of that operator does not
    // affect it.
    return read_directly(*stream, value);
}

kxBinInputStream& kxCompilerBIBasicTypes::operator>>(long double& value) {
    value = read_as<double>(*this);
    return *stream;
}

kxBinInputStream& kxCompilerBIBasicTypes::operator>>(unsigned int& value) {
    if (!compact) {
        return read_directly(*stream, value);
    }
    value = read_as<unsigned short>(*this);
    return *stream;
}

kxBinInputStream& kxCompilerBIBasicTypes::operator>>(wchar_t& value) {
    read_exactly(*stream, &value, sizeof(char16_t));
    value = static_cast<char16_t>(value);  // A 32-bit `wchar_t` has two more bytes.
    return *stream;
}

kxBinInputStream& kxCompilerBIBasicTypes::operator>>(unsigned short& value) {
    return read_directly(*stream, value);
}

kxBinInputStream& kxCompilerBIBasicTypes::operator>>(unsigned char& value) {
    return read_directly(*stream, value);
}

kxBinInputStream& kxCompilerBIBasicTypes::operator>>(int& value) {
    if (!compact) {
        return read_directly(*stream, value);
    }
    // Read as a signed `short` so that the sign survives: the bytes FF FF give -1, not 65535.
    value = read_as<short>(*this);
    return *stream;
}

kxBinInputStream& kxCompilerBIBasicTypes::operator>>(short& value) {
    return read_directly(*stream, value);
}

kxBinInputStream& kxCompilerBIBasicTypes::operator>>(char& value) {
    return read_directly(*stream, value);
}

kxBinInputStream& kxCompilerBIBasicTypes::operator>>(bool& value) {
    // A `bool` may hold no byte but 0 or 1, so the raw byte must not be read straight into
    // `value`.
    unsigned char byte = 0;
    read_directly(*stream, byte);
    value = byte != 0;
    return *stream;
}

kxBinInputStream& kxCompilerBIBasicTypes::operator>>(float& value) {
    return read_directly(*stream, value);
}

kxBinInputStream& kxCompilerBIBasicTypes::operator>>(double& value) {
    if (!compact) {
        return read_directly(*stream, value);
    }
    // Rounding removes the noise of widening: a stored 0.1 comes back as 0.10000000149 and becomes
    // 0.1 again.
    value = Round(read_as<float>(*this), kCompactDecimals);
    return *stream;
}

/// Reads as if the 8 bytes at `value` were a `Kind`: they also get what a short read leaves in one.
template <class Kind>
kxBinInputStream& kxCompilerBIBasicTypes::ReadInto(void* value) {
    // The destructor copies back on a throw as well as on a return. `memcpy` is needed because
    // `Integer` and `Kind` can be distinct types of the same size, which may not alias.
    struct Copy {
        ~Copy() { std::memcpy(original, &stored, sizeof stored); }

        void* original;
        Kind stored;
    } copy{value, 0};
    // Loaded first so that a read that ends after 3 bytes leaves the other 5 as the caller had
    // them.
    std::memcpy(&copy.stored, value, sizeof copy.stored);
    return *this >> copy.stored;
}

// The header only declares `ReadInto`, so the two kinds that `kindOf` can yield are instantiated
// here.
template kxBinInputStream& kxCompilerBIBasicTypes::ReadInto<std::int64_t>(void*);
template kxBinInputStream& kxCompilerBIBasicTypes::ReadInto<std::size_t>(void*);

std::size_t kxCompilerBIBasicTypes::GetSize() {
    return read_as<std::size_t>(*this);
}

std::uint64_t kxCompilerBIBasicTypes::GetUInt64() {
    return read_as<kxUInt64>(*this).value;
}

kxBinInputStream& kxCompilerBIBasicTypes::operator>>(std::ostream& out) {
    return ReadBlock(out, GetSize());
}

kxBinInputStream& kxCompilerBIBasicTypes::ReadBlock(std::ostream& out, std::size_t count) {
    const std::size_t bufferSize = get_copy_buffer_size();
    const std::unique_ptr<char[]> buffer(new char[bufferSize]);
    for (std::size_t left = count; left > 0;) {
        // With a buffer of 1048576 bytes, a block of 1000000 goes in pieces of 943718 and 56282. A
        // piece is written only once it has arrived whole, so if the second is cut short, `out`
        // holds just the first.
        const std::size_t piece = std::min(left, bufferSize * 9 / 10);
        read_exactly(*stream, buffer.get(), piece);
        out.write(buffer.get(), static_cast<std::streamsize>(piece));
        left -= piece;
    }
    return *stream;
}

double kxCompilerBIBasicTypes::Round(double value, int decimals) {
    // Scales to one digit more than wanted, adds 5 to that digit away from zero, then drops it.
    // For (0.125, 2): 125, 130, 13, 0.13. For (1234.5, -2): 123.45, 128.45, 12.845, cut to 12,
    // then 1200.
    const double shifted = value * power_of_ten(decimals + 1.0);
    const double nudged = value < 0 ? shifted - 5 : shifted + 5;
    return std::trunc(nudged / 10) / power_of_ten(decimals);
}

}  // namespace misc
