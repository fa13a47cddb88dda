// An open file as wide characters: drives a conversion facet one character at a time.
// Private to the library.
//
// Nobody can tell whether one of the library's own facets was called. With those, a plain
// character, to which no rule of an encoding or of text mode applies, takes a short way past it.

#pragma once

#include <kxmisc/streams/byte_file.h>

#include <cstring>
#include <cwchar>
#include <locale>
#include <optional>
#include <string>
#include <vector>

namespace misc::detail {

class CharacterFile {
public:
    using Converter = std::codecvt<wchar_t, char, std::mbstate_t>;

    /// Takes a file that was just opened in binary mode. Unless `mode` is binary too, line ends
    /// are CR LF in the file and the byte 1A ends its text.
    CharacterFile(platform::CFile opened, std::ios_base::openmode mode, const Converter& facet,
                  std::size_t plainWidth);

    /// `facet` must live until it is replaced or the file is closed. `plainWidth` is the number
    /// of bytes, low one first, that it makes of a plain character; 0 if it must see every one.
    void SetConverter(const Converter& facet, std::size_t plainWidth);

    /// False at the end of the text, and at bytes that the converter refuses. Throws
    /// std::ios_base::failure when the text ends in more unconverted bytes than a character has.
    bool Read(wchar_t& character) { return ReadPlain(character) || ReadConverted(character); }
    bool Write(wchar_t character) { return WritePlain(character) || WriteConverted(character); }

    /// The byte position, with the conversion state there.
    std::wstreampos Tell() const {
        std::wstreampos position(bytes.Tell());
        position.state(state);
        return position;
    }

    bool Seek(std::wstreampos position, int origin = SEEK_SET);

    /// Lets a converter that has written anything return to its initial state.
    bool EndOutput();

    bool Flush() { return bytes.Flush(); }
    bool Close();

private:
    /// Whether it is no control character, and fits `plainBytes`.
    bool IsPlain(char32_t character) const {
        return character >= U' ' && character >> (8 * plainBytes) == 0;
    }

    // The short way. Where it answers false it has done nothing, as at the edge of the buffer.

    bool ReadPlain(wchar_t& character) {
        const std::string_view buffered = bytes.Buffered();
        char16_t unit = 0;
        if (buffered.size() < sizeof unit) {
            return false;
        }
        std::memcpy(&unit, buffered.data(), sizeof unit);
        if (plainBytes == 1) {
            unit &= 0xFF;
        }
        if (!IsPlain(unit)) {
            return false;
        }
        character = unit;
        bytes.Skip(plainBytes);
        return true;
    }

    bool WritePlain(wchar_t character) {
        const auto value = static_cast<char32_t>(character);
        if (!IsPlain(value) || !bytes.PutIfRoom(static_cast<char16_t>(value), plainBytes)) {
            return false;
        }
        wrote = true;
        return true;
    }

    bool ReadConverted(wchar_t& character);
    bool WriteConverted(wchar_t character);
    int GetByte();
    bool PutBytes(const char* first, const char* last);
    bool ReadUnconverted(wchar_t& character);
    bool WriteUnconverted(wchar_t character);
    std::size_t LongestCharacter() const;
    void GiveBack(std::int64_t offset);

    ByteFile bytes;
    bool textMode;
    const Converter* converter = nullptr;  ///< Null for a facet that converts nothing.
    std::size_t plainBytes = 0;            ///< 0 when there is no short way.
    std::mbstate_t state{};
    bool wrote = false;

    // Room for the bytes that make no character yet, and for where in the file each began: text
    // mode can make one byte of two.
    std::vector<char> run;
    std::vector<std::int64_t> runOffsets;
};

}  // namespace misc::detail
