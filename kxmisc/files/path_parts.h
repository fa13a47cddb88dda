// A path as folder, name and extension, to take apart, change and join again.
//
//     misc::kxPathParts parts(L"C:/Data/report.old.txt", false);   // C:\Data\  report.old  txt
//     parts.SetExtension(L"bak");
//     parts.GetFullPath();                                         // C:\Data\report.old.bak
//
// Whatever is set is normalized: '/' becomes '\', a folder that is not empty ends in '\', and when
// lower-casing is on, the text is lower-cased. Nothing here looks at the disk.

#pragma once

#include <kxmisc/core/kxstring.h>

namespace misc {

class kxPathParts {
public:
    /// Three empty parts, and lower-casing off.
    kxPathParts();

    /// Splits `path` as `Split` does.
    kxPathParts(const kxstring& path, bool lower);

    /// Sets each part as its setter does.
    kxPathParts(const kxstring& folder, const kxstring& name, const kxstring& extension,
                bool lower);

    kxPathParts(const kxPathParts& other);
    kxPathParts& operator=(const kxPathParts& other);
    ~kxPathParts();

    /// Calls `Split`.
    kxPathParts& operator=(const kxstring& path);

    /// Compares the three parts, and the lower-casing too.
    bool operator==(const kxPathParts& other) const;
    bool operator!=(const kxPathParts& other) const;

    /// Sets the parts that `path` gives, and keeps the others: "report" changes only the name.
    /// "C:" and a path that ends in '\' are all folder. ".profile" is all extension.
    /// "\file.txt" has the empty folder: its leading '\' is lost.
    void Split(const kxstring& path);

    /// The folder and the file name.
    kxstring GetFullPath() const;
    kxstring ToString() const;

    /// The name, and a '.' and the extension when there is one.
    kxstring GetFileName() const;

    const kxstring& GetFolder() const;
    const kxstring& GetName() const;
    const kxstring& GetExtension() const;  ///< Without its '.'.
    bool IsFolderEmpty() const;
    bool IsLowerCase() const;

    void SetFolder(const kxstring& text);
    void SetName(const kxstring& text);

    /// Drops one leading '.'.
    void SetExtension(const kxstring& text);

    /// Sets name and extension, split at the last '.'. Without one, the extension becomes empty.
    void SetFileName(const kxstring& text);

    /// Applies to what is set from now on.
    void SetLowerCase(bool lower);

    /// Both drop one leading '\' of the folder that comes second.
    void AppendFolder(const kxstring& text);
    void PrependFolder(const kxstring& text);

    void AppendName(const kxstring& text);
    void PrependName(const kxstring& text);

    /// Only `PrependExtension` drops a leading '.' of `text`.
    void AppendExtension(const kxstring& text);
    void PrependExtension(const kxstring& text);

    /// When the folder lies in `baseFolder`, removes as many characters as `baseFolder` has and
    /// answers true. Of C:\Src\Sub\ the base "C:\Src\" leaves "Sub\", and "C:\Src" leaves "\Sub\".
    bool MakeRelative(const kxstring& baseFolder);

private:
    kxstring folder;
    kxstring name;
    kxstring extension;
    bool lowerCase = false;
};

}  // namespace misc
