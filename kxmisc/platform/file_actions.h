// Changing single files and folders. Each `bool` is true only for work that was done.

#pragma once

#include <kxmisc/core/kxstring.h>

namespace misc::platform {

/// Copies a regular file with its permissions and its modification time. Refuses a source that
/// another opener keeps to itself, and a target that is held, is read-only or is the source itself.
/// The target is held for as long as it is written.
bool copy_file(const kxstring& source, const kxstring& target, bool failIfExists);

/// `copy_file` and then `delete_file`, which does not take the source from under a writer.
bool move_file(const kxstring& source, const kxstring& target, bool failIfExists);

/// Refuses a read-only file and a folder.
bool delete_file(const kxstring& path);

/// `delete_file` for a name that was listed below a `real_path`, without entering any link.
/// Never deletes what a link leads to.
bool delete_listed_file(const kxstring& path);

/// Never replaces an existing name. A file may go to another volume.
bool rename_file(const kxstring& oldPath, const kxstring& newPath);

enum class Creation { created, nameTaken, failed };

/// Makes an empty file under a name that nothing has, not even a dangling link.
Creation create_new_file(const kxstring& path);

/// Makes one level.
bool create_folder(const kxstring& path);

/// Removes an empty folder.
bool remove_folder(const kxstring& path);

/// Removes a link itself, never what it leads to.
bool remove_link(const kxstring& path);

/// Whether another opener stands in the way of an open that shares the file with nobody.
bool is_locked(const kxstring& path, bool createIfMissing);

}  // namespace misc::platform
