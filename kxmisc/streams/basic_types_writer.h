// Writes basic values to a binary stream. See <kxmisc/streams/basic_types.h> for the format.
//
//     misc::kxCompilerBIBasicTypesWriter writer(stream, false);
//     writer << 42;
//     writer << kxstring(L"answer");
//
// Each `<<` returns the stream, not the writer, so they do not chain. What the stream throws
// passes to the caller.
//
// A type without an overload is promoted: `std::int8_t` and `char16_t` are written as an `int`.
// On Windows a `long` cannot be written at all; on Linux it is `std::int64_t`.

#pragma once

#include <kxmisc/core/kxstring.h>
#include <kxmisc/streams/basic_types.h>
#include <kxmisc/streams/bin_stream.h>

#include <string>

namespace misc {

class kxCompilerBIBasicTypesWriter {
public:
    /// `stream` must outlive the writer. With `compact`, an `int` or `unsigned int` keeps only its
    /// low 16 bits, without a range check, and a `double` is stored as a `float`.
    kxCompilerBIBasicTypesWriter(kxBinOutputStream& stream, bool compact);

    kxBinOutputStream& operator<<(const bool& value);
    kxBinOutputStream& operator<<(const char& value);
    kxBinOutputStream& operator<<(const unsigned char& value);
    kxBinOutputStream& operator<<(const short& value);
    kxBinOutputStream& operator<<(const unsigned short& value);
    kxBinOutputStream& operator<<(const int& value);
    kxBinOutputStream& operator<<(const unsigned int& value);
    kxBinOutputStream& operator<<(const std::int64_t& value);
    kxBinOutputStream& operator<<(const std::size_t& value);
    kxBinOutputStream& operator<<(const kxUInt64& value);
    kxBinOutputStream& operator<<(const kxOpaque64& value);
    kxBinOutputStream& operator<<(const float& value);
    kxBinOutputStream& operator<<(const double& value);

    /// Stored as a `double`.
    kxBinOutputStream& operator<<(const long double& value);

    /// One UTF-16 unit. On Linux, a value above 0xFFFF throws kxmiscException 8006, unwritten.
    kxBinOutputStream& operator<<(const wchar_t& value);

    /// The number of units as a size, then each unit in a write of its own.
    kxBinOutputStream& operator<<(const std::wstring& value);
    kxBinOutputStream& operator<<(const kxstring& value);

    /// The remaining 8-byte integer types.
    template <class Integer, class Kind = detail::kindOf<Integer>>
    KXMISC_LOCAL kxBinOutputStream& operator<<(const Integer& value) {
        return *this << static_cast<Kind>(value);
    }

    /// A pointer, and so a string literal, would otherwise be stored as a `bool`.
    kxBinOutputStream& operator<<(const void*) = delete;

private:
    template <class Value>
    kxBinOutputStream& WriteDirectly(const Value& value);

    bool compact;
    kxBinOutputStream* stream;
};

}  // namespace misc
