// An open file as buffered bytes that know their position. Private to the library.
//
// A byte costs no system call, lock or allocation, which a C file cannot promise, and text mode is
// done here, so that it is the same on every platform.

#pragma once

#include <kxmisc/platform/c_file.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <ios>
#include <string_view>

namespace misc::detail {

class ByteFile {
public:
    static constexpr int kEnd = -1;

    /// Takes a file that was just opened in binary mode, for what `mode` says.
    ByteFile(platform::CFile opened, std::ios_base::openmode mode);

    /// The buffered bytes from the position on; empty only at the end of the file.
    /// Like all that read, throws std::ios_base::failure when the system cannot.
    std::string_view Unread() { return next < filled ? Buffered() : Refill(); }

    /// The same without reading: empty also at the end of the buffer.
    std::string_view Buffered() const {
        return {buffer.data() + next, next < filled ? filled - next : 0};
    }

    /// Passes over `count` of those bytes.
    void Skip(std::size_t count) { next += count; }

    /// The next byte or `kEnd`, without consuming it.
    int Peek() {
        const std::string_view bytes = Unread();
        return bytes.empty() ? kEnd : static_cast<unsigned char>(bytes.front());
    }

    /// The next byte or `kEnd`.
    int Get() {
        if (next >= filled && Refill().empty()) {
            return kEnd;
        }
        return static_cast<unsigned char>(buffer[next++]);
    }

    /// As `Get`, with CR LF read as LF.
    int GetJoiningLineEnds() {
        const int byte = Get();
        return byte == '\r' && Peek() == '\n' ? Get() : byte;
    }

    bool Put(char byte) {
        if ((!writing || next == buffer.size()) && !MakeRoom()) {
            return false;
        }
        buffer[next++] = byte;
        return true;
    }

    /// Puts the low `count` bytes of `unit`, the lowest first. False, with nothing put, unless
    /// writing is under way and the buffer has room for both.
    bool PutIfRoom(char16_t unit, std::size_t count) {
        const std::size_t at = next;
        if (!writing || at + sizeof unit > buffer.size()) {
            return false;
        }
        std::memcpy(&buffer[at], &unit, sizeof unit);
        next = at + count;
        return true;
    }

    std::int64_t Tell() const { return start + static_cast<std::int64_t>(next); }

    /// Moves to `offset` from SEEK_SET or SEEK_END.
    bool Seek(std::int64_t offset, int origin = SEEK_SET);

    /// Hands what was put to the system.
    bool Flush();

    /// False also when an earlier write lost bytes.
    bool Close();

private:
    std::string_view Refill();
    bool MakeRoom();
    bool MoveFilePointer(std::int64_t offset, int origin);

    platform::CFile file;
    std::ios_base::openmode mode;
    bool writing = false;
    bool lostBytes = false;
    std::int64_t start = 0;  ///< Where in the file the buffer begins.
    std::size_t next = 0;    ///< The position in the buffer; while writing, also its fill.
    std::size_t filled = 0;  ///< How much was read into the buffer; 0 while writing.
    std::array<char, std::size_t{32} * 1024> buffer;
};

}  // namespace misc::detail
