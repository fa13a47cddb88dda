// A wide file buffer that opens a `kxstring` path and converts one character at a time, with a
// facet chosen before the file is opened. For text files use <kxmisc/streams/text_file_stream.h>.
//
// Without `binary`, line ends are CR LF in the file and the byte 1A ends its text, on Linux too.
// Positions and offsets count bytes of the file. While a file is open nobody else may write it,
// nor read it when it is open for writing; on Linux that is an advisory lock.
//
// `open`, `is_open` and `close` are not virtual in `std::wfilebuf`: call them on this class.
// Where `wchar_t` has 16 bits the standard streams take U+FFFF for the end of the file, so only
// `read`, `write` and `<<` of a string carry that unit. Any other read or write of it sets badbit.

#pragma once

#include <kxmisc/core/kxstring.h>
#include <kxmisc/streams/codecvt.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>

namespace misc::detail {
class CharacterFile;
}

/// Exists for `wchar_t` only.
template <class Char, class Traits = std::char_traits<Char>>
class w_basic_filebuf;

template <>
class w_basic_filebuf<wchar_t> : public std::basic_filebuf<wchar_t> {
public:
    /// The facet of a buffer that was given none: one byte for each character.
    // NOLINTNEXTLINE(bugprone-reserved-identifier): the name is public.
    class _ACvt : public kxASCIICodecvt {};

    w_basic_filebuf();

    /// Closes the file. To learn whether everything was written, call `close` first.
    ~w_basic_filebuf() override;

    /// Chooses the facet for every later `open`. It must not be null, and must outlive its use
    /// unless it is the facet of a locale that is imbued into this buffer.
    ///
    /// The facet is given room for one `wchar_t`. Bytes that it still refuses when it is shown
    /// `max_length()` of them end the text. A file that ends in more unconverted bytes than that
    /// sets badbit, as after a surrogate pair that `std::codecvt_utf8_utf16` cannot fit.
    void set_codecvt(const std::codecvt<wchar_t, char, std::mbstate_t>* facet);

    /// Answers null when a file is open already, or when `open_file` would.
    w_basic_filebuf* open(const kxstring& path, std::ios_base::openmode mode);

    /// Opens a C file for the caller to close, or answers null. Besides `ate` and `binary`, `mode`
    /// must be `in`, or else `out` or `in | out`, each alone or with one of `trunc` and `app`.
    static std::FILE* open_file(const kxstring& path, std::ios_base::openmode mode);

    bool is_open() const;

    /// Answers null when no file was open, or when any byte did not reach it.
    /// What the facet throws passes to the caller, after the file is written and closed.
    w_basic_filebuf* close();

    /// Buffers cannot be swapped: the base class would exchange its own half and leave the files.
    void swap(std::wfilebuf&) = delete;

protected:
    /// An open file converts with the locale's facet from here on. The next `open` does not.
    void imbue(const std::locale& locale) override;

    std::streamsize showmanyc() override;
    int_type underflow() override;
    int_type uflow() override;
    std::streamsize xsgetn(wchar_t* text, std::streamsize count) override;

    /// The last 64 characters that were read can always be put back, and one more than were read.
    int_type pbackfail(int_type character) override;

    int_type overflow(int_type character) override;
    std::streamsize xsputn(const wchar_t* text, std::streamsize count) override;
    int sync() override;

    pos_type seekoff(off_type offset, std::ios_base::seekdir direction,
                     std::ios_base::openmode which) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

private:
    static constexpr std::size_t kWindowSize = 256;

    bool Fetch();
    bool PrepareToWrite();
    void EmptyWindow();
    pos_type& PlaceOf(const wchar_t* character);
    pos_type Tell();
    pos_type Seek(pos_type position, int origin);

    std::unique_ptr<_ACvt> ownedCvt;
    const std::codecvt<wchar_t, char, std::mbstate_t>* nextCvt;
    std::locale nextCvtOwner;  ///< A locale that was imbued once, and may own `nextCvt`.
    std::unique_ptr<misc::detail::CharacterFile> file;

    // The get area: the characters read last, and the file position of each. It never runs ahead
    // of the reader by more than a peek, and begins at index 1 to leave room for a `putback`.
    std::array<wchar_t, kWindowSize> window{};
    std::array<pos_type, kWindowSize> places{};
};

// Only an overload in `std` can outrank the one there that takes the base class.
namespace std {
void swap(w_basic_filebuf<wchar_t>&, w_basic_filebuf<wchar_t>&) = delete;
}
