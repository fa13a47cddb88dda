#include <kxmisc/core/format_string.h>

#include <cstdarg>
#include <ostream>

namespace misc {
namespace {

template <class Char>
kxstring text_or_empty(const Char* text) {
    return text == nullptr ? kxstring() : kxstring(text);
}

/// A text whose writing lets std::bad_alloc out, which a stream would swallow.
struct Argument {
    kxstring text;
};

std::wostream& operator<<(std::wostream& out, const Argument& argument) {
    out.exceptions(std::ios_base::badbit);
    return out << argument.text;
}

/// Boost.Format counts the directives before it parses them, and then takes a tabulation's fill '%'
/// for the start of one. Where that swallows the next '%', it writes past the room that it made.
void refuse_miscounted_tabulation(const std::wstring& format) {
    constexpr auto kNone = std::wstring::npos;
    for (std::size_t at = format.find(L'%'); at != kNone; at = format.find(L'%', at + 1)) {
        const std::size_t options = at + (format[at + 1] == L'|' ? 2 : 1);
        at = format.find_first_not_of(L"0123456789$'-=_ +#*.hljzLwI", options);
        if (at == kNone) {
            return;
        }
        if (format.compare(at, 2, L"T%") == 0) {
            ++at;
            const std::size_t next = format.find_first_not_of(L"0123456789", at + 1);
            if (next != kNone && format[next] == L'%') {
                boost::throw_exception(boost::io::bad_format_string(at, format.size()));
            }
        }
    }
}

template <class Char>
kxstring format_arguments(const Char* text, std::va_list& arguments) {
    const kxstring wide = text_or_empty(text);
    refuse_miscounted_tabulation(wide);
    boost::wformat format(wide);
    if (format.expected_args() == 0) {
        boost::throw_exception(boost::io::too_many_args(0, 0));
    }
    for (int left = format.expected_args(); left > 0; --left) {
        format % Argument{text_or_empty(va_arg(arguments, const Char*))};
    }
    return to_kxstring(format);
}

/// Ends a variable argument list also when formatting throws.
struct ArgumentList {
    ~ArgumentList() { va_end(list); }

    std::va_list list;
};

}  // namespace

kxstring format_string(const wchar_t* format, ...) {
    ArgumentList arguments;
    va_start(arguments.list, format);
    return format_arguments(format, arguments.list);
}

kxstring format_string(const char* format, ...) {
    ArgumentList arguments;
    va_start(arguments.list, format);
    return format_arguments(format, arguments.list);
}

kxstring to_kxstring(const boost::wformat& format) {
    return format.str();
}

}  // namespace misc
