/*
 * Opens and measures files by wide path through the platform layer, and reports a failure in the
 * result itself: a failbit, a null pointer or 0xFFFFFFFF.
 */
#include <kxmisc/streams/narrow_files.h>

#include <kxmisc/platform/c_file.h>
#include <kxmisc/platform/file_status.h>
#include <kxmisc/streams/open_mode.h>

namespace misc {

template <class T>
kxCountedPointer<T> make_file_stream(const kxstring& path, std::ios_base::openmode mode) {
    // A `std::ofstream` opens for output even when `mode` does not say so, so its type alone
    // counts as writing.
    const bool writes = std::is_same_v<T, std::ofstream> ||
                        detail::has(mode, std::ios_base::out | std::ios_base::app);
    auto stream = detail::make_counted<T>();
    if (const auto native = platform::path_for_stream(path, writes)) {
        stream->open(native->c_str(), mode);
    } else {
        // The stream was never opened here, so the failure has to be set by hand.
        stream->setstate(std::ios_base::failbit);
    }
    return stream;
}

template kxCountedPointer<std::fstream> make_file_stream(const kxstring&, std::ios_base::openmode);
template kxCountedPointer<std::ifstream> make_file_stream(const kxstring&, std::ios_base::openmode);
template kxCountedPointer<std::ofstream> make_file_stream(const kxstring&, std::ios_base::openmode);

std::FILE* wfopen(const kxstring& path, const char* mode) {
    return platform::open_shared(path, mode).release();
}

std::uint32_t get_file_size(const kxstring& path) {
    // The cast keeps the low 32 bits, so a file of 4294967300 bytes answers 4.
    const auto status = platform::file_status(path);
    return status && !status->isFolder ? static_cast<std::uint32_t>(status->size) : UINT32_MAX;
}

std::uint32_t get_file_size(const char* path) {
    return get_file_size(kxstring(path));
}

std::uint32_t get_file_size(const wchar_t* path) {
    return get_file_size(kxstring(path));
}

}  // namespace misc
