#include <kxmisc/files/file_system.h>
#include <kxmisc/streams/text_file_stream.h>

#include "support/scratch_folder.h"

namespace {

using Fs = misc::kxFileSystem;
using testing::ElementsAre;
using FileSystemFiles = test::ScratchFolder;

TEST_F(FileSystemFiles, ComparesBytesWithCrLfEqualToLf) {
    const std::string filler(32767, 'x');  // What follows it lies across the end of a buffer.
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"", "", true},
        {"a\r\nb\n", "a\nb\r\n", true},
        {filler + "\r\nb\n", filler + "\nb\r\n", true},
        {"a\r\n", "a\n", false},
        {"\r\r\n\n", "\r\n\r\n", false},
        {"\r\na", "\nab", false},
        {"PNG\x1A\n1", "PNG\x1A\n2", false},
        {filler + filler + "1", filler + filler + "2", false},
    };
    for (const auto& [first, second, equal] : cases) {
        write(L"a", first);
        write(L"b", second);
        EXPECT_EQ(Fs::CompareFiles(L"a", L"b"), equal)
            << first.size() << ": " << first.substr(0, 9);
    }
}

TEST_F(FileSystemFiles, WhatCannotBeReadIsEqualToNothing) {
    write(L"file");
    EXPECT_TRUE(Fs::CompareFiles(L"file", L"file"));
    EXPECT_FALSE(Fs::CompareFiles(L"file", L"missing"));
    EXPECT_FALSE(Fs::CompareFiles(L".", L"."));
    const misc::kxOFStream holder(L"file", std::ios::app, 0);
    EXPECT_FALSE(Fs::CompareFiles(L"file", L"file"));
}

TEST_F(FileSystemFiles, CopiesAndMovesOverATargetOnlyWhenAllowed) {
    write(L"source", "new");
    write(L"taken", "much older");
    for (const auto copyOrMove :
         {Fs::CopyFile, Fs::CopyFileA, Fs::CopyFileW, Fs::MoveFile, Fs::MoveFileA, Fs::MoveFileW}) {
        EXPECT_FALSE(copyOrMove(L"source", L"taken", true));
    }
    EXPECT_FALSE(Fs::MoveFile(L"missing", L"taken", false));
    EXPECT_THAT(tree(), ElementsAre("source=new", "taken=much older"));
    EXPECT_TRUE(Fs::CopyFile(L"source", root + L"Cöpy", true));
    EXPECT_TRUE(Fs::MoveFile(L"source", L"taken", false));
    EXPECT_THAT(tree(), ElementsAre(u8"Cöpy=new", "taken=new"));
}

TEST_F(FileSystemFiles, RefusesToCopyOrMoveAFileOntoItself) {
    write(L"dir/file", "kept");
    test::make_link("dir/file", L"soft");
    std::filesystem::create_hard_link("dir/file", "hard");
    for (const kxstring& same :
         {root + L"dir\\..\\dir/file", kxstring(L"soft"), kxstring(L"hard")}) {
        EXPECT_FALSE(Fs::CopyFile(L"dir/file", same, false)) << same.c_str();
        EXPECT_FALSE(Fs::MoveFile(same, L"dir/file", false)) << same.c_str();
        EXPECT_EQ(read(same), "kept") << same.c_str();
    }
}

TEST_F(FileSystemFiles, NeitherMovesNorOverwritesAFileThatIsBeingWritten) {
    write(L"other", "other");
    misc::kxOFStream log(L"log", std::ios::out, misc::SingleByteEncoding);
    log << L"first";
    EXPECT_FALSE(Fs::MoveFile(L"log", L"moved", false));
    EXPECT_FALSE(Fs::CopyFile(L"other", L"log", false));
    log.close();
    EXPECT_THAT(tree(), ElementsAre("log=first", "other=other"));
}

TEST_F(FileSystemFiles, RenamesOnlyToAFreeName) {
    write(L"a", "1");
    write(L"b", "2");
    EXPECT_FALSE(Fs::RenameFile(L"a", L"b"));
    EXPECT_FALSE(Fs::RenameFile(L"missing", L"c"));
    EXPECT_TRUE(Fs::RenameFile(L"a", L"c"));
    EXPECT_THAT(tree(), ElementsAre("b=2", "c=1"));
}

