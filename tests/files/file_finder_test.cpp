#include <kxmisc/files/file_finder.h>
#include <kxmisc/files/file_system.h>

#include "support/scratch_folder.h"

#include <chrono>
#include <iostream>
#include <thread>

namespace {

using misc::kxFileFinder;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Paths = std::list<kxstring>;

constexpr int kByPath = kxFileFinder::SortByPath;
constexpr int kBySize = kxFileFinder::SortBySize;

using FileFinder = test::ScratchFolder;

TEST_F(FileFinder, ListsFilesAndFoldersInPathOrder) {
    for (const wchar_t* path : {L"Data/x.txt", L"Data/A/B/deep", L"Data/A/z", L"Data/A b/é"}) {
        write(path);
    }
    kxFileFinder finder(L"Data/");
    EXPECT_TRUE(finder.FindFiles(true, kByPath));
    EXPECT_THAT(finder.GetFiles(), ElementsAre(LR"(Data\A b\é)", LR"(Data\A\B\deep)",
                                               LR"(Data\A\z)", LR"(Data\x.txt)"));
    EXPECT_THAT(Paths(finder.FoldersBegin(), finder.FoldersEnd()),
                ElementsAre(LR"(Data\A)", LR"(Data\A b)", LR"(Data\A\B)"));
}

TEST_F(FileFinder, SearchesAddUpUntilTheListsAreCleared) {
    write(L"file");
    write(L"sub/inner");
    kxFileFinder finder;
    finder.FindFiles(false, kByPath);
    finder.FindFiles(false, kByPath);
    finder.SetFolder(root + L"sub");
    finder.FindFiles(false, kByPath);
    EXPECT_THAT(finder.GetFiles(), ElementsAre(root + L"sub\\inner", L"file", L"file"));
    EXPECT_THAT(finder.GetFolders(), ElementsAre(L"sub", L"sub"));

    finder.SetFolder(L"missing");
    EXPECT_FALSE(finder.FindFolders(true));
    EXPECT_TRUE(finder.FindFiles(true, kByPath));
    finder.Clear();
    EXPECT_FALSE(finder.FindFiles(true, kByPath));
    EXPECT_THAT(finder.GetFolders(), IsEmpty());
}

TEST_F(FileFinder, MasksIgnoreCaseAndApplyInEveryFolder) {
    for (const wchar_t* path :
         {L"README", L"a.txt", L"[b].TXT", L"dir.txt/Ärger.doc", L"dir.txt/a.txt"}) {
        write(path);
    }
    const std::pair<const wchar_t*, Paths> cases[] = {
        {L"*.txt", {L"[b].TXT", L"a.txt", L"dir.txt\\a.txt"}},
        {L"[b]*", {L"[b].TXT"}},
        {L"ä*g?r.*", {L"dir.txt\\Ärger.doc"}},
        {L"read*.*", {L"README"}},
        {L"a.txt", {L"a.txt", L"dir.txt\\a.txt"}},
        {L"*.tx", {}},
        {L"", {}},
    };
    for (const auto& [mask, files] : cases) {
        kxFileFinder finder(L"", mask);
        finder.FindFiles(true, kByPath);
        EXPECT_EQ(finder.GetFiles(), files) << mask;
    }
}

TEST_F(FileFinder, FindFoldersFollowsEachFolderWithItsSubtree) {
    make_folder(L"a/1/x");
    make_folder(L"a b/2");
    kxFileFinder finder;
    EXPECT_TRUE(finder.FindFolders(true));
    EXPECT_THAT(finder.GetFolders(),
                testing::AnyOf(ElementsAre(L"a", L"a\\1", L"a\\1\\x", L"a b", L"a b\\2"),
                               ElementsAre(L"a b", L"a b\\2", L"a", L"a\\1", L"a\\1\\x")));
    finder.Clear();
    finder.FindFolders(false);
    EXPECT_THAT(finder.GetFolders(), UnorderedElementsAre(L"a", L"a b"));
}

TEST_F(FileFinder, EqualSizesKeepTheOrderOfTheSearch) {
    for (const wchar_t* path : {L"earlier", L"top/z", L"top/sub/y", L"top/sub/b", L"top/sub/a/x"}) {
        write(path, "12");
    }
    write(L"top/sub/a/small", "1");
    kxFileFinder finder(L"top");
    finder.GetFiles() = {L"earlier"};
    finder.FindFiles(true, kBySize);
    EXPECT_THAT(finder.GetFiles(),
                ElementsAre(LR"(top\sub\a\small)", L"earlier", LR"(top\z)", LR"(top\sub\b)",
                            LR"(top\sub\y)", LR"(top\sub\a\x)"));

    Paths many;  // On a short list an unstable sort keeps the order too.
    for (int i = 0; i < 40; ++i) {
        write(many.emplace_back(std::to_wstring(i)));
    }
    finder.GetFiles() = many;
    finder.SortFiles(kBySize);
    EXPECT_EQ(finder.GetFiles(), many);
}

TEST_F(FileFinder, SortsAndMergesByCreationTime) {
    write(L"older");
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));  // The times are whole seconds.
    write(L"newer");
    kxFileFinder finder;
    finder.FindFiles(false, kxFileFinder::SortByCreationTime);
    Paths other = {L"./older"};
    finder.MergeFiles(other, kxFileFinder::SortByCreationTime);
    EXPECT_THAT(finder.GetFiles(), ElementsAre(L"older", L"./older", L"newer"));
}

