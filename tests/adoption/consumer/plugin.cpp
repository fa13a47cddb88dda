// Uses the code that the headers hold, and so would export it if the headers let it.

#include <kxmisc/core/atomic.h>
#include <kxmisc/core/coded_exception.h>
#include <kxmisc/core/string_tokenizer.h>
#include <kxmisc/files/file_finder.h>
#include <kxmisc/files/file_system.h>
#include <kxmisc/files/path_parts.h>
#include <kxmisc/streams/basic_types_reader.h>
#include <kxmisc/streams/basic_types_writer.h>
#include <kxmisc/streams/memory_stream.h>
#include <kxmisc/streams/narrow_files.h>
#include <kxmisc/streams/text_file_stream.h>

#ifdef _WIN32
#define EXPORT __declspec(dllexport)
#else
#define EXPORT
#endif

// Goes through the handler only for a `kxmiscException` or a class derived from it; any other
// exception leaves the function. The `try` block ends in a throw on every path, so no return is
// needed after the handler.
extern "C" EXPORT int use_the_library(volatile std::int32_t* word) {
    const kxstring path = misc::kxFileSystem::GetUniqueTempFileName() + L".txt";
    misc::kxOFStream(path, std::ios::out, misc::Utf16LEEncoding).close();
    // Opens for reading the path that the line above opened for writing, so the two must keep this
    // order.
    misc::make_file_stream<std::ifstream>(path, std::ios::in)->close();
    misc::kxFileFinder(misc::kxPathParts(path, false).GetFolder()).FindFolders(false);
    misc::kxStringTokenizer(L" ", L"", true).Tokenize(path);

    misc::kxCountedPointer<misc::kxMemoryIOStream> stream(new misc::kxMemoryIOStream);
    auto copy = stream;
    stream = std::move(copy);
    // `atomic_increment` returns the new value: a word of 4 makes `number` 5.
    long long number = misc::atomic_increment(word);
    misc::kxCompilerBIBasicTypesWriter(*stream, false) << number;
    try {
        // Reads back the `long long` that was just written to the same stream, so the type must
        // match the one written.
        misc::kxCompilerBIBasicTypes(*stream, false, true, true) >> number;
        throw misc::kxIdxRangeException<std::size_t>(1, 2);
    } catch (const kxmiscException& error) {
        return error.Clone()->GetCode();
    }
}
