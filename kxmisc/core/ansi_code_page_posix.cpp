/*
 * Converts between wide text and UTF-8, putting U+FFFD in place of what is malformed.
 */
#include <kxmisc/core/ansi_code_page.h>

#include <kxmisc/core/code_units.h>

namespace misc::detail {

std::wstring from_ansi(std::string_view text) {
    return decode_utf8(text, [](unsigned char) -> char16_t { return kReplacementCharacter; });
}

std::string to_ansi(std::wstring_view text) {
    // The handler supplies a replacement for every unit it is given, so it gives the encoder no
    // reason to return an empty optional.
    return *encode_utf8(text, [](char16_t) { return std::optional<std::string>(u8"\uFFFD"); });
}

}  // namespace misc::detail
