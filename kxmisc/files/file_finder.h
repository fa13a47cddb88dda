// Finds the files and folders in a folder, and on request in every folder below it.
//
//     misc::kxFileFinder finder(L"C:\\Data", L"*.txt");
//     finder.FindFiles(true, misc::kxFileFinder::SortBySize);
//     for (const kxstring& path : finder.GetFiles()) { ... }
//
// Each path found is the finder's folder followed by the names below it. Searches add to the lists
// until `Clear`. A folder that cannot be listed gives no entries and no error. Links to folders are
// followed, but a link to a folder that the search is inside already is listed and not entered.

#pragma once

#include <kxmisc/core/exception.h>
#include <kxmisc/core/kxstring.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>

namespace misc {

class kxFileFinder {
public:
    /// The sort modes. Any other value throws kxException. The last two read the file system, and
    /// pass on the exception of `kxFileSystem` for a file that is gone or a link that leads
    /// nowhere; the list then still has all its entries.
    enum : int {
        SortByPath = 1,  ///< Unit by unit, so upper case comes first.
        SortBySize = 2,
        SortByCreationTime = 3,
    };

    /// What `AddEntry` takes for a folder, and what it answers.
    enum : std::uint32_t { FolderAttribute = 0x10 };
    enum : int { FolderAdded = 0, FileAdded = 1, PassedOver = 2 };

    /// An empty folder is the current one, and the paths found are then relative. A mask has no
    /// folder part; '*' and '?' are wild, case is ignored, and "*.*" also matches "README".
    /// A mask without wildcards is looked up as a path, so on Linux its case counts.
    kxFileFinder();
    explicit kxFileFinder(const kxstring& folder);
    kxFileFinder(const kxstring& folder, const kxstring& mask);

    kxFileFinder(const kxFileFinder& other);
    kxFileFinder& operator=(const kxFileFinder& other);
    virtual ~kxFileFinder();

    /// Adds the files that match, and all sub-folders. Sorts the whole file list by `sortMode` and,
    /// when it found a folder, the folder list by path. Answers whether there is any file.
    /// A finder without a mask gets the mask "*", for good.
    ///
    /// Files that compare equal keep this order: those of earlier searches, those of the folder
    /// itself, then sub-folder by sub-folder in the order of `FindFolders`, by path within each.
    bool FindFiles(bool recursive, int sortMode);

    /// Adds the sub-folders, unsorted: each is followed by all that are below it.
    /// Answers whether the folder could be listed and the folder list is not empty.
    bool FindFolders(bool recursive);

    /// Sorts the file list. Equal entries keep their order.
    void SortFiles(int sortMode);

    /// Moves all of `other` into the file list. Both must be sorted in `sortMode` for the result to
    /// be; among equal entries the old ones come first.
    void MergeFiles(std::list<kxstring>& other, int sortMode);

    /// Whether file `a` is smaller than file `b`. Sizes are looked up in `cache` and added to it.
    static bool CompareFileSize(const kxstring& a, const kxstring& b,
                                std::map<kxstring, std::size_t>& cache);

    /// Whether file `a` was created before file `b`.
    static bool CompareCreationTime(const kxstring& a, const kxstring& b);

    /// Returns when no file name occurs twice in the file list, whatever its case. Otherwise writes
    /// "Duplicates found. Listed in Quorvel.dat_ns." to `std::wcout` and throws a kxException whose
    /// message pairs the paths. Despite that line, no file is written.
    void CheckDuplicates() const;

    /// Searches recursively, then answers whether a file has `name` as its name without extension:
    /// "report" finds report.txt, but "report.txt" and "Report" do not.
    bool ContainsFileName(kxstring name);

    /// Whether the path's file name matches a mask by the library's own rules, which the search
    /// does not use: name and extension each go through `MatchPattern`. "*" matches every path, an
    /// extension "*" needs an extension, and "rep*" allows none. Without a mask nothing matches.
    virtual bool Match(const kxstring& path) const;

    /// Whether `text` begins with what precedes the first '*' and ends with what follows it. The
    /// two may overlap, so "r*r" matches "r". Case counts, and nothing else is wild.
    static bool MatchPattern(const kxstring& text, const kxstring& pattern);

    /// Adds one entry of the finder's folder to its list; passes over the folders "." and "..".
    int AddEntry(const kxstring& name, std::uint32_t attributes);

    /// Adds every folder below the sub-folder `name`.
    void CollectSubFolders(const kxstring& name);

    /// The lists themselves. The folders have no closing '\'.
    std::list<kxstring>& GetFiles();
    std::list<kxstring>& GetFolders();
    std::list<kxstring>::iterator FoldersBegin();
    std::list<kxstring>::iterator FoldersEnd();

    /// Empties both lists. The folder and the masks stay.
    void Clear();

    /// The folder to search, normalized. Setting it leaves the lists alone.
    kxstring& GetFolder();
    void SetFolder(const kxstring& newFolder);

protected:
    kxstring folder;
    std::list<kxstring> masks;
    std::list<kxstring> files;
    std::list<kxstring> folders;

    /// Sizes that a sort takes as known. The finder itself stores none.
    std::map<kxstring, std::size_t> sizes;
};

}  // namespace misc
