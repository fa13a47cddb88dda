/*
 * The wrapped `flock` and `unlink` go through `before`, which runs the stored action when its turn
 * comes, and then call the real function. One set of globals holds the plan, so only one rival can
 * be staged at a time.
 */
#include "support/rival.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using Call = test::Rival::Call;

Call awaited;
int countdown;
std::function<void()> pending;

void before(Call call) {
    if (pending && call == awaited && countdown-- == 0) {
        // Emptied before the action runs, so a wrapped call inside the action cannot start it
        // again.
        std::exchange(pending, nullptr)();
    }
}

}  // namespace

int real_flock(int descriptor, int operation) __asm__("__real_flock");
int wrapped_flock(int descriptor, int operation) __asm__("__wrap_flock");
int real_unlink(const char* path) __asm__("__real_unlink");
int wrapped_unlink(const char* path) __asm__("__wrap_unlink");

int wrapped_flock(int descriptor, int operation) {
    before(Call::flock);
    return real_flock(descriptor, operation);
}

int wrapped_unlink(const char* path) {
    before(Call::unlink);
    return real_unlink(path);
}

test::Rival::Rival(Call call, int earlier, std::function<void()> action) {
    awaited = call;
    countdown = earlier;
    pending = std::move(action);
}

test::Rival::~Rival() {
    EXPECT_FALSE(std::exchange(pending, nullptr)) << "The rival never ran";
}
