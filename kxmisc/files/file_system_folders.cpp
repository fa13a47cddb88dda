// kxFileSystem: creating, deleting and copying folders.
//
// Trees are deleted and copied by their real paths. The caller's spelling may run through the very
// folders that are about to go, and on Windows only a real path reaches a name such as "name.".

#include <kxmisc/files/file_system.h>

#include <kxmisc/core/wide_text.h>
#include <kxmisc/files/folder_walk.h>
#include <kxmisc/files/normalized.h>
#include <kxmisc/platform/file_actions.h>
#include <kxmisc/platform/file_status.h>
#include <kxmisc/platform/native_path.h>

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

namespace misc {
namespace {

using detail::as_folder;
using Entries = std::vector<platform::FolderEntry>;

/// The length of the "\\?\" of a long path and the "\\" of a network path.
std::size_t prefix_length(const kxstring& path) {
    std::size_t length = 0;
    for (const std::wstring_view prefix : {LR"(\\?\)", LR"(\\)"}) {
        if (path.compare(length, prefix.size(), prefix) == 0) {
            length += prefix.size();
        }
    }
    return length;
}

/// The length of a folder text up to and including its last ".." level; 0 when it has none.
std::size_t length_through_last_climb(const kxstring& folder) {
    const std::size_t position = (L"\\" + folder).rfind(LR"(\..\)");
    return position == kxstring::npos ? 0 : position + 3;
}

bool ensure_folder(const kxstring& path) {
    // Somebody else may make the folder between the look and the creation.
    return kxFileSystem::FolderExists(path) || platform::create_folder(path) ||
           kxFileSystem::FolderExists(path);
}

/// The real path of the entry that `path` names: for a link, of the link itself.
/// Nothing when there is any doubt, since the entry is about to be deleted.
std::optional<kxstring> entry_path(const kxstring& path) {
    if (!platform::means_what_it_says(path)) {
        return std::nullopt;
    }
    const kxstring entry = platform::without_closing_separators(path);
    if (!platform::is_link(entry)) {
        return platform::real_path(entry);
    }
    const std::size_t name = entry.find_last_of(L"\\/") + 1;
    const auto parent = platform::real_path(entry.substr(0, name) + L".");
    return parent ? std::optional(as_folder(*parent) + entry.substr(name)) : std::nullopt;
}

/// Deletes what an `entry_path` names.
bool delete_tree(const kxstring& root) {
    if (platform::is_link(root)) {
        return platform::remove_link(root);
    }
    std::vector<kxstring> files;
    std::vector<std::pair<kxstring, bool>> folders = {{root, false}};
    // A folder that cannot be listed shows below, unless it is empty: it cannot be removed.
    detail::walk_tree(
        as_folder(root),
        [&](const kxstring& path, bool isLink) {
            folders.emplace_back(path, isLink);
            return !isLink;
        },
        [&](const kxstring& folder, const Entries& entries) {
            for (const auto& entry : entries) {
                files.push_back(folder + entry.name);
            }
        });
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    return std::all_of(files.begin(), files.end(), platform::delete_listed_file) &&
           std::all_of(folders.rbegin(), folders.rend(), [](const auto& folder) {
               const auto& [path, isLink] = folder;
               return isLink ? platform::remove_link(path) : platform::remove_folder(path);
           });
}

/// The existing target of a copy.
struct OldTarget {
    kxstring entry;   ///< What will be deleted: the folder, or a link to it.
    kxstring folder;  ///< The real path of the folder.

    /// The folders that go with it. A mount or a share can show one elsewhere, without any link.
    std::set<platform::FileId> doomed;

