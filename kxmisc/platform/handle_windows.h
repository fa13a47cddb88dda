// What the Windows sources of the layer share: an owned file handle, and texts of unknown length.

#pragma once

#include <kxmisc/platform/native_path.h>

#include <windows.h>

#include <algorithm>
#include <optional>

namespace misc::platform {

constexpr DWORD kShareEverything = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

class Handle {
public:
    Handle(const kxstring& path, DWORD access, DWORD sharing, DWORD disposition, DWORD flags) {
        if (const auto native = to_native(path)) {
            handle =
                CreateFileW(native->c_str(), access, sharing, nullptr, disposition, flags, nullptr);
        }
    }

    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    ~Handle() {
        if (*this) {
            CloseHandle(handle);
        }
    }

    explicit operator bool() const { return handle != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle; }

    std::optional<BY_HANDLE_FILE_INFORMATION> GetInformation() const {
        BY_HANDLE_FILE_INFORMATION information{};
        if (!*this || GetFileInformationByHandle(handle, &information) == FALSE) {
            return std::nullopt;
        }
        return information;
    }

private:
    HANDLE handle = INVALID_HANDLE_VALUE;
};

/// The text of a call `fill(buffer, size)` that answers 0 on failure, the text's length when it
/// fits, and `size` or more when it does not.
template <class Fill>
std::optional<kxstring> fetch_text(Fill fill) {
    std::wstring text;
    for (DWORD size = MAX_PATH;;) {
        text.resize(size);
        const DWORD length = fill(text.data(), size);
        if (length == 0) {
            return std::nullopt;
        }
        if (length < size) {
            return text.substr(0, length);
        }
        size = std::max(length + 1, 2 * size);
    }
}

}  // namespace misc::platform
