#include <kxmisc/files/file_system.h>

#include "support/scratch_folder.h"

namespace {

using Fs = misc::kxFileSystem;
using test::make_link;
using testing::ElementsAre;
using testing::IsEmpty;

using CreateFolder = test::ScratchFolder;
using DeleteFolder = test::ScratchFolder;
using CopyFolder = test::ScratchFolder;

/// Only in this spelling does Windows leave the dot at the end of a name alone.
kxstring verbatim(const kxstring& path) {
    return (test::kOnWindows ? LR"(\\?\)" : L"") + path;
}

TEST_F(CreateFolder, MakesMissingLevelsAndLowerCasesOnlyThose) {
    make_folder(L"Old");
    EXPECT_TRUE(Fs::CreateFolder(root + L"Old/New\\Deep", true));
    EXPECT_TRUE(Fs::CreateFolder(L"Old/New/Deep", true));
    EXPECT_TRUE(Fs::CreateFolder(L"Old//Kept/", false));
    EXPECT_THAT(tree(), ElementsAre("Old/", "Old/Kept/", "Old/new/", "Old/new/deep/"));
}

TEST_F(CreateFolder, MakesASingleRelativeLevelButNotTheFirstOfSeveral) {
    EXPECT_TRUE(Fs::CreateFolder(L"", false));
    EXPECT_FALSE(Fs::CreateFolder(L"new\\sub", false));
    EXPECT_THAT(tree(), IsEmpty());
    EXPECT_TRUE(Fs::CreateFolder(L"new", false));
    EXPECT_TRUE(Fs::CreateFolder(L"Other\\", true));
    EXPECT_THAT(tree(), ElementsAre("new/", "other/"));
}

TEST_F(CreateFolder, AnswersFalseWhereAFileIsInTheWay) {
    write(L"dir/File");
    for (const wchar_t* path : {L"dir/File", L"dir/File/", L"dir/File/sub"}) {
        EXPECT_FALSE(Fs::CreateFolder(path, true)) << path;
    }
    EXPECT_THAT(tree(), ElementsAre("dir/", "dir/File="));
}

TEST_F(CreateFolder, AnswersFalseForAServerThatIsNotThere) {
    SKIP_ON_WINDOWS("Under Wine, Boost 1.74 throws for the status of a missing server");
    EXPECT_FALSE(Fs::CreateFolder(LR"(\\no-such-server)", true));
}

TEST_F(DeleteFolder, DeletesTheWholeTreeUnderAnySpelling) {
    write(L"tree2/kept");
    for (const kxstring& path : {root + L"tree\\", kxstring(L"tree/."), kxstring(L"tree/a/..")}) {
        write(L"tree/a/b/.hidden");
        write(L"tree/a b/中");
        make_folder(L"tree/empty");
        EXPECT_TRUE(Fs::DeleteFolder(path)) << path.c_str();
        EXPECT_THAT(tree(), ElementsAre("tree2/", "tree2/kept=")) << path.c_str();
    }
    for (const wchar_t* path : {L"tree", L"tree2/kept", L""}) {
        EXPECT_FALSE(Fs::DeleteFolder(path)) << path;
    }
}

TEST_F(DeleteFolder, TellsANameThatEndsInADotFromTheOneWithout) {
    const kxstring dotted = verbatim(root) + L"tree.";
    write(L"tree/kept");
    ASSERT_TRUE(Fs::CreateFolder(dotted, false));
    EXPECT_TRUE(Fs::DeleteFolder(dotted));
    EXPECT_THAT(tree(), ElementsAre("tree/", "tree/kept="));
}

TEST_F(DeleteFolder, RefusesAPathThatTheSystemTakesForAnotherFolder) {
    write(L"tree/sub/kept");
    make_folder(L"source");
    make_link("tree/sub", L"link");
    const auto before = tree(L"tree");
    for (const wchar_t* path : {L"tree\\ ", L"tree\\...", L"tree.\\sub", L"link\\..\\sub"}) {
        EXPECT_FALSE(Fs::DeleteFolder(path)) << path;
        ASSERT_EQ(tree(L"tree"), before) << path;
    }
    Fs::CopyFolder(L"source", L"tree\\ ", false);
    EXPECT_TRUE(exists(L"tree/sub/kept"));
}

TEST_F(DeleteFolder, StopsAtAReadOnlyFile) {
    for (const wchar_t* path : {L"tree/a/1", L"tree/b", L"tree/c/2"}) {
        write(path);
    }
    make_read_only(L"tree/b");
    EXPECT_FALSE(Fs::DeleteFolder(L"tree"));
    EXPECT_THAT(tree(L"tree"), ElementsAre("a/", "b=", "c/", "c/2="));
}

TEST_F(DeleteFolder, NeverFollowsALink) {
    write(L"outside/precious", "kept");
    make_folder(L"outside/empty");
    make_folder(L"tree");
    make_folder(L"files");
    make_link("../outside/precious", L"files/link");
    make_link("../outside", L"tree/a");
    make_link("../outside/empty", L"tree/b");
    for (const wchar_t* link : {L"plain", L"closed", L"dotted"}) {
        make_link("outside", link);
    }
    // Wine cannot remove a link, so there the answer is false. What is outside stays either way.
    for (const wchar_t* path : {L"tree", L"files", L"plain", L"closed\\", L"dotted/./"}) {
        EXPECT_EQ(Fs::DeleteFolder(path), !test::kOnWindows) << path;
    }
    EXPECT_THAT(tree(L"outside"), ElementsAre("empty/", "precious=kept"));
}

TEST_F(DeleteFolder, RemovesLinksThemselves) {
    SKIP_ON_WINDOWS("Wine cannot remove a link");
    write(L"precious", "kept");
    make_read_only(L"precious");
    make_folder(L"tree");
    make_link("../precious", L"tree/file");
    make_link("nowhere", L"tree/dangling");
    make_link("..", L"tree/up");
    make_link(".", L"link");
    EXPECT_TRUE(Fs::DeleteFolder(L"tree") && Fs::DeleteFolder(L"link/"));
    EXPECT_THAT(tree(), ElementsAre("precious=kept"));
}

TEST_F(CopyFolder, EveryEntryArrivesUnderItsOwnName) {
    write(L"Source/.profile", "1");
    write(L"Source/Dir.d/File", "2");
    make_folder(L"Source/empty");
    ASSERT_TRUE(Fs::CopyFolder(root + L"Source\\", L"Copy", true));
    if (test::kOnWindows) {
        EXPECT_THAT(tree(), testing::Contains("copy/"));
        EXPECT_THAT(tree(L"copy"), ElementsAre(".profile=1", "dir.d/", "dir.d/File=2", "empty/"));
    } else {
        EXPECT_THAT(tree(L"Copy"), ElementsAre(".profile=1", "Dir.d/", "Dir.d/File=2", "empty/"));
    }
}

TEST_F(CopyFolder, KeepsANameThatEndsInADot) {
    write(L"source/name", "plain");
    write(L"dotted", "dotted");
    ASSERT_TRUE(Fs::CopyFile(L"dotted", verbatim(root) + L"source\\name.", true));
    EXPECT_TRUE(Fs::CopyFolder(L"source", L"copy", true));
    EXPECT_EQ(read(L"copy/name"), "plain");
    EXPECT_EQ(read(verbatim(root) + L"copy\\name."), "dotted");
    EXPECT_TRUE(Fs::DeleteFolder(L"copy"));
}

TEST_F(CopyFolder, ReplacesAnExistingTargetOnlyWhenAllowed) {
    write(L"source/new", "new");
    write(L"target/sub/old", "old");
    EXPECT_FALSE(Fs::CopyFolder(L"source", L"target", true));
    EXPECT_EQ(read(L"target/sub/old"), "old");
    EXPECT_TRUE(Fs::CopyFolder(L"target/sub/../../source", L"target/sub/..", false));
    EXPECT_THAT(tree(L"target"), ElementsAre("new=new"));
}

TEST_F(CopyFolder, ChangesNothingForASourceThatIsMissingOrInsideTheTarget) {
    write(L"target/sub/file", "kept");
    make_folder(L"elsewhere");
    make_link("target", L"alias");
    make_link("target/sub", L"shortcut");
    make_link("../elsewhere", L"target/exit");
    const auto before = tree();
    const std::pair<kxstring, kxstring> cases[] = {
        {L"missing", L"target"},
        {L"missing", L"fresh"},
        {L"", L"target"},
        {L"target/sub/file", L"elsewhere"},
        {L"target", L""},
        {L"target", L"target"},
        {L"target/.", root + L"target\\"},
        {L"target/sub", L"target"},
        {L"alias", L"target"},
        {L"target", L"alias"},
        {L"shortcut", L"target"},
        {L"target/sub", L"alias/"},
        {L"target/exit", L"target"},
        {L"target", L"./none/../target"},
    };
    for (const auto& [source, target] : cases) {
        EXPECT_FALSE(Fs::CopyFolder(source, target, false))
            << source.c_str() << ", " << target.c_str();
        ASSERT_EQ(tree(), before) << source.c_str() << ", " << target.c_str();
    }
}

TEST_F(CopyFolder, ChangesNothingWhenALinkInTheSourceLeadsIntoTheTarget) {
    write(L"target/sub/only copy", "kept");
    make_folder(L"source");
    make_link("../target/sub", L"source/link");
    EXPECT_FALSE(Fs::CopyFolder(L"source", L"target", false));
    EXPECT_EQ(read(L"target/sub/only copy"), "kept");
}

TEST_F(CopyFolder, DoesNotCopyATargetInsideTheSourceIntoItself) {
    write(L"source/sub/file", "1");
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(Fs::CopyFolder(L"source", L"source/sub/backup", false));
        EXPECT_THAT(tree(L"source/sub/backup"), ElementsAre("sub/", "sub/file=1"));
    }
}

TEST_F(CopyFolder, CopiesWhatLinksLeadToAndEndsAtALoop) {
    write(L"outside/file", "1");
    make_folder(L"source");
    make_link("../outside", L"source/link");
    make_link("../source", L"outside/back");
    EXPECT_TRUE(Fs::CopyFolder(L"source", L"copy", true));
    EXPECT_THAT(tree(L"copy"), ElementsAre("link/", "link/back/", "link/file=1"));
}

TEST_F(CopyFolder, ReplacesATargetThatIsALinkAndNotWhatItLeadsTo) {
    SKIP_ON_WINDOWS("Wine cannot remove a link");
    write(L"source/sub/file", "1");
    make_link("source/sub", L"target");
    EXPECT_TRUE(Fs::CopyFolder(L"source", L"target/", false));
    EXPECT_THAT(tree(L"source"), ElementsAre("sub/", "sub/file=1"));
    EXPECT_THAT(tree(L"target"), ElementsAre("sub/", "sub/file=1"));
}

}  // namespace
