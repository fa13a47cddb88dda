// Reads basic values from a binary stream. See <kxmisc/streams/basic_types.h> for the format.
//
//     misc::kxCompilerBIBasicTypes reader(stream, false, true, true);
//     int number;
//     reader >> number;
//
// Each `>>` returns the stream, not the reader, so they do not chain. When the stream ends early,
// a read throws kxmiscException 2018, and the position is past the bytes that did come.
//
// An operation that is built on another calls it virtually, so a derived reader that replaces one
// changes every value built on it.

#pragma once

#include <kxmisc/core/kxstring.h>
#include <kxmisc/streams/basic_types.h>
#include <kxmisc/streams/bin_stream.h>

#include <iosfwd>
#include <string>

namespace misc {

class kxCompilerBIBasicTypes {
public:
    /// `stream` must outlive the reader. To read what the writer wrote, pass the writer's `compact`
    /// and set the other two; without them, the reader takes the layouts of other producers.
    ///
    ///     compact     `int` and `unsigned int` have 2 bytes, a `double` is a `float`
    ///     wideChars   a unit of a `kxstring` has 2 bytes, not 1
    ///     size8       a size has 8 bytes, and is not an `unsigned int`
    kxCompilerBIBasicTypes(kxBinInputStream& stream, bool compact, bool wideChars, bool size8);

    virtual ~kxCompilerBIBasicTypes();

    virtual kxBinInputStream& operator>>(std::int64_t& value);

    /// A length by `GetSize`, then each unit: as a `short` for `std::wstring`; for `kxstring` as a
    /// `wchar_t`, or without `wideChars` as an `unsigned char`.
    ///
    /// A string that ends early keeps the units that came, and zeros up to its length; but a
    /// corrupt length never allocates more than 1,048,576 units ahead of the data. A length that
    /// no string can have throws std::length_error.
    virtual kxBinInputStream& operator>>(std::wstring& value);
    virtual kxBinInputStream& operator>>(kxstring& value);

    /// Built on `std::int64_t`.
    virtual kxBinInputStream& operator>>(kxUInt64& value);

    /// Built on `std::int64_t`, or without `size8` on `unsigned int`.
    virtual kxBinInputStream& operator>>(std::size_t& value);

    virtual kxBinInputStream& operator>>(kxOpaque64& value);

    /// Built on `double`.
    virtual kxBinInputStream& operator>>(long double& value);

    /// With `compact`, built on `unsigned short`.
    virtual kxBinInputStream& operator>>(unsigned int& value);

    virtual kxBinInputStream& operator>>(wchar_t& value);
    virtual kxBinInputStream& operator>>(unsigned short& value);
    virtual kxBinInputStream& operator>>(unsigned char& value);

    /// With `compact`, built on `short`.
    virtual kxBinInputStream& operator>>(int& value);

    virtual kxBinInputStream& operator>>(short& value);
    virtual kxBinInputStream& operator>>(char& value);

    /// Any byte but 0 is true.
    virtual kxBinInputStream& operator>>(bool& value);

    virtual kxBinInputStream& operator>>(float& value);

    /// With `compact`, built on `float` and rounded to 6 decimals.
    virtual kxBinInputStream& operator>>(double& value);

    /// The next value, read as a `std::size_t`.
    virtual std::size_t GetSize();

    /// The next value, read as a `kxUInt64`.
    virtual std::uint64_t GetUInt64();

    /// The remaining 8-byte integer types.
    template <class Integer, class Kind = detail::kindOf<Integer>>
    KXMISC_LOCAL kxBinInputStream& operator>>(Integer& value) {
        return ReadInto<Kind>(&value);
    }

    /// A raw block: a size by `GetSize`, then `ReadBlock` of that many bytes.
    kxBinInputStream& operator>>(std::ostream& out);

    /// Copies `count` bytes to `out` in pieces of 943718. Does not look at the state of `out`.
    kxBinInputStream& ReadBlock(std::ostream& out, std::size_t count);

    /// Rounds half away from zero: (0.125, 2) gives 0.13, and (1234.5, -2) gives 1200.
    static double Round(double value, int decimals);

protected:
    kxBinInputStream* stream;
    bool compact;
    bool size8;
    bool wideChars;

private:
    template <class Kind>
    kxBinInputStream& ReadInto(void* value);
};

}  // namespace misc
