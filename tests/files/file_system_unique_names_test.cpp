#include <kxmisc/files/file_system.h>

#include "support/scratch_folder.h"

#include <unistd.h>

#include <ctime>
#include <regex>
#include <set>

namespace {

using Fs = misc::kxFileSystem;
using UniqueNames = test::ScratchFolder;

bool matches(const kxstring& name, const std::wstring& pattern) {
    return std::regex_match(name.c_str(), std::wregex(pattern));
}

TEST_F(UniqueNames, AreMadeOfFolderPrefixTimeProcessThreadsAndExtension) {
    const std::wstring stem = LR"(\d{14}_)" + std::to_wstring(getpid()) + LR"(_\d+_0)";
    const std::wstring folder = test::kOnWindows ? LR"(my\\dir\\)" : LR"(My\\Dir\\)";
    EXPECT_PRED2(matches, Fs::GetUniqueFileName(L"My/Dir", L"TXT", L"Log"),
                 folder + L"Log" + stem + L"\\.TXT");
    EXPECT_PRED2(matches, Fs::GetUniqueFileName(L"", L".txt", L""), stem + L"\\.txt");
    EXPECT_PRED2(matches, Fs::GetUniqueFileName(L"", L"", L""), stem);
    EXPECT_THAT(tree(), testing::IsEmpty());
}

TEST_F(UniqueNames, CountMillisecondsFromTheYear1400) {
    constexpr long long kSecondsFrom1400To1970 = 17987443200;
    const long long seconds = std::stoll(Fs::GetUniqueFileName(L"", L"", L"")) / 1000;
    const long long zoneOffset = seconds - kSecondsFrom1400To1970 - std::time(nullptr);
    EXPECT_LT(std::abs(zoneOffset), 15 * 3600);
}

TEST_F(UniqueNames, ACounterTellsFilesOfOneMillisecondApart) {
    std::set<kxstring> names;
    bool counted = false;
    while (!counted && names.size() < 5000) {
        const kxstring name = Fs::CreateUniqueFile(root, L"tmp", L"");
        ASSERT_TRUE(names.insert(name).second);
        ASSERT_EQ(read(name), "");
        counted = matches(name, LR"(.*_00\.tmp)");
    }
    EXPECT_TRUE(counted);
}

TEST_F(UniqueNames, AFailedCreationIsNotReported) {
    EXPECT_FALSE(exists(Fs::CreateUniqueFile(L"missing", L"", L"")));
}

TEST_F(UniqueNames, TemporaryFilesLieInTheTemporaryFolder) {
    const auto old = test::exchange_temp_variable(root);
    EXPECT_EQ(Fs::GetTempFolder(false), root);
    EXPECT_PRED2(matches, Fs::GetUniqueTempFileName(L"a"), LR"(.*\\\d+_\d+_\d+_0\.a)");
    EXPECT_FALSE(exists(Fs::GetUniqueTempFileName()));
    Fs::CreateTempFile();
    Fs::CreateTempFile(L"b");
    test::exchange_temp_variable(old);
    EXPECT_THAT(tree(),
                testing::UnorderedElementsAre(testing::EndsWith("_0="), testing::EndsWith(".b=")));
}

}  // namespace
