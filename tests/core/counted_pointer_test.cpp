/*
 * Checks when a counted pointer destroys its object, and that the atomic operations return the
 * right value. The tests count living `Node` objects through a reference to a local integer: a
 * constructor adds one, a destructor takes one away, so a leak or a double release shows as a
 * wrong count. They cover copying, moving, giving up ownership, failed allocations and sharing
 * between threads. An access through an empty pointer is expected to throw, not to crash.
 */
#include <kxmisc/core/atomic.h>
#include <kxmisc/core/counted_pointer.h>

#include "support/checks.h"
#include "support/failing_allocations.h"

#include <thread>
#include <vector>

namespace {

using misc::kxCountedPointer;

struct Node {
    explicit Node(int& living) : living(living) { ++living; }
    ~Node() { --living; }

    int& living;
    kxCountedPointer<Node> next;
};

struct Incomplete;
// `Incomplete` is never defined, so this compiles only while an empty pointer needs neither the
// size nor the destructor of its target.
[[maybe_unused]] const kxCountedPointer<Incomplete> needsNoDeleter = {};

using Pointer = kxCountedPointer<Node>;

TEST(CountedPointer, DestroysTheObjectWithTheLastOwner) {
    int living = 0;
    Pointer first(new Node(living));
    Pointer second = first;
    Pointer third = std::move(first);
    EXPECT_EQ(&*second, &*third);
    EXPECT_THROW(*first, misc::kxException);
    second = Pointer();
    EXPECT_EQ(living, 1);
    // `second` is empty by now, so assigning it drops the last owner and `living` falls from 1 to
    // 0.
    third = second;
    EXPECT_EQ(living, 0);
}

TEST(CountedPointer, AnEmptyPointerThrowsOnEveryAccess) {
    Pointer empty(nullptr);
    const misc::kxException expected(0, L"Accessing KX_NULL pointer");
    EXPECT_EQ(test::thrown([&] { *empty; }), expected);
    EXPECT_EQ(test::thrown([&] { Pointer(empty)->living = 0; }), expected);
    EXPECT_EQ(test::thrown([&] { empty.ReleaseOwnership(); }), expected);
}

TEST(CountedPointer, AReleasedObjectOutlivesEveryCopy) {
    int living = 0;
    std::unique_ptr<Node> taken;
    {
        const Pointer pointer(new Node(living));
        // Ownership is given up through a temporary copy, yet it counts for `pointer` as well: the
        // end of the scope must not delete the node that `taken` now owns.
        taken.reset(Pointer(pointer).ReleaseOwnership());
        EXPECT_EQ(&*pointer, taken.get());
    }
    EXPECT_EQ(living, 1);
}

TEST(CountedPointer, TheLastLockedReleaseForgetsOnlyAnObjectThatItDestroyed) {
    struct Derived : Pointer {
        using Pointer::Pointer;
        void Release() {
            Lock();
            ReleaseLocked();
        }
    };
    int living = 0;
    Derived owner(new Node(living));
    owner.Release();
    EXPECT_THROW(*owner, misc::kxException);

    // Once `taken` owns the node, `Release` destroys nothing and the pointer stays usable, whereas
    // `owner` above was emptied along with its node.
    Derived disowned(new Node(living));
    const std::unique_ptr<Node> taken(disowned.ReleaseOwnership());
    disowned.Release();
    EXPECT_EQ(disowned->living, 1);
}

TEST(CountedPointer, MayBeAssignedFromItselfOrFromInsideItsObject) {
    int living = 0;
    Pointer head(new Node(living));
    head->next = Pointer(new Node(living));
    head->next->next = Pointer(new Node(living));
    Pointer& same = head;
    head = same;
    head = std::move(same);
    EXPECT_EQ(head->living, 3);
    // The source lies inside the node that this assignment destroys, so the pointer must secure
    // its new target before it lets go of the old one. Three nodes become two, and the copy below
    // leaves one.
    head = std::move(head->next);
    EXPECT_EQ(head->living, 2);
    head = head->next;
    EXPECT_EQ(head->living, 1);
}

TEST(CountedPointer, AFailedAllocationLeavesTheObjectToWhoeverMadeIt) {
    for (const int successes : {0, 1}) {  // The block, then the deleter.
        int living = 0;
        const auto callers = std::make_unique<Node>(living);
        EXPECT_TRUE(test::thrown<std::bad_alloc>([&] {
            const test::FailingNew failing(successes);
            const Pointer pointer(callers.get());
        }));
        EXPECT_TRUE(test::thrown<std::bad_alloc>([&] {
            // Here the node itself is allocated first, hence one more success to reach the same
            // failure. That node has to be destroyed again, so only the one held by `callers` is
            // still counted.
            const test::FailingNew failing(successes + 1);
            misc::detail::make_counted<Node>(living);
        }));
        EXPECT_EQ(living, 1) << successes;
    }
}

TEST(CountedPointer, IsSharedBetweenThreads) {
    int living = 0;
    std::vector<std::thread> threads;
    {
        const Pointer shared(new Node(living));
        for (int i = 0; i < 8; ++i) {
            // Each thread holds its own copy, because `shared` may be gone before the loops end.
            // Whichever owner goes last destroys the node.
            threads.emplace_back([own = shared] {
                for (int round = 0; round < 50'000; ++round) {
                    ASSERT_EQ(Pointer(own)->living, 1);
                }
            });
        }
    }
    // `living` is a plain integer that a thread may decrement, so it can be read only after the
    // joins.
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(living, 0);
}

TEST(Atomic, EachOperationReturnsTheOldOrTheNewValue) {
    volatile std::int32_t word = 5;
    // The new value comes before the expected one. The word is 5, not 4, so 9 is not stored; the
    // next call expects 5 and stores 7.
    EXPECT_EQ(misc::atomic_compare_exchange(&word, 9, 4), 5);
    EXPECT_EQ(misc::atomic_compare_exchange(&word, 7, 5), 5);
    EXPECT_EQ(misc::atomic_exchange(&word, 1), 7);
    EXPECT_EQ(misc::atomic_increment(&word), 2);
    EXPECT_EQ(misc::atomic_exchange_add(&word, 10), 2);
    EXPECT_EQ(misc::atomic_decrement(&word), 11);
}

}  // namespace
