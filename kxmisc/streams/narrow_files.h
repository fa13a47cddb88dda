// Byte streams and C files that are named by a wide path. They share the file with every other
// opener. Being the platform's own, they translate no line ends on Linux.

#pragma once

#include <kxmisc/core/counted_pointer.h>
#include <kxmisc/core/kxstring.h>

#include <cstdint>
#include <cstdio>
#include <fstream>

namespace misc {

/// A new `std::ifstream`, `std::ofstream` or `std::fstream`, opened as by its own `open`.
/// The pointer is never empty: a failure shows in the stream's failbit.
template <class T>
KXMISC_LOCAL kxCountedPointer<T> make_file_stream(const kxstring& path,
                                                  std::ios_base::openmode mode);

/// `fopen` for a wide path. The caller closes the file.
std::FILE* wfopen(const kxstring& path, const char* mode);

/// The low 32 bits of a file's size, or 0xFFFFFFFF for a folder and for a path that is missing or
/// cannot be examined. A narrow path is in the ANSI code page.
///
/// A file of 4294967295 bytes gives that answer too. `kxFileSystem::FileExists` and
/// `kxFileSystem::GetFileSize` have no such limit.
std::uint32_t get_file_size(const kxstring& path);
std::uint32_t get_file_size(const char* path);
std::uint32_t get_file_size(const wchar_t* path);

}  // namespace misc
