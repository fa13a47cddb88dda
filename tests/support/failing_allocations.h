// Makes allocations fail for as long as one of these objects lives; no other thread may be running.
// The linker routes `operator new` and the C allocator through here, so sanitizers keep their own.

#pragma once

#include <cstddef>

namespace test {

/// Fails the one `operator new` that comes after `successes` others.
struct FailingNew {
    explicit FailingNew(int successes);
    ~FailingNew();
};

/// Fails every `malloc` and `realloc` of more than `limit` bytes.
struct LimitedMalloc {
    explicit LimitedMalloc(std::size_t limit);
    ~LimitedMalloc();
};

}  // namespace test
