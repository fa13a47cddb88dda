// A binary stream over memory, with one position for reading and writing.
//
// The buffer is either the stream's own, which grows as writes need, or attached: a caller's memory
// of fixed size that the stream overwrites but never grows or frees.
//
// An own buffer grows by whole steps, to strictly more than is needed, the first 20 times, and by
// doubling after that. When a doubling cannot be allocated, the stream goes back to steps.

#pragma once

#include <kxmisc/core/index_range_exception.h>
#include <kxmisc/core/memory_exception.h>
#include <kxmisc/streams/bin_stream.h>

#include <cstddef>
#include <cstdint>

namespace misc {

class kxMemoryIOStream : public kxPresetIOStream {
public:
    /// Empty, without a buffer; grows in steps of 2048 bytes.
    kxMemoryIOStream();

    /// Empty, with room for `initialCapacity` bytes, which is also its step.
    /// Throws kxException for 0, and kxMemoryException when the room cannot be allocated.
    explicit kxMemoryIOStream(const std::size_t& initialCapacity);

    /// Attached to `size` bytes, all of which count as data. They must outlive the stream.
    kxMemoryIOStream(void* memory, const std::size_t& size);

    /// Both copy as `CopyFrom` does. An assignment that throws leaves this stream empty.
    kxMemoryIOStream(const kxMemoryIOStream& other);
    kxMemoryIOStream& operator=(const kxMemoryIOStream& other);

    ~kxMemoryIOStream() override;

    /// Takes the data of `other` into an own buffer of just that size, and its step. The position
    /// becomes 0. Throws kxMemoryException and changes nothing when it cannot allocate.
    void CopyFrom(const kxMemoryIOStream& other);

    /// Starts over as a stream attached to `size` bytes. They may lie in the stream's own buffer,
    /// which then lives as long as they are attached. Throws kxMemoryException for null.
    void Attach(void* memory, const std::size_t& size);

    /// Starts over as an empty stream if attached; otherwise does nothing.
    void Detach();

    /// Starts over as an empty stream.
    void Clear();

    /// Throws kxException for 0.
    void SetIncreaseStep(const std::size_t& newIncreaseStep);

    /// Null when there is no buffer. A write that grows the buffer may move it.
    const unsigned char* GetBuffer() const override;
    std::size_t GetLength() const override;

    /// Never throws.
    void Read(void* destination, std::size_t& count) override;

    /// Overwrites and extends the data; `source` may lie in the stream's own buffer. Throws
    /// kxException past the end of attached memory, and kxMemoryException when it cannot grow.
    /// A write that throws has written nothing.
    void Write(const void* source, std::size_t& count) override;

    /// The end itself is a valid position. Past it, throws kxIdxRangeException<std::size_t>, whose
    /// `maxIndex` is the length less one: for an empty stream, the largest `std::size_t`.
    void Seek(const std::size_t& newPosition) override;

    virtual std::size_t GetPosition() const;

protected:
    static constexpr std::size_t kDefaultStep = 2048;

    // position <= length <= capacity
    std::size_t increaseStep = kDefaultStep;
    std::size_t length = 0;
    std::size_t capacity = 0;
    unsigned char* buffer = nullptr;
    std::size_t position = 0;
    bool attached = false;
    std::uint64_t growCount = 0;

private:
    /// A block from `malloc`, because `realloc` can grow a large one without copying it.
    class Allocation {
    public:
        Allocation() = default;
        Allocation(const Allocation&) = delete;
        Allocation& operator=(const Allocation&) = delete;
        ~Allocation();

        unsigned char* Data() const;
        bool Holds(const void* address) const;

        /// Keeps the contents. Answers false, and changes nothing, when there is no memory.
        bool TryResize(std::size_t newSize);
        void Resize(std::size_t newSize);
        void Swap(Allocation& other) noexcept;

    private:
        unsigned char* data = nullptr;
        std::size_t size = 0;
    };

    void StartOver(void* memory, std::size_t size, bool isAttached);
    const void* MakeRoom(const void* source, std::size_t count);
    void Reallocate(std::size_t required);

    /// What the stream must free. `buffer` is its start, unless the stream is attached.
    Allocation owned;
};

}  // namespace misc
