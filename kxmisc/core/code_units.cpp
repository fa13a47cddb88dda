/*
 * Converts wide text to UTF-16 units and between those and UTF-8. In both UTF-8 directions the
 * strict converter runs until it meets something ill-formed, `standIn` replaces one byte or unit
 * there, and the converter resumes behind it.
 */
#include <kxmisc/core/code_units.h>

#include <kxmisc/core/unicode_converter.h>

#include <algorithm>

namespace misc::detail {

bool holds_only_units(std::wstring_view text) {
    char32_t bits = 0;  // Without an early exit the loop is vectorised.
    for (const wchar_t element : text) {
        bits |= static_cast<char32_t>(element);
    }
    // `kMaxUnit` has all of its 16 bits set, so the combined bits exceed it exactly when some
    // element does.
    return bits <= kMaxUnit;
}

std::u16string to_units(std::wstring_view text) {
    if (holds_only_units(text)) {
        return {text.begin(), text.end()};
    }
    std::u16string units;
    for (const wchar_t element : text) {
        for_each_unit(element, [&](char16_t unit) { units += unit; });
    }
    return units;
}

std::wstring decode_utf8(std::string_view bytes, char16_t (*standIn)(unsigned char byte)) {
    std::u16string units(bytes.size(), u'\0');
    const auto* source = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const sourceEnd = source + bytes.size();
    char16_t* target = units.data();
    while (ConvertUTF8toUTF16(&source, sourceEnd, &target, units.data() + units.size(),
                              strictConversion) != conversionOK) {
        *target++ = standIn(*source++);
    }
    // Each unit gets an element of its own, so a surrogate pair stays two elements even where
    // `wchar_t` has 32 bits.
    return {units.data(), target};
}

std::optional<std::string> encode_utf8(std::wstring_view text,
                                       std::optional<std::string> (*standIn)(char16_t surrogate)) {
    const std::u16string units = to_units(text);
    const char16_t* source = units.data();
    // A single unit takes three bytes at most, and a surrogate pair four for its two units. A
    // substitute must keep to three bytes as well, since the copy below does not check the room.
    std::string bytes(3 * units.size(), '\0');
    auto* const start = reinterpret_cast<unsigned char*>(bytes.data());
    unsigned char* target = start;
    while (ConvertUTF16toUTF8(&source, units.data() + units.size(), &target, start + bytes.size(),
                              strictConversion) != conversionOK) {
        const std::optional<std::string> substitute = standIn(*source++);
        if (!substitute) {
            return std::nullopt;
        }
        target = std::copy(substitute->begin(), substitute->end(), target);
    }
    bytes.resize(static_cast<std::size_t>(target - start));
    return bytes;
}

}  // namespace misc::detail
