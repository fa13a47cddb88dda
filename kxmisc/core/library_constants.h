// Values that are fixed for as long as the library is loaded.

#pragma once

#include <cstdint>
#include <iostream>

namespace misc {

/// Where the library writes the little that it has to say. Each source file has its own copy.
[[maybe_unused]] static std::wostream* const default_wostream = &std::wcout;

/// The size of the buffer through which `kxCompilerBIBasicTypes::ReadBlock` copies: 1 MiB.
std::uint32_t get_copy_buffer_size();

/// Each answers the number in its name. They are for callers; the library does not read them.
std::uint32_t get_constant_19();
std::uint32_t get_constant_51();
std::uint32_t get_constant_429();
std::uint32_t get_constant_437();
std::uint32_t get_constant_2626();

}  // namespace misc
