// Services for paths, files and folders.
//
// Paths take '\' and '/' and are handed out with '\', on Linux too: /data/a comes back as \data\a,
// and works so in every operation. A folder that is handed out ends in '\'. Where an operation has
// `lower`, it lower-cases by the global locale. A path that holds a NUL unit names nothing.
//
// Actions and tests answer `bool`. Operations that must return a value throw kxException, with the
// code 0. Those that ask whether a folder exists let Boost.Filesystem's exception pass when it
// cannot tell, as below a folder that may not be entered.

#pragma once

#include <kxmisc/core/exception.h>
#include <kxmisc/core/kxstring.h>

#include <cstdint>
#include <string>

// <windows.h> renames these with macros. The class is declared without them, and answers to the
// renamed forms as well.
#pragma push_macro("CopyFile")
#pragma push_macro("MoveFile")
#pragma push_macro("DeleteFile")
#undef CopyFile
#undef MoveFile
#undef DeleteFile

namespace misc {

class kxFileSystem {
public:
    kxFileSystem() = delete;

    // Path texts. None of these looks at the disk.

    /// Turns each '/' into '\'. Repeated separators, "." and ".." stay.
    static void NormalizePath(kxstring& path, bool lower);

    /// `NormalizePath`, and a closing '\' unless the text is empty.
    static void NormalizeFolder(kxstring& path, bool lower);

    /// The normalized folder followed by the name. When either is empty the other is returned as
    /// it is, and so is a name that is absolute.
    static kxstring Combine(const kxstring& folder, const kxstring& name);

    /// The text before the last '\'; the whole text when there is none.
    static kxstring ExtractFolder(const kxstring& path);

    /// Absolute is a path that starts with '\' or holds a ':'. One that starts with '/' counts as
    /// relative until it is normalized. The empty path is neither.
    static bool IsAbsolutePath(const kxstring& path);
    static bool IsRelativePath(const kxstring& path);

    // Places.

    /// The absolute path without links, "." and "..". Throws when the path does not exist.
    static kxstring Canonical(const kxstring& path, bool lower);

    /// The path of the host program, not of the plug-in; empty when the system cannot tell.
    static kxstring GetExecutablePath();

    static kxstring GetCurrentFolder(bool lower);

    /// Throws when the system has no temporary folder.
    static kxstring GetTempFolder(bool lower);

    // Information. Links are followed.

    /// Whether the path names something that is not a folder.
    static bool FileExists(const kxstring& path);
    static bool FolderExists(const kxstring& path);

    /// In bytes. Throws when the file cannot be examined.
    static std::int64_t GetFileSize(const kxstring& path);

    /// In seconds since 1970-01-01 00:00 UTC. Throw, with the C runtime's text for the error, when
    /// the file cannot be examined. A creation time that is not kept is the modification time.
    static std::int64_t GetCreationTime(const kxstring& path);
    static std::int64_t GetAccessTime(const kxstring& path);
    static std::int64_t GetModificationTime(const kxstring& path);

    /// Whether two files have the same size and the same bytes, where CR LF equals LF.
    /// False when either cannot be read.
    static bool CompareFiles(const kxstring& first, const kxstring& second);

    // Single files. None of these throws. A read-only file is never overwritten or deleted.

    /// Copies the contents, the permissions and the modification time.
    /// A file is never copied onto itself, under any spelling or link, and never from or onto a
    /// file that a text stream is writing. On Linux, a rival that opens or tests a new target in
    /// the instant before it is locked can make the copy answer false, and leave an empty file.
    static bool CopyFile(const kxstring& source, const kxstring& target, bool failIfExists);

    /// `CopyFile`, and when that succeeds, `DeleteFile` of the source. When only the second step
    /// fails, both files stay. The two steps are not atomic: moves that cross, a to b while b to a
    /// and both overwriting, can lose the contents.
    static bool MoveFile(const kxstring& source, const kxstring& target, bool failIfExists);

    static bool DeleteFile(const kxstring& path);

