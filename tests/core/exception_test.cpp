/*
 * Checks what the exception classes carry: message, code and the chain of causes, and how these
 * are compared, copied and thrown again. Each cause is passed by pointer to the exception built
 * after it, so the innermost is made first. The coded, index and memory exceptions are compared
 * with a plain `kxException` of the expected code and text, which works because equality ignores
 * the class.
 */
#include <kxmisc/core/coded_exception.h>
#include <kxmisc/core/exception.h>
#include <kxmisc/core/index_range_exception.h>
#include <kxmisc/core/memory_exception.h>

#include "support/checks.h"

namespace {

using misc::kxException;
using misc::kxMemoryException;
using RangeError = misc::kxIdxRangeException<std::size_t>;

// A handler for `std::exception` does not catch these errors; callers need one of their own for
// `kxException`.
static_assert(!std::is_base_of_v<std::exception, kxException>);

TEST(Exception, KeepsItsCausesNearestFirst) {
    const kxException c(3, L"C");
    const kxException b(2, L"B", &c);
    const kxException a(1, L"A", &b);
    const kxException m(0, L"M", &a);
    EXPECT_EQ(c.GetFullText(), L"C");
    // The nearest cause is not indented, and each one after it gets one more space. The history
    // leaves out `m` itself, hence 3 entries, but `HasCode` also looks at the code of `m`, which
    // is 0.
    EXPECT_EQ(m.GetFullText(), L"M:\nA:\n B:\n  C");
    ASSERT_EQ(m.GetHistory().size(), 3U);
    EXPECT_EQ(m.GetHistory()[0].code, 1);
    EXPECT_TRUE(m.HasCode(0));
    EXPECT_TRUE(m.HasCode(3));
    EXPECT_FALSE(m.HasCode(4));
}

TEST(Exception, ComparesMessageCodeAndHistoryButNotClass) {
    const kxException cause(1, L"cause");
    const kxException otherCode(2, L"cause");
    const kxException otherText(1, L"other");
    const kxException error(8006, L"Value is out of range", &cause);
    // The table's text for 8006 is the message given to `error`, so the two are equal despite
    // their classes. The next three lines drop the cause, then change only its code, then only its
    // text.
    EXPECT_TRUE(error == kxmiscException(8006, &cause));
    EXPECT_TRUE(error != kxmiscException(8006));
    EXPECT_TRUE(error != kxmiscException(8006, &otherCode));
    EXPECT_TRUE(error != kxmiscException(8006, &otherText));

    kxException changed = error;
    changed.SetMessage(changed.GetMessage());
    EXPECT_TRUE(changed == error);
    changed.SetCode(1);
    EXPECT_FALSE(changed == error);
    // Restores the code, so that the last comparison fails because of the message alone.
    changed = error;
    changed.SetMessage(L"new");
    EXPECT_FALSE(changed == error);
}

/// What comes back when `error` is cloned and thrown through references to the base.
template <class Error>
Error round_trip(const Error& error) {
    // The cast hides the real class, so `Clone` and `Throw` must find it at run time. A clone cut
    // down to the base would not arrive as `Error`.
    const auto clone = static_cast<const kxException&>(error).Clone();
    return test::thrown<Error>([&] { clone->Throw(); }).value();
}

TEST(Exception, CloneAndThrowKeepTheClassAndItsFields) {
    EXPECT_EQ(round_trip(kxException(5, L"plain")).GetMessage(), L"plain");
    EXPECT_EQ(round_trip(kxmiscException(2018)).GetCode(), 2018);
    EXPECT_EQ(round_trip(kxMemoryException(std::size_t{9})).GetSize(), 9U);
    EXPECT_EQ(round_trip(RangeError(4, 7)).index, 7U);
}

TEST(CodedException, TakesItsMessageFromTheTableOnce) {
    // The last four codes have no entry in the table, so they share one fallback text; they
    // include a negative code and the largest `int`.
    const std::pair<int, const wchar_t*> cases[] = {
        {2018, L"Unexpected end of binary log stream!"},
        {7100, L"Undefined MATH EXCEPTION TYPE!!! Please review kxMathException"},
        {10013, L"Conversion to ascii failed"},
        {0, L"Unknown error."},
        {-1, L"Unknown error."},
        {7102, L"Unknown error."},
        {2147483647, L"Unknown error."},
    };
    for (const auto& [code, message] : cases) {
        kxmiscException error(code);
        EXPECT_EQ(error.GetCode(), code);
        // The text was fixed at construction, so a later change of code must leave it as it was.
        error.SetCode(8007);
        EXPECT_EQ(error.GetMessage(), message) << code;
    }
}

TEST(IndexRangeException, NamesBothNumbers) {
    // The largest accepted index comes first, the given one second. The expected digits are
    // `SIZE_MAX` for a 64-bit `std::size_t`.
    EXPECT_EQ(RangeError(SIZE_MAX, 7),
              kxException(0,
                          L"Index out of bounds. Max index accepted: 18446744073709551615, "
                          L"index given: 7."));
}

TEST(MemoryException, DescribesAnAllocationOrARelease) {
    // The argument's type selects the case: a `std::size_t` means a failed allocation, a pointer a
    // failed release.
    const kxMemoryException allocation(std::size_t{1024});
    EXPECT_EQ(allocation, kxException(0, L"Allocation of 1024 bytes failed."));
    EXPECT_EQ(allocation.GetOperation(), kxMemoryException::Allocation);
    EXPECT_EQ(allocation.GetAddress(), nullptr);

    // The address is only stored and printed in decimal, never read, so it need not point to
    // memory.
    void* const address = reinterpret_cast<void*>(4096);
    const kxMemoryException release(address);
    EXPECT_EQ(release, kxException(0, L"Deallocation of memory at address 4096 failed."));
    EXPECT_EQ(release.GetOperation(), kxMemoryException::Deallocation);
    EXPECT_EQ(release.GetAddress(), address);
    EXPECT_EQ(release.GetSize(), 0U);
}

}  // namespace
