/*
 * Times finding, copying and deleting files against std::filesystem. The cases share one tree
 * under scratch(), which is built once and then only read, and one copy of it, which is made and
 * removed again. `after` puts the folders into the state that a round needs while the clock is
 * stopped. Each piece of work reports success, so a round that falls short ends the program.
 */
#include "comparison.h"

#include <kxmisc/files/file_finder.h>
#include <kxmisc/files/file_system.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>

namespace bench {
namespace {

namespace fs = std::filesystem;
using misc::kxFileFinder;
using misc::kxFileSystem;

constexpr std::size_t kFiles = 50'000;

/// 50,000 small files in 5,000 folders, made when a case first asks.
const std::string& tree() {
    static const std::string root = [] {
        for (std::size_t i = 0; i < kFiles; ++i) {
            // File 12345 goes to "group 12/folder 1234" and has 12345 * 37 % 500 = 265 bytes.
            // Sizes run from 0 to 499 and repeat every 500 files, so sorting by size meets many
            // ties.
            const fs::path folder = scratch() / "tree" / ("group " + std::to_string(i / 1000)) /
                                    ("folder " + std::to_string(i / 10));
            fs::create_directories(folder);
            std::ofstream(folder / ("file " + std::to_string(i) + ".txt"))
                << std::string(i * 37 % 500, 'x');
        }
        return (scratch() / "tree").string();
    }();
    return root;
}

std::string copy() {
    return scratch() / "copy";
}

/// Times `work`, with `prepare` run before each round and outside its time.
Case after(void (*prepare)(), const std::function<bool()>& work) {
    return [=](benchmark::State& state) {
        for ([[maybe_unused]] auto round : state) {
            state.PauseTiming();
            prepare();
            state.ResumeTiming();
            require(work());
        }
    };
}

// Building the tree here keeps its cost out of the first timed round.
void make_tree() {
    tree();
}

void remove_copy() {
    // The timed copy reads the tree, so it has to exist by then. The copy has to be gone, because
    // fs::copy fails on files that are already there.
    tree();
    fs::remove_all(copy());
}

bool copy_with_std() {
    fs::copy(tree(), copy(), fs::copy_options::recursive);
    // Failure shows as an exception from fs::copy, so reaching this line means success.
    return true;
}

void make_copy() {
    remove_copy();
    copy_with_std();
}

Case finding(int sortMode) {
    return after(make_tree, [sortMode] {
        kxFileFinder finder(tree());
        finder.FindFiles(true, sortMode);
        return finder.GetFiles().size() == kFiles;
    });
}

/// Lists the tree with the standard library, and sorts what `describe` makes of each file.
template <class Describe>
Case iterating(Describe describe) {
    return after(make_tree, [describe] {
        // The element type follows from what `describe` returns. Pairs compare by their field
        // first and by path when the fields are equal.
        std::vector<decltype(describe(fs::path()))> files;
        for (const auto& entry : fs::recursive_directory_iterator(tree())) {
            // The iterator yields folders too, which would spoil the count.
            if (!entry.is_directory()) {
                files.push_back(describe(entry.path()));
            }
        }
        std::sort(files.begin(), files.end());
        return files.size() == kFiles;
    });
}

template <class Field>
Case iterating_by(Field field) {
    return iterating([field](const fs::path& path) {
        struct stat status {};
        ::stat(path.c_str(), &status);
        return std::pair(field(status), path.wstring());
    });
}

}  // namespace

void add_file_cases() {
    compare("find by path", finding(kxFileFinder::SortByPath), "std::filesystem, sort",
            iterating([](const fs::path& path) { return path.wstring(); }), 1);
    compare("find by size", finding(kxFileFinder::SortBySize), "std::filesystem, stat, sort",
            iterating_by([](const struct stat& status) { return status.st_size; }), 1.5);
    // st_ctime is the time of the last status change in whole seconds, so files made within one
    // second are ordered by path.
    compare("find by creation time", finding(kxFileFinder::SortByCreationTime),
            "std::filesystem, stat, sort",
            iterating_by([](const struct stat& status) { return status.st_ctime; }), 1.5);
    compare("copy a folder",
            after(remove_copy, [] { return kxFileSystem::CopyFolder(tree(), copy(), true); }),
            "std::filesystem::copy", after(remove_copy, copy_with_std), 1.4);
    compare("delete a folder", after(make_copy, [] { return kxFileSystem::DeleteFolder(copy()); }),
            "std::filesystem::remove_all",
            after(make_copy, [] { return fs::remove_all(copy()) > kFiles; }), 1.3);
}

}  // namespace bench
