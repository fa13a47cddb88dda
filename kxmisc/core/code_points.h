// The arithmetic of code points and surrogates. Private to the library.

#pragma once

namespace misc::detail {

constexpr char32_t kMaxAscii = 0x7F;
constexpr char32_t kMaxUnit = 0xFFFF;
constexpr char32_t kMaxCodePoint = 0x10FFFF;
constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastLowSurrogate = 0xDFFF;

constexpr bool is_surrogate(char32_t value) {
    return value >= kFirstHighSurrogate && value <= kLastLowSurrogate;
}

constexpr bool is_high_surrogate(char32_t value) {
    return value >= kFirstHighSurrogate && value < kFirstLowSurrogate;
}

constexpr bool is_low_surrogate(char32_t value) {
    return value >= kFirstLowSurrogate && value <= kLastLowSurrogate;
}

// Valid only from 0x10000 to `kMaxCodePoint`; below that the unsigned subtraction wraps around.
// U+1F600 leaves 0xF600, whose bits above the lowest ten are 0x3D, so the answer is 0xD83D.
constexpr char16_t high_surrogate_of(char32_t codePoint) {
    return static_cast<char16_t>(kFirstHighSurrogate + ((codePoint - 0x10000) >> 10));
}

// Needs no subtraction, because the low ten bits of 0x10000 are zero: U+1F600 gives 0x200, so
// 0xDE00.
constexpr char16_t low_surrogate_of(char32_t codePoint) {
    return static_cast<char16_t>(kFirstLowSurrogate + (codePoint & 0x3FF));
}

// The arguments must be a high and a low surrogate, which is not checked. 0xD83D and 0xDE00 give
// 0xF400 + 0x200 + 0x10000 = 0x1F600.
constexpr char32_t code_point_of(char32_t high, char32_t low) {
    return ((high - kFirstHighSurrogate) << 10) + (low - kFirstLowSurrogate) + 0x10000;
}

}  // namespace misc::detail
