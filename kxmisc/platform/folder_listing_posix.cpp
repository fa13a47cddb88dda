#include <kxmisc/platform/folder_listing.h>

#include <kxmisc/core/code_points.h>
#include <kxmisc/platform/native_path.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <locale>
#include <memory>
#include <stdexcept>

namespace misc::platform {
namespace {

using Text = std::wstring_view;

/// Masks ignore case in every script, whatever locale the host program has set.
const std::locale& unicode_locale() {
    static const std::locale locale = [] {
        try {
            return std::locale(std::locale::classic(), "C.UTF-8", std::locale::ctype);
        } catch (const std::runtime_error&) {
            return std::locale::classic();
        }
    }();
    return locale;
}

bool same_letter(wchar_t a, wchar_t b) {
    if (a == b) {
        return true;
    }
    if (static_cast<char32_t>(a | b) <= detail::kMaxAscii) {
        const int lower = a | 0x20;
        return lower == (b | 0x20) && lower >= L'a' && lower <= L'z';
    }
    return std::toupper(a, unicode_locale()) == std::toupper(b, unicode_locale());
}

/// On a mismatch only the latest '*' takes one more unit, so no mask takes exponential time.
bool matches_wildcards(Text name, Text mask) {
    std::size_t inName = 0;
    std::size_t inMask = 0;
    std::size_t afterStar = Text::npos;
    std::size_t starEnd = 0;
    while (inName < name.size()) {
        const wchar_t wanted = inMask < mask.size() ? mask[inMask] : L'\0';
        if (wanted == L'*') {
            afterStar = ++inMask;
            starEnd = inName;
        } else if (wanted == L'?' || same_letter(wanted, name[inName])) {
            ++inMask;
            ++inName;
        } else if (afterStar != Text::npos) {
            inMask = afterStar;
            inName = ++starEnd;
        } else {
            return false;
        }
    }
    return mask.find_first_not_of(L'*', inMask) == Text::npos;
}

/// As on Windows, a closing ".*" also matches a name that has no extension.
bool matches(Text name, Text mask) {
    const bool anyExtension = mask.size() >= 2 && mask.substr(mask.size() - 2) == L".*";
    return matches_wildcards(name, mask) ||
           (anyExtension && matches_wildcards(name, mask.substr(0, mask.size() - 2)));
}

/// Asks the file system what `path` is, relative to the open `folder`; nothing when it is missing.
std::optional<FolderEntry> examine(int folder, const char* path, const kxstring& name) {
    struct stat status {};
    if (::fstatat(folder, path, &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return std::nullopt;
    }
    const bool isLink = S_ISLNK(status.st_mode);
    const bool leadsSomewhere = !isLink || ::fstatat(folder, path, &status, 0) == 0;
    return FolderEntry{name, leadsSomewhere && S_ISDIR(status.st_mode), isLink};
}

FolderEntry describe(DIR* folder, const dirent& entry, kxstring name) {
    if (entry.d_type == DT_LNK || entry.d_type == DT_UNKNOWN) {
        if (auto examined = examine(::dirfd(folder), entry.d_name, name)) {
            return std::move(*examined);
        }
    }
    return {std::move(name), entry.d_type == DT_DIR, entry.d_type == DT_LNK};
}

struct CloseFolder {
    void operator()(DIR* folder) const { ::closedir(folder); }
};

FolderListing list_matches(const NativePath& path, Text mask) {
    const std::unique_ptr<DIR, CloseFolder> folder(::opendir(path.c_str()));
    FolderListing listing;
    if (!folder) {
        return listing;
    }
    for (const wchar_t* dots : {L".", L".."}) {  // Windows reports these two first.
        if (matches(dots, mask)) {
            listing.entries.push_back({dots, true, false});
        }
    }
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(folder.get());
        if (entry == nullptr) {
            listing.isComplete = errno == 0;
            return listing;
        }
        kxstring name = from_native(entry->d_name);
        if (name != L"." && name != L".." && matches(name, mask)) {
            listing.entries.push_back(describe(folder.get(), *entry, std::move(name)));
        }
    }
}

}  // namespace

FolderListing list_folder(const kxstring& pattern) {
    const auto native = to_native(pattern);
    const kxstring mask = pattern.substr(pattern.find_last_of(L"\\/") + 1);
    if (!native || mask.empty()) {
        return {};
    }
    if (mask.find_first_of(L"*?") != kxstring::npos) {
        return list_matches(native->substr(0, native->rfind('/') + 1) + '.', mask);
    }
    if (auto entry = examine(AT_FDCWD, native->c_str(), mask)) {
        return {{std::move(*entry)}, true};
    }
    return {{}, errno == ENOENT};
}

}  // namespace misc::platform
