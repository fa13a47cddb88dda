#include <kxmisc/files/path_parts.h>

#include "support/checks.h"

namespace {

using misc::kxPathParts;

kxstring parts_of(const kxPathParts& parts) {
    return parts.GetFolder() + L"|" + parts.GetName() + L"|" + parts.GetExtension();
}

TEST(PathParts, SplitsAtTheLastSeparatorAndTheLastDotAfterIt) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {LR"(C:\Data/report.old.txt)", LR"(C:\Data\|report.old|txt)"},
        {L"C:", LR"(C:\||)"},
        {LR"(C:\Data\)", LR"(C:\Data\||)"},
        {L"a.b/", LR"(a.b\||)"},
        {L".profile", L"||profile"},
        {L"name.", L"|name|"},
        {LR"(dir.d\file)", LR"(dir.d\|file|)"},
        {LR"(\file.txt)", L"|file|txt"},
        {L"", L"||"},
    };
    for (const auto& [path, parts] : cases) {
        EXPECT_EQ(parts_of(kxPathParts(path, false)), parts) << path;
    }
}

TEST(PathParts, AssigningAPathKeepsWhatItDoesNotGive) {
    kxPathParts parts(LR"(C:\Data\)", false);
    EXPECT_EQ(parts_of(parts = L"report.txt"), LR"(C:\Data\|report|txt)");
    EXPECT_EQ(parts_of(parts = LR"(D:\)"), LR"(D:\|report|txt)");
    EXPECT_EQ(parts_of(parts = L"sub/notes"), LR"(sub\|notes|txt)");
}

TEST(PathParts, JoinsWithADotOnlyBeforeAnExtension) {
    kxPathParts parts(L"C:/Data", L"report", L"..txt", false);
    EXPECT_EQ(parts.GetFullPath(), LR"(C:\Data\report..txt)");
    parts.SetFileName(L"a/b");
    EXPECT_EQ(parts.ToString(), LR"(C:\Data\a\b)");
    parts.SetFileName(L"x.y.z");
    parts.SetFileName(parts.GetName());
    EXPECT_EQ(parts.GetFileName(), L"x.y");
    EXPECT_TRUE(kxPathParts().IsFolderEmpty());
}

TEST(PathParts, AppendsAndPrepends) {
    kxPathParts parts(LR"(\Sub\name.ext)", false);
    parts.PrependFolder(L"D:/Target");
    parts.AppendFolder(LR"(\Deep)");
    parts.PrependName(L"my ");
    parts.AppendName(L"2");
    parts.PrependExtension(L".pre");
    parts.AppendExtension(L".bak");
    EXPECT_EQ(parts_of(parts), LR"(D:\Target\Sub\Deep\|my name2|preext.bak)");
}

TEST(PathParts, LowerCasesWhatIsSetWhileTheFlagIsOn) {
    const kxPathParts lower(LR"(C:\Data\Report.TXT)", true);
    EXPECT_EQ(parts_of(lower), LR"(c:\data\|report|txt)");
    kxPathParts parts = lower;
    EXPECT_TRUE(parts == lower);
    for (const wchar_t* other : {L"d:/data/report.txt", L"c:/data/r.txt", L"c:/data/report.doc"}) {
        EXPECT_FALSE(kxPathParts(other, true) == lower) << other;
    }
    parts.SetLowerCase(false);
    EXPECT_TRUE(parts != lower);
    parts.SetName(L"Name");
    parts.SetLowerCase(true);
    parts.SetExtension(L"BAK");
    EXPECT_EQ(parts_of(parts), LR"(c:\data\|Name|bak)");
}

TEST(PathParts, MakeRelativeRemovesAsMuchAsTheBaseWasLong) {
    const std::tuple<const wchar_t*, bool, const wchar_t*> cases[] = {
        {LR"(C:\Src\)", true, LR"(Sub\)"},        {L"C:/Src", true, LR"(\Sub\)"},
        {L"", true, LR"(C:\Src\Sub\)"},           {LR"(C:\Sr)", false, LR"(C:\Src\Sub\)"},
        {LR"(c:\src)", false, LR"(C:\Src\Sub\)"},
    };
    for (const auto& [base, answer, folder] : cases) {
        kxPathParts parts(LR"(C:\Src\Sub\file)", false);
        EXPECT_EQ(parts.MakeRelative(base), answer) << base;
        EXPECT_EQ(parts.GetFolder(), folder) << base;
    }
}

}  // namespace
