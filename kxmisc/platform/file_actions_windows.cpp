#include <kxmisc/platform/file_actions.h>

#include <kxmisc/platform/handle_windows.h>
#include <kxmisc/platform/links.h>

#include <cstdio>

namespace misc::platform {

bool copy_file(const kxstring& source, const kxstring& target, bool failIfExists) {
    const auto from = to_native(source);
    const auto to = to_native(target);
    return from && to && CopyFileW(from->c_str(), to->c_str(), failIfExists ? TRUE : FALSE) == TRUE;
}

bool move_file(const kxstring& source, const kxstring& target, bool failIfExists) {
    return copy_file(source, target, failIfExists) && delete_file(source);
}

bool delete_file(const kxstring& path) {
    const auto native = to_native(path);
    return native && DeleteFileW(native->c_str()) == TRUE;
}

// Wine shows a Linux link to a file as that file, and would delete the file. Only the real path
// gives such a link away.
bool delete_listed_file(const kxstring& path) {
    const bool underWine =
        GetProcAddress(GetModuleHandleW(L"ntdll"), "wine_get_version") != nullptr;
    return (!underWine || real_path(path) == path) && delete_file(path);
}

bool rename_file(const kxstring& oldPath, const kxstring& newPath) {
    const auto from = to_native(oldPath);
    const auto to = to_native(newPath);
    return from && to && _wrename(from->c_str(), to->c_str()) == 0;
}

Creation create_new_file(const kxstring& path) {
    if (Handle(path, GENERIC_WRITE, kShareEverything, CREATE_NEW,
               FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT)) {
        return Creation::created;
    }
    return GetLastError() == ERROR_FILE_EXISTS ? Creation::nameTaken : Creation::failed;
}

bool create_folder(const kxstring& path) {
    const auto native = to_native(path);
    return native && CreateDirectoryW(native->c_str(), nullptr) != FALSE;
}

bool remove_folder(const kxstring& path) {
    const auto native = to_native(path);
    return native && RemoveDirectoryW(native->c_str()) != FALSE;
}

// Deleting through a handle lets us see what is about to go. Wine opens the folder behind a link
// whatever the flags say, and its `RemoveDirectoryW` would remove that folder.
bool remove_link(const kxstring& path) {
    const Handle link(path, DELETE | FILE_READ_ATTRIBUTES, kShareEverything, OPEN_EXISTING,
                      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT);
    const auto information = link.GetInformation();
    FILE_DISPOSITION_INFO doom{TRUE};
    return information && (information->dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
           SetFileInformationByHandle(link.Get(), FileDispositionInfo, &doom, sizeof doom) != FALSE;
}

bool is_locked(const kxstring& path, bool createIfMissing) {
    const Handle file(path, GENERIC_READ, 0, createIfMissing ? OPEN_ALWAYS : OPEN_EXISTING,
                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN);
    return !file && GetLastError() == ERROR_SHARING_VIOLATION;
}

}  // namespace misc::platform
