// Opening C files under Windows' rules: a folder does not open, a read-only file does not open for
// writing, and an opener can keep others out. On Linux advisory locks stand for the last.

#pragma once

#include <kxmisc/platform/native_path.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>

namespace misc::platform {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using CFile = std::unique_ptr<std::FILE, CloseFile>;

/// Opens with a mode text of `fopen`. While the file is open nobody else may write it, nor read it
/// when the mode writes. A file that is refused is not truncated.
CFile open_guarded(const kxstring& path, std::wstring_view mode);

/// Opens to read bytes, for a short look. Fails when another opener keeps readers out.
CFile open_to_inspect(const kxstring& path);

/// Opens with a mode text of `fopen`, and shares the file with everybody.
CFile open_shared(const kxstring& path, const char* mode);

/// The path to hand to a standard file stream; nothing when the file must not be opened so.
std::optional<NativePath> path_for_stream(const kxstring& path, bool writes);

/// The system's words for why the last open failed; empty when it has none.
kxstring last_error_text();

/// `fseek` with 64 bits. Answers the new position, or -1.
std::int64_t seek(std::FILE* file, std::int64_t offset, int origin);

}  // namespace misc::platform
