/*
 * Keeps bytes in one block that is read, overwritten and extended at a single position. Attaching,
 * detaching and clearing all meet in StartOver, which sets the fields together. A write that fits
 * is copied at once; one that does not goes through MakeRoom, which refuses attached memory, and
 * then Reallocate, which picks the new size. Reads and writes use `buffer`, while `owned` is what
 * gets freed, so `buffer` and `capacity` must be renewed whenever the own block changes. Because
 * position <= length <= capacity holds between calls, the size checks can subtract without
 * wrapping.
 */
#include <kxmisc/streams/memory_stream.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

namespace misc {
namespace {

// With the default step and writes of one byte, 20 growths reach 40960 bytes, and the next one
// doubles that to 81920.
constexpr std::uint64_t kSteppedGrowths = 20;

/// The least `capacity + k * step` above `required`; nothing when `std::size_t` cannot hold it.
std::optional<std::size_t> stepped(std::size_t capacity, std::size_t step, std::size_t required) {
    // Needs `step` above 0 and `required` not below `capacity`. From 2048 with step 2048, a need
    // of 5000 leaves a remainder of 904, so `lastBelow` is 4096 and the answer 6144; a need of
    // exactly 4096 also gives 6144.
    const std::size_t lastBelow = required - (required - capacity) % step;
    return step <= SIZE_MAX - lastBelow ? std::optional(lastBelow + step) : std::nullopt;
}

/// `size`, doubled until it is at least `required`; nothing when `std::size_t` cannot hold it.
std::optional<std::size_t> doubled(std::size_t size, std::size_t required) {
    // A `size` of 0 would loop forever, so Reallocate passes the default step for an empty
    // capacity.
    for (; size < required; size *= 2) {
        if (size > SIZE_MAX / 2) {
            return std::nullopt;
        }
    }
    return size;
}

/// `memmove`, without the call for the sizes of numbers.
void move_bytes(void* to, const void* from, std::size_t size) {
    switch (size) {
        // A stream without a buffer can get here with a null pointer, which `memmove` must not be
        // given even for 0 bytes.
        case 0:
            break;
        case 2:
            std::memmove(to, from, 2);
            break;
        case 4:
            std::memmove(to, from, 4);
            break;
        case 8:
            std::memmove(to, from, 8);
            break;
        default:
            std::memmove(to, from, size);
    }
}

}  // namespace

kxMemoryIOStream::Allocation::~Allocation() {
    std::free(data);
}

unsigned char* kxMemoryIOStream::Allocation::Data() const {
    return data;
}

bool kxMemoryIOStream::Allocation::Holds(const void* address) const {
    // An address below the block wraps to a huge difference, so one comparison checks both ends.
    // Without a block `size` is 0 and nothing is held, not even null.
    return reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(data) <
           size;
}

bool kxMemoryIOStream::Allocation::TryResize(std::size_t newSize) {
    newSize = std::max<std::size_t>(newSize, 1);  // Even an empty copy has a buffer.
    void* const resized = newSize <= PTRDIFF_MAX ? std::realloc(data, newSize) : nullptr;
    if (resized == nullptr) {
        return false;
    }
    data = static_cast<unsigned char*>(resized);
    size = newSize;
    return true;
}

void kxMemoryIOStream::Allocation::Resize(std::size_t newSize) {
    if (!TryResize(newSize)) {
        throw kxMemoryException(newSize);
    }
}

void kxMemoryIOStream::Allocation::Swap(Allocation& other) noexcept {
    std::swap(data, other.data);
    std::swap(size, other.size);
}

kxMemoryIOStream::kxMemoryIOStream() = default;

kxMemoryIOStream::kxMemoryIOStream(const std::size_t& initialCapacity)
    : increaseStep(initialCapacity), capacity(initialCapacity) {
    if (initialCapacity == 0) {
        throw kxException(
            0, L"kxMemoryIOStream::kxMemoryIOStream - initialCapacity should be greater than zero");
    }
    owned.Resize(initialCapacity);
    buffer = owned.Data();
}

kxMemoryIOStream::kxMemoryIOStream(void* memory, const std::size_t& size) {
    StartOver(memory, size, true);
}

kxMemoryIOStream::kxMemoryIOStream(const kxMemoryIOStream& other)
    : kxBinStream(other), kxPresetIOStream(other) {
    CopyFrom(other);
}

kxMemoryIOStream& kxMemoryIOStream::operator=(const kxMemoryIOStream& other) {
    if (this != &other) {
        Allocation old;  // Freed last: `other` may be attached to it.
        old.Swap(owned);
        Clear();
        CopyFrom(other);
    }
    return *this;
}

kxMemoryIOStream::~kxMemoryIOStream() = default;

void kxMemoryIOStream::CopyFrom(const kxMemoryIOStream& other) {
    // The new block is filled before any member changes, so a failed allocation leaves the stream
    // as it was, and copying a stream to itself works. After the swap `copy` holds the old block
    // and frees it on return.
    Allocation copy;
    copy.Resize(other.length);
    std::copy_n(other.buffer, other.length, copy.Data());
    owned.Swap(copy);
    increaseStep = other.increaseStep;
    length = capacity = other.length;
    buffer = owned.Data();
    position = 0;
    attached = false;
}

void kxMemoryIOStream::Attach(void* memory, const std::size_t& size) {
    if (memory == nullptr) {
        throw kxMemoryException(size);
    }
    StartOver(memory, size, true);
}

void kxMemoryIOStream::Detach() {
    if (attached) {
        Clear();
    }
}

void kxMemoryIOStream::Clear() {
    StartOver(nullptr, 0, false);
}

void kxMemoryIOStream::SetIncreaseStep(const std::size_t& newIncreaseStep) {
    if (newIncreaseStep == 0) {
        throw kxException(
            0, L"kxMemoryIOStream::SetIncreaseStep - newIncreaseStep should be greater than zero");
    }
    increaseStep = newIncreaseStep;
}

const unsigned char* kxMemoryIOStream::GetBuffer() const {
    return buffer;
}

std::size_t kxMemoryIOStream::GetLength() const {
    return length;
}

void kxMemoryIOStream::Read(void* destination, std::size_t& count) {
    count = std::min(count, length - position);
    const unsigned char* const source = buffer + position;
    position += count;
    move_bytes(destination, source, count);
}

void kxMemoryIOStream::Write(const void* source, std::size_t& count) {
    const std::size_t size = count;
    if (size > capacity - position) {
        // Growing can throw, so it comes before `position` and `length` change.
        source = MakeRoom(source, size);
    }
    unsigned char* const destination = buffer + position;
    position += size;
    length = std::max(length, position);
    move_bytes(destination, source, size);
}

void kxMemoryIOStream::Seek(const std::size_t& newPosition) {
    if (newPosition > length) {
        throw kxIdxRangeException<std::size_t>(length - 1, newPosition);
    }
    position = newPosition;
}

std::size_t kxMemoryIOStream::GetPosition() const {
    return position;
}

void kxMemoryIOStream::StartOver(void* memory, std::size_t size, bool isAttached) {
    // Memory inside the stream's own block keeps that block alive; for other memory, and for null,
    // the block is freed here.
    if (!owned.Holds(memory)) {
        Allocation().Swap(owned);
    }
    increaseStep = kDefaultStep;
    length = capacity = size;
    buffer = static_cast<unsigned char*>(memory);
    position = 0;
    attached = isAttached;
    growCount = 0;
}

/// Grows for a write of `count` bytes. Returns where `source` is afterwards.
const void* kxMemoryIOStream::MakeRoom(const void* source, std::size_t count) {
    if (attached) {
        throw kxException(0,
                          L"kxMemoryIOStream::Write -> Attempt to write beyond attached memory!");
    }
    if (count > SIZE_MAX - position) {
        throw kxMemoryException(std::size_t{SIZE_MAX});
    }
    // Growing may move the block and leave `source` dangling, so its offset is taken first and
    // applied to the new buffer.
    const bool movesAlong = owned.Holds(source);
    const auto offset = movesAlong ? static_cast<const unsigned char*>(source) - buffer : 0;
    Reallocate(position + count);
    return movesAlong ? buffer + offset : source;
}

void kxMemoryIOStream::Reallocate(std::size_t required) {
    const bool doubles = growCount >= kSteppedGrowths;
    auto size = doubles ? doubled(capacity == 0 ? kDefaultStep : capacity, required) : std::nullopt;
    // Steps serve in three cases: too few growths so far, a doubled size that overflows, and one
    // that cannot be allocated.
    if (!size || !owned.TryResize(*size)) {
        size = stepped(capacity, increaseStep, required);
        if (!size) {
            throw kxMemoryException(std::size_t{SIZE_MAX});
        }
        if (doubles) {
            // This growth then counts as the first of 20 new stepped ones.
            growCount = 0;
        }
        owned.Resize(*size);
    }
    buffer = owned.Data();
    capacity = *size;
    ++growCount;
}

}  // namespace misc