TEST_F(FileFinder, AMergePutsOldEntriesBeforeEqualNewOnes) {
    write(L"z", "1");
    write(L"a", "1");
    write(L"big", "123");
    kxFileFinder finder;
    finder.GetFiles() = {L"z", L"big"};
    Paths other = {L"a"};
    finder.MergeFiles(other, kBySize);
    finder.MergeFiles(finder.GetFiles(), kByPath);
    EXPECT_THAT(finder.GetFiles(), ElementsAre(L"z", L"a", L"big"));
    EXPECT_THAT(other, IsEmpty());

    std::map<kxstring, std::size_t> cache = {{L"z", 9}};
    EXPECT_TRUE(kxFileFinder::CompareFileSize(L"big", L"z", cache));
    EXPECT_EQ(cache[L"big"], 3U);
}

TEST_F(FileFinder, AVanishedFileThrowsAndNoEntryIsLost) {
    write(L"here");
    kxFileFinder finder;
    finder.GetFiles() = {L"here", L"gone"};
    Paths other = {L"here", L"also gone"};
    EXPECT_THROW(finder.SortFiles(kBySize), misc::kxException);
    EXPECT_THROW(finder.MergeFiles(other, kBySize), misc::kxException);
    EXPECT_THAT(finder.GetFiles(), UnorderedElementsAre(L"here", L"here", L"gone", L"also gone"));
    EXPECT_THAT(other, IsEmpty());
}

TEST_F(FileFinder, AnUnknownSortModeThrowsBeforeTheSearchDescends) {
    write(L"file");
    write(L"sub/inner");
    kxFileFinder finder;
    EXPECT_EQ(test::message_of([&] { finder.MergeFiles(finder.GetFiles(), 0); }),
              L"kxFileFinder::MergeFiles -> Unknown sort mode");
    EXPECT_EQ(test::message_of([&] { finder.FindFiles(true, 4); }),
              L"kxFileFinder::SortFiles -> Unknown sort mode");
    EXPECT_THAT(finder.GetFiles(), ElementsAre(L"file"));
    EXPECT_THAT(finder.GetFolders(), IsEmpty());
}

