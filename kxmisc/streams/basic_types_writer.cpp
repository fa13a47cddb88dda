#include <kxmisc/streams/basic_types_writer.h>

#include <kxmisc/core/code_units.h>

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
    return *this << static_cast<double>(value);
}

kxBinOutputStream& kxCompilerBIBasicTypesWriter::operator<<(const wchar_t& value) {
    detail::for_each_unit(value, [this](char16_t unit) { WriteDirectly(unit); });
    return *stream;
}

kxBinOutputStream& kxCompilerBIBasicTypesWriter::operator<<(const std::wstring& value) {
    const std::u16string units = detail::to_units(value);
    WriteDirectly(units.size());
    for (const char16_t unit : units) {
        WriteDirectly(unit);
    }
    return *stream;
}

kxBinOutputStream& kxCompilerBIBasicTypesWriter::operator<<(const kxstring& value) {
    return *this << static_cast<const std::wstring&>(value);
}

}  // namespace misc
