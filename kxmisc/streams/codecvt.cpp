/*
 * Implements one facet that maps each byte to the character of the same value and one for UTF-16
 * little-endian. The first leaves line ends to text mode; the second is meant for binary files and
 * so adds and drops carriage returns itself. Its `do_out` passes one character at a time to
 * `ConvertChar`, and its `do_in` counts on a caller that offers the same run again with one more
 * byte after each partial. Neither keeps anything in the conversion state.
 */
#include <kxmisc/streams/codecvt.h>

#include <kxmisc/core/code_units.h>

#include <algorithm>
#include <climits>

namespace {

constexpr wchar_t kEndOfText = 0x1A;

int length_up_to(const char* from, const char* from_end, std::size_t limit) {
    return static_cast<int>(
        std::min({static_cast<std::size_t>(from_end - from), limit, std::size_t{INT_MAX}}));
}

// `char` may be signed, so each byte passes through `unsigned char`; FF FE then gives 0xFF | 0xFE
// << 8, which is U+FEFF.
wchar_t unit_at(const char* bytes) {
    return static_cast<wchar_t>(static_cast<unsigned char>(bytes[0]) |
                                static_cast<unsigned char>(bytes[1]) << 8);
}

}  // namespace

kxCodecvt::kxCodecvt(std::size_t references) : codecvt(references) {}
kxCodecvt::~kxCodecvt() = default;

kxASCIICodecvt::kxASCIICodecvt() = default;
kxASCIICodecvt::~kxASCIICodecvt() = default;

const std::string& kxASCIICodecvt::GetBomBytes() const {
    static const std::string none;
    return none;
}

bool kxASCIICodecvt::IsBinary() const {
    return false;
}

const kxstring& kxASCIICodecvt::GetBomText() const {
    static const kxstring none;
    return none;
}

int kxASCIICodecvt::do_max_length() const noexcept {
    return 1;
}

int kxASCIICodecvt::do_encoding() const noexcept {
    return 1;
}

int kxASCIICodecvt::do_length(state_type& /*state*/, const char* from, const char* from_end,
                              std::size_t limit) const {
    return length_up_to(from, from_end, limit);
}

kxCodecvt::result kxASCIICodecvt::do_in(state_type& /*state*/, const char* from,
                                        const char* from_end, const char*& from_next, wchar_t* to,
                                        wchar_t* to_end, wchar_t*& to_next) const {
    // Five bytes with room for three characters convert three and answer partial.
    from_next = from + std::min(from_end - from, to_end - to);
    to_next = std::transform(from, from_next, to,
                             [](char byte) { return static_cast<unsigned char>(byte); });
    return from_next == from_end ? ok : partial;
}

kxCodecvt::result kxASCIICodecvt::do_out(state_type& /*state*/, const wchar_t* from,
                                         const wchar_t* from_end, const wchar_t*& from_next,
                                         char* to, char* to_end, char*& to_next) const {
    for (from_next = from, to_next = to; from_next < from_end; ++from_next) {
        // The cast turns a negative `wchar_t` into a large value, so it is refused too. On error
        // `from_next` stays at the refused character, and the ones before it are already written.
        if (static_cast<char32_t>(*from_next) > UCHAR_MAX) {
            return error;
        }
        if (to_next == to_end) {
            return partial;
        }
        *to_next++ = static_cast<char>(*from_next);
    }
    return ok;
}

kxUTF16LECodecvt::kxUTF16LECodecvt(std::size_t references)
    : kxCodecvt(references), bomBytes("\xFF\xFE"), bomText(L"\uFEFF") {}

kxUTF16LECodecvt::~kxUTF16LECodecvt() = default;

const std::string& kxUTF16LECodecvt::GetBomBytes() const {
    return bomBytes;
}

// Text mode would put a 0D before each 0A byte, and so tear apart U+010A, which is stored as 0A
// 01.
bool kxUTF16LECodecvt::IsBinary() const {
    return true;
}

const kxstring& kxUTF16LECodecvt::GetBomText() const {
    return bomText;
}

kxCodecvt::result kxUTF16LECodecvt::ConvertChar(state_type& /*state*/, const wchar_t* from,
                                                const wchar_t* from_end, const wchar_t*& from_next,
                                                char* to, char* to_end, char*& to_next) const {
    from_next = from;
    to_next = to;
    if (from == from_end) {
        return ok;
    }
    const wchar_t character = *from;
    if (character == kEndOfText) {
        return error;
    }
    const auto forEachStoredUnit = [character](auto take) {
        if (character == L'\n') {
            take(u'\r');
        }
        misc::detail::for_each_unit(character, take);
    };
    // Counts first and writes after, so that a lack of room leaves the output untouched. A letter
    // A needs 2 bytes, a line feed 4.
    std::ptrdiff_t needed = 0;
    forEachStoredUnit([&](char16_t) { needed += 2; });
    if (to_end - to < needed) {
        return partial;
    }
    forEachStoredUnit([&](char16_t unit) {
        *to++ = static_cast<char>(unit & 0xFF);
        *to++ = static_cast<char>(unit >> 8);
    });
    from_next = from + 1;
    to_next = to;
    return ok;
}

bool kxUTF16LECodecvt::do_always_noconv() const noexcept {
    return false;
}

// CR LF is the longest, two units of 2 bytes. `ReadConverted` stops retrying a refused run at this
// length.
int kxUTF16LECodecvt::do_max_length() const noexcept {
    return 4;
}

int kxUTF16LECodecvt::do_encoding() const noexcept {
    return 0;
}

int kxUTF16LECodecvt::do_length(state_type& /*state*/, const char* from, const char* from_end,
                                std::size_t limit) const {
    return length_up_to(from, from_end, limit);
}

kxCodecvt::result kxUTF16LECodecvt::do_in(state_type& /*state*/, const char* from,
                                          const char* from_end, const char*& from_next, wchar_t* to,
                                          wchar_t* to_end, wchar_t*& to_next) const {
    from_next = from;
    to_next = to;
    // 41 00 is partial at one byte and gives A at two. 0D 00 0A 00 is partial at one, two and
    // three bytes; at four the last unit, the line feed, is delivered.
    const std::ptrdiff_t count = from_end - from;
    if (count < 1 || count > 4) {
        return error;
    }
    // A run grows to four bytes only when it begins with a carriage return.
    if (count % 2 != 0 || (count == 2 && unit_at(from) == L'\r') || to == to_end) {
        return partial;
    }
    *to_next++ = unit_at(from_end - 2);
    from_next = from_end;
    return ok;
}

kxCodecvt::result kxUTF16LECodecvt::do_out(state_type& state, const wchar_t* from,
                                           const wchar_t* from_end, const wchar_t*& from_next,
                                           char* to, char* to_end, char*& to_next) const {
    from_next = from;
    to_next = to;
    for (; from < from_end; ++from) {
        // `to_next` is passed by value as the start of the output and by reference as its new end.
        // After a failure `from_next` is at the character that was not converted.
        const result outcome =
            ConvertChar(state, from, from + 1, from_next, to_next, to_end, to_next);
        if (outcome != ok) {
            return outcome;
        }
    }
    return ok;
}

// There is no shift state to leave; `EndOutput` takes noconv as finished.
kxCodecvt::result kxUTF16LECodecvt::do_unshift(state_type& /*state*/, char* to, char* /*to_end*/,
                                               char*& to_next) const {
    to_next = to;
    return noconv;
}