TEST_F(FileSystemFiles, DeletesNeitherFoldersNorReadOnlyFiles) {
    write(L"folder/plain");
    write(L"guarded", "kept");
    make_read_only(L"guarded");
    EXPECT_FALSE(Fs::IsFileWritable(L"guarded"));
    EXPECT_FALSE(Fs::DeleteFile(L"guarded"));
    EXPECT_FALSE(Fs::MoveFile(L"guarded", L"moved", true));
    EXPECT_TRUE(Fs::DeleteFile(L"folder/plain"));
    EXPECT_FALSE(Fs::DeleteFile(L"folder/plain"));
    EXPECT_FALSE(Fs::DeleteFile(L"folder"));
    EXPECT_THAT(tree(), ElementsAre("folder/", "guarded=kept", "moved=kept"));
}

TEST_F(FileSystemFiles, APathWithANulNeverActsOnTheShorterPath) {
    write(L"dir/file", "kept");
    const kxstring file = with_nul(L"dir/file");
    const kxstring fresh = with_nul(L"dir/fresh");
    EXPECT_FALSE(Fs::DeleteFile(file) || Fs::MoveFile(file, L"x", false) ||
                 Fs::RenameFile(file, L"x"));
    EXPECT_FALSE(Fs::CopyFile(L"dir/file", fresh, false) || Fs::RenameFile(L"dir/file", fresh));
    EXPECT_FALSE(Fs::IsFileLocked(fresh) || misc::file_exists(file));
    EXPECT_FALSE(Fs::CreateFolder(with_nul(L"dir/new/"), false) ||
                 Fs::DeleteFolder(with_nul(L"dir")));
    EXPECT_FALSE(Fs::CopyFolder(L"dir", with_nul(L"copy"), false));
    Fs::CreateUniqueFile(L"dir", L"", fresh.substr(4));
    EXPECT_THAT(tree(), ElementsAre("dir/", "dir/file=kept"));
}

TEST_F(FileSystemFiles, AFileIsLockedWhileAStreamHoldsIt) {
    EXPECT_TRUE(Fs::IsFileNotLocked(L"file"));
    EXPECT_FALSE(exists(L"file"));
    EXPECT_FALSE(Fs::IsFileLocked(L"file"));
    EXPECT_EQ(read(L"file"), "");
    EXPECT_FALSE(Fs::IsFileLocked(L"no/file"));

    misc::kxIFStream reader(L"file", std::ios::in);
    EXPECT_TRUE(Fs::IsFileLocked(L"file"));
    EXPECT_FALSE(Fs::IsFileNotLocked(L"file"));
    EXPECT_FALSE(Fs::IsFileWritable(L"file"));
    reader.close();
    EXPECT_TRUE(Fs::IsFileNotLocked(L"file"));
}

TEST_F(FileSystemFiles, ReadableAndWritableMeanThatATextStreamOpens) {
    write(L"utf16", "\xFF\xFE");
    write(L"utf8", "\xEF\xBB\xBFtext\x1A");
    const auto before = tree();
    const std::tuple<const wchar_t*, bool, bool> cases[] = {{L"utf16", true, true},
                                                            {L"utf8", false, true},
                                                            {L"missing", false, false},
                                                            {L".", false, false}};
    for (const auto& [path, readable, writable] : cases) {
        EXPECT_EQ(Fs::IsFileReadable(path), readable) << path;
        EXPECT_EQ(Fs::IsFileWritable(path), writable) << path;
    }
    EXPECT_EQ(tree(), before);
}

TEST_F(FileSystemFiles, FileExistsAnswersByTheFirstMatch) {
    write(L"dir/Report.txt");
    EXPECT_TRUE(misc::file_exists(L"dir/Report.txt"));
    EXPECT_TRUE(misc::file_exists(L"dir\\r*.T?T"));
    for (const wchar_t* path : {L"dir", L"d*", L"dir/*", L"dir/*.doc", L"missing", L""}) {
        EXPECT_FALSE(misc::file_exists(path)) << path;
    }
}

}  // namespace
