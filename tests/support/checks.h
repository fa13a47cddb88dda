// What every test file needs: readable failures, and short ways to state bytes and errors.

#pragma once

#include <kxmisc/core/exception.h>
#include <kxmisc/core/kxstring.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

inline void PrintTo(const kxstring& text, std::ostream* out) {
    *out << testing::PrintToString(static_cast<const std::wstring&>(text));
}

namespace test {

/// The bytes of a text such as "FF FE 41 00".
inline std::string bytes(const std::string& hex) {
    std::istringstream in(hex);
    std::string result;
    for (unsigned byte = 0; in >> std::hex >> byte;) {
        result += static_cast<char>(byte);
    }
    return result;
}

/// The `Error` that `action` throws, if it throws.
template <class Error = misc::kxException, class Action>
std::optional<Error> thrown(Action action) {
    try {
        action();
    } catch (const Error& error) {
        return error;
    }
    return std::nullopt;
}

constexpr int kNoError = -1;

template <class Action>
int code_of(Action action) {
    const auto error = thrown(action);
    return error ? error->GetCode() : kNoError;
}

template <class Action>
std::wstring message_of(Action action) {
    const auto error = thrown(action);
    return error ? error->GetMessage() : L"(nothing was thrown)";
}

}  // namespace test
