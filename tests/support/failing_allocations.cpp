/*
 * The wrapped allocators consult two globals, then pass the request to the real functions or
 * refuse it. Constructing a fixture object sets one of these globals, and destroying it restores
 * the idle value, not the earlier one. Two objects of one kind therefore must not overlap.
 */
#include "support/failing_allocations.h"

#include <cstdint>
#include <new>

namespace {

// Negative means idle. Starting from 2, two calls succeed, the third throws and leaves -1, so
// later calls succeed again.
int newCountdown = -1;
std::size_t blockLimit = SIZE_MAX;

}  // namespace

void* real_new(std::size_t size) __asm__("__real_" OPERATOR_NEW_SYMBOL);
void* wrapped_new(std::size_t size) __asm__("__wrap_" OPERATOR_NEW_SYMBOL);
void* real_malloc(std::size_t size) __asm__("__real_malloc");
void* wrapped_malloc(std::size_t size) __asm__("__wrap_malloc");
void* real_realloc(void* block, std::size_t size) __asm__("__real_realloc");
void* wrapped_realloc(void* block, std::size_t size) __asm__("__wrap_realloc");

void* wrapped_new(std::size_t size) {
    if (newCountdown >= 0 && newCountdown-- == 0) {
        throw std::bad_alloc();
    }
    return real_new(size);
}

void* wrapped_malloc(std::size_t size) {
    // A request of exactly the limit still passes.
    return size > blockLimit ? nullptr : real_malloc(size);
}

void* wrapped_realloc(void* block, std::size_t size) {
    return size > blockLimit ? nullptr : real_realloc(block, size);
}

test::FailingNew::FailingNew(int successes) {
    newCountdown = successes;
}

test::FailingNew::~FailingNew() {
    newCountdown = -1;
}

test::LimitedMalloc::LimitedMalloc(std::size_t limit) {
    blockLimit = limit;
}

test::LimitedMalloc::~LimitedMalloc() {
    blockLimit = SIZE_MAX;
}
