/*
 * Most of these functions are thin forwards to the constructors and converters of `kxstring`. The
 * single-unit forms pass a length of 1 to the counted forms, which end in `to_wstring`, so a NUL
 * unit gives a text of one unit. Both UTF-8 decoders use `utf8_to_utf16` and differ in how they
 * report a failure.
 */
#include <kxmisc/core/string_conversions.h>

#include <kxmisc/core/exception.h>
#include <kxmisc/core/utf_conversions.h>

std::string kxstring::ToUTF8() const {
    std::string utf8;
    misc::utf16_to_utf8(*this, utf8);
    return utf8;
}

kxstring kxstring::FromUTF8(const std::string& utf8) {
    kxstring text;
    if (!misc::utf8_to_utf16(utf8, text)) {
        throw misc::kxException(0, "Could not decode string as UTF8: " + utf8);
    }
    return text;
}

namespace misc {

kxstring to_kxstring(const std::string& text) {
    return text;
}

kxstring to_kxstring(const char* text) {
    return text;
}

kxstring to_kxstring(const std::wstring& text) {
    return text;
}

kxstring to_kxstring(const wchar_t* text) {
    return text;
}

kxstring to_kxstring(const wchar_t* text, int length) {
    return to_wstring(text, length);
}

kxstring to_kxstring(wchar_t unit) {
    return to_kxstring(&unit, 1);
}

kxstring to_kxstring(char byte) {
    // The step through `char16_t` keeps the sign extension to 16 bits; with a 32-bit `wchar_t`,
    // 0xE9 would otherwise become 0xFFFFFFE9.
    const auto unit = static_cast<char16_t>(static_cast<signed char>(byte));
    return to_kxstring(static_cast<wchar_t>(unit));
}

std::string to_ascii(const kxstring& text) {
    return text.ToAscii();
}

std::string to_ascii(const wchar_t* text, int length) {
    return to_kxstring(text, length).ToAscii();
}

std::string to_ascii(wchar_t unit) {
    return to_ascii(&unit, 1);
}

std::wstring to_wstring(const kxstring& text) {
    return text;
}

std::wstring to_wstring(const wchar_t* text, int length) {
    // Unlike the constructor, `append` tests the length before it does arithmetic on the pointer.
    std::wstring copy;
    // A negative length turns into a huge count, which `append` refuses with std::length_error.
    copy.append(text, static_cast<std::size_t>(length));
    return copy;
}

std::wstring to_wstring(const char* text, int length) {
    return kxstring::AsciiToWide(text, length);
}

kxstring from_utf8(const std::string& utf8, bool throwOnError) {
    kxstring text;
    // Decoding comes first in the condition, so it runs whatever `throwOnError` says.
    if (!utf8_to_utf16(utf8, text) && throwOnError) {
        throw kxException(0,
                          L"misc::from_utf8: UTF8 -> kxstring conversioned failed "
                          L"(most likely cause: invalid UTF8 sequence)");
    }
    return text;
}

std::string to_utf8(const kxstring& text) {
    return text.ToUTF8();
}

}  // namespace misc
