/*
 * Lists what matches a pattern through the Win32 find calls, marking folders and links. The result
 * also tells whether the listing is whole, from the error code that ended the search.
 */
#include <kxmisc/platform/folder_listing.h>

#include <kxmisc/platform/native_path.h>

#include <windows.h>

#include <memory>

namespace misc::platform {
namespace {

struct CloseSearch {
    void operator()(HANDLE search) const { FindClose(search); }
};

/// Other reparse points, such as the folders of a cloud drive, hold contents of their own.
/// Wine gives its links no tag.
bool is_link(const WIN32_FIND_DATAW& found) {
    const DWORD tag = found.dwReserved0;
    // `dwReserved0` holds a tag just when the reparse attribute is set, so the attribute is tested
    // first.
    return (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
           (tag == 0 || IsReparseTagNameSurrogate(tag) != 0);
}

}  // namespace

FolderListing list_folder(const kxstring& pattern) {
    const auto native = to_native(pattern);
    WIN32_FIND_DATAW found{};
    HANDLE opened = native ? FindFirstFileW(native->c_str(), &found) : INVALID_HANDLE_VALUE;
    if (opened == INVALID_HANDLE_VALUE) {
        // No match is a complete, empty listing; other errors, a refused pattern's among them,
        // leave it incomplete.
        return {{}, GetLastError() == ERROR_FILE_NOT_FOUND};
    }
    // Owned only after the check above, as `INVALID_HANDLE_VALUE` is not null and would be closed.
    const std::unique_ptr<void, CloseSearch> search(opened);
    FolderListing listing;
    do {
        listing.entries.push_back({found.cFileName,
                                   (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
                                   is_link(found)});
    } while (FindNextFileW(search.get(), &found) != FALSE);
    // Read before `search` is destroyed, since `FindClose` may change the last error.
    listing.isComplete = GetLastError() == ERROR_NO_MORE_FILES;
    return listing;
}

}  // namespace misc::platform
