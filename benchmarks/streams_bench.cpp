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
        visit(static_cast<short>(i));
        visit(std::int64_t{i});
    }
}

bool serialise_with_kxmisc() {
    misc::kxMemoryIOStream stream;
    misc::kxCompilerBIBasicTypesWriter writer(stream, false);
    for_each_number([&](auto value) { writer << value; });
    stream.Seek(0);
    misc::kxCompilerBIBasicTypes reader(stream, false, true, true);
    for_each_number([&](auto value) { reader >> value; });
    return stream.GetPosition() == stream.GetLength();
}

bool serialise_with_stringstream() {
    std::stringstream stream;
    for_each_number(
        [&](auto value) { stream.write(reinterpret_cast<char*>(&value), sizeof value); });
    for_each_number(
        [&](auto value) { stream.read(reinterpret_cast<char*>(&value), sizeof value); });
    return stream.good();
}

/// Times 64 MB of calls `append(container, block)`.
template <class Container, class Append>
Case appending(Append append) {
    return timing([append, block = std::string(4096, 'b')] {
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

template <class Stream>
Stream standard_stream() {
    Stream stream;
    stream.imbue(
        {std::locale::classic(), new std::codecvt_utf16<wchar_t, 0xFFFF, std::little_endian>});
    stream.open(text_file(), std::ios::binary);
    return stream;
}

template <class Stream>
int write_lines(Stream out) {
    const std::wstring line = std::wstring(79, L'ä') + L'\n';
    for (std::size_t i = 0; i < kLines; ++i) {
        out << line;
    }
    out.close();
    require(out.good());
    return 0;
}

int write_with_kxmisc() {
    return write_lines(misc::kxOFStream(text_file(), std::ios::out, misc::Utf16LEEncoding));
}

template <class Open>
Case reading_lines(Open open) {
    return [open](benchmark::State& state) {
        write_with_kxmisc();
        timing([open] {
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

}  // namespace

void add_stream_cases() {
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

    compare("write UTF-16 text", timing(write_with_kxmisc), "std::codecvt_utf16",
            timing([] { return write_lines(standard_stream<std::wofstream>()); }), 4);
    compare("read UTF-16 text",
            reading_lines([] { return misc::kxIFStream(text_file(), std::ios::in); }),
            "std::codecvt_utf16", reading_lines(standard_stream<std::wifstream>), 8);
}

}  // namespace bench
