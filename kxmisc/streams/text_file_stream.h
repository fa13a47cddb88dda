// Text files in single-byte or UTF-16 little-endian encoding, with their byte-order marks.
//
//     misc::kxOFStream out(path, std::ios::out, misc::Utf16LEEncoding);
//     out << L"first line\n";
//     out.close();                                // A full disk shows in out.fail() by now.
//
//     misc::kxIFStream in(path, std::ios::in);    // Finds the encoding by itself.
//     std::getline(in, line);
//
// The files are the same byte for byte on every platform; see docs/formats.md. An `open` never
// clears earlier error bits, and on a stream that is open already it only sets failbit.
//
// The encoding is the conversion facet of the buffer's locale. To change how numbers are formatted
// and keep the encoding, imbue a locale that is built on `rdbuf()->getloc()`.

#pragma once

#include <kxmisc/core/counted_pointer.h>
#include <kxmisc/core/kxstring.h>
#include <kxmisc/streams/codecvt.h>
#include <kxmisc/streams/wide_file_stream.h>

#include <cstddef>
#include <vector>

namespace misc {

/// The encoding indices.
enum : int {
    SingleByteEncoding = 0,  ///< `kxASCIICodecvt`
    Utf16LEEncoding = 1,     ///< `kxUTF16LECodecvt`
};

class kxIFStream : public basic_ifstream_ex<wchar_t> {
public:
    kxIFStream();

    /// Calls `open`.
    kxIFStream(const kxstring& path, std::ios_base::openmode mode);

    ~kxIFStream() override;

    /// Opens the file in the encoding that its first bytes show, and skips the mark.
    /// Throws kxException when the file cannot be opened, and kxmiscException 8007 when it begins
    /// with the UTF-8 mark; the stream is then as it was.
    ///
    /// With `binary` in `mode` nothing is detected, skipped or thrown: the buffer keeps the facet
    /// that it was last given, and a failure sets failbit.
    void open(const kxstring& path, std::ios_base::openmode mode);

    /// Reads up to three bytes, and answers `Utf16LEEncoding` for FF FE and `SingleByteEncoding`
    /// for anything else. Throws kxmiscException 8007 for EF BB BF.
    static std::size_t DetectEncoding(std::istream& bytes);

    /// Reads and drops as many characters as the mark of `facet` has.
    static void SkipBom(std::wistream& stream, const kxCodecvt* facet);
};

class kxOFStream : public basic_ofstream_ex<wchar_t> {
public:
    kxOFStream();

    /// Calls `open`.
    kxOFStream(const kxstring& path, std::ios_base::openmode mode, int encoding);

    ~kxOFStream() override;

    /// Opens the file for writing in `encoding`, and writes the mark if writing begins at the
    /// file's start. A failure sets failbit, and badbit too when a mark was due. An unknown
    /// `encoding` sets failbit and leaves the file alone.
    ///
    /// With `binary` in `mode` the buffer keeps the facet that it was last given, and writes no
    /// mark.
    void open(const kxstring& path, std::ios_base::openmode mode, int encoding);

    /// Writes the mark of `facet`, if it has one.
    static void WriteBom(std::wostream& stream, const kxCodecvt* facet);
};

/// A new facet for each encoding, at its index.
std::vector<kxCountedPointer<kxCodecvt>> make_codecvt_list();

/// Another owner of the facet at `index`. Throws std::out_of_range when there is none.
kxCountedPointer<kxCodecvt> get_codecvt(const std::vector<kxCountedPointer<kxCodecvt>>& facets,
                                        std::size_t index);

/// Gives `buffer` a new facet of the encoding `index`, in a copy of the classic locale, for now and
/// for every later `open`. Throws std::out_of_range for an unknown index.
void imbue_codecvt(const std::size_t& index, w_basic_filebuf<wchar_t>& buffer);

}  // namespace misc
