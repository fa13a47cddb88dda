// What the system knows about the running process.

#pragma once

#include <kxmisc/core/kxstring.h>

#include <cstdint>
#include <optional>

namespace misc::platform {

/// The full path of the process's executable, whatever its length.
std::optional<kxstring> executable_path();

/// The folder for temporary files, whatever its length.
std::optional<kxstring> temp_folder();

int process_id();
std::uint32_t thread_id();

}  // namespace misc::platform
