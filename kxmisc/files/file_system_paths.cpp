// kxFileSystem: path texts, places and information.

#include <kxmisc/files/file_system.h>

#include <kxmisc/core/wide_text.h>
#include <kxmisc/files/normalized.h>
#include <kxmisc/platform/file_status.h>
#include <kxmisc/platform/native_path.h>
#include <kxmisc/platform/process.h>

#include <boost/filesystem/operations.hpp>

#include <algorithm>

namespace misc {
namespace {

namespace fs = boost::filesystem;
using detail::as_folder;

fs::file_status status_of(const kxstring& path) {
    const auto native = platform::to_native(path);
    return native ? fs::status(*native) : fs::file_status(fs::file_not_found);
}

platform::FileStatus status_for_times(const kxstring& path) {
    const auto status = platform::file_status(path);
    if (!status) {
        throw kxException(0, platform::status_error_text());
    }
    return *status;
}

}  // namespace

void kxFileSystem::NormalizePath(kxstring& path, bool lower) {
    if (lower) {
        detail::to_lower(path);
    }
    std::replace(path.begin(), path.end(), L'/', L'\\');
}

void kxFileSystem::NormalizeFolder(kxstring& path, bool lower) {
    NormalizePath(path, lower);
    if (!path.empty() && path.back() != L'\\') {
        path += L'\\';
    }
}

kxstring kxFileSystem::Combine(const kxstring& folder, const kxstring& name) {
    if (name.empty()) {
        return folder;
    }
    return IsAbsolutePath(name) ? name : as_folder(folder) + name;
}

kxstring kxFileSystem::ExtractFolder(const kxstring& path) {
    return path.substr(0, path.rfind(L'\\'));
}

bool kxFileSystem::IsAbsolutePath(const kxstring& path) {
    return !path.empty() && (path.front() == L'\\' || path.find(L':') != kxstring::npos);
}

bool kxFileSystem::IsRelativePath(const kxstring& path) {
    return !path.empty() && !IsAbsolutePath(path);
}

kxstring kxFileSystem::Canonical(const kxstring& path, bool lower) {
    const fs::file_status status = status_of(path);
    if (!fs::exists(status)) {
        throw kxException(0,
                          L"misc::kxFileSystem::Canonical: Path does not exist: \"" + path + L"\"");
    }
    // With an empty base, only a relative path needs the current folder, which may be gone.
    const kxstring real =
        platform::from_native(fs::canonical(*platform::to_native(path), fs::path()).native());
    return fs::is_directory(status) ? as_folder(real, lower) : detail::as_path(real, lower);
}

kxstring kxFileSystem::GetExecutablePath() {
    return platform::executable_path().value_or(kxstring());
}

kxstring kxFileSystem::GetCurrentFolder(bool lower) {
    return as_folder(platform::from_native(fs::current_path().native()), lower);
}

kxstring kxFileSystem::GetTempFolder(bool lower) {
    const auto folder = platform::temp_folder();
    if (!folder) {
        throw kxException(0, L"Cannot get temp folder");
    }
    return as_folder(*folder, lower);
}

bool kxFileSystem::FileExists(const kxstring& path) {
    const auto status = platform::file_status(path);
    return status && !status->isFolder;
}

bool kxFileSystem::FolderExists(const kxstring& path) {
    return !path.empty() && fs::is_directory(status_of(path));
}

std::int64_t kxFileSystem::GetFileSize(const kxstring& path) {
    const auto status = platform::file_status(path);
    if (!status) {
        throw kxException(0, L"misc::kxFileSystem::GetFileSize: failed to access file: " + path);
    }
    return status->size;
}

std::int64_t kxFileSystem::GetCreationTime(const kxstring& path) {
    return status_for_times(path).creationTime;
}

std::int64_t kxFileSystem::GetAccessTime(const kxstring& path) {
    return status_for_times(path).accessTime;
}

std::int64_t kxFileSystem::GetModificationTime(const kxstring& path) {
    return status_for_times(path).modificationTime;
}

kxstring get_executable_name() {
    const kxstring path = kxFileSystem::GetExecutablePath();
    return path.substr(path.rfind(L'\\') + 1);
}

}  // namespace misc
