#include <kxmisc/core/utf_conversions.h>

#include <kxmisc/core/code_units.h>
#include <kxmisc/core/unicode_converter.h>

#include <string_view>

namespace misc {
namespace {

using detail::to_units;

template <class From, class To>
using Routine = ConversionResult (*)(const From**, const From*, To**, To*, ConversionFlags);

/// Converts `input` into `room` units at most, and leaves in `output` those that were produced.
template <class From, class To, class Input, class Output>
bool convert(Routine<From, To> routine, const Input& input, std::size_t room, Output& output) {
    static_assert(sizeof(From) == sizeof(input[0]) && sizeof(To) == sizeof(output[0]));
    output.resize(room);
    const auto* source = reinterpret_cast<const From*>(input.data());
    auto* const start = reinterpret_cast<To*>(output.data());
    To* target = start;
    const ConversionResult result =
        routine(&source, source + input.size(), &target, start + room, lenientConversion);
    output.resize(static_cast<std::size_t>(target - start));
    return result == conversionOK;
}

template <class From, class Input>
bool convert_to_wide(Routine<From, char16_t> routine, const Input& input, std::size_t room,
                     std::wstring& output) {
    std::u16string units;
    const bool converted = convert(routine, input, room, units);
    output.assign(units.begin(), units.end());
    return converted;
}

/// Leaves `output` alone when the input does not begin with a character.
template <class From, class Input>
bool convert_one(Routine<From, char32_t> routine, const Input& input, char32_t& output) {
    std::u32string first;
    const bool converted = convert(routine, input, 1, first);
    if (!first.empty()) {
        output = first.front();
    }
    return converted;
}

/// After a failure, the part of the room that was not written holds 0xFF.
bool convert_or_fill(const std::u16string& units, std::size_t room, std::string& output) {
    const bool converted = convert(ConvertUTF16toUTF8, units, room, output);
    if (!converted) {
        output.resize(room, '\xFF');
    }
    return converted;
}

/// The first element may count as both units; the second is then not the caller's to give.
std::u16string first_two_units(const wchar_t* elements) {
    const std::u16string first = to_units({elements, 1});
    return first.size() == 2 ? first : to_units({elements, 2}).substr(0, 2);
}

}  // namespace

bool utf8_to_utf16(const std::string& input, std::wstring& output) {
    return convert_to_wide(ConvertUTF8toUTF16, input, input.size(), output);
}

bool utf8_to_utf16(const std::string& input, kxstring& output) {
    return utf8_to_utf16(input, static_cast<std::wstring&>(output));
}

bool utf8_to_utf32(const std::string& input, std::u32string& output) {
    return convert(ConvertUTF8toUTF32, input, input.size(), output);
}

bool utf16_to_utf8(const std::wstring& input, std::string& output) {
    const std::u16string units = to_units(input);
    return convert(ConvertUTF16toUTF8, units, 3 * units.size(), output);
}

bool utf16_to_utf8(const kxstring& input, std::string& output) {
    return utf16_to_utf8(static_cast<const std::wstring&>(input), output);
}

bool utf16_to_utf32(const std::wstring& input, std::u32string& output) {
    const std::u16string units = to_units(input);
    return convert(ConvertUTF16toUTF32, units, units.size(), output);
}

bool utf32_to_utf8(const std::u32string& input, std::string& output) {
    return convert(ConvertUTF32toUTF8, input, 4 * input.size(), output);
}

bool utf32_to_utf16(const std::u32string& input, std::wstring& output) {
    return convert_to_wide(ConvertUTF32toUTF16, input, 2 * input.size(), output);
}

bool utf32_to_utf16(char32_t codePoint, std::wstring& output) {
    return utf32_to_utf16(std::u32string(1, codePoint), output);
}

bool utf8_to_utf32(const char* bytes, std::size_t count, std::u32string& output) {
    const bool converted =
        convert(ConvertUTF8toUTF32, std::string_view(bytes, count), count, output);
    if (!converted) {
        output.clear();
    }
    return converted;
}

bool utf8_to_utf32(const char* bytes, std::size_t count, char32_t& output) {
    char32_t first = 0xFFFFFFFF;  // `bytes` may lie in `output`.
    const bool converted = convert_one(ConvertUTF8toUTF32, std::string_view(bytes, count), first);
    output = first;
    return converted;
}

bool utf16_to_utf32(wchar_t unit, char32_t& output) {
    return convert_one(ConvertUTF16toUTF32, to_units({&unit, 1}), output);
}

bool utf16_to_utf32(const wchar_t* twoUnits, char32_t& output) {
    return convert_one(ConvertUTF16toUTF32, first_two_units(twoUnits), output);
}

bool utf16_to_utf8(wchar_t unit, std::string& output) {
    return convert_or_fill(to_units({&unit, 1}), 4, output);
}

bool utf16_to_utf8(const wchar_t* twoUnits, std::string& output) {
    return convert_or_fill(first_two_units(twoUnits), 8, output);
}

bool utf32_to_utf8(char32_t codePoint, std::string& output) {
    const bool converted = utf32_to_utf8(std::u32string(1, codePoint), output);
    if (!converted) {
        output.clear();
    }
    return converted;
}

}  // namespace misc
