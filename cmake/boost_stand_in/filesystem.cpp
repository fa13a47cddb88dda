// Stands in for the three compiled functions of Boost.Filesystem that kxmisc calls, in the throwing
// form in which it calls them. It throws the base class of `filesystem_error`, because that class
// is compiled too.

#include <windows.h>

#include <boost/filesystem/operations.hpp>

#include <memory>
#include <string>

namespace boost::filesystem::detail {
namespace {

// Windows limits extended paths to 32,767 characters, and one more holds the terminator.
constexpr DWORD kLongestPath = 32768;

struct Close {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};

[[noreturn]] void throw_last_error(const char* operation) {
    // Reads the error of the thread's last failed call, so callers must make no other system call
    // in between.
    const auto error = static_cast<int>(GetLastError());
    throw system::system_error(error, system::system_category(), operation);
}

// Asks for no access beyond attributes and shares everything, so files in use can be opened too.
// Without FILE_FLAG_BACKUP_SEMANTICS a folder could not be opened. Failure becomes null, for which
// unique_ptr does not call Close, so the last error survives.
std::unique_ptr<void, Close> open(const path& target) {
    HANDLE handle =
        CreateFileW(target.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    return std::unique_ptr<void, Close>(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

// Tells errors that mean "nothing is there" from the rest, such as denied access, for which status
// throws.
bool means_missing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
           error == ERROR_INVALID_NAME || error == ERROR_BAD_PATHNAME ||
           error == ERROR_BAD_NETPATH || error == ERROR_INVALID_DRIVE;
}

}  // namespace

file_status status(const path& p, system::error_code* /*ec*/) {
    BY_HANDLE_FILE_INFORMATION information{};
    if (const auto handle = open(p)) {
        GetFileInformationByHandle(handle.get(), &information);
        const bool isFolder = (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        // Whatever is not a folder counts as a regular file.
        return file_status(isFolder ? directory_file : regular_file);
    }
    if (!means_missing(GetLastError())) {
        throw_last_error("boost::filesystem::status");
    }
    return file_status(file_not_found);
}

path canonical(const path& p, const path& /*base*/, system::error_code* /*ec*/) {
    std::wstring text(kLongestPath, L'\0');
    const auto handle = open(p);
    // Success returns the length without the terminator. Failure, or a null handle, gives 0 and so
    // an empty text. A missing path therefore throws here, whereas status reports it.
    text.resize(handle ? GetFinalPathNameByHandleW(handle.get(), text.data(), kLongestPath, 0) : 0);
    if (text.empty()) {
        throw_last_error("boost::filesystem::canonical");
    }
    const std::wstring network = LR"(\\?\UNC\)";
    // Removes the prefix of extended paths: \\?\C:\data becomes C:\data, and \\?\UNC\server\share
    // becomes \\server\share.
    return text.rfind(network, 0) == 0 ? LR"(\\)" + text.substr(network.size()) : text.substr(4);
}

path current_path(system::error_code* /*ec*/) {
    std::wstring text(kLongestPath, L'\0');
    // The result is the length without the terminator, or 0 on failure.
    text.resize(GetCurrentDirectoryW(kLongestPath, text.data()));
    if (text.empty()) {
        throw_last_error("boost::filesystem::current_path");
    }
    return text;
}

}  // namespace boost::filesystem::detail
