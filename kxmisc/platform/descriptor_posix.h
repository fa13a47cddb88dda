// What the POSIX sources of the layer share: an owned file descriptor and the rules on top of it.

#pragma once

#include <kxmisc/platform/native_path.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <utility>

namespace misc::platform {

/// Windows has a read-only attribute, which binds every user. This is its counterpart.
constexpr bool is_read_only(mode_t mode) {
    return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

constexpr bool is_same_file(const struct stat& first, const struct stat& second) {
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

/// Writes until everything is written or the system refuses.
inline bool write_all(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(::write(descriptor, bytes.data(), bytes.size()));
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

class Descriptor {
public:
    /// Opens without waiting for the other end of a pipe. Child processes inherit nothing, so
    /// they cannot keep a lock alive.
    Descriptor(const NativePath& path, int flags, mode_t permissions = 0666)
        : number(::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, permissions)) {}

    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    /// Leaves `errno` as it is, for the caller who asks why something failed.
    ~Descriptor() {
        const int error = errno;
        Close();
        errno = error;
    }

    explicit operator bool() const { return number >= 0; }
    int Get() const { return number; }
    void Release() { number = -1; }
    bool Close() { return number >= 0 && ::close(std::exchange(number, -1)) == 0; }

    /// Takes an advisory lock until the file is closed. False only when another opener's `flock`
    /// or `fcntl` lock forbids it: a file system without locks is no obstacle.
    bool Lock(bool exclusive) const {
        // The record locks come first: a network file system turns our own `flock` into one.
        struct flock range {};
        range.l_type = exclusive ? F_WRLCK : F_RDLCK;
        if (::fcntl(number, F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK) {
            errno = EWOULDBLOCK;
            return false;
        }
        return ::flock(number, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0 ||
               errno != EWOULDBLOCK;
    }

    /// `Lock` for an opener who will write the file or delete `path`. Such a lock counts only if
    /// the path still leads to the locked file: until it is taken, a rival can move the file away.
    /// Answers the file's status under the lock.
    std::optional<struct stat> LockAt(const NativePath& path, bool exclusive) const {
        // The link count cannot tell: the file may have a second name, and NFS gives a hidden one
        // to a file that is deleted while open.
        struct stat locked {};
        struct stat named {};
        if (!Lock(exclusive) || ::fstat(number, &locked) != 0 ||
            ::stat(path.c_str(), &named) != 0) {
            return std::nullopt;
        }
        if (!is_same_file(locked, named)) {
            errno = EWOULDBLOCK;
            return std::nullopt;
        }
        return locked;
    }

private:
    int number;
};

}  // namespace misc::platform
