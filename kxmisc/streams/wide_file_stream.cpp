/*
 * Ties a standard wide stream to a file buffer that it owns, turning null results of the buffer's
 * open and close into failbit.
 */
#include <kxmisc/streams/wide_file_stream.h>

namespace misc::detail {

template <class Stream, std::ios_base::openmode Direction>
wideFileStream<Stream, Direction>::wideFileStream() : Stream(nullptr) {
    // The base is built before `buffer` exists, so it starts with null; setting the buffer here
    // also clears the badbit which that left.
    Stream::rdbuf(&buffer);
}

template <class Stream, std::ios_base::openmode Direction>
wideFileStream<Stream, Direction>::~wideFileStream() = default;

template <class Stream, std::ios_base::openmode Direction>
void wideFileStream<Stream, Direction>::open(const kxstring& path, std::ios_base::openmode mode) {
    // `Direction` is added, so a caller may leave out `in` or `out`.
    if (buffer.open(path, mode | Direction) == nullptr) {
        this->setstate(std::ios_base::failbit);
    }
}

template <class Stream, std::ios_base::openmode Direction>
void wideFileStream<Stream, Direction>::close() {
    if (buffer.close() == nullptr) {
        this->setstate(std::ios_base::failbit);
    }
}

template <class Stream, std::ios_base::openmode Direction>
bool wideFileStream<Stream, Direction>::is_open() const {
    return buffer.is_open();
}

template <class Stream, std::ios_base::openmode Direction>
w_basic_filebuf<wchar_t>* wideFileStream<Stream, Direction>::rdbuf() const {
    // The buffer is mutable, so even a const stream gives it out for changes.
    return &buffer;
}

template class wideFileStream<std::wistream, std::ios_base::in>;
template class wideFileStream<std::wostream, std::ios_base::out>;

}  // namespace misc::detail

basic_ifstream_ex<wchar_t>::basic_ifstream_ex() = default;
basic_ifstream_ex<wchar_t>::~basic_ifstream_ex() = default;

basic_ofstream_ex<wchar_t>::basic_ofstream_ex() = default;
basic_ofstream_ex<wchar_t>::~basic_ofstream_ex() = default;
