// Stages a race on Linux: the linker routes `flock` and `unlink` through here.

#pragma once

#include <functional>

namespace test {

/// Runs `action` once, just before the `call` that comes after `earlier` others of its kind.
/// Fails the test when it never came to that.
struct Rival {
    enum class Call { flock, unlink };

    Rival(Call call, int earlier, std::function<void()> action);
    ~Rival();
};

}  // namespace test
