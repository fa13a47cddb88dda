/*
 * Gives the stream base classes their fallback behaviour: no block of bytes, a length of 0, a
 * flush without effect, and a `ReadBytes` that forwards to the derived class's `Read`.
 */
#include <kxmisc/streams/bin_stream.h>

kxBinStream::kxBinStream() = default;
kxBinStream::kxBinStream(const kxBinStream& /*other*/) = default;
kxBinStream& kxBinStream::operator=(const kxBinStream& /*other*/) = default;
kxBinStream::~kxBinStream() = default;

const unsigned char* kxBinStream::GetBuffer() const {
    return nullptr;
}

std::size_t kxBinStream::GetLength() const {
    return 0;
}

namespace misc {

kxBinInputStream::kxBinInputStream() = default;
kxBinInputStream::~kxBinInputStream() = default;

void kxBinInputStream::ReadBytes(void* buffer, std::size_t& count) {
    // `Read` overwrites its count in place, so it works on a copy and `count` changes only after
    // it returns.
    std::size_t copied = count;
    Read(buffer, copied);
    count = copied;
}

kxBinOutputStream::kxBinOutputStream() = default;
kxBinOutputStream::~kxBinOutputStream() = default;

void kxBinOutputStream::Flush() {}

kxBinIOStream::kxBinIOStream() = default;
kxBinIOStream::~kxBinIOStream() = default;

kxPresetIOStream::kxPresetIOStream() = default;
kxPresetIOStream::~kxPresetIOStream() = default;

}  // namespace misc
