// What the system knows about one file or folder.

#pragma once

#include <kxmisc/core/kxstring.h>

#include <cstdint>
#include <optional>

namespace misc::platform {

struct FileStatus {
    bool isFolder;
    bool isRegular;  ///< Neither a folder, nor a pipe or a device.
    bool isReadOnly;
    std::int64_t size;
    std::int64_t creationTime;  ///< Like the other two times, in seconds since 1970 (UTC).
    std::int64_t accessTime;
    std::int64_t modificationTime;
};

/// Follows links. After a failure, `status_error_text` says why.
std::optional<FileStatus> file_status(const kxstring& path);

/// The C runtime's text for the `errno` that `file_status` left.
kxstring status_error_text();

}  // namespace misc::platform