    bool Dooms(const kxstring& path) const {
        const auto id = platform::file_id(path);
        return id && doomed.count(*id) != 0;
    }
};

std::set<platform::FileId> folders_deleted_with(const kxstring& root) {
    std::set<platform::FileId> ids;
    const auto note = [&](const kxstring& path, bool isLink) {
        if (const auto id = isLink ? std::nullopt : platform::file_id(path)) {
            ids.insert(*id);
        }
        return !isLink;
    };
    if (note(root, platform::is_link(root))) {
        detail::walk_tree(as_folder(root), note);
    }
    return ids;
}

/// Nothing when the target cannot be examined, or when `source` or the way to it lies within it.
std::optional<OldTarget> find_replaceable(const kxstring& target, const kxstring& source) {
    const auto entry = entry_path(target);
    const auto folder = platform::real_path(target);
    // The levels that a ".." climbs out of again do not count.
    const kxstring way = as_folder(source);
    const std::size_t firstLevel = way.find(L'\\', prefix_length(way)) + 1;
    const std::size_t start = std::max(firstLevel, length_through_last_climb(way));
    // On Windows the way may end elsewhere than the source: "D:\" is not "D:", nor "a \" "a ".
    if (!entry || !folder || detail::lies_within(source, *folder) ||
        detail::passes_through(way, start == 0 ? way.size() : start, *folder)) {
        return std::nullopt;
    }
    OldTarget old{*entry, *folder, folders_deleted_with(*entry)};
    return old.Dooms(source) ? std::nullopt : std::optional(std::move(old));
}

/// What there is to copy, relative to the source and sorted by path.
struct CopyPlan {
    std::vector<kxstring> folders;
    std::vector<kxstring> files;
};

/// Nothing when a folder cannot be listed, or when something to copy is missing or goes with `old`.
std::optional<CopyPlan> plan_copy(const kxstring& source, const std::optional<OldTarget>& old) {
    CopyPlan plan;
    bool possible = true;
    const auto add = [&](std::vector<kxstring>& list, const kxstring& path, bool isLink) {
        list.push_back(path.substr(source.size()));
        if (isLink &&
            (!platform::real_path(path) || (old && detail::lies_within(path, old->folder)))) {
            possible = false;
        }
    };
    const bool listedAll = detail::walk_tree(
        source,
        [&](const kxstring& path, bool isLink) {
            if (old) {
                const auto entry = entry_path(path);
                if (entry && platform::have_same_text(*entry, old->entry)) {
                    return false;  // The target is not copied into itself.
                }
                possible = possible && !old->Dooms(path);
            }
            add(plan.folders, path, isLink);
            return detail::may_enter(path, isLink, source);
        },
        [&](const kxstring& folder, const Entries& entries) {
            for (const auto& entry : entries) {
                add(plan.files, folder + entry.name, entry.isLink);
            }
        });
    if (!listedAll || !possible) {
        return std::nullopt;
    }
    std::sort(plan.folders.begin(), plan.folders.end());
    std::sort(plan.files.begin(), plan.files.end());
    return plan;
}

/// Lower-cased only where that cannot lead to another folder.
kxstring name_in_copy(const kxstring& path) {
    return detail::as_path(path, platform::kPathsIgnoreCase);
}

/// Makes the target a new, empty folder, and answers its real path.
std::optional<kxstring> make_target(const kxstring& target, const std::optional<OldTarget>& old) {
    if (old) {
        const bool made =
            delete_tree(old->entry) && platform::create_folder(name_in_copy(old->entry));
        return made ? std::optional(old->entry) : std::nullopt;
    }
    // "missing\..\folder" does not exist yet, but names an old folder once "missing" is made.
    const std::size_t climb = length_through_last_climb(as_folder(target));
    const bool made = (climb == 0 || kxFileSystem::FolderExists(target.substr(0, climb))) &&
                      kxFileSystem::CreateFolder(target, platform::kPathsIgnoreCase);
    return made ? platform::real_path(target) : std::nullopt;
}

bool carry_out(const CopyPlan& plan, const kxstring& source, const kxstring& target) {
    const auto create = [&](const kxstring& folder) {
        return platform::create_folder(target + name_in_copy(folder));
    };
    // The target is new. A name that is taken is another file of this copy, and must stay.
    const auto copy = [&](const kxstring& file) {
        return platform::copy_file(source + file, target + file, true);
    };
    return std::all_of(plan.folders.begin(), plan.folders.end(), create) &&
           std::all_of(plan.files.begin(), plan.files.end(), copy);
}

}  // namespace

bool kxFileSystem::CreateFolder(const kxstring& path, bool lower) {
    if (!platform::to_native(path) || FileExists(path)) {
        return false;
    }
    const kxstring whole = as_folder(path);
    if (whole.empty() || FolderExists(whole)) {
        return true;
    }
    const std::size_t firstLevel = prefix_length(whole);
    const bool isSingleName = whole.find_first_not_of(L'\\', whole.find(L'\\')) == kxstring::npos;
    kxstring built = whole.substr(0, firstLevel);
    while (built.size() < whole.size()) {
        const std::size_t start = built.size();
        kxstring name = whole.substr(start, whole.find(L'\\', start) - start);
        if (lower && !platform::file_status(built + name)) {
            detail::to_lower(name);
        }
        built += name;
        // The first of several levels may be a drive or a server, which nobody can create.
        if ((start > firstLevel || isSingleName) && !ensure_folder(built)) {
            return false;
        }
        built += L'\\';
    }
    return FolderExists(built);
}

bool kxFileSystem::CopyFolder(const kxstring& source, const kxstring& target, bool failIfExists) {
    const auto from = FolderExists(source) ? platform::real_path(source) : std::nullopt;
    if (!from) {
        return false;
    }
    std::optional<OldTarget> old;
    if (FolderExists(target)) {
        old = failIfExists ? std::nullopt : find_replaceable(target, source);
        if (!old) {
            return false;
        }
    }
    // The whole source is listed before anything is changed.
    const auto plan = plan_copy(as_folder(*from), old);
    const auto to = plan ? make_target(target, old) : std::nullopt;
    return to && carry_out(*plan, as_folder(*from), as_folder(*to));
}

bool kxFileSystem::DeleteFolder(const kxstring& path) {
    const auto root = FolderExists(path) ? entry_path(path) : std::nullopt;
    return root && delete_tree(*root);
}

}  // namespace misc