TEST_F(FileFinder, FollowsLinksButNotIntoAFolderThatItIsInside) {
    write(L"top/sub/file");
    write(L"outside/far");
    test::make_link("../outside", L"top/out");
    test::make_link("../top", L"outside/back");
    test::make_link(".", L"top/sub/self");
    test::make_link("..", L"top/up");
    const Paths folders = {LR"(top\out)", LR"(top\out\back)", LR"(top\sub)", LR"(top\sub\self)",
                           LR"(top\up)"};
    kxFileFinder finder(L"top");
    finder.FindFiles(true, kByPath);
    EXPECT_THAT(finder.GetFiles(), ElementsAre(LR"(top\out\far)", LR"(top\sub\file)"));
    EXPECT_EQ(finder.GetFolders(), folders);
    finder.Clear();
    finder.FindFolders(true);
    EXPECT_THAT(finder.GetFolders(), testing::UnorderedElementsAreArray(folders));
}

TEST_F(FileFinder, ContainsFileNameComparesWithoutTheExtension) {
    write(L"sub/report.txt");
    EXPECT_TRUE(kxFileFinder().ContainsFileName(L"report"));
    EXPECT_FALSE(kxFileFinder().ContainsFileName(L"report.txt"));
    EXPECT_FALSE(kxFileFinder().ContainsFileName(L"Report"));
}

TEST_F(FileFinder, ReportsRepeatedNamesAgainstTheFirst) {
    kxFileFinder finder(L"C:\\a");
    EXPECT_EQ(finder.AddEntry(L"Read.me", 0x20), 1);
    EXPECT_EQ(finder.AddEntry(L"Read.me", 0x10), 0);
    EXPECT_EQ(finder.AddEntry(L"..", 0x10), 2);

    std::wostringstream output;
    std::wstreambuf* const standard = std::wcout.rdbuf(output.rdbuf());
    EXPECT_NO_THROW(finder.CheckDuplicates());
    finder.GetFiles().insert(finder.GetFiles().end(), {L"C:\\b\\read.ME", L"other", L"READ.ME"});
    const std::wstring report = test::message_of([&] { finder.CheckDuplicates(); });
    std::wcout.rdbuf(standard);
    EXPECT_EQ(output.str(), L"Duplicates found. Listed in Quorvel.dat_ns.\n");
    EXPECT_EQ(report,
              L"Duplicates found:\nC:\\b\\read.ME\nAND\nC:\\a\\Read.me\n##########\n"
              L"READ.ME\nAND\nC:\\a\\Read.me\n##########\n");
}

TEST(FileMatching, OnlyTheFirstStarOfAPatternIsWild) {
    const std::tuple<const wchar_t*, const wchar_t*, bool> cases[] = {
        {L"*", L"", true},       {L"", L"x", false},           {L"*ort", L"ort", true},
        {L"*ort", L"rt", false}, {L"rep*", L"re", false},      {L"abc*bc", L"abc", true},
        {L"**", L"x*", true},    {L"ab*c*d", L"abXcd", false}, {L"ABC", L"abc", false},
    };
    for (const auto& [pattern, text, matches] : cases) {
        EXPECT_EQ(kxFileFinder::MatchPattern(text, pattern), matches) << pattern << " on " << text;
    }
}

TEST(FileMatching, NameAndExtensionMatchApart) {
    const std::tuple<const wchar_t*, const wchar_t*, bool> cases[] = {
        {L"*", L"C:\\Data\\", true},       {L"*", L"a.b", true},
        {L"*.*", L".profile", true},       {L"*.*", L"dir.d\\file", false},
        {L"*.txt", L"report.TXT", false},  {L"rep*.*", L"report", false},
        {L"rep*", L"report", true},        {L"rep*", L"report.txt", false},
        {L"report.t*", L"report.t", true}, {L"a.b.c", L"x\\a.b.c", true},
    };
    for (const auto& [mask, path, matches] : cases) {
        EXPECT_EQ(kxFileFinder(L"", mask).Match(path), matches) << mask << " on " << path;
    }
}

TEST_F(FileFinder, MatchesNothingUntilASearchGivesItAMask) {
    kxFileFinder finder;
    EXPECT_FALSE(finder.Match(L"file"));
    finder.FindFiles(false, kByPath);
    finder.Clear();
    EXPECT_TRUE(finder.Match(L"file"));
}

}  // namespace
