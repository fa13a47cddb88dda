#include <kxmisc/core/wide_text.h>

#include <locale>

namespace misc {

void trim(std::wstring& text, const std::wstring& characters) {
    text.erase(text.find_last_not_of(characters) + 1);
    text.erase(0, text.find_first_not_of(characters));
}

void to_upper(std::wstring& text) {
    const std::locale global;
    const auto& facet = std::use_facet<std::ctype<wchar_t>>(global);
    for (wchar_t& unit : text) {
        unit = facet.toupper(unit);
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the signature is public.
bool contains_uppercased(kxstring text, kxstring word) {
    to_upper(text);
    return text.find(word) != kxstring::npos;
}

void detail::to_lower(std::wstring& text) {
    const std::locale global;
    const auto& facet = std::use_facet<std::ctype<wchar_t>>(global);
    for (wchar_t& unit : text) {
        unit = facet.tolower(unit);
    }
}

}  // namespace misc
