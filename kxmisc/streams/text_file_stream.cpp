/*
 * Settles the encoding of a wide text file before the base stream opens it. Reading looks at the
 * first bytes through a separate C file, picks and imbues the facet, then opens the file and drops
 * the mark; writing takes the encoding from the caller and puts the mark out. The facet must be
 * imbued before the open, because the buffer converts with the one it holds at that moment. In
 * both directions the encoding number is an index into the list from make_codecvt_list.
 */
#include <kxmisc/streams/text_file_stream.h>

#include <kxmisc/core/coded_exception.h>
#include <kxmisc/platform/c_file.h>
#include <kxmisc/streams/open_mode.h>

#include <algorithm>
#include <sstream>

namespace misc {
namespace {

using detail::has;

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool begins_with(std::string_view text, std::string_view start) {
    // `substr` stops at the end of the text, so a `text` shorter than `start` gives false, not an
    // error.
    return text.substr(0, start.size()) == start;
}

/// As many of the file's first bytes as the longest mark has.
std::string read_start(const kxstring& path) {
    const platform::CFile file = platform::open_to_inspect(path);
    if (!file) {
        const kxstring reason = platform::last_error_text();
        throw kxException(0, L"File: " + path + L" couldn't be opened." + reason);
    }
    std::string start(kUtf8Mark.size(), '\0');
    start.resize(std::fread(start.data(), 1, start.size(), file.get()));
    return start;
}

std::ios_base::openmode mode_for(const kxCodecvt& facet, std::ios_base::openmode mode) {
    return facet.IsBinary() ? mode | std::ios_base::binary : mode;
}

bool is_at_start(std::wstreambuf& buffer) {
    // A buffer without a file answers -1, so this is also false after a failed open.
    return buffer.pubseekoff(0, std::ios_base::cur) == std::wstreampos(0);
}

}  // namespace

kxIFStream::kxIFStream() = default;

kxIFStream::kxIFStream(const kxstring& path, std::ios_base::openmode mode) {
    open(path, mode);
}

kxIFStream::~kxIFStream() = default;

void kxIFStream::open(const kxstring& path, std::ios_base::openmode mode) {
    // A file that is open already must keep its facet, so the base class gets to refuse before
    // anything is imbued.
    if (has(mode, binary) || is_open()) {
        basic_ifstream_ex::open(path, mode);
        return;
    }
    // Reading and detecting can throw, so both come before the first change to this stream.
    std::istringstream start(read_start(path));
    const std::size_t encoding = DetectEncoding(start);
    const auto facet = get_codecvt(make_codecvt_list(), encoding);
    imbue_codecvt(encoding, *rdbuf());
    basic_ifstream_ex::open(path, mode_for(*facet, mode));
    if (is_at_start(*rdbuf())) {
        std::wistream unhindered(rdbuf());  // This stream's earlier error bits would stop the read.
        SkipBom(unhindered, &*facet);
        setstate(unhindered.rdstate());
    }
}

std::size_t kxIFStream::DetectEncoding(std::istream& bytes) {
    const auto facets = make_codecvt_list();
    std::size_t encoding = SingleByteEncoding;
    std::string run;
    for (char byte = 0; bytes.good() && bytes.get(byte);) {
        // The run grows while it may still become a mark. For FF FE 41, FF only begins the UTF-16
        // mark, FF FE completes it and sets the encoding, and FF FE 41 begins nothing and ends the
        // loop.
        run += byte;
        if (run == kUtf8Mark) {
            throw kxmiscException(kxmiscException::Utf8NotSupported);
        }
        const auto candidate = std::find_if(facets.begin(), facets.end(), [&](const auto& facet) {
            return begins_with(facet->GetBomBytes(), run);
        });
        if (candidate == facets.end()) {
            // EF and EF BB begin no facet's mark, but reading must go on to EF BB BF so that it
            // can be refused.
            if (!begins_with(kUtf8Mark, run)) {
                break;
            }
        } else if ((*candidate)->GetBomBytes() == run) {
            encoding = static_cast<std::size_t>(candidate - facets.begin());
        }
    }
    return encoding;
}

void kxIFStream::SkipBom(std::wistream& stream, const kxCodecvt* facet) {
    for (std::size_t left = facet->GetBomText().size(); left > 0; --left) {
        stream.get();
    }
}

kxOFStream::kxOFStream() = default;

kxOFStream::kxOFStream(const kxstring& path, std::ios_base::openmode mode, int encoding) {
    open(path, mode, encoding);
}

kxOFStream::~kxOFStream() = default;

void kxOFStream::open(const kxstring& path, std::ios_base::openmode mode, int encoding) {
    if (encoding != SingleByteEncoding && encoding != Utf16LEEncoding) {
        setstate(failbit);
        return;
    }
    if (has(mode, binary) || is_open()) {
        basic_ofstream_ex::open(path, mode);
        return;
    }
    const auto index = static_cast<std::size_t>(encoding);
    const auto facet = get_codecvt(make_codecvt_list(), index);
    imbue_codecvt(index, *rdbuf());
    basic_ofstream_ex::open(path, mode_for(*facet, mode));

    const bool appends = has(mode, app);
    if (appends) {
        // A file opened for appending may report position 0 before its first write; without this
        // seek a mark could land behind existing text.
        rdbuf()->pubseekoff(0, end);
    }
    // Without a file the mark cannot be written, which sets badbit.
    if (is_open() ? is_at_start(*rdbuf()) : !appends) {
        std::wostream unhindered(
            rdbuf());  // This stream's earlier error bits would stop the write.
        WriteBom(unhindered, &*facet);
        setstate(unhindered.rdstate());
    }
}

void kxOFStream::WriteBom(std::wostream& stream, const kxCodecvt* facet) {
    const kxstring& mark = facet->GetBomText();
    if (!mark.empty()) {
        stream.write(mark.data(), static_cast<std::streamsize>(mark.size()));
    }
}

std::vector<kxCountedPointer<kxCodecvt>> make_codecvt_list() {
    // The order must follow the encoding constants, which serve as indices.
    return {detail::make_counted<kxCodecvt, kxASCIICodecvt>(),
            detail::make_counted<kxCodecvt, kxUTF16LECodecvt>()};
}

kxCountedPointer<kxCodecvt> get_codecvt(const std::vector<kxCountedPointer<kxCodecvt>>& facets,
                                        std::size_t index) {
    return facets.at(index);
}

void imbue_codecvt(const std::size_t& index, w_basic_filebuf<wchar_t>& buffer) {
    kxCodecvt* const facet = get_codecvt(make_codecvt_list(), index).ReleaseOwnership();
    const std::locale owner(std::locale::classic(), facet);
    // The buffer stores a bare pointer here; the locale imbued next keeps the facet alive.
    buffer.set_codecvt(facet);
    buffer.pubimbue(owner);
}

}  // namespace misc
