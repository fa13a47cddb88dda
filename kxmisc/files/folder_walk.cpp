#include <kxmisc/files/folder_walk.h>

#include <kxmisc/files/normalized.h>

#include <algorithm>

namespace misc::detail {

bool walk_tree(const kxstring& root, const OnFolder& onFolder, const OnFiles& onFiles) {
    struct Waiting {
        kxstring path;
        bool isLink;
    };
    std::vector<Waiting> waiting;  // The next to visit is at the back.
    bool listedAll = true;

    const auto enter = [&](const kxstring& folder) {
        auto [entries, isComplete] = platform::list_folder(folder + L"*");
        listedAll = listedAll && isComplete;
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            if (entry->isFolder && !is_dots(entry->name)) {
                waiting.push_back({folder + entry->name, entry->isLink});
            }
        }
        if (onFiles) {
            entries.erase(std::remove_if(entries.begin(), entries.end(),
                                         [](const auto& entry) { return entry.isFolder; }),
                          entries.end());
            onFiles(folder, entries);
        }
    };

    enter(root);
    while (!waiting.empty()) {
        const Waiting next = std::move(waiting.back());
        waiting.pop_back();
        if (onFolder(next.path, next.isLink)) {
            enter(next.path + L"\\");
        }
    }
    return listedAll;
}

bool is_dots(const kxstring& name) {
    return name == L"." || name == L"..";
}

bool lies_within(const kxstring& path, const kxstring& ancestor) {
    const auto real = platform::real_path(path);
    if (!real) {
        return false;
    }
    const kxstring levels = as_folder(*real);
    const kxstring wanted = as_folder(ancestor);
    // Of two leading backslashes, the first is not the root.
    const std::size_t first = levels.rfind(L"\\\\", 0) == 0 ? 2 : 0;
    for (std::size_t end = levels.find(L'\\', first); end != kxstring::npos;
         end = levels.find(L'\\', end + 1)) {
        const kxstring level = levels.substr(0, end + 1);
        if (platform::have_same_text(level, wanted) || platform::have_same_id(level, wanted)) {
            return true;
        }
    }
    return false;
}

bool passes_through(const kxstring& folder, std::size_t start, const kxstring& ancestor) {
    for (std::size_t length = start;; length = folder.find(L'\\', length) + 1) {
        if (lies_within(length == 0 ? L"." : folder.substr(0, length), ancestor)) {
            return true;
        }
        if (length >= folder.size()) {
            return false;
        }
    }
}

bool may_enter(const kxstring& path, bool isLink, const kxstring& root) {
    const auto destination = isLink ? platform::real_path(path) : std::nullopt;
    return !destination ||
           !passes_through(path.substr(0, path.rfind(L'\\') + 1), root.size(), *destination);
}

}  // namespace misc::detail
