// What only Windows has: drives, and network shares whose file ids tell nothing.

#include <windows.h>

#include <kxmisc/files/file_system.h>

#include "support/scratch_folder.h"

/// The program's slot for the imported function.
extern "C" decltype(&GetFileInformationByHandle) __imp_GetFileInformationByHandle;

namespace {

using Fs = misc::kxFileSystem;
using testing::ElementsAre;
using WindowsFiles = test::ScratchFolder;

TEST_F(WindowsFiles, ABareDriveIsNotItsCurrentFolder) {
    write(L"source/file");
    write(L"current/file", "kept");
    std::filesystem::current_path("current");
    const kxstring drive = root.substr(0, 2);
    EXPECT_FALSE(Fs::DeleteFolder(drive));
    EXPECT_FALSE(Fs::CopyFolder(root + L"source", drive, false));
    EXPECT_EQ(read(root + L"current\\file"), "kept");
}

enum class Ids { zero, allOnes, newEachTime };

/// Makes every file's id what the parameter says.
class UselessFileIds : public test::ScratchFolder, public testing::WithParamInterface<Ids> {
protected:
    UselessFileIds() { Install(Answer); }
    ~UselessFileIds() override { Install(genuine); }

private:
    static BOOL WINAPI Answer(HANDLE file, BY_HANDLE_FILE_INFORMATION* information) {
        static DWORD calls = 0;
        const BOOL answered = genuine(file, information);
        const DWORD fixed = GetParam() == Ids::zero ? 0 : MAXDWORD;
        information->nFileIndexLow = GetParam() == Ids::newEachTime ? ++calls : fixed;
        information->nFileIndexHigh = fixed;
        return answered;
    }

    static void Install(decltype(&Answer) function) {
        auto* const slot = &__imp_GetFileInformationByHandle;
        DWORD protection = 0;
        VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
        *slot = function;
        VirtualProtect(slot, sizeof *slot, protection, &protection);
    }

    static inline const auto genuine = __imp_GetFileInformationByHandle;
};

INSTANTIATE_TEST_SUITE_P(, UselessFileIds,
                         testing::Values(Ids::zero, Ids::allOnes, Ids::newEachTime));

TEST_P(UselessFileIds, ACopyDoesNotDeleteItsSource) {
    write(L"Target/sub/file", "kept");
    make_folder(L"linking");
    test::make_link("Target", L"alias");
    test::make_link("../Target/sub", L"linking/link");
    for (const wchar_t* source : {L"Target", L"TARGET/sub", L"alias", L"linking"}) {
        EXPECT_FALSE(Fs::CopyFolder(source, L"target", false)) << source;
        ASSERT_EQ(read(L"Target/sub/file"), "kept") << source;
    }
}

TEST_P(UselessFileIds, ACopyDoesNotDeleteASourceThatAClosingSeparatorWouldChange) {
    const kxstring target = root + L"target";
    for (const kxstring& source : {root.substr(0, 2), target + L" "}) {
        write(target + L"/file", "kept");
        std::filesystem::current_path(target.c_str());
        EXPECT_FALSE(Fs::CopyFolder(source, target, false)) << source.ToUTF8();
        EXPECT_THAT(tree(target), ElementsAre("file=kept")) << source.ToUTF8();
    }
}

TEST_P(UselessFileIds, ACopyReplacesItsTargetAlsoInsideTheSource) {
    write(L"source/sub/file", "1");
    for (const wchar_t* target : {L"sour", L"source/backup"}) {
        write(kxstring(target) + L"/old");
        EXPECT_TRUE(Fs::CopyFolder(L"source", target, false)) << target;
        EXPECT_THAT(tree(target), ElementsAre("sub/", "sub/file=1")) << target;
    }
}

TEST_P(UselessFileIds, LinksAreFollowedButNotInALoop) {
    write(L"outside/file", "1");
    make_folder(L"source");
    test::make_link("../outside", L"source/link");
    test::make_link("../source", L"outside/back");
    EXPECT_TRUE(Fs::CopyFolder(L"source", L"copy", true));
    EXPECT_THAT(tree(L"copy"), ElementsAre("link/", "link/back/", "link/file=1"));
}

TEST_P(UselessFileIds, ANameThatEndsInADotIsNotTheOneWithout) {
    const kxstring dotted = LR"(\\?\)" + root + L"tree.";
    write(L"tree/kept");
    ASSERT_TRUE(Fs::CreateFolder(dotted, false));
    EXPECT_TRUE(Fs::DeleteFolder(dotted));
    EXPECT_THAT(tree(), ElementsAre("tree/", "tree/kept="));
}

}  // namespace
