/*
 * Counts the shares of an object in a control block guarded by a spin lock. Copying a pointer
 * locks the block and adds a share; destroying one locks it and calls `ReleaseLocked`, which
 * lowers the count or, for the last share, frees everything.
 */
#include <kxmisc/core/counted_pointer.h>

#include <kxmisc/core/atomic.h>
#include <kxmisc/core/exception.h>
#include <kxmisc/core/yield_thread.h>

namespace misc::detail {
namespace {

constexpr std::int32_t kFree = 0;
constexpr std::int32_t kHeld = 1;

}  // namespace

deleterBase::deleterBase() noexcept = default;
deleterBase::~deleterBase() = default;

int deleterBase::Unused() {
    return 0;
}

void countedPointerBase::ThrowNullAccess() {
    throw kxException(0, L"Accessing KX_NULL pointer");
}

countedPointerBase::countedPointerBase(ControlBlock* first) noexcept : block(first) {}

countedPointerBase::countedPointerBase(const countedPointerBase& source) noexcept
    : block(source.block) {
    if (block != nullptr) {
        Lock();
        ++block->count;
        Unlock();
    }
}

countedPointerBase::~countedPointerBase() {
    if (block != nullptr) {
        Lock();
        ReleaseLocked();
    }
    // Tested again because `ReleaseLocked` sets `block` to null after freeing it; unlocking then
    // would write to freed memory.
    if (block != nullptr) {
        Unlock();
    }
}

void countedPointerBase::Lock() const noexcept {
    // The exchange answers the lock's old value, so `kFree` means that this thread has just taken
    // it.
    while (atomic_compare_exchange(&block->lock, kHeld, kFree) != kFree) {
        yield_thread();
    }
}

void countedPointerBase::Unlock() const noexcept {
    atomic_exchange(&block->lock, kFree);
}

void countedPointerBase::ReleaseLocked() noexcept {
    if (block->count > 1) {
        --block->count;
        return;
    }
    block->count = 0;
    if (block->owns) {
        // The object's destructor runs with the lock held, so it must not copy or release a
        // pointer to this same block: that would spin forever.
        block->deleter->Destroy();
    }
    Unlock();
    delete block->deleter;
    delete std::exchange(block, nullptr);
}

void countedPointerBase::Disown() {
    if (block == nullptr) {
        ThrowNullAccess();
    }
    Lock();
    block->owns = false;
    Unlock();
}

}  // namespace misc::detail
