// Wide streams that own a `w_basic_filebuf`. They neither look for a byte-order mark nor write one;
// the streams of <kxmisc/streams/text_file_stream.h> do.
//
// Unlike a standard file stream, a successful `open` does not clear earlier error bits.

#pragma once

#include <kxmisc/core/kxstring.h>
#include <kxmisc/streams/wide_filebuf.h>

#include <istream>
#include <ostream>

namespace misc::detail {

/// `Stream` over a buffer of its own, which is always opened for `Direction`.
template <class Stream, std::ios_base::openmode Direction>
class wideFileStream : public Stream {
public:
    wideFileStream();
    ~wideFileStream() override;

    /// Sets failbit when the buffer cannot open the file, or has one open already.
    void open(const kxstring& path, std::ios_base::openmode mode);

    /// Sets failbit when no file was open, or when not all that was written reached it.
    void close();

    bool is_open() const;
    w_basic_filebuf<wchar_t>* rdbuf() const;

private:
    mutable w_basic_filebuf<wchar_t> buffer;
};

extern template class wideFileStream<std::wistream, std::ios_base::in>;
extern template class wideFileStream<std::wostream, std::ios_base::out>;

}  // namespace misc::detail

/// Both exist for `wchar_t` only.
template <class Char, class Traits = std::char_traits<Char>>
class basic_ifstream_ex;
template <class Char, class Traits = std::char_traits<Char>>
class basic_ofstream_ex;

template <>
class basic_ifstream_ex<wchar_t>
    : public misc::detail::wideFileStream<std::wistream, std::ios_base::in> {
public:
    basic_ifstream_ex();
    ~basic_ifstream_ex() override;
};

template <>
class basic_ofstream_ex<wchar_t>
    : public misc::detail::wideFileStream<std::wostream, std::ios_base::out> {
public:
    basic_ofstream_ex();
    ~basic_ofstream_ex() override;
};
