#include <kxmisc/platform/links.h>

#include <kxmisc/platform/folder_listing.h>
#include <kxmisc/platform/handle_windows.h>

namespace misc::platform {
namespace {

/// Windows takes a path with this prefix as it stands.
constexpr std::wstring_view kVerbatimPrefix = LR"(\\?\)";

bool is_verbatim(const kxstring& path) {
    return path.rfind(kVerbatimPrefix, 0) == 0;
}

/// Opens a file or folder only to ask about it.
Handle open_to_ask(const kxstring& path) {
    return {path, 0, kShareEverything, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS};
}

/// The absolute path as Windows reads it before it looks at the disk: "." and ".." are gone.
std::optional<kxstring> full_path(const kxstring& path) {
    if (!to_native(path)) {
        return std::nullopt;
    }
    if (is_verbatim(path)) {
        return path;
    }
    return fetch_text([&](wchar_t* buffer, DWORD size) {
        return GetFullPathNameW(path.c_str(), size, buffer, nullptr);
    });
}

kxstring verbatim(const kxstring& full) {
    if (is_verbatim(full)) {
        return full;
    }
    const bool isOnNetwork = full.rfind(LR"(\\)", 0) == 0;
    return std::wstring(kVerbatimPrefix) + (isOnNetwork ? L"UNC" + full.substr(1) : full);
}

bool is_drive_root(const kxstring& path) {
    return path.size() >= 2 && path.compare(path.size() - 2, 2, L":\\") == 0;
}

/// Whether no name ends in a dot or a blank.
bool has_only_plain_names(const kxstring& path) {
    for (std::size_t start = 0; start < path.size();) {
        const std::size_t end = std::min(path.find_first_of(L"\\/", start), path.size());
        const kxstring name = path.substr(start, end - start);
        if (!name.empty() && name != L"." && name != L".." &&
            (name.back() == L'.' || name.back() == L' ')) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::optional<FileId> id_of(const Handle& file) {
    const auto information = file.GetInformation();
    if (!information) {
        return std::nullopt;
    }
    const auto number =
        std::uint64_t{information->nFileIndexHigh} << 32 | information->nFileIndexLow;
    if (number == 0 || number == UINT64_MAX) {  // What a volume without ids answers.
        return std::nullopt;
    }
    return FileId(information->dwVolumeSerialNumber, number);
}

}  // namespace

std::optional<FileId> file_id(const kxstring& path) {
    return id_of(open_to_ask(path));
}

bool have_same_id(const kxstring& first, const kxstring& second) {
    const Handle held = open_to_ask(first);  // An id holds only while its file is open.
    const auto id = id_of(held);
    return id && id == file_id(second);
}

bool have_same_text(const kxstring& first, const kxstring& second) {
    return CompareStringOrdinal(first.c_str(), -1, second.c_str(), -1, TRUE) == CSTR_EQUAL;
}

bool is_link(const kxstring& path) {
    const auto native = to_native(path);
    const DWORD attributes = native ? GetFileAttributesW(native->c_str()) : INVALID_FILE_ATTRIBUTES;
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        return false;
    }
    // A listing tells which kind of reparse point it is. In doubt it must not be entered.
    const auto entries = list_folder(path).entries;
    return entries.empty() || entries.front().isLink;
}

std::optional<kxstring> real_path(const kxstring& path) {
    const Handle handle = open_to_ask(path);
    if (!handle) {
        return std::nullopt;
    }
    const auto resolved = fetch_text([&](wchar_t* buffer, DWORD size) {
        return GetFinalPathNameByHandleW(handle.Get(), buffer, size, 0);
    });
    const kxstring spelled = verbatim(without_closing_separators(path));
    // Some volumes have no final paths, and Wine's lose the dot that ends a name.
    const bool idsTell = have_same_id(path, path);  // Not if each open gets a new one, or none.
    const bool isRight =
        resolved && (idsTell ? have_same_id(path, *resolved) : has_only_plain_names(spelled));
    return isRight ? *resolved : spelled;
}

bool means_what_it_says(const kxstring& path) {
    const bool isBareDrive = !path.empty() && path.back() == L':';
    return !isBareDrive && (is_verbatim(path) || has_only_plain_names(path));
}

kxstring without_closing_separators(const kxstring& path) {
    kxstring full = full_path(path).value_or(path);
    while (full.size() > 1 && full.back() == L'\\' && !is_drive_root(full)) {
        full.pop_back();
    }
    return full;
}

}  // namespace misc::platform
