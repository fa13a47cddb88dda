/*
 * Each test gets a folder of its own as the current folder, so relative paths given to the helpers
 * land inside it. The helpers convert their text with `path_of` first, which accepts either
 * separator.
 */
#include "support/scratch_folder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>

namespace test {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
    const std::string name = u8"Kx Tést." + std::to_string(std::random_device()());
    // Resolving links here keeps `root` equal to the current folder as the system reports it.
    own = fs::canonical(fs::temp_directory_path()) / fs::u8path(name);
    fs::create_directory(own);
    fs::current_path(own);
    root = kxstring::FromUTF8(own.u8string()) + L"\\";
    std::replace(root.begin(), root.end(), L'/', L'\\');
}

ScratchFolder::~ScratchFolder() {
    // Leave before removing, or the next fixture would start in a folder that is gone.
    fs::current_path(previous);
    remove_tree(own);
}

void ScratchFolder::write(const kxstring& path, const std::string& contents) {
    // A bare name such as "a.txt" has an empty parent path; `absolute` gives it a real one.
    fs::create_directories(fs::absolute(path_of(path)).parent_path());
    // Flushing brings a late write error into the stream's state while the assertion can still see
    // it.
    ASSERT_TRUE(std::ofstream(path_of(path), std::ios::binary) << contents << std::flush);
}

std::string ScratchFolder::read(const kxstring& path) {
    std::ifstream file(path_of(path), std::ios::binary);
    return file ? std::string(std::istreambuf_iterator<char>(file), {}) : "(no such file)";
}

bool ScratchFolder::exists(const kxstring& path) {
    // Looks at the link itself, so a dangling link counts as existing.
    return fs::exists(fs::symlink_status(path_of(path)));
}

void ScratchFolder::make_folder(const kxstring& path) {
    fs::create_directories(path_of(path));
}

void ScratchFolder::make_read_only(const kxstring& path) {
    fs::permissions(path_of(path), fs::perms::owner_read | fs::perms::others_read);
}

std::vector<std::string> ScratchFolder::tree(const kxstring& folder) {
    std::vector<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(path_of(folder))) {
        const std::string name =
            entry.path().lexically_relative(path_of(folder)).generic_u8string();
        const kxstring path = kxstring::FromUTF8(entry.path().u8string());
        // A link to a folder is listed as "name/" but not entered; a dangling link shows "(no such
        // file)" as its contents.
        entries.push_back(entry.is_directory() ? name + "/" : name + "=" + read(path));
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

kxstring ScratchFolder::with_nul(const kxstring& path) {
    // The explicit length keeps the NUL and the four letters; without it the text would end at
    // once.
    return path + std::wstring(L"\0more", 5);
}

}  // namespace test
