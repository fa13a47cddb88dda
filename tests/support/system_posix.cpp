/*
 * Linux versions of the helpers, built on the standard library and the environment calls. Paths
 * written with '\' pass through `path_of`, which makes "a\b" into "a/b".
 */
#include "support/system.h"

#include <algorithm>
#include <cstdlib>

namespace test {

std::filesystem::path path_of(const kxstring& text) {
    std::string path = text.ToUTF8();
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

void make_link(const char* destination, const kxstring& link) {
    std::filesystem::create_symlink(destination, path_of(link));
}

void resize(const kxstring& path, std::uint64_t size) {
    std::filesystem::resize_file(path_of(path), size);
}

void remove_tree(const std::filesystem::path& root) {
    std::filesystem::remove_all(root);
}

std::optional<kxstring> exchange_temp_variable(const std::optional<kxstring>& folder) {
    const char* value = std::getenv("TMPDIR");
    // Taken before the variable changes, because `setenv` and `unsetenv` can invalidate the
    // pointer. A variable that is set but empty yields an empty text, not `nullopt`.
    auto old = value == nullptr ? std::nullopt : std::optional<kxstring>(value);
    if (folder) {
        ::setenv("TMPDIR", path_of(*folder).c_str(), 1);
    } else {
        ::unsetenv("TMPDIR");
    }
    return old;
}

}  // namespace test
