/*
 * Checks how kxMemoryIOStream stores, grows, copies and borrows memory, with two short tests for
 * the bases kxBinStream and kxBinInputStream. The helper type opens up protected members, so that
 * tests can watch the capacity and force one growth at a time. Growth goes by a fixed step twenty
 * times and by doubling after that, and several tests first use up those twenty growths to get at
 * the second rule. Failing allocations are brought about by a limit that lasts as long as its
 * object.
 */
#include <kxmisc/streams/memory_stream.h>

#include "support/checks.h"
#include "support/failing_allocations.h"

namespace {

using misc::kxException;
using misc::kxMemoryIOStream;
using test::message_of;

struct Stream : kxMemoryIOStream {
    using kxMemoryIOStream::capacity;
    using kxMemoryIOStream::kxMemoryIOStream;

    void Put(std::string_view text) {
        std::size_t count = text.size();
        Write(text.data(), count);
    }

    /// Fills the buffer and writes one byte more. Returns the new capacity.
    std::size_t Overflow() {
        // On a fresh stream this is one byte. At capacity 2048 and position 1 it is 2048 bytes,
        // which end at 2049 and so call for 4096. The length afterwards is the old capacity plus
        // one.
        Put(std::string(capacity - GetPosition() + 1, 'x'));
        return capacity;
    }

    /// Uses up the growths by steps, which leaves a capacity of 40960.
    void GrowTwentyTimes() {
        for (std::size_t growth = 1; growth <= 20; ++growth) {
            ASSERT_EQ(Overflow(), 2048 * growth);
        }
    }

