// What the reader and the writer of basic types share.
//
// Values are stored little-endian, without tags, alignment or terminators: both sides must agree
// on their sequence. docs/formats.md has the bytes of each kind.
//
// There are four kinds of 8-byte integer, and the language has too few types for them:
//
//     signed      std::int64_t, long long
//     size        std::size_t, and with it std::uint64_t and unsigned long long
//     unsigned    misc::kxUInt64
//     opaque      misc::kxOpaque64
//
// All four are written alike. Only a size is shorter for a reader that has `size8` off; to read 8
// unsigned bytes with such a reader, use `GetUInt64` or a `kxUInt64`.

#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

static_assert(sizeof(std::size_t) == 8, "A size is stored as it lies in memory.");

namespace misc {

/// An unsigned 64-bit integer that is not a size.
struct kxUInt64 {
    std::uint64_t value;
};

/// Eight bytes to which the library gives no meaning, such as a handle or a time stamp.
struct kxOpaque64 {
    std::uint64_t value;
};

namespace detail {

/// The kind of an 8-byte integer type. On Linux `long long` and its unsigned twin are types apart
/// from `std::int64_t` and `std::size_t`; they are stored as on Windows, where they are not.
template <class Integer>
using kindOf =
    std::enable_if_t<std::is_integral_v<Integer> && sizeof(Integer) == 8,
                     std::conditional_t<std::is_signed_v<Integer>, std::int64_t, std::size_t>>;

}  // namespace detail
}  // namespace misc
