#include <kxmisc/streams/file_transfer.h>

#include <kxmisc/core/exception.h>

#include <memory>

namespace misc {
namespace {

/// Leaves the file at its start. Negative, with failbit set, when it has no size.
std::streamoff size_of(std::fstream& file) {
    const std::streamoff size = file.seekg(0, std::ios_base::end).tellg();
    // A folder can be opened and claims an absurd size, but not one byte of it can be read.
    if (file.seekg(0) && size > 0 && file.peek() == std::fstream::traits_type::eof()) {
        file.setstate(std::ios_base::failbit);
    }
    return file.fail() ? -1 : size;
}

/// Closes while another exception is under way, which the file's own must not replace.
void close_quietly(std::ofstream& file) {
    try {
        if (file.is_open()) {
            file.close();
        }
    } catch (const std::ios_base::failure&) {
        // The file's state shows it.
    }
}

}  // namespace

void read_file_to_stream(std::fstream& file, kxBinIOStream& stream) {
    const std::streamoff size = size_of(file);
    if (size >= 0) {
        const std::unique_ptr<char[]> bytes(new char[static_cast<std::size_t>(size)]);
        auto count = static_cast<std::size_t>(file.read(bytes.get(), size).gcount());
        stream.Write(bytes.get(), count);
    }
    file.close();
}

bool write_stream_to_file(kxBinIOStream& stream, std::ofstream& file) {
    try {
        const auto length = static_cast<std::streamsize>(stream.GetLength());
        file.write(reinterpret_cast<const char*>(stream.GetBuffer()), length);
        file.close();
        return !file.fail();
    } catch (const kxException& error) {
        close_quietly(file);
        throw kxException(error);
    } catch (...) {
        close_quietly(file);
        throw;
    }
}

}  // namespace misc
