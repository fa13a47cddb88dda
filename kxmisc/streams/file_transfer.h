// Moves a whole file into a binary stream, or a whole binary stream into a file.
// The caller opens the file, in binary mode; these functions close it.

#pragma once

#include <kxmisc/streams/bin_stream.h>

#include <fstream>

namespace misc {

/// Writes the file's bytes, from its start, to `stream` at the stream's position, in one write.
/// Only bytes that were really read are written: none for a file that is not open or has no size.
/// A failure to read shows in the state of `file`.
/// What `stream` throws passes to the caller, and leaves the file open.
void read_file_to_stream(std::fstream& file, kxBinIOStream& stream);

/// Writes all that `stream` holds, whatever its position, to `file` at the file's position.
/// Answers whether the write and the close succeeded.
/// The file is closed also when something throws. An exception derived from kxException reaches
/// the caller as a plain kxException with the same code, message and history.
bool write_stream_to_file(kxBinIOStream& stream, std::ofstream& file);

}  // namespace misc
