#include <kxmisc/files/path_parts.h>

#include <kxmisc/files/normalized.h>

namespace misc {
namespace {

using detail::as_folder;
using detail::as_path;

kxstring without_leading(wchar_t character, const kxstring& text) {
    return text.substr(!text.empty() && text.front() == character ? 1 : 0);
}

bool is_all_folder(const kxstring& path) {
    return path.empty() || path.back() == L'\\' || (path.size() == 2 && path[1] == L':');
}

}  // namespace

kxPathParts::kxPathParts() = default;

kxPathParts::kxPathParts(const kxstring& path, bool lower) : lowerCase(lower) {
    Split(path);
}

kxPathParts::kxPathParts(const kxstring& folder, const kxstring& name, const kxstring& extension,
                         bool lower)
    : lowerCase(lower) {
    SetFolder(folder);
    SetName(name);
    SetExtension(extension);
}

kxPathParts::kxPathParts(const kxPathParts& other) = default;
kxPathParts& kxPathParts::operator=(const kxPathParts& other) = default;
kxPathParts::~kxPathParts() = default;

kxPathParts& kxPathParts::operator=(const kxstring& path) {
    Split(path);
    return *this;
}

bool kxPathParts::operator==(const kxPathParts& other) const {
    return folder == other.folder && name == other.name && extension == other.extension &&
           lowerCase == other.lowerCase;
}

bool kxPathParts::operator!=(const kxPathParts& other) const {
    return !(*this == other);
}

void kxPathParts::Split(const kxstring& path) {
    if (is_all_folder(path)) {
        folder = path;
    } else {
        const std::size_t separator = path.find_last_of(L"\\/");
        const kxstring fileName = path.substr(separator + 1);
        if (separator != kxstring::npos) {
            folder = path.substr(0, separator);
        }
        if (fileName.find(L'.') == kxstring::npos) {
            name = fileName;
        } else {
            SetFileName(fileName);
        }
    }
    kxFileSystem::NormalizeFolder(folder, lowerCase);
    kxFileSystem::NormalizePath(name, lowerCase);
    kxFileSystem::NormalizePath(extension, lowerCase);
}

kxstring kxPathParts::GetFullPath() const {
    return folder + GetFileName();
}

kxstring kxPathParts::ToString() const {
    return GetFullPath();
}

kxstring kxPathParts::GetFileName() const {
    return extension.empty() ? name : name + L"." + extension;
}

const kxstring& kxPathParts::GetFolder() const {
    return folder;
}

const kxstring& kxPathParts::GetName() const {
    return name;
}

const kxstring& kxPathParts::GetExtension() const {
    return extension;
}

bool kxPathParts::IsFolderEmpty() const {
    return folder.empty();
}

bool kxPathParts::IsLowerCase() const {
    return lowerCase;
}

void kxPathParts::SetFolder(const kxstring& text) {
    folder = as_folder(text, lowerCase);
}

void kxPathParts::SetName(const kxstring& text) {
    name = as_path(text, lowerCase);
}

void kxPathParts::SetExtension(const kxstring& text) {
    extension = as_path(without_leading(L'.', text), lowerCase);
}

void kxPathParts::SetFileName(const kxstring& text) {
    const kxstring fileName = as_path(text, lowerCase);
    const std::size_t dot = fileName.rfind(L'.');
    name = fileName.substr(0, dot);
    extension = dot == kxstring::npos ? kxstring() : fileName.substr(dot + 1);
}

void kxPathParts::SetLowerCase(bool lower) {
    lowerCase = lower;
}

void kxPathParts::AppendFolder(const kxstring& text) {
    SetFolder(folder + without_leading(L'\\', text));
}

void kxPathParts::PrependFolder(const kxstring& text) {
    SetFolder(as_folder(text) + without_leading(L'\\', folder));
}

void kxPathParts::AppendName(const kxstring& text) {
    SetName(name + text);
}

void kxPathParts::PrependName(const kxstring& text) {
    SetName(text + name);
}

void kxPathParts::AppendExtension(const kxstring& text) {
    extension = as_path(extension + text, lowerCase);
}

void kxPathParts::PrependExtension(const kxstring& text) {
    extension = as_path(without_leading(L'.', text) + extension, lowerCase);
}

bool kxPathParts::MakeRelative(const kxstring& baseFolder) {
    if (folder.rfind(as_folder(baseFolder, lowerCase), 0) != 0) {
        return false;
    }
    folder.erase(0, baseFolder.size());
    return true;
}

}  // namespace misc
