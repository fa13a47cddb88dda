// The entries of one folder.

#pragma once

#include <kxmisc/core/kxstring.h>

#include <vector>

namespace misc::platform {

struct FolderEntry {
    kxstring name;
    bool isFolder;  ///< Also for a link that leads to a folder.
    bool isLink;
};

struct FolderListing {
    std::vector<FolderEntry> entries;  ///< In the system's order; "." and ".." may come first.
    bool isComplete = false;           ///< False when an error ended or prevented the listing.
};

/// Lists the entries that `pattern` matches: a folder text followed by a mask, in which '*' and '?'
/// are wild and case is ignored. A pattern without wildcards is looked up as a path.
FolderListing list_folder(const kxstring& pattern);

}  // namespace misc::platform
