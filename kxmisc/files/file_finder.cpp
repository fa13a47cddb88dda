#include <kxmisc/files/file_finder.h>

#include <kxmisc/core/library_constants.h>
#include <kxmisc/core/wide_text.h>
#include <kxmisc/files/folder_walk.h>
#include <kxmisc/files/normalized.h>
#include <kxmisc/files/path_parts.h>

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace misc {
namespace {

using Entries = std::vector<platform::FolderEntry>;
using Paths = std::list<kxstring>;

bool is_sort_mode(int mode) {
    return mode >= kxFileFinder::SortByPath && mode <= kxFileFinder::SortByCreationTime;
}

std::size_t size_of(const kxstring& path) {
    return static_cast<std::size_t>(kxFileSystem::GetFileSize(path));
}

/// A stable sort that asks for each file's key once, and relinks the list only when it has all.
template <class KeyOf>
void sort_by_key(Paths& paths, KeyOf keyOf) {
    if (paths.size() < 2) {
        return;
    }
    using Key = decltype(keyOf(paths.front()));
    std::unordered_map<std::wstring_view, Key> known(paths.size());
    std::vector<std::pair<Key, Paths::iterator>> order;
    for (auto path = paths.begin(); path != paths.end(); ++path) {
        const auto [slot, isNew] = known.try_emplace(*path);
        if (isNew) {
            slot->second = keyOf(*path);
        }
        order.emplace_back(slot->second, path);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [key, path] : order) {
        paths.splice(paths.end(), paths, path);
    }
}

/// The files of `folder` that match, mask by mask. `all` saves listing the folder again for "*".
Paths matching_files(const kxstring& folder, const Entries& all, const Paths& masks) {
    Paths found;
    const auto add = [&](const Entries& entries) {
        for (const platform::FolderEntry& entry : entries) {
            if (!entry.isFolder) {
                found.push_back(folder + entry.name);
            }
        }
    };
    for (const kxstring& mask : masks) {
        if (mask == L"*") {
            add(all);
        } else {
            add(platform::list_folder(folder + mask).entries);
        }
    }
    return found;
}

}  // namespace

kxFileFinder::kxFileFinder() = default;

kxFileFinder::kxFileFinder(const kxstring& folder) : folder(detail::as_folder(folder)) {}

kxFileFinder::kxFileFinder(const kxstring& folder, const kxstring& mask) : kxFileFinder(folder) {
    masks.push_back(mask);
}

kxFileFinder::kxFileFinder(const kxFileFinder& other) = default;
kxFileFinder& kxFileFinder::operator=(const kxFileFinder& other) = default;
kxFileFinder::~kxFileFinder() = default;

bool kxFileFinder::FindFiles(bool recursive, int sortMode) {
    if (masks.empty()) {
        masks.emplace_back(L"*");
    }
    const kxstring root = detail::as_folder(folder);  // `GetFolder` lets a caller set any text.
    const bool descends = recursive && is_sort_mode(sortMode);
    Paths subFolders;
    detail::walk_tree(
        root,
        [&](const kxstring& path, bool isLink) {
            subFolders.push_back(path);
            return descends && detail::may_enter(path, isLink, root);
        },
        [&](const kxstring& current, const Entries& entries) {
            Paths found = matching_files(current, entries, masks);
            if (sortMode != SortByPath && current != root) {
                found.sort();  // This decides between the files that the sort below finds equal.
            }
            files.splice(files.end(), found);
        });
    SortFiles(sortMode);
    if (!subFolders.empty()) {
        folders.splice(folders.end(), subFolders);
        folders.sort();
    }
    return !files.empty();
}

bool kxFileFinder::FindFolders(bool recursive) {
    const Entries entries = platform::list_folder(folder + L"*").entries;
    for (const platform::FolderEntry& entry : entries) {
        if (entry.isFolder && AddEntry(entry.name, FolderAttribute) == FolderAdded && recursive &&
            detail::may_enter(folders.back(), entry.isLink, folder)) {
            CollectSubFolders(entry.name);
        }
    }
    return !entries.empty() && !folders.empty();
}

void kxFileFinder::SortFiles(int sortMode) {
    switch (sortMode) {
        case SortByPath:
            files.sort();
            break;
        case SortBySize:
            sort_by_key(files, [this](const kxstring& path) {
                const auto known = sizes.find(path);
                return known == sizes.end() ? size_of(path) : known->second;
            });
            break;
        case SortByCreationTime:
            sort_by_key(files, kxFileSystem::GetCreationTime);
            break;
        default:
            throw kxException(0, L"kxFileFinder::SortFiles -> Unknown sort mode");
    }
}

void kxFileFinder::MergeFiles(Paths& other, int sortMode) {
    if (!is_sort_mode(sortMode)) {
        throw kxException(0, L"kxFileFinder::MergeFiles -> Unknown sort mode");
    }
    auto cache = sizes;
    try {
        files.merge(other, [&](const kxstring& a, const kxstring& b) {
            if (sortMode == SortByPath) {
                return a < b;
            }
            return sortMode == SortBySize ? CompareFileSize(a, b, cache)
                                          : CompareCreationTime(a, b);
        });
    } catch (...) {
        files.splice(files.end(), other);
        throw;
    }
}

bool kxFileFinder::CompareFileSize(const kxstring& a, const kxstring& b,
                                   std::map<kxstring, std::size_t>& cache) {
    const auto cachedSize = [&](const kxstring& path) {
        const auto known = cache.find(path);
        return (known == cache.end() ? cache.emplace(path, size_of(path)).first : known)->second;
    };
    const std::size_t sizeOfA = cachedSize(a);
    return sizeOfA < cachedSize(b);
}

bool kxFileFinder::CompareCreationTime(const kxstring& a, const kxstring& b) {
    return kxFileSystem::GetCreationTime(a) < kxFileSystem::GetCreationTime(b);
}

void kxFileFinder::CheckDuplicates() const {
    std::map<kxstring, kxstring> firstPaths;
    kxstring report;
    for (const kxstring& path : files) {
        kxstring name = path.substr(path.rfind(L'\\') + 1);
        detail::to_lower(name);
        const auto [first, isNew] = firstPaths.try_emplace(std::move(name), path);
        if (!isNew) {
            report += path + L"\nAND\n" + first->second + L"\n##########\n";
        }
    }
    if (!report.empty()) {
        *default_wostream << L"Duplicates found. Listed in Quorvel.dat_ns." << std::endl;
        throw kxException(0, L"Duplicates found:\n" + report);
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the signature is public.
bool kxFileFinder::ContainsFileName(kxstring name) {
    FindFiles(true, SortByPath);
    return std::any_of(files.begin(), files.end(), [&](const kxstring& path) {
        return kxPathParts(path, false).GetName() == name;
    });
}

bool kxFileFinder::Match(const kxstring& path) const {
    const kxPathParts file(path, false);
    return std::any_of(masks.begin(), masks.end(), [&](const kxstring& text) {
        const kxPathParts mask(text, false);
        if (mask.GetName() == L"*" && mask.GetExtension().empty()) {
            return true;
        }
        if (mask.GetExtension() == L"*" && file.GetExtension().empty()) {
            return false;
        }
        return MatchPattern(file.GetName(), mask.GetName()) &&
               MatchPattern(file.GetExtension(), mask.GetExtension());
    });
}

bool kxFileFinder::MatchPattern(const kxstring& text, const kxstring& pattern) {
    const std::size_t star = pattern.find(L'*');
    if (star == kxstring::npos) {
        return text == pattern;
    }
    const std::size_t endLength = pattern.size() - star - 1;
    return text.compare(0, star, pattern, 0, star) == 0 && text.size() >= endLength &&
           text.compare(text.size() - endLength, endLength, pattern, star + 1) == 0;
}

int kxFileFinder::AddEntry(const kxstring& name, std::uint32_t attributes) {
    if ((attributes & FolderAttribute) == 0) {
        files.push_back(folder + name);
        return FileAdded;
    }
    if (detail::is_dots(name)) {
        return PassedOver;
    }
    folders.push_back(folder + name);
    return FolderAdded;
}

void kxFileFinder::CollectSubFolders(const kxstring& name) {
    const kxstring root = detail::as_folder(folder);
    detail::walk_tree(detail::as_folder(folder + name), [&](const kxstring& path, bool isLink) {
        folders.push_back(path);
        return detail::may_enter(path, isLink, root);
    });
}

Paths& kxFileFinder::GetFiles() {
    return files;
}

Paths& kxFileFinder::GetFolders() {
    return folders;
}

Paths::iterator kxFileFinder::FoldersBegin() {
    return folders.begin();
}

Paths::iterator kxFileFinder::FoldersEnd() {
    return folders.end();
}

void kxFileFinder::Clear() {
    files.clear();
    folders.clear();
}

kxstring& kxFileFinder::GetFolder() {
    return folder;
}

void kxFileFinder::SetFolder(const kxstring& newFolder) {
    folder = detail::as_folder(newFolder);
}

}  // namespace misc