    std::string_view Data() const {
        return {reinterpret_cast<const char*>(GetBuffer()), GetLength()};
    }
    void* Own() { return buffer; }
};

TEST(BinStream, TheBaseHoldsNoBytes) {
    EXPECT_EQ(kxBinStream().GetBuffer(), nullptr);
    EXPECT_EQ(kxBinStream().GetLength(), 0U);
}

TEST(BinStream, ReadBytesLeavesTheCountAloneWhenReadThrows) {
    struct Broken : misc::kxBinInputStream {
        void Read(void* /*buffer*/, std::size_t& count) override {
            count = 0;
            throw kxException(0, L"broken");
        }
    };
    std::size_t count = 3;
    // Read zeroes its count before it throws. The caller still sees 3, so ReadBytes must work on a
    // copy and store the result after a successful return.
    EXPECT_THROW(Broken().ReadBytes(nullptr, count), kxException);
    EXPECT_EQ(count, 3U);
}

TEST(MemoryStream, ReadsAndWritesAtOnePosition) {
    Stream stream;
    EXPECT_EQ(stream.GetBuffer(), nullptr);
    stream.Put("abcd");
    stream.Seek(1);
    stream.Put("X");
    std::string rest(9, '-');
    std::size_t count = rest.size();
    // Reading and writing share the position: X went to index 1, so reading goes on at 2. Nine
    // bytes are asked for, and the count comes back as the two that were left.
    stream.ReadBytes(rest.data(), count);
    EXPECT_EQ(rest.substr(0, count), "cd");
    EXPECT_EQ(stream.Data(), "aXcd");
    EXPECT_EQ(stream.GetPosition(), 4U);
}

TEST(MemoryStream, SeeksToTheEndButNotPastIt) {
    using RangeError = misc::kxIdxRangeException<std::size_t>;
    Stream stream;
    // The error carries the length minus one, which wraps around to SIZE_MAX on an empty stream.
    // With three bytes it is 2, although seeking to 3 is allowed.
    EXPECT_EQ(test::thrown<RangeError>([&] { stream.Seek(1); }), RangeError(SIZE_MAX, 1));
    stream.Put("abc");
    stream.Seek(3);
    EXPECT_EQ(test::thrown<RangeError>([&] { stream.Seek(4); }), RangeError(2, 4));
}

TEST(MemoryStream, GrowsByStepsToStrictlyMoreThanIsNeeded) {
    // Exactly 2048 bytes already need 4096, because the capacity must exceed the need. A single
    // large write takes as many steps as it requires: 5000 bytes end up in 3 * 2048.
    for (const auto& [count, capacity] : {std::pair{1U, 2048U}, {2048U, 4096U}, {5000U, 6144U}}) {
        Stream stream;
        stream.Put(std::string(count, 'x'));
        EXPECT_EQ(stream.capacity, capacity) << count;
    }
    // The initial capacity is also the step: 100 + 100 gives 200. After the step is changed, 200 +
    // 7 is enough for the 201 bytes needed.
    Stream sized(100);
    EXPECT_EQ(sized.Overflow(), 200U);
    sized.SetIncreaseStep(7);
    EXPECT_EQ(sized.Overflow(), 207U);
}

TEST(MemoryStream, DoublesAfterTwentyGrowthsButACopyStartsOver) {
    Stream stream;
    stream.GrowTwentyTimes();
    EXPECT_EQ(stream.Overflow(), 81920U);
    Stream copy = stream;
    // The copy has room for just the 40961 bytes stored. Its count of growths is back at zero, so
    // it adds 2048 where the original would double.
    EXPECT_EQ(copy.capacity, 40961U);
    EXPECT_EQ(copy.Overflow(), 40961U + 2048);
}

TEST(MemoryStream, ACopyTakesTheStepAlongAndClearForgetsItAndTheGrowths) {
    Stream stream;
    stream.GrowTwentyTimes();
    stream.SetIncreaseStep(7);
    EXPECT_EQ(Stream(stream).Overflow(), stream.GetLength() + 7);
    stream.Clear();
    // Passes only if both the step of 7 and the used-up growths are gone, as the first growth must
    // again give 2048.
    stream.GrowTwentyTimes();
}

TEST(MemoryStream, GoesBackToStepsWhenADoublingFails) {
    Stream stream;
    stream.GrowTwentyTimes();
    {
        // Doubling to 81920 bytes is refused, but one step to 43008 fits under the limit. The next
        // step, to 45056, does not, and the write must then leave the data as it was.
        const test::LimitedMalloc limit(44000);
        EXPECT_EQ(stream.Overflow(), 43008U);
        EXPECT_EQ(message_of([&] { stream.Overflow(); }), L"Allocation of 45056 bytes failed.");
        EXPECT_EQ(stream.Data(), std::string(40961, 'x'));
    }
    // Without the limit a doubling to 86016 would succeed. The step shows that the failed doubling
    // has started the count anew.
    EXPECT_EQ(stream.Overflow(), 45056U);
}

TEST(MemoryStream, ASizeThatWouldWrapAroundChangesNothing) {
    Stream stream;
    stream.GrowTwentyTimes();
    const std::size_t length = stream.GetLength();
    // With the position at 38913, SIZE_MAX wraps around to a small sum. The second count sums up
    // to SIZE_MAX exactly, and no capacity can be larger than that.
    for (std::size_t count : {SIZE_MAX, SIZE_MAX - length}) {
        EXPECT_THROW(stream.Write("x", count), misc::kxMemoryException) << count;
    }
    EXPECT_EQ(stream.GetLength(), length);
    // Doubling is still due, so the refused writes have not touched the count of growths either.
    EXPECT_EQ(stream.Overflow(), 81920U);

    Stream hugeSteps(1);
    hugeSteps.SetIncreaseStep(SIZE_MAX);
    EXPECT_THROW(hugeSteps.Overflow(), misc::kxMemoryException);
}

TEST(MemoryStream, AttachedMemoryIsOverwrittenButNeverGrownOrFreed) {
    char memory[] = "abcd";
    Stream stream(memory, 4);
    stream.Put("XY");
    // From position 2, three bytes reach one past the end. Adding SIZE_MAX would wrap around to 1
    // and seem to fit, so the check must not rely on the plain sum.
    for (std::size_t count : {std::size_t{3}, SIZE_MAX}) {
        EXPECT_EQ(message_of([&] { stream.Write("123", count); }),
                  L"kxMemoryIOStream::Write -> Attempt to write beyond attached memory!");
    }
    // The copy has memory of its own and starts at position 0, so its five bytes replace XYcd
    // there and leave the attached array alone. Detaching does nothing to such a copy.
    Stream copy = stream;
    copy.Put("12345");
    copy.Detach();
    stream.Detach();
    EXPECT_STREQ(memory, "XYcd");
    EXPECT_EQ(copy.Data(), "12345");
    EXPECT_EQ(stream.GetBuffer(), nullptr);
}

TEST(MemoryStream, MayBeFedFromItsOwnBuffer) {
    Stream stream(4);
    stream.Put("abcd");
    // Seven bytes exceed the capacity of 4, so the buffer is replaced while the source still
    // points into it.
    stream.Put(stream.Data().substr(1));
    EXPECT_EQ(stream.Data(), "abcdbcd");

    const Stream view(stream.Own(), 6);
    // The source is the target's own buffer, which must not be freed before its six bytes are
    // copied.
    stream = view;
    stream.CopyFrom(stream);
    EXPECT_EQ(stream.Data(), "abcdbc");

    char* const own = static_cast<char*>(stream.Own());
    stream.Attach(own, 2);
    // Both ranges lie in the buffer that the stream had allocated, so its bytes must outlive the
    // first Attach. Offset 3 of abcdbc gives dbc.
    stream.Attach(own + 3, 3);
    EXPECT_EQ(stream.Data(), "dbc");
}

TEST(MemoryStream, RefusesZeroSizesNullMemoryAndWhatItCannotAllocate) {
    Stream stream;
    stream.Put("kept");
    Stream other;
    other.Put(std::string(5000, 'x'));
    EXPECT_EQ(message_of([] { Stream(0); }),
              L"kxMemoryIOStream::kxMemoryIOStream - initialCapacity should be greater than zero");
    EXPECT_EQ(message_of([&] { stream.SetIncreaseStep(0); }),
              L"kxMemoryIOStream::SetIncreaseStep - newIncreaseStep should be greater than zero");
    EXPECT_EQ(message_of([&] { stream.Attach(nullptr, 5); }), L"Allocation of 5 bytes failed.");
    EXPECT_EQ(stream.Data(), "kept");

    // Set up after `other` is filled, because the limit would refuse that buffer too.
    const test::LimitedMalloc limit(4000);
    EXPECT_EQ(message_of([] { Stream(9000); }), L"Allocation of 9000 bytes failed.");
    EXPECT_EQ(message_of([&] { stream = other; }), L"Allocation of 5000 bytes failed.");
    // Assignment gives up the old contents before it allocates, so a failure leaves the stream
    // empty, not as it was.
    EXPECT_EQ(stream.GetLength(), 0U);
}

}  // namespace
