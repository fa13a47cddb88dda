/*
 * Times binary numbers, appending to memory, and text files against standard streams and
 * std::vector. The number cases write and read back in one round, and both passes take their
 * sequence from for_each_number. The text cases share one file under scratch(): writers replace
 * it, and readers have it written afresh before their clock starts. Checks of positions, stream
 * states and line counts stop the program if work was left undone.
 */
#include "comparison.h"

#include <kxmisc/streams/basic_types_reader.h>
#include <kxmisc/streams/basic_types_writer.h>
#include <kxmisc/streams/memory_stream.h>
#include <kxmisc/streams/text_file_stream.h>

#include <codecvt>
#include <sstream>

namespace bench {
namespace {

/// Calls `visit` with a million numbers of four types.
template <class Visit>
void for_each_number(Visit visit) {
    for (int i = 0; i < 250'000; ++i) {
        visit(i);
        visit(i * 0.5);
        // Values above 32,767 do not fit and wrap around: 40,000 becomes -25,536.
        visit(static_cast<short>(i));
        visit(std::int64_t{i});
    }
}

bool serialise_with_kxmisc() {
    misc::kxMemoryIOStream stream;
    misc::kxCompilerBIBasicTypesWriter writer(stream, false);
    for_each_number([&](auto value) { writer << value; });
    // The reader starts at the stream's current position, so that has to return to the beginning
    // first.
    stream.Seek(0);
    misc::kxCompilerBIBasicTypes reader(stream, false, true, true);
    // Reading must follow the order and types of writing, as the bytes are not checked against the
    // values. Equal position and length then show that as much was read as was written.
    for_each_number([&](auto value) { reader >> value; });
    return stream.GetPosition() == stream.GetLength();
}

bool serialise_with_stringstream() {
    std::stringstream stream;
    for_each_number(
        [&](auto value) { stream.write(reinterpret_cast<char*>(&value), sizeof value); });
    for_each_number(
        [&](auto value) { stream.read(reinterpret_cast<char*>(&value), sizeof value); });
    // A read that runs short sets the fail state. Reading up to exactly the last byte does not,
    // and needs no seek before it, because a stringstream has separate positions for reading and
    // writing.
    return stream.good();
}

/// Times 64 MB of calls `append(container, block)`.
template <class Container, class Append>
Case appending(Append append) {
    return timing([append, block = std::string(4096, 'b')] {
        // A new container in each round includes growth from empty and release in the time. 16,384
        // blocks of 4,096 bytes make 67,108,864 bytes.
        Container container;
        for (int i = 0; i < 16384; ++i) {
            append(container, block);
        }
        benchmark::DoNotOptimize(container);
        return 0;
    });
}

constexpr std::size_t kLines = 50'000;  // Of 80 characters: 4 million.

std::string text_file() {
    return scratch() / "text.txt";
}

/// A standard wide file stream for the encoding. The classic locale's is single-byte.
template <class Stream>
Stream standard_stream(int encoding) {
    Stream stream;
    // The facet has to be in place before the file is opened and used. The locale takes ownership
    // of it and deletes it.
    if (encoding == misc::Utf16LEEncoding) {
        stream.imbue(
            {std::locale::classic(), new std::codecvt_utf16<wchar_t, 0xFFFF, std::little_endian>});
    }
    stream.open(text_file(), std::ios::binary);
    return stream;
}

template <class Stream>
int write_lines(Stream out) {
    const std::wstring line = std::wstring(79, L'a') + L'\n';
    for (std::size_t i = 0; i < kLines; ++i) {
        out << line;
    }
    // Closing writes out what is still buffered, so errors can surface here. The state is checked
    // afterwards, and the flush belongs to the timed work.
    out.close();
    require(out.good());
    return 0;
}

template <class Write, class Open>
Case reading_lines(Write write, Open open) {
    return [write, open](benchmark::State& state) {
        // Runs before the loop over `state` begins, and so outside the time. It also frees the
        // case from depending on which others ran, since a filter may skip the writers.
        write();
        timing([open] {
            // Opening is part of each timed round.
            auto in = open();
            std::size_t count = 0;
            for (std::wstring line; std::getline(in, line);) {
                ++count;
            }
            require(count == kLines);
            return count;
        })(state);
    };
}

void compare_text_files(const std::string& kind, int encoding, const std::string& peerName,
                        double writeLimit, double readLimit) {
    const auto write = [=] {
        // Also prepares the file for both readers, so the peer reads what the library wrote.
        return write_lines(misc::kxOFStream(text_file(), std::ios::out, encoding));
    };
    const auto peerWrite = [=] { return write_lines(standard_stream<std::wofstream>(encoding)); };
    const auto open = [] { return misc::kxIFStream(text_file(), std::ios::in); };
    const auto peerOpen = [=] { return standard_stream<std::wifstream>(encoding); };
    compare("write " + kind + " text", timing(write), peerName, timing(peerWrite), writeLimit);
    compare("read " + kind + " text", reading_lines(write, open), peerName,
            reading_lines(write, peerOpen), readLimit);
}

}  // namespace

void add_stream_cases() {
    // A limit of 1 / 1.5 asks the library to need at most about 0.67 of the peer's time.
    compare("a million numbers, out and in", timing(serialise_with_kxmisc), "std::stringstream",
            timing(serialise_with_stringstream), 1 / 1.5);

    const auto toStream = [](misc::kxMemoryIOStream& stream, const std::string& block) {
        std::size_t count = block.size();
        stream.Write(block.data(), count);
    };
    const auto toVector = [](std::vector<char>& vector, const std::string& block) {
        vector.insert(vector.end(), block.begin(), block.end());
    };
    compare("append 64 MB", appending<misc::kxMemoryIOStream>(toStream), "std::vector::insert",
            appending<std::vector<char>>(toVector), 1);

    compare_text_files("UTF-16", misc::Utf16LEEncoding, "std::codecvt_utf16", 1, 3.5);
    compare_text_files("single-byte", misc::SingleByteEncoding, "std::wfstream", kNoLimit,
                       kNoLimit);
}

}  // namespace bench
