/*
 * Converts through the Windows code page functions, with convert_whole handling sizes and buffers
 * for both directions.
 */
#include <kxmisc/core/ansi_code_page.h>

#include <windows.h>

#include <climits>

namespace misc::detail {
namespace {

/// Calls `convert` once for the size of the result and once to fill it.
template <class Result, class Text, class Convert>
Result convert_whole(Text text, Convert convert) {
    // The Windows functions take lengths as int, so longer text yields an empty result.
    if (text.size() > INT_MAX) {
        return {};
    }
    const auto length = static_cast<int>(text.size());
    // The explicit length keeps embedded nulls and adds no terminator to the size. Empty text
    // gives size 0 and an empty result.
    const int size = convert(text.data(), length, nullptr, 0);
    Result result(static_cast<std::size_t>(size), 0);
    result.resize(static_cast<std::size_t>(convert(text.data(), length, result.data(), size)));
    return result;
}

}  // namespace

std::wstring from_ansi(std::string_view text) {
    return convert_whole<std::wstring>(text, [](auto from, int length, wchar_t* to, int size) {
        return MultiByteToWideChar(CP_ACP, 0, from, length, to, size);
    });
}

std::string to_ansi(std::wstring_view text) {
    return convert_whole<std::string>(text, [](auto from, int length, char* to, int size) {
        return WideCharToMultiByte(CP_ACP, 0, from, length, to, size, nullptr, nullptr);
    });
}

}  // namespace misc::detail
