#include <kxmisc/core/yield_thread.h>

#include <windows.h>

namespace misc {

void yield_thread() noexcept {
    SwitchToThread();
}

}  // namespace misc
