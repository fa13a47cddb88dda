/*
 * Implements 32-bit atomic operations with the interlocked intrinsics. The exchanges and the add
 * answer the earlier value, increment and decrement the new one.
 */
#include <kxmisc/core/atomic.h>

#include <intrin.h>

namespace misc {
namespace {

// The intrinsics take `long`, a type distinct from `std::int32_t` even where both have 32 bits.
// The assertion stops the build where the widths differ, since the cast would then reach into
// neighbouring bytes.
volatile long* as_long(volatile std::int32_t* word) {
    static_assert(sizeof(long) == sizeof(std::int32_t));
    return reinterpret_cast<volatile long*>(word);
}

}  // namespace

std::int32_t atomic_compare_exchange(volatile std::int32_t* target, std::int32_t exchange,
                                     std::int32_t comparand) noexcept {
    return _InterlockedCompareExchange(as_long(target), exchange, comparand);
}

std::int32_t atomic_exchange(volatile std::int32_t* target, std::int32_t value) noexcept {
    return _InterlockedExchange(as_long(target), value);
}

std::int32_t atomic_exchange_add(volatile std::int32_t* target, std::int32_t addend) noexcept {
    return _InterlockedExchangeAdd(as_long(target), addend);
}

std::int32_t atomic_increment(volatile std::int32_t* target) noexcept {
    return _InterlockedIncrement(as_long(target));
}

std::int32_t atomic_decrement(volatile std::int32_t* target) noexcept {
    return _InterlockedDecrement(as_long(target));
}

}  // namespace misc
