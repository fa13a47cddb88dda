// Atomic operations on a 32-bit word. Each is sequentially consistent.

#pragma once

#include <cstdint>

namespace misc {

/// Stores `exchange` only if the word equals `comparand`. Returns the previous value either way.
std::int32_t atomic_compare_exchange(volatile std::int32_t* target, std::int32_t exchange,
                                     std::int32_t comparand) noexcept;

/// Stores `value`. Returns the previous value.
std::int32_t atomic_exchange(volatile std::int32_t* target, std::int32_t value) noexcept;

/// Adds `addend`. Returns the previous value.
std::int32_t atomic_exchange_add(volatile std::int32_t* target, std::int32_t addend) noexcept;

/// Adds 1. Returns the new value.
std::int32_t atomic_increment(volatile std::int32_t* target) noexcept;

/// Subtracts 1. Returns the new value.
std::int32_t atomic_decrement(volatile std::int32_t* target) noexcept;

}  // namespace misc
