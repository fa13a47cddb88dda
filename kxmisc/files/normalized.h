// Normalized path texts, as values. Private to the library.

#pragma once

#include <kxmisc/files/file_system.h>

namespace misc::detail {

inline kxstring as_folder(kxstring path, bool lower = false) {
    kxFileSystem::NormalizeFolder(path, lower);
    return path;
}

inline kxstring as_path(kxstring path, bool lower) {
    kxFileSystem::NormalizePath(path, lower);
    return path;
}

}  // namespace misc::detail
