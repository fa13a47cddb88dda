// The abstract byte streams that binary data moves through.
//
//                  kxBinStream
//       kxBinInputStream   kxBinOutputStream
//                 kxBinIOStream
//               kxPresetIOStream
//
// The one concrete stream is in <kxmisc/streams/memory_stream.h>.

#pragma once

#include <cstddef>

/// The virtual base of every stream: the bytes that it holds, seen as one block.
class kxBinStream {
public:
    kxBinStream();
    kxBinStream(const kxBinStream& other);
    kxBinStream& operator=(const kxBinStream& other);

    /// The first byte, whatever the position. Null unless a derived class says otherwise.
    virtual const unsigned char* GetBuffer() const;

    /// The number of bytes. 0 unless a derived class says otherwise.
    virtual std::size_t GetLength() const;

    virtual ~kxBinStream();
};

namespace misc {

class kxBinInputStream : public virtual kxBinStream {
public:
    kxBinInputStream();
    ~kxBinInputStream() override;

    /// Copies up to `count` bytes from the position on, advances, and sets `count` to the number
    /// copied. That is fewer than asked only at the end of the stream, which is no error.
    virtual void Read(void* buffer, std::size_t& count) = 0;

    /// Calls `Read`. When that throws, `count` is left as it was.
    virtual void ReadBytes(void* buffer, std::size_t& count);
};

class kxBinOutputStream : public virtual kxBinStream {
public:
    kxBinOutputStream();
    ~kxBinOutputStream() override;

    /// Writes all `count` bytes at the position and advances, or throws. Leaves `count` alone.
    virtual void Write(const void* buffer, std::size_t& count) = 0;

    /// Does nothing unless a derived class says otherwise.
    virtual void Flush();
};

class kxBinIOStream : public kxBinInputStream, public kxBinOutputStream {
public:
    kxBinIOStream();
    ~kxBinIOStream() override;
};

class kxPresetIOStream : public kxBinIOStream {
public:
    kxPresetIOStream();
    ~kxPresetIOStream() override;

    /// Sets the one position at which the next read or write begins, or throws.
    virtual void Seek(const std::size_t& position) = 0;
};

}  // namespace misc
