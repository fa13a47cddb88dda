#include <kxmisc/streams/wide_filebuf.h>

#include <kxmisc/streams/character_file.h>
#include <kxmisc/streams/open_mode.h>

#include <algorithm>
#include <limits>
#include <typeinfo>

namespace {

using misc::detail::CharacterFile;
using misc::detail::has;
using misc::platform::CFile;
using std::ios_base;

struct OpenMode {
    ios_base::openmode bits;
    const wchar_t* text;
};

constexpr OpenMode kOpenModes[] = {
    {ios_base::in, L"r"},
    {ios_base::out, L"w"},
    {ios_base::out | ios_base::trunc, L"w"},
    {ios_base::out | ios_base::app, L"a"},
    {ios_base::in | ios_base::out, L"r+"},
    {ios_base::in | ios_base::out | ios_base::trunc, L"w+"},
    {ios_base::in | ios_base::out | ios_base::app, L"a+"},
};

/// How many characters stay in the window, for `unget`, when it is full.
constexpr std::ptrdiff_t kKeptCharacters = 64;

constexpr std::streamoff kNoPosition = -1;

/// Does not look at `ate`.
CFile open_by_table(const kxstring& path, ios_base::openmode mode) {
    for (const OpenMode& row : kOpenModes) {
        if (row.bits == (mode & ~(ios_base::ate | ios_base::binary))) {
            const wchar_t* suffix = has(mode, ios_base::binary) ? L"b" : L"";
            return misc::platform::open_guarded(path, std::wstring(row.text) + suffix);
        }
    }
    return nullptr;
}

/// The bytes of a plain character under one of our own facets. A class that is derived from one
/// could tell that it is passed by, and gets 0 like any other.
std::size_t plain_width(const CharacterFile::Converter& facet) {
    const std::type_info& type = typeid(facet);
    if (type == typeid(kxASCIICodecvt) || type == typeid(w_basic_filebuf<wchar_t>::_ACvt)) {
        return 1;
    }
    return type == typeid(kxUTF16LECodecvt) ? 2 : 0;
}

}  // namespace

w_basic_filebuf<wchar_t>::w_basic_filebuf()
    : ownedCvt(std::make_unique<_ACvt>()), nextCvt(ownedCvt.get()) {
    EmptyWindow();
}

w_basic_filebuf<wchar_t>::~w_basic_filebuf() {
    try {
        close();
    } catch (...) {
        // A caller's facet threw, and there is nobody left to tell.
    }
}

void w_basic_filebuf<wchar_t>::set_codecvt(const CharacterFile::Converter* facet) {
    nextCvt = facet;
}

auto w_basic_filebuf<wchar_t>::open(const kxstring& path, ios_base::openmode mode)
    -> w_basic_filebuf* {
    CFile opened = file ? nullptr : open_by_table(path, mode | ios_base::binary);
    if (!opened) {
        return nullptr;
    }
    file =
        std::make_unique<CharacterFile>(std::move(opened), mode, *nextCvt, plain_width(*nextCvt));
    if (has(mode, ios_base::ate) && !file->Seek(0, SEEK_END)) {
        file.reset();
        return nullptr;
    }
    return this;
}

std::FILE* w_basic_filebuf<wchar_t>::open_file(const kxstring& path, ios_base::openmode mode) {
    CFile opened = open_by_table(path, mode);
    if (opened && has(mode, ios_base::ate) && misc::platform::seek(opened.get(), 0, SEEK_END) < 0) {
        return nullptr;
    }
    return opened.release();
}

bool w_basic_filebuf<wchar_t>::is_open() const {
    return file != nullptr;
}

auto w_basic_filebuf<wchar_t>::close() -> w_basic_filebuf* {
    EmptyWindow();
    const std::unique_ptr<CharacterFile> closing = std::move(file);
    return closing && closing->Close() ? this : nullptr;
}

void w_basic_filebuf<wchar_t>::imbue(const std::locale& locale) {
    if (file) {
        const auto& facet = std::use_facet<CharacterFile::Converter>(locale);
        file->SetConverter(facet, plain_width(facet));
    }
    const std::locale leaving = getloc();
    if (&std::use_facet<CharacterFile::Converter>(leaving) == nextCvt) {
        nextCvtOwner = leaving;
    }
}

std::streamsize w_basic_filebuf<wchar_t>::showmanyc() {
    return file ? 0 : -1;
}

auto w_basic_filebuf<wchar_t>::underflow() -> int_type {
    if (gptr() == egptr() && !Fetch()) {
        return traits_type::eof();
    }
    const int_type character = traits_type::to_int_type(*gptr());
    if (character == traits_type::eof()) {
        // It goes back to the file: in the window, the next peek would take it for the end.
        file->Seek(Tell());
        setg(eback(), gptr(), gptr());
        throw ios_base::failure("U+FFFF cannot be told from the end of the file");
    }
    return character;
}

