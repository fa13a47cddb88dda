#include <kxmisc/core/format_string.h>

#include <cstdarg>

namespace misc {
namespace {

template <class Char>
kxstring text_or_empty(const Char* text) {
    return text == nullptr ? kxstring() : kxstring(text);
}

template <class Char>
kxstring format_arguments(const Char* text, std::va_list& arguments) {
    boost::wformat format(text_or_empty(text));
    if (format.expected_args() == 0) {
        boost::throw_exception(boost::io::too_many_args(0, 0));
    }
    for (int left = format.expected_args(); left > 0; --left) {
        format % text_or_empty(va_arg(arguments, const Char*));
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
