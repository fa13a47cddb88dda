// How much text a floating-point number may take. Private to the library.
//
// On a number of many thousand digits, MinGW's runtime takes quadratic time, overflows the stack or
// answers a wrong value. No `double` needs that many, so every platform refuses such a number.

#pragma once

#include <cstddef>

namespace misc::detail {

constexpr std::size_t kLongestReal = 2000;

/// What a converter is shown: enough more that a longer number cannot pass for a complete one.
constexpr std::size_t kShownOfReal = kLongestReal + 16;

}  // namespace misc::detail
