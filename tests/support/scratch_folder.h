// A fixture that runs each test inside a new folder, whose name has capitals, a blank, a dot and a
// letter outside ASCII. Its helpers use the standard library, not the library under test.

#pragma once

#include "support/checks.h"
#include "support/system.h"

#include <vector>

namespace test {

class ScratchFolder : public testing::Test {
protected:
    ScratchFolder();
    ~ScratchFolder() override;

    /// Writes a file, and makes the folders above it.
    static void write(const kxstring& path, const std::string& contents = "");

    static std::string read(const kxstring& path);
    static bool exists(const kxstring& path);
    static void make_folder(const kxstring& path);
    static void make_read_only(const kxstring& path);

    /// All that is below `folder`, sorted: "sub/" for a folder, "sub/file=contents" for a file.
    static std::vector<std::string> tree(const kxstring& folder = L".");

    /// `path`, a NUL unit, and more text.
    static kxstring with_nul(const kxstring& path);

    /// The absolute path of the folder, as the library writes it: with a closing '\'.
    kxstring root;

private:
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::path own;
};

}  // namespace test
