// Paths as the operating system takes and gives them.
//
// Every function of the platform layer takes '\' and '/' alike, hands out '\', and fails in its
// usual way on a path that `to_native` refuses.

#pragma once

#include <kxmisc/core/kxstring.h>

#include <optional>
#include <string>
#include <string_view>

namespace misc::platform {

#ifdef _WIN32
using NativeChar = wchar_t;
constexpr bool kPathsIgnoreCase = true;
#else
using NativeChar = char;
constexpr bool kPathsIgnoreCase = false;
#endif

using NativePath = std::basic_string<NativeChar>;

/// Nothing, with the last error set, for a text that can name no file, such as one with a NUL.
std::optional<NativePath> to_native(const kxstring& path);

/// The text that `to_native` turns back into `path`.
kxstring from_native(std::basic_string_view<NativeChar> path);

}  // namespace misc::platform
