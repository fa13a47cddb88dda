#include <kxmisc/core/unicode_converter.h>

#include <kxmisc/core/code_points.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

using namespace misc::detail;
using Byte = unsigned char;

/// How many trail bytes each lead byte announces.
constexpr auto trailingBytesForUTF8 = [] {
    std::array<Byte, 256> table{};
    for (const std::size_t firstLead : {0xC0U, 0xE0U, 0xF0U, 0xF8U, 0xFCU}) {
        for (std::size_t lead = firstLead; lead < table.size(); ++lead) {
            ++table[lead];
        }
    }
    return table;
}();

/// What the marker bits of a sequence add up to, by its number of trail bytes.
constexpr std::array<char32_t, 6> offsetsFromUTF8 = {0,         0x3080,     0xE2080,
                                                     0x3C82080, 0xFA082080, 0x82082080};

/// The marker bits of a lead byte, by the length of its sequence.
constexpr std::array<Byte, 7> firstByteMark = {0x00, 0x00, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC};

constexpr bool is_trail_byte(Byte byte) {
    return (byte & 0xC0) == 0x80;
}

inline bool isLegalUTF8(const Byte* bytes, int length) {
    const Byte lead = bytes[0];
    switch (length) {
        case 1:
            return lead <= kMaxAscii;
        case 2:
            return lead >= 0xC2 && is_trail_byte(bytes[1]);
        case 3:  // E0 could begin an overlong form, ED a surrogate.
            return is_trail_byte(bytes[1]) && is_trail_byte(bytes[2]) &&
                   (lead != 0xE0 || bytes[1] >= 0xA0) && (lead != 0xED || bytes[1] <= 0x9F);
        case 4:  // F0 could begin an overlong form, F4 a value above U+10FFFF.
            return lead <= 0xF4 && is_trail_byte(bytes[1]) && is_trail_byte(bytes[2]) &&
                   is_trail_byte(bytes[3]) && (lead != 0xF0 || bytes[1] >= 0x90) &&
                   (lead != 0xF4 || bytes[1] <= 0x8F);
        default:
            return false;
    }
}

/// The character at the front of a source, or why there is none.
struct Decoded {
    ConversionResult result;
    char32_t codePoint = 0;
    int length = 0;
};

// The length is a template argument, here and in `encode_sequence`, so that each length gets
// straight-line code of its own.
template <int Length>
inline Decoded decode_sequence(const Byte* source, const Byte* end) {
    if (end - source < Length) {
        return {sourceExhausted};
    }
    if (!isLegalUTF8(source, Length)) {
        return {sourceIllegal};
    }
    char32_t sum = 0;
    for (int i = 0; i < Length; ++i) {
        sum = (sum << 6) + source[i];
    }
    return {conversionOK, sum - offsetsFromUTF8[Length - 1], Length};
}

inline Decoded decode(const Byte* source, const Byte* end, ConversionFlags /*flags*/) {
    const int trailBytes = trailingBytesForUTF8[*source];
    switch (trailBytes) {
        case 1:
            return decode_sequence<2>(source, end);
        case 2:
            return decode_sequence<3>(source, end);
        case 3:
            return decode_sequence<4>(source, end);
        default:
            return end - source > trailBytes ? decode_sequence<1>(source, end)
                                             : Decoded{sourceExhausted};
    }
}

inline Decoded decode(const char16_t* source, const char16_t* end, ConversionFlags flags) {
    const char32_t unit = *source;
    if (!is_surrogate(unit)) {
        return {conversionOK, unit, 1};
    }
    if (is_high_surrogate(unit)) {
        if (end - source < 2) {
            return {sourceExhausted};
        }
        if (is_low_surrogate(source[1])) {
            return {conversionOK, code_point_of(unit, source[1]), 2};
        }
    }
    return {flags == strictConversion ? sourceIllegal : conversionOK, unit, 1};
}

template <int Length>
inline bool encode_sequence(char32_t codePoint, Byte*& target, const Byte* end) {
    if (end - target < Length) {
        return false;
    }
    for (int i = Length - 1; i > 0; --i) {
        target[i] = static_cast<Byte>(0x80 | (codePoint & 0x3F));
        codePoint >>= 6;
    }
    target[0] = static_cast<Byte>(firstByteMark[Length] | codePoint);
    target += Length;
    return true;
}

// Each `encode` writes one character and advances `target`, or answers false when it does not fit.

inline bool encode(char32_t codePoint, Byte*& target, const Byte* end) {
    if (codePoint <= kMaxAscii) {
        return encode_sequence<1>(codePoint, target, end);
    }
    if (codePoint < 0x800) {
        return encode_sequence<2>(codePoint, target, end);
    }
    if (codePoint <= kMaxUnit) {
        return encode_sequence<3>(codePoint, target, end);
    }
    return encode_sequence<4>(codePoint, target, end);
}

inline bool encode(char32_t codePoint, char16_t*& target, const char16_t* end) {
    if (codePoint <= kMaxUnit && target < end) {
        *target++ = static_cast<char16_t>(codePoint);
        return true;
    }
    if (end - target < 2) {
        return false;
    }
    *target++ = high_surrogate_of(codePoint);
    *target++ = low_surrogate_of(codePoint);
    return true;
}

inline bool encode(char32_t codePoint, char32_t*& target, const char32_t* end) {
    if (target >= end) {
        return false;
    }
    *target++ = codePoint;
    return true;
}

