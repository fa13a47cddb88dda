#include <kxmisc/files/file_system.h>

#include "support/scratch_folder.h"

#include <utime.h>

#include <ctime>

namespace {

using Fs = misc::kxFileSystem;
using test::message_of;
using FileSystemPlaces = test::ScratchFolder;

TEST(FileSystemPaths, NormalizingTurnsSlashesAndClosesFolders) {
    kxstring path = L"C:/Data//../File";
    Fs::NormalizePath(path, false);
    EXPECT_EQ(path, LR"(C:\Data\\..\File)");
    Fs::NormalizeFolder(path, true);
    Fs::NormalizeFolder(path, true);
    EXPECT_EQ(path, LR"(c:\data\\..\file\)");
    path.clear();
    Fs::NormalizeFolder(path, true);
    EXPECT_EQ(path, L"");
}

TEST(FileSystemPaths, CombineJoinsOnlyARelativeNameToAFolder) {
    const std::tuple<const wchar_t*, const wchar_t*, const wchar_t*> cases[] = {
        {L"C:/a", L"b/c", LR"(C:\a\b/c)"},
        {LR"(c:\a\)", L"b", LR"(c:\a\b)"},
        {L"", L"b", L"b"},
        {L"c:/a", L"", L"c:/a"},
        {L"c:/a", LR"(\b)", LR"(\b)"},
        {L"c:/a", L"d:b", L"d:b"},
    };
    for (const auto& [folder, name, path] : cases) {
        EXPECT_EQ(Fs::Combine(folder, name), path) << folder << " + " << name;
    }
}

TEST(FileSystemPaths, OnlyABackslashCountsAsASeparator) {
    EXPECT_EQ(Fs::ExtractFolder(LR"(c:\a\b/c)"), LR"(c:\a)");
    EXPECT_EQ(Fs::ExtractFolder(L"b.txt"), L"b.txt");
    EXPECT_EQ(Fs::ExtractFolder(LR"(\b)"), L"");
    EXPECT_TRUE(Fs::IsRelativePath(L"/a"));
    EXPECT_FALSE(Fs::IsRelativePath(L"") || Fs::IsAbsolutePath(L"") || Fs::IsRelativePath(L"c:"));
}

TEST_F(FileSystemPlaces, CanonicalResolvesDots) {
    write(L"Data/Sub/File");
    EXPECT_EQ(Fs::Canonical(L"Data/./Sub/..", false), root + L"Data\\");
    EXPECT_EQ(Fs::Canonical(L"Data/Sub/File", false), root + L"Data\\Sub\\File");
    EXPECT_THAT(Fs::Canonical(L"Data", true).ToUTF8(), testing::EndsWith("\\data\\"));
    EXPECT_EQ(message_of([] { Fs::Canonical(L"No/Such", true); }),
              L"misc::kxFileSystem::Canonical: Path does not exist: \"No/Such\"");
    EXPECT_THROW(Fs::Canonical(with_nul(L"Data"), false), misc::kxException);
}

TEST_F(FileSystemPlaces, CanonicalResolvesLinks) {
    SKIP_ON_WINDOWS("Boost.Filesystem leaves a link of Wine's unresolved");
    write(L"Data/Sub/File");
    test::make_link("Data/Sub", L"link");
    EXPECT_EQ(Fs::Canonical(root + L"link\\File", false), root + L"Data\\Sub\\File");
}

TEST_F(FileSystemPlaces, KnowsTheCurrentFolderAndTheExecutable) {
    EXPECT_EQ(Fs::GetCurrentFolder(false), root);
    EXPECT_THAT(Fs::GetCurrentFolder(true).ToUTF8(), testing::HasSubstr("\\kx t"));
    EXPECT_TRUE(Fs::FileExists(Fs::GetExecutablePath()));
    EXPECT_EQ(misc::get_executable_name(),
              test::kOnWindows ? L"kxmisc_tests.exe" : L"kxmisc_tests");
}

/// Sets a temporary folder of more than 260 characters, for which Wine answers that there is none.
class LongTempFolder : public test::ScratchFolder {
protected:
    ~LongTempFolder() override { test::exchange_temp_variable(old); }

    const kxstring folder = root + std::wstring(200, L'A') + L"\\" + std::wstring(200, L'B');
    const std::optional<kxstring> old = test::exchange_temp_variable(folder);
};

TEST_F(LongTempFolder, ComesBackWhole) {
    SKIP_ON_WINDOWS("Wine's GetTempPathW fails for a folder of more than 260 characters");
    EXPECT_EQ(Fs::GetTempFolder(false), folder + L"\\");
}

TEST_F(LongTempFolder, IsAnErrorWhenTheSystemGivesNone) {
    if (!test::kOnWindows) {
        GTEST_SKIP() << "Linux always has a temporary folder";
    }
    EXPECT_EQ(message_of([] { Fs::GetTempFolder(false); }), L"Cannot get temp folder");
    EXPECT_EQ(message_of([] { Fs::CreateTempFile(); }), L"Cannot get temp folder");
}

TEST_F(FileSystemPlaces, TellsFilesFromFolders) {
    write(L"Földer/中");
    const std::tuple<kxstring, bool, bool> cases[] = {
        {root + L"Földer\\中", true, false}, {L"Földer", false, true},
        {L"Földer/", false, true},           {L"Földer/中/below", false, false},
        {L"missing", false, false},          {L"", false, false},
        {with_nul(L"Földer"), false, false}, {with_nul(L"Földer/中"), false, false},
    };
    for (const auto& [path, isFile, isFolder] : cases) {
        EXPECT_EQ(Fs::FileExists(path), isFile) << path.c_str();
        EXPECT_EQ(Fs::FolderExists(path), isFolder) << path.c_str();
    }
}

TEST_F(FileSystemPlaces, AFileOf4294967295BytesIsNotMissing) {
    write(L"big");
    test::resize(L"big", 4294967295);
    EXPECT_TRUE(Fs::FileExists(L"big"));
    EXPECT_TRUE(Fs::IsFileWritable(L"big"));
    EXPECT_FALSE(Fs::CreateFolder(L"big", false));
    EXPECT_EQ(Fs::GetFileSize(L"big"), 4294967295);
}

TEST_F(FileSystemPlaces, ReadsEachOfAFilesTimes) {
    write(L"file");
    EXPECT_LT(std::abs(Fs::GetCreationTime(L"file") - std::time(nullptr)), 60);
    utimbuf times{1100000000, 1200000000};
    ASSERT_EQ(utime("file", &times), 0);
    EXPECT_EQ(Fs::GetAccessTime(L"file"), 1100000000);
    EXPECT_EQ(Fs::GetModificationTime(L"file"), 1200000000);
}

TEST_F(FileSystemPlaces, AMissingFileHasNoSizeAndNoTimes) {
    EXPECT_EQ(message_of([] { Fs::GetFileSize(L"no/file"); }),
              L"misc::kxFileSystem::GetFileSize: failed to access file: no/file");
    for (const auto timeOf : {Fs::GetCreationTime, Fs::GetAccessTime, Fs::GetModificationTime}) {
        EXPECT_EQ(message_of([&] { timeOf(L"missing"); }), L"No such file or directory");
    }
}

}  // namespace
