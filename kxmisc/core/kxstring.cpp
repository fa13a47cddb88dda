/*
 * Keeps strings to one UTF-16 unit in each element by splitting larger elements as wide text
 * enters through a constructor or `+=`. Narrow text goes through the ANSI conversion instead. The
 * `+` overloads copy or convert the left operand and leave the right one to `+=`.
 */
#include <kxmisc/core/kxstring.h>

#include <kxmisc/core/ansi_code_page.h>
#include <kxmisc/core/code_units.h>

#include <stdexcept>

// `ToUTF8` and `FromUTF8` are defined in string_conversions.cpp: they stand on the exceptions and
// the UTF conversions, which stand on this class.

kxstring::kxstring() noexcept = default;

kxstring::kxstring(const wchar_t* text) : kxstring(std::wstring(text)) {}

kxstring::kxstring(std::wstring text) : std::wstring(std::move(text)) {
    // Only text with an element to split pays for a second buffer. A single element 0x1F600
    // becomes 0xD83D, 0xDE00, so the size grows from 1 to 2.
    if (!misc::detail::holds_only_units(*this)) {
        const std::u16string units = misc::detail::to_units(*this);
        assign(units.begin(), units.end());
    }
}

kxstring::kxstring(const char* text) : std::wstring(AsciiToWide(text, -1)) {}

kxstring::kxstring(const std::string& text) : std::wstring(misc::detail::from_ansi(text)) {}

kxstring::kxstring(misc::detail::knownUnits units) : std::wstring(units.text) {}

kxstring::kxstring(const kxstring& other) = default;
kxstring::kxstring(kxstring&& other) noexcept = default;
kxstring& kxstring::operator=(const kxstring& other) = default;
kxstring& kxstring::operator=(kxstring&& other) noexcept = default;
kxstring::~kxstring() = default;

// `right` is appended without a scan, as its elements count as units already.
kxstring& kxstring::operator+=(const kxstring& right) {
    append(right);
    return *this;
}

kxstring& kxstring::operator+=(const wchar_t* right) {
    const std::wstring_view text(right);
    if (misc::detail::holds_only_units(text)) {
        append(text);
    } else {
        // The temporary's constructor does the splitting.
        append(kxstring(right));
    }
    return *this;
}

kxstring& kxstring::operator+=(wchar_t right) {
    misc::detail::for_each_unit(right, [this](char16_t unit) { push_back(unit); });
    return *this;
}

kxstring kxstring::substr(size_type pos, size_type count) const {
    // A `pos` equal to `size()` passes and gives the empty string.
    if (pos > size()) {
        throw std::out_of_range("invalid string position");
    }
    // `knownUnits` picks the constructor that skips the scan. The cut goes by units, so it can
    // separate the halves of a surrogate pair.
    return kxstring(misc::detail::knownUnits{std::wstring_view(*this).substr(pos, count)});
}

std::string kxstring::ToAscii() const {
    return misc::detail::to_ansi(*this);
}

std::wstring kxstring::AsciiToWide(const char* text, int length) {
    // Both tests must come before the views below: a view made from null would read through it,
    // and a length of -2 would turn into a huge `std::size_t`.
    if (text == nullptr || length < -1) {
        return {};
    }
    return misc::detail::from_ansi(length == -1
                                       ? std::string_view(text)
                                       : std::string_view(text, static_cast<std::size_t>(length)));
}

kxstring operator+(const kxstring& left, const kxstring& right) {
    return kxstring(left) + right;
}

kxstring operator+(const kxstring& left, const wchar_t* right) {
    return kxstring(left) + right;
}

// `left` becomes a `kxstring` first, so its large elements are split before `right` is appended.
kxstring operator+(const wchar_t* left, const kxstring& right) {
    return kxstring(left) + right;
}
