#include <kxmisc/core/yield_thread.h>

#include <sched.h>

namespace misc {

void yield_thread() noexcept {
    sched_yield();
}

}  // namespace misc
