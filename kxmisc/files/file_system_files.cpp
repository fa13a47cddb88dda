// kxFileSystem: single files.

#include <kxmisc/files/file_system.h>

#include <kxmisc/platform/file_actions.h>
#include <kxmisc/platform/file_status.h>
#include <kxmisc/platform/folder_listing.h>
#include <kxmisc/streams/byte_file.h>
#include <kxmisc/streams/text_file_stream.h>

#include <algorithm>
#include <memory>

namespace misc {
namespace {

using detail::ByteFile;

std::unique_ptr<ByteFile> open_to_compare(const kxstring& path) {
    platform::CFile file = platform::open_to_inspect(path);
    return file ? std::make_unique<ByteFile>(std::move(file), std::ios_base::in) : nullptr;
}

/// Passes over the buffered bytes that both files have in common, but not over a last CR: only one
/// of the files may follow it with LF.
void skip_common_bytes(ByteFile& first, ByteFile& second) {
    const std::string_view a = first.Unread();
    const std::string_view b = second.Unread();
    std::size_t count = std::min(a.size(), b.size());
    if (a.compare(0, count, b, 0, count) != 0) {
        count = static_cast<std::size_t>(
            std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
    }
    if (count > 0 && a[count - 1] == '\r') {
        --count;
    }
    first.Skip(count);
    second.Skip(count);
}

bool have_same_lines(ByteFile& first, ByteFile& second) {
    for (;;) {
        skip_common_bytes(first, second);
        const int byte = first.GetJoiningLineEnds();
        if (byte != second.GetJoiningLineEnds()) {
            return false;
        }
        if (byte == ByteFile::kEnd) {
            return true;
        }
    }
}

}  // namespace

bool kxFileSystem::CompareFiles(const kxstring& first, const kxstring& second) {
    const auto a = platform::file_status(first);
    const auto b = platform::file_status(second);
    if (!a || !b || !a->isRegular || !b->isRegular || a->size != b->size) {
        return false;
    }
    const auto firstFile = open_to_compare(first);
    const auto secondFile = open_to_compare(second);
    try {
        return firstFile && secondFile && have_same_lines(*firstFile, *secondFile);
    } catch (const std::ios_base::failure&) {
        return false;
    }
}

bool kxFileSystem::CopyFile(const kxstring& source, const kxstring& target, bool failIfExists) {
    return platform::copy_file(source, target, failIfExists);
}

bool kxFileSystem::MoveFile(const kxstring& source, const kxstring& target, bool failIfExists) {
    return platform::move_file(source, target, failIfExists);
}

bool kxFileSystem::DeleteFile(const kxstring& path) {
    return platform::delete_file(path);
}

bool kxFileSystem::CopyFileA(const kxstring& source, const kxstring& target, bool failIfExists) {
    return CopyFile(source, target, failIfExists);
}

bool kxFileSystem::CopyFileW(const kxstring& source, const kxstring& target, bool failIfExists) {
    return CopyFile(source, target, failIfExists);
}

bool kxFileSystem::MoveFileA(const kxstring& source, const kxstring& target, bool failIfExists) {
    return MoveFile(source, target, failIfExists);
}

bool kxFileSystem::MoveFileW(const kxstring& source, const kxstring& target, bool failIfExists) {
    return MoveFile(source, target, failIfExists);
}

bool kxFileSystem::DeleteFileA(const kxstring& path) {
    return DeleteFile(path);
}

bool kxFileSystem::DeleteFileW(const kxstring& path) {
    return DeleteFile(path);
}

bool kxFileSystem::RenameFile(const kxstring& oldPath, const kxstring& newPath) {
    return platform::rename_file(oldPath, newPath);
}

bool kxFileSystem::IsFileLocked(const kxstring& path) {
    return platform::is_locked(path, true);
}

bool kxFileSystem::IsFileNotLocked(const kxstring& path) {
    return !platform::is_locked(path, false);
}

bool kxFileSystem::IsFileReadable(const kxstring& path) {
    try {
        return kxIFStream(path, std::ios_base::in).good();
    } catch (...) {
        return false;
    }
}

bool kxFileSystem::IsFileWritable(const kxstring& path) {
    try {
        const auto status = platform::file_status(path);
        return status && !status->isFolder && !status->isReadOnly &&
               kxOFStream(path, std::ios_base::app, SingleByteEncoding).good();
    } catch (...) {
        return false;
    }
}

bool file_exists(const std::wstring& path) {
    const platform::FolderListing listing = platform::list_folder(path);
    return !listing.entries.empty() && !listing.entries.front().isFolder;
}

}  // namespace misc
