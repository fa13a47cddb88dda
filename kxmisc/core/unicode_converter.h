// Converts runs of code units between UTF-8, UTF-16 and UTF-32, in the caller's buffers.
// For whole strings, <kxmisc/core/utf_conversions.h> is more convenient.
//
// Every routine reads from `*source` up to `sourceEnd` and writes from `*target` up to `targetEnd`.
// It leaves `*source` on the first unit that it did not consume and `*target` just past the last
// unit that it wrote. When it stops, `*source` is on the first unit of the character at fault, of
// which nothing has been written. The routines keep no state, allocate nothing and never throw.

#pragma once

enum ConversionResult {
    conversionOK = 0,     ///< The whole source was converted.
    sourceExhausted = 1,  ///< The source ends inside a UTF-8 sequence or after a high surrogate.
    targetExhausted = 2,  ///< The next character does not fit.
    sourceIllegal = 3,    ///< The source is ill-formed.
};

enum ConversionFlags {
    strictConversion = 0,
    lenientConversion = 1,
};

/// From UTF-8. Only the shortest forms of the Unicode scalar values pass, under either flag.
ConversionResult ConvertUTF8toUTF16(const unsigned char** source, const unsigned char* sourceEnd,
                                    char16_t** target, char16_t* targetEnd, ConversionFlags flags);
ConversionResult ConvertUTF8toUTF32(const unsigned char** source, const unsigned char* sourceEnd,
                                    char32_t** target, char32_t* targetEnd, ConversionFlags flags);

/// From UTF-16. An unpaired surrogate stops a strict conversion; in a lenient one it stands for
/// its own value, which takes three bytes in UTF-8.
ConversionResult ConvertUTF16toUTF8(const char16_t** source, const char16_t* sourceEnd,
                                    unsigned char** target, unsigned char* targetEnd,
                                    ConversionFlags flags);
ConversionResult ConvertUTF16toUTF32(const char16_t** source, const char16_t* sourceEnd,
                                     char32_t** target, char32_t* targetEnd, ConversionFlags flags);

/// From UTF-32 to UTF-8. A surrogate value stops a strict conversion and takes three bytes in a
/// lenient one. Under either flag a value above U+10FFFF becomes U+FFFD, and the conversion goes on
/// but ends in `sourceIllegal`.
ConversionResult ConvertUTF32toUTF8(const char32_t** source, const char32_t* sourceEnd,
                                    unsigned char** target, unsigned char* targetEnd,
                                    ConversionFlags flags);

/// From UTF-32 to UTF-16. A lenient conversion turns surrogate values and values above U+10FFFF
/// into U+FFFD. A strict one stops at a surrogate value; it skips a value above U+10FFFF and goes
/// on, but ends in `sourceIllegal`.
ConversionResult ConvertUTF32toUTF16(const char32_t** source, const char32_t* sourceEnd,
                                     char16_t** target, char16_t* targetEnd, ConversionFlags flags);
