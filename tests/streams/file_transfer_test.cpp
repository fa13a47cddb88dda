/*
 * Checks read_file_to_stream and write_stream_to_file, which carry bytes between standard file
 * streams and a kxMemoryIOStream. The fixture gives a test its own memory stream and openers for
 * both directions. A test prepares a file or attaches memory, runs a transfer, then looks at the
 * bytes, at the file stream's state and at whether the file is still open. Trouble with an input
 * file shows in its state, trouble with an output file in the result, and errors of the memory
 * stream arrive as exceptions.
 */
#include <kxmisc/core/coded_exception.h>
#include <kxmisc/streams/file_transfer.h>
#include <kxmisc/streams/memory_stream.h>

#include "support/scratch_folder.h"

namespace {

using misc::kxMemoryIOStream;
using std::ios;

class FileTransfer : public test::ScratchFolder {
protected:
    static std::fstream input(const kxstring& path, ios::openmode mode = ios::binary) {
        return std::fstream(test::path_of(path), ios::in | mode);
    }

    static std::ofstream output(const kxstring& path) {
        return std::ofstream(test::path_of(path), ios::binary);
    }

    kxMemoryIOStream stream;
};

TEST_F(FileTransfer, MovesWholeFilesAndStreamsAndClosesTheFiles) {
    write(L"in", "a\r\n\x1Az");
    // The second round appends to what the first one stored, so the contents come out twice.
    for (int round = 0; round < 2; ++round) {
        std::fstream in = input(L"in");
        // The transfer has to start at the first byte although one has been read already: the
        // expected text keeps both leading a's.
        in.get();
        misc::read_file_to_stream(in, stream);
        EXPECT_TRUE(in.good() && !in.is_open());
    }
    std::ofstream out = output(L"out");
    EXPECT_TRUE(misc::write_stream_to_file(stream, out));
    EXPECT_FALSE(out.is_open());
    EXPECT_EQ(read(L"out"), "a\r\n\x1Aza\r\n\x1Az");
}

TEST_F(FileTransfer, NothingIsTransferredSuccessfully) {
    std::ofstream out = output(L"empty");
    EXPECT_TRUE(misc::write_stream_to_file(stream, out));
    std::fstream in = input(L"empty");
    misc::read_file_to_stream(in, stream);
    EXPECT_TRUE(in.good());
}

TEST_F(FileTransfer, WritesOnlyBytesThatWereRead) {
    for (const wchar_t* path : {L"missing", L"."}) {
        std::fstream in = input(path);
        misc::read_file_to_stream(in, stream);
        EXPECT_TRUE(in.fail()) << path;
        EXPECT_EQ(stream.GetLength(), 0U) << path;
    }
    write(L"text", "a\r\nb");  // In text mode Windows delivers fewer bytes than the file has.
    std::fstream in = input(L"text", ios::in);
    misc::read_file_to_stream(in, stream);
    // Four bytes lie on disk. Where CR LF becomes one character three arrive, and the length must
    // follow those, not the file's size.
    EXPECT_EQ(stream.GetLength(), test::kOnWindows ? 3U : 4U);
}

TEST_F(FileTransfer, AFileThatClaimsASizeButGivesNoByteFails) {
    /// A folder, to a standard library that reports no read errors.
    struct Folder : std::streambuf {
        pos_type seekoff(off_type, ios::seekdir, ios::openmode) override { return INT64_MAX; }
        pos_type seekpos(pos_type position, ios::openmode) override { return position; }
    } folder;
    write(L"in");
    std::fstream in = input(L"in");
    // The qualified name reaches the setter, which the rdbuf() of fstream hides. The file stays
    // open and the state is cleared, and since Folder inherits an underflow that yields nothing,
    // no byte follows the huge size.
    in.std::ios::rdbuf(&folder);
    misc::read_file_to_stream(in, stream);
    EXPECT_TRUE(in.fail());
}

TEST_F(FileTransfer, AFullDiskAnswersFalse) {
    char byte = 'x';
    stream.Attach(&byte, 1);
    std::ofstream out = output(test::kFullDisk);
    // A stream that did not open would also answer false, for the wrong reason. One byte fits into
    // the file buffer, so the error may not show before the flush.
    ASSERT_TRUE(out.is_open());
    EXPECT_FALSE(misc::write_stream_to_file(stream, out));
}

TEST_F(FileTransfer, TheStreamsErrorLeavesAnInputFileOpen) {
    write(L"in", "12345");
    char memory[4];
    stream.Attach(memory, sizeof memory);
    std::fstream in = input(L"in");
    // Five bytes do not fit into the four attached ones, and attached memory cannot grow.
    EXPECT_THROW(misc::read_file_to_stream(in, stream), misc::kxException);
    EXPECT_TRUE(in.is_open());
}

template <class Error>
struct Throwing : kxMemoryIOStream {
    std::size_t GetLength() const override { throw Error(2018); }
};

TEST_F(FileTransfer, TheStreamsErrorClosesAnOutputFileAndLosesItsClass) {
    Throwing<kxmiscException> coded;
    std::ofstream out = output(L"out");
    try {
        misc::write_stream_to_file(coded, out);
        ADD_FAILURE() << "nothing was thrown";
    } catch (const misc::kxException& error) {
        // typeid of a reference names the dynamic type, so the derived class is gone, while the
        // contents still compare equal.
        EXPECT_EQ(typeid(error), typeid(misc::kxException));
        EXPECT_EQ(error, kxmiscException(2018));
    }
    EXPECT_FALSE(out.is_open());

    Throwing<int> foreign;
    out = output(L"out");
    // An exception of an unrelated type passes through unchanged, and the file is closed all the
    // same.
    EXPECT_THROW(misc::write_stream_to_file(foreign, out), int);
    EXPECT_FALSE(out.is_open());
}

}  // namespace