    /// The three above, as <windows.h> spells them.
    static bool CopyFileA(const kxstring& source, const kxstring& target, bool failIfExists);
    static bool CopyFileW(const kxstring& source, const kxstring& target, bool failIfExists);
    static bool MoveFileA(const kxstring& source, const kxstring& target, bool failIfExists);
    static bool MoveFileW(const kxstring& source, const kxstring& target, bool failIfExists);
    static bool DeleteFileA(const kxstring& path);
    static bool DeleteFileW(const kxstring& path);

    /// Never replaces an existing name.
    static bool RenameFile(const kxstring& oldPath, const kxstring& newPath);

    /// Whether another opener holds the file; on Linux, with a `flock` or `fcntl` lock. A file that
    /// cannot be opened for another reason is not locked.
    /// `IsFileLocked` creates a missing file, empty. `IsFileNotLocked` does not.
    static bool IsFileLocked(const kxstring& path);
    static bool IsFileNotLocked(const kxstring& path);

    /// Whether `kxIFStream` opens the file. It refuses one that begins with the UTF-8 mark.
    static bool IsFileReadable(const kxstring& path);

    /// Whether the file exists and opens for appending. Nothing is written.
    static bool IsFileWritable(const kxstring& path);

    // Folders. These stop at the first step that fails, and undo nothing.

    /// Creates the folder and the missing ones above it, lower-casing those that it makes.
    /// True when the folder exists afterwards, and for the empty path. The first of several levels
    /// is never created: "new" is, but "new\sub" needs "new" to exist.
    static bool CreateFolder(const kxstring& path, bool lower);

    /// Makes `target` a copy of the tree of `source`. An existing target makes the copy fail or,
    /// without `failIfExists`, is first deleted with all that it holds, as by `DeleteFolder`.
    /// On Windows the folders of the copy get lower-case names. A target inside the source is left
    /// out of the copy. Links are copied as what they lead to, except that a link to a folder which
    /// the copy is inside already becomes an empty folder.
    ///
    /// Nothing is changed, and the answer is false, when a folder of the source cannot be listed,
    /// when the source lies in the target, and when a link in it ends in the target or nowhere.
    /// A link in the source that only passes through a link in the old target fails the copy after
    /// that target is gone. On Linux so does a pipe or socket in the source.
    static bool CopyFolder(const kxstring& source, const kxstring& target, bool failIfExists);

    /// Deletes the folder with all that it holds: the files first, in the order of their paths.
    /// A link or junction is removed itself and never followed, also when `path` names one.
    /// A path that the system would take for another folder is refused: on Windows a bare drive
    /// such as "D:", and one with a name that ends in a dot or a blank, unless it starts with
    /// \\?\; on Linux one like "link\..". On Linux what is mounted inside the folder goes with it.
    static bool DeleteFolder(const kxstring& path);

    // Unique names: folder, prefix, time, process, thread and extension; see docs/formats.md.
    // On Windows the folder is lower-cased. The extension may have its '.' or not.

    /// A name that nothing has at the moment. It is not reserved.
    static kxstring GetUniqueFileName(const kxstring& folder, const kxstring& extension,
                                      const kxstring& prefix);

    /// Creates an empty file under such a name, exclusively: no existing file is touched.
    /// The name is returned also when the file could not be created; `FileExists` tells.
    static kxstring CreateUniqueFile(const kxstring& folder, const kxstring& extension,
                                     const kxstring& prefix);

    /// The same two in the temporary folder, without a prefix. Throw as `GetTempFolder` does.
    static kxstring GetUniqueTempFileName();
    static kxstring GetUniqueTempFileName(const kxstring& extension);
    static kxstring CreateTempFile();
    static kxstring CreateTempFile(const kxstring& extension);
};

/// `kxFileSystem::GetExecutablePath` without its folder.
kxstring get_executable_name();

/// Whether the first entry that matches `path`, whose last name may hold '*' and '?', is not a
/// folder. Later matches are not looked at, and the first match of "*" is the folder ".".
bool file_exists(const std::wstring& path);

}  // namespace misc

#pragma pop_macro("CopyFile")
#pragma pop_macro("MoveFile")
#pragma pop_macro("DeleteFile")
