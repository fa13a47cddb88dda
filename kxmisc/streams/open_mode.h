// Reading the bits of an open mode. Private to the library.

#pragma once

#include <ios>

namespace misc::detail {

/// Whether `mode` has any of `bits`.
constexpr bool has(std::ios_base::openmode mode, std::ios_base::openmode bits) {
    return (mode & bits) != 0;
}

}  // namespace misc::detail
