// What the tests need of the operating system, done without the library under test.

#pragma once

#include <kxmisc/core/kxstring.h>

#include <filesystem>
#include <optional>

namespace test {

#ifdef _WIN32
constexpr bool kOnWindows = true;
#else
constexpr bool kOnWindows = false;
#endif

/// A device on which every write fails for lack of space. Wine reaches it too.
constexpr const wchar_t* kFullDisk = kOnWindows ? L"Z:\\dev\\full" : L"/dev/full";

/// The path of a text with either separator.
std::filesystem::path path_of(const kxstring& text);

/// Makes a symbolic link at `link`; `destination` is relative to the link's folder.
void make_link(const char* destination, const kxstring& link);

/// Sets the size of a file without filling the disk.
void resize(const kxstring& path, std::uint64_t size);

/// Removes a tree whatever its permissions, without following links.
void remove_tree(const std::filesystem::path& root);

/// Sets the variable that names the temporary folder; nothing removes it. Returns its old value.
std::optional<kxstring> exchange_temp_variable(const std::optional<kxstring>& folder);

}  // namespace test

/// Skips a test that the Windows build cannot run here.
#define SKIP_ON_WINDOWS(reason) \
    if (test::kOnWindows)       \
    GTEST_SKIP() << (reason)
