/*
 * Implements 32-bit atomic operations with the `__atomic` builtins, each sequentially consistent.
 * The exchanges and the add answer the value from before the operation, increment and decrement
 * the value after it.
 */
#include <kxmisc/core/atomic.h>

namespace misc {

std::int32_t atomic_compare_exchange(volatile std::int32_t* target, std::int32_t exchange,
                                     std::int32_t comparand) noexcept {
    __atomic_compare_exchange_n(target, &comparand, exchange, false, __ATOMIC_SEQ_CST,
                                __ATOMIC_SEQ_CST);
    // A failed exchange makes the builtin store the value it found in `comparand`; after a
    // successful one `comparand` equals that value already.
    return comparand;
}

std::int32_t atomic_exchange(volatile std::int32_t* target, std::int32_t value) noexcept {
    return __atomic_exchange_n(target, value, __ATOMIC_SEQ_CST);
}

std::int32_t atomic_exchange_add(volatile std::int32_t* target, std::int32_t addend) noexcept {
    return __atomic_fetch_add(target, addend, __ATOMIC_SEQ_CST);
}

std::int32_t atomic_increment(volatile std::int32_t* target) noexcept {
    return __atomic_add_fetch(target, 1, __ATOMIC_SEQ_CST);
}

std::int32_t atomic_decrement(volatile std::int32_t* target) noexcept {
    return __atomic_sub_fetch(target, 1, __ATOMIC_SEQ_CST);
}

}  // namespace misc
