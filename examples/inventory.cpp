// A plug-in that takes stock of a folder. It finds the files and sorts them by size, stores them in
// a binary index and a UTF-16 report, reads both back, and prints a summary.

#include "inventory.h"

#include <kxmisc/core/number_to_text.h>
#include <kxmisc/files/file_finder.h>
#include <kxmisc/files/file_system.h>
#include <kxmisc/streams/basic_types_reader.h>
#include <kxmisc/streams/basic_types_writer.h>
#include <kxmisc/streams/file_transfer.h>
#include <kxmisc/streams/memory_stream.h>
#include <kxmisc/streams/narrow_files.h>
#include <kxmisc/streams/text_file_stream.h>

#include <iostream>
#include <vector>

namespace {

using misc::kxFileSystem;
using std::ios;

struct Item {
    kxstring name;
    std::size_t size = 0;
};

void require(bool succeeded, const kxstring& what) {
    if (!succeeded) {
        throw misc::kxException(0, L"Cannot " + what);
    }
}

/// A new folder in the temporary one, for as long as the object lives.
struct WorkFolder {
    WorkFolder() { require(kxFileSystem::CreateFolder(path, false), L"create " + path); }
    ~WorkFolder() { kxFileSystem::DeleteFolder(path); }

    const kxstring path = kxFileSystem::GetUniqueTempFileName();
};

/// The files that `finder` finds, largest first.
std::vector<Item> find_items(misc::kxFileFinder& finder) {
    finder.FindFiles(true, misc::kxFileFinder::SortByPath);
    std::list<kxstring>& files = finder.GetFiles();
    // A link that leads nowhere has no size to sort by.
    files.remove_if([](const kxstring& path) { return !kxFileSystem::FileExists(path); });
    finder.SortFiles(misc::kxFileFinder::SortBySize);

    std::vector<Item> items;
    for (auto path = files.rbegin(); path != files.rend(); ++path) {
        items.push_back({path->substr(finder.GetFolder().size()),
                         static_cast<std::size_t>(kxFileSystem::GetFileSize(*path))});
    }
    return items;
}

void write_index(const kxstring& path, const std::vector<Item>& items) {
    misc::kxMemoryIOStream memory;
    misc::kxCompilerBIBasicTypesWriter writer(memory, /*compact=*/false);
    writer << items.size();
    for (const Item& item : items) {
        writer << item.name;
        writer << item.size;
    }
    const auto file = misc::make_file_stream<std::ofstream>(path, ios::binary);
    require(misc::write_stream_to_file(memory, *file), L"write " + path);
}

std::vector<Item> read_index(const kxstring& path) {
    misc::kxMemoryIOStream memory;
    const auto file = misc::make_file_stream<std::fstream>(path, ios::in | ios::binary);
    misc::read_file_to_stream(*file, memory);
    require(!file->fail(), L"read " + path);
    memory.Seek(0);

    misc::kxCompilerBIBasicTypes reader(memory, /*compact=*/false, /*wideChars=*/true,
                                        /*size8=*/true);
    std::vector<Item> items;
    for (std::size_t left = reader.GetSize(); left > 0; --left) {
        Item& item = items.emplace_back();
        reader >> item.name;
        reader >> item.size;
    }
    return items;
}

void write_report(const kxstring& path, const std::vector<Item>& items) {
    misc::kxOFStream report(path, ios::out, misc::Utf16LEEncoding);
    for (const Item& item : items) {
        report << misc::to_byte_size_string(item.size) << L"  " << item.name << L'\n';
    }
    report.close();
    require(!report.fail(), L"write " + path);
}

void print_first_lines(const kxstring& path, int count) {
    misc::kxIFStream report(path, ios::in);  // It finds the encoding by itself.
    for (kxstring line; count > 0 && std::getline(report, line); --count) {
        std::cout << "  " << line.ToAscii() << '\n';
    }
}

void summarise(const kxstring& argument) {
    const kxstring folder = kxFileSystem::Canonical(argument, /*lower=*/false);
    require(kxFileSystem::FolderExists(folder), L"list " + folder + L": it is not a folder");
    misc::kxFileFinder finder(folder);
    const std::vector<Item> found = find_items(finder);

    const WorkFolder work;
    const kxstring index = kxFileSystem::Combine(work.path, L"index.bin");
    const kxstring report = kxFileSystem::Combine(work.path, L"report.txt");
    write_index(index, found);
    write_report(report, found);

    const std::vector<Item> indexed = read_index(index);
    std::size_t total = 0;
    for (const Item& item : indexed) {
        total += item.size;
    }
    std::cout << folder.ToAscii() << '\n'
              << indexed.size() << " files in " << finder.GetFolders().size() + 1 << " folders, "
              << misc::to_byte_size_string(total).ToAscii() << ". The largest:\n";
    print_first_lines(report, 5);
}

}  // namespace

// No exception may leave a plug-in, and the library's own are not `std::exception`s.
extern "C" INVENTORY_EXPORT int take_stock(const ArgumentChar* folder) {
    try {
        summarise(folder);
        std::cout.flush();
        return 0;
    } catch (const misc::kxException& error) {
        std::cerr << error.GetFullText().ToAscii() << '\n';
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    }
    return 1;
}
