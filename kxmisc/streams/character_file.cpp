/*
 * Moves wide characters through a conversion facet when the header's short way declines them.
 * Reading offers the facet a run that grows by one byte until a character comes out; writing hands
 * it one character and puts the bytes it makes. Text mode's line ends and end mark are handled
 * below the facet, in `GetByte` and `PutBytes`. `state` carries the conversion between calls, and
 * `wrote` makes `Seek` and `Close` end the output first.
 */
#include <kxmisc/streams/character_file.h>

#include <kxmisc/core/code_units.h>
#include <kxmisc/streams/open_mode.h>

#include <climits>
#include <utility>

namespace misc::detail {
namespace {

constexpr int kEndOfText = 0x1A;

/// Where a converter puts the bytes of one character.
using OutputArea = std::array<char, 32>;

}  // namespace

CharacterFile::CharacterFile(platform::CFile opened, std::ios_base::openmode mode,
                             const Converter& facet, std::size_t plainWidth)
    : bytes(std::move(opened), mode), textMode(!has(mode, std::ios_base::binary)) {
    SetConverter(facet, plainWidth);
}

// Once `plainBytes` is 0, `IsPlain` shifts by nothing and fails for every character, which shuts
// the short way.
void CharacterFile::SetConverter(const Converter& facet, std::size_t plainWidth) {
    converter = facet.always_noconv() ? nullptr : &facet;
    // Text mode would find line ends and 1A in the halves of a wider character.
    plainBytes = textMode && plainWidth > 1 ? 0 : plainWidth;
}

inline int CharacterFile::GetByte() {
    if (!textMode) {
        return bytes.Get();
    }
    // The 1A is only peeked at, so reading again from here ends here again.
    return bytes.Peek() == kEndOfText ? ByteFile::kEnd : bytes.GetJoiningLineEnds();
}

inline bool CharacterFile::PutBytes(const char* first, const char* last) {
    for (; first != last; ++first) {
        if ((textMode && *first == '\n' && !bytes.Put('\r')) || !bytes.Put(*first)) {
            return false;
        }
    }
    return true;
}

bool CharacterFile::ReadConverted(wchar_t& character) {
    if (converter == nullptr) {
        return ReadUnconverted(character);
    }
    for (std::size_t length = 0, consumed = 0;;) {
        // Taken before the byte is read, because CR LF yields one byte from two and offsets cannot
        // be counted from the run.
        const std::int64_t offset = bytes.Tell();
        const int byte = GetByte();
        if (byte == ByteFile::kEnd) {
            if (length - consumed > LongestCharacter()) {
                throw std::ios_base::failure("the facet cannot convert the rest of the file");
            }
            return false;
        }
        // The vectors only grow and are reused by later calls; `length`, not their size, bounds
        // the current run.
        if (length == run.size()) {
            runOffsets.resize(length + 1);
            run.resize(length + 1);
        }
        runOffsets[length] = offset;
        run[length++] = static_cast<char>(byte);

        const char* const from = run.data() + consumed;
        const char* fromNext = from;
        wchar_t* toNext = &character;
        const std::mbstate_t before = state;
        const auto result = converter->in(state, from, run.data() + length, fromNext, &character,
                                          &character + 1, toNext);
        // A facet whose longest character is 4 bytes may refuse 1 to 3 and is asked again with one
        // more; a refusal of 4 is final. `state` goes back, as the same bytes are offered again.
        if (result == Converter::error) {
            if (length - consumed >= LongestCharacter()) {
                return false;
            }
            state = before;  // Some facets call the start of a character an error, not partial.
            continue;
        }
        if (result == Converter::noconv) {
            character = static_cast<unsigned char>(*from);
            toNext = &character + 1;
            fromNext = from + 1;
        }
        // A facet may take bytes without delivering a character yet; these are not offered again.
        consumed = static_cast<std::size_t>(fromNext - run.data());
        if (toNext != &character) {
            // The file goes back to where the first unused byte began: with 2 of 3 bytes used, to
            // `runOffsets[2]`.
            if (consumed < length) {
                GiveBack(runOffsets[consumed]);
            }
            return true;
        }
    }
}

std::size_t CharacterFile::LongestCharacter() const {
    return static_cast<std::size_t>(converter->max_length());
}

void CharacterFile::GiveBack(std::int64_t offset) {
    if (!bytes.Seek(offset)) {
        throw std::ios_base::failure("cannot move back in the file");
    }
}

bool CharacterFile::WriteConverted(wchar_t character) {
    if (converter == nullptr) {
        return WriteUnconverted(character);
    }
    OutputArea area;
    const wchar_t* fromNext = &character;
    char* toNext = area.data();
    const auto result = converter->out(state, &character, &character + 1, fromNext, area.data(),
                                       area.data() + area.size(), toNext);
    if (result == Converter::noconv) {
        return WriteUnconverted(character);
    }
    if (result == Converter::error) {
        return false;
    }
    wrote = true;
    // Bytes alone are not success: the facet must also have taken the character.
    return PutBytes(area.data(), toNext) && fromNext != &character;
}

// Without a converter a character is what Windows' C runtime makes of it: one byte in text mode,
// and a little-endian unit in binary mode.

bool CharacterFile::ReadUnconverted(wchar_t& character) {
    const int low = GetByte();
    const int high = textMode ? 0 : GetByte();
    // A single byte left over in binary mode counts as the end. AC 20 makes 0xAC | 0x20 << 8,
    // which is U+20AC.
    if (low == ByteFile::kEnd || high == ByteFile::kEnd) {
        return false;
    }
    character = static_cast<wchar_t>(low | high << 8);
    return true;
}

bool CharacterFile::WriteUnconverted(wchar_t character) {
    if (textMode) {
        const auto byte = static_cast<char>(character);
        return static_cast<char32_t>(character) <= UCHAR_MAX && PutBytes(&byte, &byte + 1);
    }
    bool written = true;
    for_each_unit(character, [&](char16_t unit) {
        written = written && bytes.Put(static_cast<char>(unit & 0xFF)) &&
                  bytes.Put(static_cast<char>(unit >> 8));
    });
    return written;
}

bool CharacterFile::Seek(std::wstreampos position, int origin) {
    // The closing bytes belong where writing stopped, so they are put before the position moves.
    if (!EndOutput() || !bytes.Seek(position, origin)) {
        return false;
    }
    state = position.state();
    return true;
}

bool CharacterFile::EndOutput() {
    if (!std::exchange(wrote, false) || converter == nullptr) {
        return true;
    }
    for (;;) {
        OutputArea area;
        char* toNext = area.data();
        const auto result =
            converter->unshift(state, area.data(), area.data() + area.size(), toNext);
        if (result == Converter::noconv) {
            return true;
        }
        // Partial with some output means another round with an empty area; partial with none would
        // loop for ever.
        const bool stuck = result == Converter::partial && toNext == area.data();
        if (result == Converter::error || stuck || !PutBytes(area.data(), toNext)) {
            return false;
        }
        if (result == Converter::ok) {
            return true;
        }
    }
}

bool CharacterFile::Close() {
    try {
        // The result is kept so that the file is closed even when ending the output fails.
        const bool ended = EndOutput();
        return bytes.Close() && ended;
    } catch (...) {
        bytes.Close();  // Only the facet throws, and what it accepted before must reach the file.
        throw;
    }
}

}  // namespace misc::detail
