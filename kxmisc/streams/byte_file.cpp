/*
 * Keeps one buffer that serves reading or writing, never both at once, with `writing` telling
 * which. The position is `start + next` in either case. `Refill` flushes what was put before it
 * reads, and `MakeRoom` moves the file pointer back over unread bytes before the first write. A
 * failed write is remembered until `Close` reports it.
 */
#include <kxmisc/streams/byte_file.h>

#include <kxmisc/streams/open_mode.h>

#include <utility>

namespace misc::detail {

ByteFile::ByteFile(platform::CFile opened, std::ios_base::openmode mode)
    : file(std::move(opened)), mode(mode) {
    // No second buffer sits below this one; `setvbuf` has to come before any other operation on
    // the file.
    std::setvbuf(file.get(), nullptr, _IONBF, 0);
    // C runtimes differ on where a file that is opened for appending starts.
    if (has(mode, std::ios_base::app)) {
        MoveFilePointer(0, has(mode, std::ios_base::in) ? SEEK_SET : SEEK_END);
    }
}

bool ByteFile::Seek(std::int64_t offset, int origin) {
    if (origin == SEEK_SET && offset < 0) {
        return false;
    }
    // With `start` 100 and `filled` 50, offsets 100 to 150 only move `next`; 150 is the buffer's
    // end, so the next read refills.
    if (origin == SEEK_SET && !writing && offset >= start &&
        offset - start <= static_cast<std::int64_t>(filled)) {
        next = static_cast<std::size_t>(offset - start);
        return true;
    }
    return Flush() && MoveFilePointer(offset, origin);
}

bool ByteFile::Flush() {
    if (!writing) {
        return true;
    }
    const std::size_t pending = std::exchange(next, 0);
    const std::size_t written = std::fwrite(buffer.data(), 1, pending, file.get());
    start += static_cast<std::int64_t>(written);
    const bool complete = std::fflush(file.get()) == 0 && written == pending;
    lostBytes = lostBytes || !complete;
    return complete;
}

bool ByteFile::Close() {
    Flush();
    return std::fclose(file.release()) == 0 && !lostBytes;
}

std::string_view ByteFile::Refill() {
    if (!has(mode, std::ios_base::in)) {
        return {};
    }
    if (!Flush()) {
        throw std::ios_base::failure("cannot write the file");
    }
    writing = false;
    start = Tell();
    next = 0;
    // An end-of-file or error mark from an earlier call would otherwise remain and mislead `fread`
    // or `ferror`.
    std::clearerr(file.get());
    filled = std::fread(buffer.data(), 1, buffer.size(), file.get());
    if (filled == 0 && std::ferror(file.get()) != 0) {
        throw std::ios_base::failure("cannot read the file");
    }
    return {buffer.data(), filled};
}

bool ByteFile::MakeRoom() {
    if (writing) {
        return Flush();
    }
    if (!has(mode, std::ios_base::out)) {
        return false;
    }
    // The file pointer is ahead by what was read and not consumed. A pipe cannot be moved, and
    // need not be as long as nothing was read from it.
    const bool placed = has(mode, std::ios_base::app) ? MoveFilePointer(0, SEEK_END)
                                                      : MoveFilePointer(Tell(), SEEK_SET);
    writing = placed || filled == 0;
    return writing;
}

bool ByteFile::MoveFilePointer(std::int64_t offset, int origin) {
    const std::int64_t position = platform::seek(file.get(), offset, origin);
    if (position < 0) {
        return false;
    }
    // Whatever the buffer holds is dropped, so pending bytes must have been flushed before the
    // call.
    writing = false;
    start = position;
    next = filled = 0;
    return true;
}

}  // namespace misc::detail