/// Copies whole blocks of ASCII for as long as there are any. Compilers vectorise the copy.
template <class From, class To>
inline void copy_ascii_blocks(const From*& source, const From* sourceEnd, To*& target,
                              const To* targetEnd) {
    constexpr std::ptrdiff_t kBlock = 16;
    constexpr std::uint64_t kUnitMask = std::numeric_limits<From>::max();
    constexpr std::uint64_t kNonAsciiBits = UINT64_MAX / kUnitMask * (kUnitMask - kMaxAscii);

    while (sourceEnd - source >= kBlock && targetEnd - target >= kBlock) {
        std::array<std::uint64_t, kBlock * sizeof(From) / sizeof(std::uint64_t)> words;
        std::memcpy(words.data(), source, sizeof words);
        std::uint64_t bits = 0;
        for (const std::uint64_t word : words) {
            bits |= word;
        }
        if ((bits & kNonAsciiBits) != 0) {
            return;
        }
        std::array<To, kBlock> block;  // A local cannot overlap the source.
        std::transform(source, source + kBlock, block.begin(),
                       [](From unit) { return static_cast<To>(unit); });
        std::memcpy(target, block.data(), sizeof block);
        source += kBlock;
        target += kBlock;
    }
}

/// The most target units that one character takes.
constexpr std::ptrdiff_t kLongestCharacter = 4;

/// Converts characters one by one until `source` is at `stop` or beyond. With `HasRoom` they are
/// known to fit, and the compiler drops every test of the target's end.
template <bool HasRoom, class From, class To>
inline ConversionResult convert_characters(const From*& source, const From* stop,
                                           const From* sourceEnd, To*& target, const To* targetEnd,
                                           ConversionFlags flags) {
    while (source < stop) {
        if (*source <= kMaxAscii && (HasRoom || target < targetEnd)) {
            *target++ = static_cast<To>(*source++);
            continue;
        }
        const Decoded next = decode(source, sourceEnd, flags);
        if (next.result != conversionOK) {
            return next.result;
        }
        if (!encode(next.codePoint, target, HasRoom ? target + kLongestCharacter : targetEnd)) {
            return targetExhausted;
        }
        source += next.length;
    }
    return conversionOK;
}

template <class From, class To>
ConversionResult transcode(const From** sourceCursor, const From* sourceEnd, To** targetCursor,
                           const To* targetEnd, ConversionFlags flags) {
    // Text that is not all ASCII would pay for looking for a block after every character.
    constexpr std::ptrdiff_t kStretch = 64;

    const From* source = *sourceCursor;
    To* target = *targetCursor;
    ConversionResult result = conversionOK;
    while (source < sourceEnd && result == conversionOK) {
        copy_ascii_blocks(source, sourceEnd, target, targetEnd);
        const From* const stop = source + std::min(kStretch, sourceEnd - source);
        result = targetEnd - target >= kStretch * kLongestCharacter
                     ? convert_characters<true>(source, stop, sourceEnd, target, targetEnd, flags)
                     : convert_characters<false>(source, stop, sourceEnd, target, targetEnd, flags);
    }
    *sourceCursor = source;
    *targetCursor = target;
    return result;
}

}  // namespace

ConversionResult ConvertUTF8toUTF16(const Byte** source, const Byte* sourceEnd, char16_t** target,
                                    char16_t* targetEnd, ConversionFlags flags) {
    return transcode(source, sourceEnd, target, targetEnd, flags);
}

ConversionResult ConvertUTF8toUTF32(const Byte** source, const Byte* sourceEnd, char32_t** target,
                                    char32_t* targetEnd, ConversionFlags flags) {
    return transcode(source, sourceEnd, target, targetEnd, flags);
}

ConversionResult ConvertUTF16toUTF8(const char16_t** source, const char16_t* sourceEnd,
                                    Byte** target, Byte* targetEnd, ConversionFlags flags) {
    return transcode(source, sourceEnd, target, targetEnd, flags);
}

ConversionResult ConvertUTF16toUTF32(const char16_t** source, const char16_t* sourceEnd,
                                     char32_t** target, char32_t* targetEnd,
                                     ConversionFlags flags) {
    return transcode(source, sourceEnd, target, targetEnd, flags);
}

ConversionResult ConvertUTF32toUTF8(const char32_t** source, const char32_t* sourceEnd,
                                    Byte** target, Byte* targetEnd, ConversionFlags flags) {
    ConversionResult result = conversionOK;
    for (; *source < sourceEnd; ++*source) {
        char32_t codePoint = **source;
        if (flags == strictConversion && is_surrogate(codePoint)) {
            return sourceIllegal;
        }
        if (codePoint > kMaxCodePoint) {
            codePoint = kReplacementCharacter;
            result = sourceIllegal;
        }
        if (!encode(codePoint, *target, targetEnd)) {
            return targetExhausted;
        }
    }
    return result;
}

ConversionResult ConvertUTF32toUTF16(const char32_t** source, const char32_t* sourceEnd,
                                     char16_t** target, char16_t* targetEnd,
                                     ConversionFlags flags) {
    ConversionResult result = conversionOK;
    for (; *source < sourceEnd; ++*source) {
        if (*target >= targetEnd) {
            return targetExhausted;
        }
        const char32_t value = **source;
        const bool isScalar = !is_surrogate(value) && value <= kMaxCodePoint;
        if (isScalar || flags == lenientConversion) {
            if (!encode(isScalar ? value : kReplacementCharacter, *target, targetEnd)) {
                return targetExhausted;
            }
        } else if (is_surrogate(value)) {
            return sourceIllegal;
        } else {
            result = sourceIllegal;
        }
    }
    return result;
}
