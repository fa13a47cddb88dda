#include <kxmisc/platform/file_status.h>

#include <kxmisc/platform/descriptor_posix.h>

#include <system_error>

namespace misc::platform {

std::optional<FileStatus> file_status(const kxstring& path) {
    const auto native = to_native(path);
    struct statx found {};
    if (!native ||
        ::statx(AT_FDCWD, native->c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &found) != 0) {
        return std::nullopt;
    }
    const bool knowsBirth = (found.stx_mask & STATX_BTIME) != 0;
    return FileStatus{S_ISDIR(found.stx_mode),
                      S_ISREG(found.stx_mode),
                      is_read_only(found.stx_mode),
                      static_cast<std::int64_t>(found.stx_size),
                      (knowsBirth ? found.stx_btime : found.stx_mtime).tv_sec,
                      found.stx_atime.tv_sec,
                      found.stx_mtime.tv_sec};
}

kxstring status_error_text() {
    const int error = errno;
    return std::generic_category().message(error);
}

}  // namespace misc::platform
