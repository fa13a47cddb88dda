// The encoding of narrow text: the system's ANSI code page on Windows, UTF-8 elsewhere.
// Neither direction fails: what cannot be converted is replaced. Private to the library.

#pragma once

#include <string>
#include <string_view>

namespace misc::detail {

std::wstring from_ansi(std::string_view text);
std::string to_ansi(std::wstring_view text);

}  // namespace misc::detail