// Microsoft's file buffer has its own, which knows nothing of our file and answers end-of-file.
auto w_basic_filebuf<wchar_t>::uflow() -> int_type {
    const int_type character = underflow();
    if (character != traits_type::eof()) {
        gbump(1);
    }
    return character;
}

std::streamsize w_basic_filebuf<wchar_t>::xsgetn(wchar_t* text, std::streamsize count) {
    std::streamsize done = 0;
    for (; done < count && (gptr() < egptr() || Fetch()); ++done) {
        text[done] = *gptr();
        gbump(1);
    }
    return done;
}

auto w_basic_filebuf<wchar_t>::pbackfail(int_type character) -> int_type {
    if (!file || character == traits_type::eof() || gptr() == window.data()) {
        return traits_type::eof();
    }
    if (gptr() == eback()) {
        PlaceOf(gptr() - 1) = Tell();
        setg(eback() - 1, gptr(), egptr());
    }
    gbump(-1);
    *gptr() = traits_type::to_char_type(character);
    return character;
}

auto w_basic_filebuf<wchar_t>::overflow(int_type character) -> int_type {
    if (character == traits_type::eof()) {
        // Where this may also be the unit U+FFFF, success would mean that it was lost unnoticed.
        constexpr bool kMeansOnlyFlush = traits_type::eof() != 0xFFFF;
        return file && file->Flush() && kMeansOnlyFlush ? traits_type::not_eof(character)
                                                        : character;
    }
    const bool written = PrepareToWrite() && file->Write(traits_type::to_char_type(character));
    return written ? character : traits_type::eof();
}

std::streamsize w_basic_filebuf<wchar_t>::xsputn(const wchar_t* text, std::streamsize count) {
    std::streamsize done = 0;
    if (PrepareToWrite()) {
        while (done < count && file->Write(text[done])) {
            ++done;
        }
    }
    return done;
}

int w_basic_filebuf<wchar_t>::sync() {
    return !file || file->Flush() ? 0 : -1;
}

auto w_basic_filebuf<wchar_t>::seekoff(off_type offset, ios_base::seekdir direction,
                                       ios_base::openmode /*which*/) -> pos_type {
    if (direction != ios_base::cur) {
        return Seek(offset, direction == ios_base::end ? SEEK_END : SEEK_SET);
    }
    if (!file || !file->EndOutput()) {
        return kNoPosition;
    }
    if (offset == 0) {
        return Tell();
    }
    const off_type here = Tell();
    return offset <= std::numeric_limits<off_type>::max() - here ? Seek(here + offset, SEEK_SET)
                                                                 : pos_type(kNoPosition);
}

auto w_basic_filebuf<wchar_t>::seekpos(pos_type position, ios_base::openmode /*which*/)
    -> pos_type {
    return Seek(position, SEEK_SET);
}

/// Reads one character into the window, all of which has been consumed.
inline bool w_basic_filebuf<wchar_t>::Fetch() {
    if (!file) {
        return false;
    }
    if (egptr() == window.data() + kWindowSize) {
        std::copy(window.end() - kKeptCharacters, window.end(), window.begin() + 1);
        std::copy(places.end() - kKeptCharacters, places.end(), places.begin() + 1);
        wchar_t* const first = window.data() + 1;
        setg(first, first + kKeptCharacters, first + kKeptCharacters);
    }
    PlaceOf(egptr()) = file->Tell();
    if (!file->Read(*egptr())) {
        return false;
    }
    setg(eback(), gptr(), egptr() + 1);
    return true;
}

/// A character that was peeked at or put back is not read yet, so writing begins where it does.
bool w_basic_filebuf<wchar_t>::PrepareToWrite() {
    if (!file || (gptr() < egptr() && !file->Seek(Tell()))) {
        return false;
    }
    EmptyWindow();
    return true;
}

void w_basic_filebuf<wchar_t>::EmptyWindow() {
    wchar_t* const first = window.data() + 1;
    setg(first, first, first);
}

auto w_basic_filebuf<wchar_t>::PlaceOf(const wchar_t* character) -> pos_type& {
    return places[static_cast<std::size_t>(character - window.data())];
}

/// The position of the next character that the reader will get.
auto w_basic_filebuf<wchar_t>::Tell() -> pos_type {
    return gptr() < egptr() ? PlaceOf(gptr()) : file->Tell();
}

auto w_basic_filebuf<wchar_t>::Seek(pos_type position, int origin) -> pos_type {
    if (!file || !file->Seek(position, origin)) {
        return kNoPosition;
    }
    EmptyWindow();
    return file->Tell();
}
