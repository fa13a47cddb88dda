/*
 * Passes paths through unchanged, except that a NUL is refused, since `c_str()` would end there
 * and name another file.
 */
#include <kxmisc/platform/native_path.h>

#include <windows.h>

#include <cerrno>

namespace misc::platform {

std::optional<NativePath> to_native(const kxstring& path) {
    if (path.find(L'\0') != kxstring::npos) {
        errno = ENOENT;
        // `list_folder` reads this code after a refusal.
        SetLastError(ERROR_INVALID_NAME);
        return std::nullopt;
    }
    return path;
}

kxstring from_native(std::wstring_view path) {
    return std::wstring(path);
}

}  // namespace misc::platform
