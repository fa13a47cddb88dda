#include <kxmisc/files/console.h>

#include <kxmisc/platform/console.h>

namespace misc {

bool attach_parent_console() {
    return platform::attach_parent_console();
}

void print_to_console(const kxstring& text) {
    platform::write_to_standard_output(text.c_str());
    press_enter_key();
}

bool print_to_parent_console(const kxstring& text) {
    if (!attach_parent_console()) {
        return false;
    }
    print_to_console(text);
    return true;
}

void press_enter_key() {
    platform::press_enter_key();
}

}  // namespace misc
