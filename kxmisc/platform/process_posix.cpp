/*
 * Answers from the process's environment and Linux calls, with paths in the layer's own spelling.
 */
#include <kxmisc/platform/process.h>

#include <kxmisc/platform/links.h>
#include <kxmisc/platform/native_path.h>

#include <unistd.h>

#include <cstdlib>

namespace misc::platform {

std::optional<kxstring> executable_path() {
    // This entry is a link to the running executable, so resolving it gives the path.
    return real_path(L"/proc/self/exe");
}

std::optional<kxstring> temp_folder() {
    const char* folder = std::getenv("TMPDIR");
    // An empty variable counts as unset.
    return from_native(folder != nullptr && *folder != '\0' ? folder : "/tmp");
}

int process_id() {
    return ::getpid();
}

std::uint32_t thread_id() {
    return static_cast<std::uint32_t>(::gettid());
}

}  // namespace misc::platform
