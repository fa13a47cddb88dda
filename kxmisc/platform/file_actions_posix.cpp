#include <kxmisc/platform/file_actions.h>

#include <kxmisc/platform/descriptor_posix.h>

#include <array>
#include <cstdio>
#include <memory>

namespace misc::platform {
namespace {

constexpr mode_t kPermissionBits = S_IRWXU | S_IRWXG | S_IRWXO;

bool fail(int error) {
    errno = error;
    return false;
}

bool copy_bytes(const Descriptor& source, const Descriptor& target) {
    using Buffer = std::array<char, std::size_t{64} * 1024>;
    const std::unique_ptr<Buffer> buffer(new Buffer);
    for (;;) {
        const ssize_t count =
            TEMP_FAILURE_RETRY(::read(source.Get(), buffer->data(), sizeof *buffer));
        if (count <= 0) {
            return count == 0;
        }
        if (!write_all(target.Get(), {buffer->data(), static_cast<std::size_t>(count)})) {
            return false;
        }
    }
}

/// Fills the empty `target`, which has the mode `targetMode`, and closes it. Permissions and time
/// go along where the file system and the target's owner allow.
bool fill_copy(const Descriptor& source, const struct stat& original, Descriptor& target,
               mode_t targetMode) {
    const mode_t permissions = original.st_mode & kPermissionBits;
    if (targetMode != (S_IFREG | permissions)) {
        ::fchmod(target.Get(), permissions);
    }
    if (!copy_bytes(source, target)) {
        return false;
    }
    const std::array<timespec, 2> times = {timespec{0, UTIME_OMIT}, original.st_mtim};
    ::futimens(target.Get(), times.data());
    return target.Close();
}

bool copy_over(const Descriptor& source, const struct stat& original, const NativePath& path) {
    Descriptor target(path, O_WRONLY);
    struct stat old {};
    if (!target || ::fstat(target.Get(), &old) != 0) {
        return false;
    }
    if (!S_ISREG(old.st_mode) || is_same_file(old, original)) {
        return fail(EINVAL);
    }
    if (is_read_only(old.st_mode)) {
        return fail(EACCES);
    }
    return target.LockAt(path, true) && ::ftruncate(target.Get(), 0) == 0 &&
           fill_copy(source, original, target, old.st_mode);
}

bool copy(const NativePath& from, const NativePath& to, bool failIfExists) {
    const Descriptor source(from, O_RDONLY);
    struct stat original {};
    if (!source || ::fstat(source.Get(), &original) != 0) {
        return false;
    }
    if (!S_ISREG(original.st_mode)) {
        return fail(EINVAL);
    }
    if (!source.Lock(false)) {  // Its writer may have more to come, which a move would lose.
        return false;
    }
    Descriptor target(to, O_WRONLY | O_CREAT | O_EXCL, original.st_mode & kPermissionBits);
    if (!target) {
        return errno == EEXIST && !failIfExists && copy_over(source, original, to);
    }
    // Until it is locked, another opener can take the new file for their own. Then it stays.
    const auto made = target.LockAt(to, true);
    if (!made) {
        return false;
    }
    if (made->st_size != 0) {
        return fail(EEXIST);
    }
    if (fill_copy(source, original, target, made->st_mode)) {
        return true;
    }
    const int error = errno;
    ::unlink(to.c_str());
    return fail(error);
}

/// Removes the old name of a file that has its new one; failing that, the new one.
bool drop_old_name(const NativePath& from, const NativePath& to) {
    if (::unlink(from.c_str()) == 0) {
        return true;
    }
    const int error = errno;
    ::unlink(to.c_str());
    return fail(error);
}

/// For file systems whose rename always replaces. A hard link never does; where there can be
/// none, as for a folder, looking first is all that is left.
bool rename_carefully(const NativePath& from, const NativePath& to) {
    if (::link(from.c_str(), to.c_str()) == 0) {
        return drop_old_name(from, to);
    }
    struct stat existing {};
    return ::lstat(to.c_str(), &existing) == 0 ? fail(EEXIST)
                                               : ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

bool copy_file(const kxstring& source, const kxstring& target, bool failIfExists) {
    const auto from = to_native(source);
    const auto to = to_native(target);
    return from && to && copy(*from, *to, failIfExists);
}

bool move_file(const kxstring& source, const kxstring& target, bool failIfExists) {
    const auto from = to_native(source);
    if (!from) {
        return false;
    }
    const Descriptor held(*from, O_RDONLY);  // No writer may begin between the two steps.
    return held && held.LockAt(*from, false) && copy_file(source, target, failIfExists) &&
           delete_file(source);
}

bool delete_file(const kxstring& path) {
    const auto native = to_native(path);
    struct stat status {};
    if (!native || ::lstat(native->c_str(), &status) != 0) {
        return false;
    }
    return is_read_only(status.st_mode) ? fail(EACCES) : ::unlink(native->c_str()) == 0;
}

bool delete_listed_file(const kxstring& path) {
    return delete_file(path);
}

bool rename_file(const kxstring& oldPath, const kxstring& newPath) {
    const auto from = to_native(oldPath);
    const auto to = to_native(newPath);
    if (!from || !to) {
        return false;
    }
    if (::renameat2(AT_FDCWD, from->c_str(), AT_FDCWD, to->c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno == EXDEV) {
        const Descriptor held(*from, O_RDONLY);  // As in `move_file`.
        return held && held.LockAt(*from, false) && copy(*from, *to, true) &&
               drop_old_name(*from, *to);
    }
    return (errno == EINVAL || errno == ENOSYS) && rename_carefully(*from, *to);
}

Creation create_new_file(const kxstring& path) {
    const auto native = to_native(path);
    if (native && Descriptor(*native, O_WRONLY | O_CREAT | O_EXCL)) {
        return Creation::created;
    }
    return errno == EEXIST ? Creation::nameTaken : Creation::failed;
}

bool create_folder(const kxstring& path) {
    const auto native = to_native(path);
    return native && ::mkdir(native->c_str(), kPermissionBits) == 0;
}

bool remove_folder(const kxstring& path) {
    const auto native = to_native(path);
    return native && ::rmdir(native->c_str()) == 0;
}

bool remove_link(const kxstring& path) {
    return delete_file(path);
}

bool is_locked(const kxstring& path, bool createIfMissing) {
    const auto native = to_native(path);
    if (!native) {
        return false;
    }
    const Descriptor file(*native, O_RDONLY | (createIfMissing ? O_CREAT : 0));
    return file && !file.Lock(true);
}

}  // namespace misc::platform
