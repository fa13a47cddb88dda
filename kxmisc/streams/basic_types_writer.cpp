/*
 * Writes basic values to a stream as the bytes they have in memory, through `WriteDirectly`.
 * `compact` narrows `int`, `unsigned int` and `double` first, and a reader must be given the same
 * setting. Strings are written as a length and then 16-bit units, whatever the width of `wchar_t`.
 */
#include <kxmisc/streams/basic_types_writer.h>

#include <kxmisc/core/code_units.h>
#include <kxmisc/core/coded_exception.h>

namespace misc {

kxCompilerBIBasicTypesWriter::kxCompilerBIBasicTypesWriter(kxBinOutputStream& stream, bool compact)
    : compact(compact), stream(&stream) {}

template <class Value>
kxBinOutputStream& kxCompilerBIBasicTypesWriter::WriteDirectly(const Value& value) {
    std::size_t count = sizeof value;
    stream->Write(&value, count);
    return *stream;
}

kxBinOutputStream& kxCompilerBIBasicTypesWriter::operator<<(const bool& value) {
    return WriteDirectly(value);
}

kxBinOutputStream& kxCompilerBIBasicTypesWriter::operator<<(const char& value) {
    return WriteDirectly(value);
}

kxBinOutputStream& kxCompilerBIBasicTypesWriter::operator<<(const unsigned char& value) {
    return WriteDirectly(value);
}

kxBinOutputStream& kxCompilerBIBasicTypesWriter::operator<<(const short& value) {
    return WriteDirectly(value);
}

kxBinOutputStream& kxCompilerBIBasicTypesWriter::operator<<(const unsigned short& value) {
    return WriteDirectly(value);
}

kxBinOutputStream& kxCompilerBIBasicTypesWriter::operator<<(const int& value) {
    // The narrowing keeps the low 16 bits: -1 survives, but 70000 is stored as 4464.
    return compact ? WriteDirectly(static_cast<short>(value)) : WriteDirectly(value);
}

kxBinOutputStream& kxCompilerBIBasicTypesWriter::operator<<(const unsigned int& value) {
    return compact ? WriteDirectly(static_cast<unsigned short>(value)) : WriteDirectly(value);
}

kxBinOutputStream& kxCompilerBIBasicTypesWriter::operator<<(const std::int64_t& value) {
    return WriteDirectly(value);
}

kxBinOutputStream& kxCompilerBIBasicTypesWriter::operator<<(const std::size_t& value) {
    return WriteDirectly(value);
}

kxBinOutputStream& kxCompilerBIBasicTypesWriter::operator<<(const kxUInt64& value) {
    return WriteDirectly(value);
}

kxBinOutputStream& kxCompilerBIBasicTypesWriter::operator<<(const kxOpaque64& value) {
    return WriteDirectly(value);
}

kxBinOutputStream& kxCompilerBIBasicTypesWriter::operator<<(const float& value) {
    return WriteDirectly(value);
}

kxBinOutputStream& kxCompilerBIBasicTypesWriter::operator<<(const double& value) {
    return compact ? WriteDirectly(static_cast<float>(value)) : WriteDirectly(value);
}

kxBinOutputStream& kxCompilerBIBasicTypesWriter::operator<<(const long double& value) {
    // Goes through the `double` operator so that `compact` applies here too.
    return *this << static_cast<double>(value);
}

kxBinOutputStream& kxCompilerBIBasicTypesWriter::operator<<(const wchar_t& value) {
    // The cast below keeps 16 bits, so a value that is no single unit is refused before a byte is
    // written.
    if (!detail::holds_only_units({&value, 1})) {
        throw kxmiscException(kxmiscException::ValueOutOfRange);
    }
    return WriteDirectly(static_cast<char16_t>(value));
}

kxBinOutputStream& kxCompilerBIBasicTypesWriter::operator<<(const std::wstring& value) {
    // Counts units, not elements, because a 32-bit `wchar_t` such as 0x1F600 takes two in UTF-16.
    // The length precedes the text, hence two passes, which must split the elements alike.
    std::size_t length = 0;
    for (const wchar_t element : value) {
        detail::for_each_unit(element, [&](char16_t) { ++length; });
    }
    // Has 8 bytes even with `compact`, which is why a reader of this output needs `size8`.
    WriteDirectly(length);
    for (const wchar_t element : value) {
        detail::for_each_unit(element, [this](char16_t unit) { WriteDirectly(unit); });
    }
    return *stream;
}

kxBinOutputStream& kxCompilerBIBasicTypesWriter::operator<<(const kxstring& value) {
    // The cast selects the `std::wstring` operator; without it this one would call itself
    // endlessly. Units thus have 2 bytes, and the reader needs `wideChars`.
    return *this << static_cast<const std::wstring&>(value);
}

}  // namespace misc
