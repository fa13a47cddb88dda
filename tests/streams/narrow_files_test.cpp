/*
 * Checks the helpers that take wide paths to standard file streams, C files and file sizes. Files
 * are made in a scratch folder, opened or measured through the helpers, and read back to show what
 * reached the disk. Failures are expected as failbit, a null pointer or a special size, not as
 * exceptions.
 */
#include <kxmisc/streams/narrow_files.h>

#include "support/scratch_folder.h"

namespace {

using misc::get_file_size;
using misc::make_file_stream;
using std::ios;

using NarrowFiles = test::ScratchFolder;

constexpr std::uint32_t kNoSize = 0xFFFFFFFF;

TEST_F(NarrowFiles, StreamsOpenByAWidePathAndShareTheFile) {
    write(L"中", "a");
    const auto out = make_file_stream<std::ofstream>(L"中", ios::app);
    *out << "b" << std::flush;
    // Succeeds while `out` is still open, so opening for writing must not lock others out.
    EXPECT_EQ(make_file_stream<std::ifstream>(L"中", ios::binary)->get(), 'a');
    *make_file_stream<std::fstream>(L"中", ios::in | ios::out) << "X";
    EXPECT_EQ(read(L"中"), "Xb");
}

TEST_F(NarrowFiles, AFailedOpenGivesAStreamWithFailbit) {
    write(L"file", "kept");
    EXPECT_TRUE(make_file_stream<std::ifstream>(L"missing", ios::in)->fail());
    EXPECT_TRUE(make_file_stream<std::ifstream>(L".", ios::in)->fail());
    EXPECT_TRUE(make_file_stream<std::fstream>(L"file", ios::binary)->fail());
    // Cut off at the null character, this path would name the existing file and empty it. The last
    // line of the test rules that out.
    EXPECT_TRUE(make_file_stream<std::ofstream>(with_nul(L"file"), ios::out)->fail());
    EXPECT_EQ(misc::wfopen(with_nul(L"file"), "w"), nullptr);
    EXPECT_EQ(read(L"file"), "kept");
}

TEST_F(NarrowFiles, WfopenGivesACFile) {
    std::FILE* file = misc::wfopen(root + L"中", "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("text\n", file);
    std::fclose(file);
    EXPECT_EQ(read(L"中"), "text\n");
}

TEST_F(NarrowFiles, TheSizeHas32BitsAndAllOfThemMeanNone) {
    write(L"é", "0123456789");
    EXPECT_EQ(get_file_size(L"é"), 10U);
    EXPECT_EQ(get_file_size(kxstring(L"é").ToAscii().c_str()), 10U);
    for (const kxstring& path : {kxstring(L"missing"), kxstring(), root, with_nul(L"é")}) {
        EXPECT_EQ(get_file_size(path), kNoSize) << path.c_str();
    }
    test::resize(L"é", 0x100000005);
    // The upper half of the size is dropped: 0x100000005 leaves 5.
    EXPECT_EQ(get_file_size(L"é"), 5U);
}

}  // namespace
