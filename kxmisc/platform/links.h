// Telling which file a path leads to, whatever its spelling. A link is a symbolic link or, on
// Windows, a junction.

#pragma once

#include <kxmisc/core/kxstring.h>

#include <cstdint>
#include <optional>
#include <utility>

namespace misc::platform {

/// A volume, and a file's number on it.
using FileId = std::pair<std::uint64_t, std::uint64_t>;

/// The identity of the file or folder that `path` leads to. Some network shares have none, and
/// some give a new one each time: ids that differ do not prove that the files do.
std::optional<FileId> file_id(const kxstring& path);

/// Whether the ids show that both paths lead to one file or folder.
bool have_same_id(const kxstring& first, const kxstring& second);

/// Whether two real paths are the same text; on Windows, without regard to case.
bool have_same_text(const kxstring& first, const kxstring& second);

/// Whether the last name of `path` is a link. No separator may follow that name.
bool is_link(const kxstring& path);

/// The absolute path, free of links, of what `path` leads to. Only a root ends in '\'.
/// Every name that a listing reports can be joined to it, also one that ends in a dot or a blank.
std::optional<kxstring> real_path(const kxstring& path);

/// False when the system would take `path` for another folder than it seems to name. Windows drops
/// the dots and blanks that end a name, so "a\ " is "a", and takes "D:" for the current folder of
/// that drive. On Linux "link\.." is not ".".
bool means_what_it_says(const kxstring& path);

/// `path` without what may follow its last name and leaves its meaning alone: "a\b\.\" is "a\b".
kxstring without_closing_separators(const kxstring& path);

}  // namespace misc::platform
