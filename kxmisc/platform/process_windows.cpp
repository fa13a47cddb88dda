/*
 * Asks Windows about the running process, leaving texts of unknown length to `fetch_text`.
 */
#include <kxmisc/platform/process.h>

#include <kxmisc/platform/handle_windows.h>

namespace misc::platform {

std::optional<kxstring> executable_path() {
    // A cut path is answered with `size`, which makes `fetch_text` retry with a larger buffer.
    return fetch_text(
        [](wchar_t* buffer, DWORD size) { return GetModuleFileNameW(nullptr, buffer, size); });
}

std::optional<kxstring> temp_folder() {
    return fetch_text([](wchar_t* buffer, DWORD size) { return GetTempPathW(size, buffer); });
}

int process_id() {
    return static_cast<int>(GetCurrentProcessId());
}

std::uint32_t thread_id() {
    return GetCurrentThreadId();
}

}  // namespace misc::platform
