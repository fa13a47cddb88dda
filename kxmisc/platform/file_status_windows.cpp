#include <kxmisc/platform/file_status.h>

#include <kxmisc/platform/native_path.h>

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace misc::platform {

std::optional<FileStatus> file_status(const kxstring& path) {
    const auto native = to_native(path);
    struct _stat64 found {};
    if (!native || _wstat64(native->c_str(), &found) != 0) {
        return std::nullopt;
    }
    return FileStatus{(found.st_mode & _S_IFMT) == _S_IFDIR,
                      (found.st_mode & _S_IFMT) == _S_IFREG,
                      (found.st_mode & _S_IWRITE) == 0,
                      found.st_size,
                      found.st_ctime,
                      found.st_atime,
                      found.st_mtime};
}

kxstring status_error_text() {
    std::array<wchar_t, 500> text{};
    _wcserror_s(text.data(), text.size(), errno);
    return text.data();
}

}  // namespace misc::platform
