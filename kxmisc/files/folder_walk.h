// The one walk over a folder tree, behind the finder and the copying and deleting of folders.
// Private to the library. A "folder text" here is empty, for the current folder, or ends in '\'.

#pragma once

#include <kxmisc/platform/folder_listing.h>
#include <kxmisc/platform/links.h>

#include <functional>
#include <vector>

namespace misc::detail {

/// Is told of a sub-folder, by its path without a closing '\'. Answers whether to enter it.
using OnFolder = std::function<bool(const kxstring& path, bool isLink)>;

/// Is told what a folder holds besides folders.
using OnFiles =
    std::function<void(const kxstring& folder, const std::vector<platform::FolderEntry>& files)>;

/// Walks the tree of the folder text `root`: a folder's files first, then each of its sub-folders
/// with all that is below it. Each folder is listed once. Answers false when one could not be.
bool walk_tree(const kxstring& root, const OnFolder& onFolder, const OnFiles& onFiles = {});

/// Whether the name is "." or "..".
bool is_dots(const kxstring& name);

/// Whether what `path` leads to is the folder with the real path `ancestor`, or lies below it.
/// Texts tell where ids are of no use, and ids where a mount or a share gives it a second path.
bool lies_within(const kxstring& path, const kxstring& ancestor);

/// Whether the way to the folder text `folder` runs within `ancestor` at any level, from the one
/// that its first `start` characters name. A link can leave a folder, so the end does not tell.
bool passes_through(const kxstring& folder, std::size_t start, const kxstring& ancestor);

/// False for a link to a folder that the walk from `root` is inside already: it would never end.
bool may_enter(const kxstring& path, bool isLink, const kxstring& root);

}  // namespace misc::detail
