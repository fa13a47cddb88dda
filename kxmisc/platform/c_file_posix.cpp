#include <kxmisc/platform/c_file.h>

#include <kxmisc/platform/descriptor_posix.h>
#include <kxmisc/platform/file_status.h>

#include <cstring>

namespace misc::platform {
namespace {

/// Linux opens a folder for reading, and lets root write a read-only file. Windows does neither.
bool may_open(const struct stat& status, bool writes) {
    if (S_ISDIR(status.st_mode)) {
        errno = EISDIR;
        return false;
    }
    if (writes && is_read_only(status.st_mode)) {
        errno = EACCES;
        return false;
    }
    return true;
}

/// The flags of `open` for a mode text, without O_TRUNC: truncating waits for the lock.
int open_flags(std::wstring_view mode) {
    const bool updates = mode.find(L'+') != std::wstring_view::npos;
    if (mode.front() == L'r') {
        return updates ? O_RDWR : O_RDONLY;
    }
    return (updates ? O_RDWR : O_WRONLY) | O_CREAT | (mode.front() == L'a' ? O_APPEND : 0);
}

}  // namespace

CFile open_guarded(const kxstring& path, std::wstring_view mode) {
    const auto native = to_native(path);
    if (!native) {
        return nullptr;
    }
    const int flags = open_flags(mode);
    const bool writes = flags != O_RDONLY;
    Descriptor descriptor(*native, flags);
    struct stat status {};
    if (!descriptor || ::fstat(descriptor.Get(), &status) != 0 || !may_open(status, writes)) {
        return nullptr;
    }
    if (S_ISREG(status.st_mode)) {
        const bool truncates = mode.front() == L'w';
        // A reader loses nothing when its file is moved or replaced meanwhile.
        const bool locked =
            writes ? descriptor.LockAt(*native, true).has_value() : descriptor.Lock(false);
        if (!locked || (truncates && ::ftruncate(descriptor.Get(), 0) != 0)) {
            return nullptr;
        }
    }
    ::fcntl(descriptor.Get(), F_SETFL, flags & O_APPEND);  // From here on, reads and writes wait.
    CFile file(::fdopen(descriptor.Get(), std::string(mode.begin(), mode.end()).c_str()));
    if (file) {
        descriptor.Release();
    }
    return file;
}

CFile open_to_inspect(const kxstring& path) {
    return open_guarded(path, L"rb");
}

CFile open_shared(const kxstring& path, const char* mode) {
    const auto native = path_for_stream(path, std::strpbrk(mode, "wa+") != nullptr);
    return CFile(native ? std::fopen(native->c_str(), mode) : nullptr);
}

std::optional<NativePath> path_for_stream(const kxstring& path, bool writes) {
    auto native = to_native(path);
    struct stat status {};
    if (native && ::stat(native->c_str(), &status) == 0 && !may_open(status, writes)) {
        return std::nullopt;
    }
    return native;
}

kxstring last_error_text() {
    return status_error_text();
}

std::int64_t seek(std::FILE* file, std::int64_t offset, int origin) {
    return ::fseeko(file, offset, origin) == 0 ? ::ftello(file) : -1;
}

}  // namespace misc::platform
