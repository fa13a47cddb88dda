#include <kxmisc/platform/console.h>

#include <kxmisc/platform/descriptor_posix.h>

#include <cstdio>

namespace misc::platform {
namespace {

constexpr const char* kTerminal = "/dev/tty";

bool reopen_on_terminal(std::FILE* stream) {
    if (std::freopen(kTerminal, "w", stream) == nullptr) {
        return false;
    }
    std::setvbuf(stream, nullptr, _IONBF, 0);
    return true;
}

}  // namespace

bool attach_parent_console() {
    // A failed `freopen` would leave the stream closed, so look first.
    if (!Descriptor(kTerminal, O_WRONLY)) {
        return false;
    }
    return reopen_on_terminal(stdout) && reopen_on_terminal(stderr);
}

// The first use of a C stream makes it narrow or wide for good. Writing to its descriptor works
// with either, and leaves the choice to the host program.
void write_to_standard_output(const wchar_t* text) {
    std::fflush(stdout);
    write_all(::fileno(stdout), kxstring(text).ToAscii());
}

void press_enter_key() {}

}  // namespace misc::platform
