#include <kxmisc/platform/c_file.h>

#include <share.h>
#include <windows.h>

#include <array>
#include <cstring>

namespace misc::platform {
namespace {

CFile open_with_sharing(const kxstring& path, const std::wstring& mode, int sharing) {
    const auto native = to_native(path);
    return CFile(native ? _wfsopen(native->c_str(), mode.c_str(), sharing) : nullptr);
}

}  // namespace

// These are the sharing rules of `_wfopen_s`, spelled out because not every C runtime keeps them.
CFile open_guarded(const kxstring& path, std::wstring_view mode) {
    const bool writes = mode.find_first_of(L"wa+") != std::wstring_view::npos;
    return open_with_sharing(path, std::wstring(mode), writes ? _SH_DENYRW : _SH_DENYWR);
}

CFile open_to_inspect(const kxstring& path) {
    return open_shared(path, "rb");
}

CFile open_shared(const kxstring& path, const char* mode) {
    return open_with_sharing(path, std::wstring(mode, mode + std::strlen(mode)), _SH_DENYNO);
}

std::optional<NativePath> path_for_stream(const kxstring& path, bool /*writes*/) {
    return to_native(path);
}

kxstring last_error_text() {
    std::array<wchar_t, 2048> text{};
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                       GetLastError(), LANG_USER_DEFAULT, text.data(), text.size(), nullptr);
    return std::wstring(text.data(), length);
}

std::int64_t seek(std::FILE* file, std::int64_t offset, int origin) {
    return _fseeki64(file, offset, origin) == 0 ? _ftelli64(file) : -1;
}

}  // namespace misc::platform
