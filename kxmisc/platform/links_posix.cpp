/*
 * Answers on POSIX which file a path leads to. Each question about the disk converts the path with
 * `to_native` first, and a refused path ends like a failed system call.
 */
#include <kxmisc/platform/links.h>

#include <kxmisc/platform/native_path.h>

#include <sys/stat.h>

#include <array>
#include <climits>
#include <cstdlib>
#include <filesystem>

namespace misc::platform {

std::optional<FileId> file_id(const kxstring& path) {
    const auto native = to_native(path);
    struct stat status {};
    if (!native || ::stat(native->c_str(), &status) != 0) {
        return std::nullopt;
    }
    return FileId(status.st_dev, status.st_ino);
}

bool have_same_id(const kxstring& first, const kxstring& second) {
    const auto id = file_id(first);
    // Two missing ids would compare equal, so the first must exist.
    return id && id == file_id(second);
}

bool have_same_text(const kxstring& first, const kxstring& second) {
    return first == second;
}

bool is_link(const kxstring& path) {
    const auto native = to_native(path);
    struct stat status {};
    // `lstat` looks at the link itself, where the `stat` in `file_id` follows it.
    return native && ::lstat(native->c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

std::optional<kxstring> real_path(const kxstring& path) {
    const auto native = to_native(path);
    std::array<char, PATH_MAX> resolved{};
    if (!native || ::realpath(native->c_str(), resolved.data()) == nullptr) {
        return std::nullopt;
    }
    return from_native(resolved.data());
}

bool means_what_it_says(const kxstring& path) {
    const auto native = to_native(path);
    // Normalizing works on the text alone and turns "link\.." into ".", while `stat` goes to the
    // parent of the link's target. Two paths without an id compare equal, so one that does not
    // exist passes.
    return native &&
           file_id(path) ==
               file_id(from_native(std::filesystem::path(*native).lexically_normal().native()));
}

kxstring without_closing_separators(const kxstring& path) {
    const auto isSeparator = [&](std::size_t at) { return path[at] == L'\\' || path[at] == L'/'; };
    std::size_t length = path.size();
    // Cuts from the end: "a\b\.\" has length 6, then 5, 4 and 3. A length of 1 stops it, which
    // keeps a root and makes `length - 2` valid. In "a\.." a dot precedes the last one, so nothing
    // is cut.
    while (length > 1 &&
           (isSeparator(length - 1) || (path[length - 1] == L'.' && isSeparator(length - 2)))) {
        --length;
    }
    return path.substr(0, length);
}

}  // namespace misc::platform
