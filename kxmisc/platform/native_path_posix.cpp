#include <kxmisc/platform/native_path.h>

#include <kxmisc/core/code_units.h>

#include <algorithm>
#include <cerrno>

// File names are UTF-8. A byte that is not, and a backslash inside a name, travel as the lone
// surrogate 0xDC00 + byte.

namespace misc::platform {
namespace {

char16_t escape(unsigned char byte) {
    return static_cast<char16_t>(detail::kFirstLowSurrogate + byte);
}

/// Only what `escape` can have made is a byte, so that no surrogate turns into '/' or NUL.
std::optional<std::string> unescape(char16_t surrogate) {
    const auto byte = static_cast<unsigned char>(surrogate);
    if (surrogate != escape(byte) || (byte <= detail::kMaxAscii && byte != '\\')) {
        return std::nullopt;
    }
    return std::string(1, static_cast<char>(byte));
}

}  // namespace

std::optional<NativePath> to_native(const kxstring& path) {
    kxstring slashed = path;
    std::replace(slashed.begin(), slashed.end(), L'\\', L'/');
    std::optional<NativePath> native = detail::encode_utf8(slashed, unescape);
    if (!native || native->find('\0') != NativePath::npos) {
        errno = ENOENT;
        return std::nullopt;
    }
    return native;
}

kxstring from_native(std::string_view path) {
    std::wstring text = detail::decode_utf8(path, escape);
    std::replace(text.begin(), text.end(), L'\\', static_cast<wchar_t>(escape('\\')));
    std::replace(text.begin(), text.end(), L'/', L'\\');
    return text;
}

}  // namespace misc::platform
