// An open file as wide characters: drives a conversion facet one character at a time.
// Private to the library.

#pragma once

#include <kxmisc/streams/byte_file.h>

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
    CharacterFile(platform::CFile opened, std::ios_base::openmode mode, const Converter& facet);

    /// `facet` must live until it is replaced or the file is closed.
    void SetConverter(const Converter& facet);

    /// False at the end of the text, and at bytes that the converter refuses. Throws
    /// std::ios_base::failure when the text ends in more unconverted bytes than a character has.
    bool Read(wchar_t& character);
    bool Write(wchar_t character);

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
    int GetByte();
    bool PutBytes(const char* first, const char* last);
    bool ReadUnconverted(wchar_t& character);
    bool WriteUnconverted(wchar_t character);
    std::size_t LongestCharacter() const;
    void GiveBack(std::int64_t offset);

    ByteFile bytes;
    bool textMode;
    const Converter* converter = nullptr;  ///< Null for a facet that converts nothing.
    std::mbstate_t state{};
    bool wrote = false;

    // Room for the bytes that make no character yet, and for where in the file each began: text
    // mode can make one byte of two.
    std::vector<char> run;
    std::vector<std::int64_t> runOffsets;
};

}  // namespace misc::detail
