// Shared ownership of a heap object.
//
//     misc::kxCountedPointer<Mesh> mesh(new Mesh);
//     auto another = mesh;  // The Mesh is deleted with the last of the two.
//
// Pointers that share an object may be copied and destroyed on different threads at once. One
// pointer object is used by one thread at a time.

#pragma once

#include <kxmisc/core/visibility.h>

#include <cstdint>
#include <memory>
#include <utility>

namespace misc {
namespace detail {

/// Destroys an object whose type the control block does not know.
struct deleterBase {
    deleterBase() noexcept;
    deleterBase(const deleterBase&) = delete;
    deleterBase& operator=(const deleterBase&) = delete;

    /// Frees the deleter alone, never the object.
    virtual ~deleterBase();

    /// Destroys the object.
    virtual void Destroy() = 0;

    /// Answers 0.
    virtual int Unused();
};

template <class T>
struct KXMISC_LOCAL pointerDeleter : deleterBase {
    explicit pointerDeleter(T* held) noexcept : object(held) {}
    void Destroy() override { delete object; }

    T* object;
};

/// The part of a counted pointer that does not depend on the object's type: a share of a block.
class countedPointerBase {
public:
    countedPointerBase& operator=(const countedPointerBase&) = delete;

    /// Throws the kxException "Accessing KX_NULL pointer".
    [[noreturn]] static void ThrowNullAccess();

protected:
    /// One for each object. `count` and `owns` are read and written under `lock`.
    struct ControlBlock {
        std::uint32_t count;
        bool owns;
        deleterBase* deleter;
        volatile std::int32_t lock;
    };

    /// Takes over the one share of a new block, or of none.
    explicit countedPointerBase(ControlBlock* first) noexcept;
    countedPointerBase(const countedPointerBase& source) noexcept;
    ~countedPointerBase();

    /// The spin lock of `block`, which must not be null. It is not recursive.
    void Lock() const noexcept;
    void Unlock() const noexcept;

    /// Gives up this share while the caller holds the lock. The last share takes the lock, the
    /// block and the object with it and leaves `block` null; after any other the caller unlocks.
    void ReleaseLocked() noexcept;

    /// Clears `owns`; throws when there is no block.
    void Disown();

    ControlBlock* block;
};

}  // namespace detail

template <class T>
class kxCountedPointer : public detail::countedPointerBase {
public:
    /// An empty pointer. `T` may be incomplete here, and everywhere but in the next constructor.
    KXMISC_LOCAL kxCountedPointer() noexcept : countedPointerBase(nullptr), object(nullptr) {}

    /// Takes ownership of `owned`, to delete it as a `T`. Null makes an empty pointer.
    /// When this throws std::bad_alloc, the object is still the caller's.
    KXMISC_LOCAL explicit kxCountedPointer(T* owned)
        : countedPointerBase(
              owned == nullptr
                  ? nullptr
                  : new ControlBlock{1, true, new detail::pointerDeleter<T>(owned), 0}),
          object(owned) {}

    KXMISC_LOCAL kxCountedPointer(const kxCountedPointer& source) noexcept = default;

    /// Leaves `source` empty.
    KXMISC_LOCAL kxCountedPointer(kxCountedPointer&& source) noexcept : kxCountedPointer() {
        Swap(source);
    }

    /// Copies or moves. The old object is released last, so `p = std::move(p->next)` is safe.
    KXMISC_LOCAL kxCountedPointer& operator=(kxCountedPointer source) noexcept {
        Swap(source);
        return *this;
    }

    KXMISC_LOCAL ~kxCountedPointer() = default;

    /// The object. Throws kxException when the pointer is empty.
    KXMISC_LOCAL T* operator->() const {
        if (object == nullptr) {
            ThrowNullAccess();
        }
        return object;
    }
    KXMISC_LOCAL T& operator*() const { return *operator->(); }

    /// Makes deleting the object the caller's duty. Every copy of the pointer still reaches it.
    /// Throws kxException when the pointer is empty.
    KXMISC_LOCAL T* ReleaseOwnership() {
        Disown();
        return object;
    }

protected:
    /// That of the base class, which also forgets an object that it has destroyed.
    KXMISC_LOCAL void ReleaseLocked() noexcept {
        const bool owned = block->owns;
        countedPointerBase::ReleaseLocked();
        if (owned && block == nullptr) {
            object = nullptr;
        }
    }

private:
    KXMISC_LOCAL void Swap(kxCountedPointer& other) noexcept {
        std::swap(block, other.block);
        std::swap(object, other.object);
    }

    T* object;
};

namespace detail {

/// A counted pointer to a new `Made`, which does not leak when the block cannot be allocated.
template <class T, class Made = T, class... Arguments>
KXMISC_LOCAL kxCountedPointer<T> make_counted(Arguments&&... arguments) {
    auto made = std::make_unique<Made>(std::forward<Arguments>(arguments)...);
    kxCountedPointer<T> pointer(made.get());
    static_cast<void>(made.release());
    return pointer;
}

}  // namespace detail
}  // namespace misc
