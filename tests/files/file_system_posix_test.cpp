// What Wine cannot show, or Windows does not have: permissions, pipes, odd names, foreign locks.

#include <kxmisc/files/file_finder.h>
#include <kxmisc/files/file_system.h>
#include <kxmisc/streams/narrow_files.h>
#include <kxmisc/streams/text_file_stream.h>

#include "support/linux_only.h"
#include "support/rival.h"
#include "support/scratch_folder.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <boost/filesystem/exception.hpp>

#include <csignal>

namespace {

namespace fs = std::filesystem;
using Fs = misc::kxFileSystem;
using test::Rival;
using testing::ElementsAre;
using LinuxFiles = test::ScratchFolder;

TEST_F(LinuxFiles, EveryListedNameLeadsBackToItsFile) {
    fs::create_directories("source/*?");
    for (const char* name : {"source/bad\xFF", "source/back\\slash", "source/*?/c:"}) {
        std::ofstream(name) << "data";
    }
    misc::kxFileFinder finder(L"source");
    finder.FindFiles(true, misc::kxFileFinder::SortByPath);
    EXPECT_THAT(finder.GetFiles(),
                ElementsAre(L"source\\*?\\c:", L"source\\back\xDC5Cslash", L"source\\bad\xDCFF"));
    EXPECT_TRUE(Fs::CopyFolder(L"source", L"copy", true));
    EXPECT_TRUE(fs::exists("copy/bad\xFF") && fs::exists("copy/back\\slash") &&
                fs::exists("copy/*?/c:"));
    EXPECT_TRUE(Fs::DeleteFolder(L"source"));
}

TEST_F(LinuxFiles, NoOtherSurrogateNamesAFile) {
    write(L"dir/file");
    write(L"\uFFFD");
    for (const wchar_t* path : {L"dir\xDC2F"
                                L"file",
                                L"dir/file\xDC00", L"\xD800"}) {
        EXPECT_FALSE(Fs::FileExists(path));
    }
}

TEST_F(LinuxFiles, ACopyKeepsPermissionsAndModificationTime) {
    write(L"source", "data");
    write(L"existing");
    const auto permissions = fs::perms::owner_all | fs::perms::group_write;
    const auto time = fs::last_write_time("source") - std::chrono::hours(100);
    fs::permissions("source", permissions);
    fs::last_write_time("source", time);
    for (const char* target : {"fresh", "existing"}) {
        ASSERT_TRUE(Fs::CopyFile(L"source", target, false));
        EXPECT_EQ(fs::status(target).permissions(), permissions) << target;
        EXPECT_EQ(fs::last_write_time(target), time) << target;
    }
}

TEST_F(LinuxFiles, NotEvenRootOverwritesAReadOnlyFile) {
    write(L"source");
    write(L"guarded", "kept");
    make_read_only(L"guarded");
    EXPECT_FALSE(Fs::CopyFile(L"source", L"guarded", false));
    EXPECT_TRUE(misc::make_file_stream<std::ofstream>(L"guarded", std::ios::trunc)->fail());
    EXPECT_TRUE(misc::make_file_stream<std::fstream>(L"guarded", std::ios::out)->fail());
    EXPECT_EQ(misc::wfopen(L"guarded", "w"), nullptr);
    EXPECT_EQ(misc::wfopen(L"guarded", "r+"), nullptr);
    EXPECT_EQ(read(L"guarded"), "kept");
}

TEST_F(LinuxFiles, PipesAndDevicesFailWithoutBlocking) {
    write(L"file");
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    for (const wchar_t* special : {L"pipe", L"/dev/zero"}) {
        EXPECT_FALSE(Fs::CopyFile(special, L"copy", false)) << special;
        EXPECT_FALSE(Fs::MoveFile(L"file", special, false)) << special;
        EXPECT_FALSE(Fs::CompareFiles(special, special)) << special;
        EXPECT_FALSE(Fs::IsFileLocked(special)) << special;
    }
    EXPECT_TRUE(exists(L"file") && !exists(L"copy"));
}

/// While it lives no file grows beyond 100000 bytes, and a write that tries calls `onFull`.
class SmallDisk {
public:
    explicit SmallDisk(sighandler_t onFull) : handler(std::signal(SIGXFSZ, onFull)) {
        ::getrlimit(RLIMIT_FSIZE, &before);
        const rlimit small{100000, before.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &small);
    }

    ~SmallDisk() {
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    sighandler_t handler;
    rlimit before{};
};

TEST_F(LinuxFiles, ACopyThatFailsHalfwayAnswersFalseAndAMoveKeepsItsSource) {
    write(L"dir/source", std::string(200000, 'x'));
    const SmallDisk disk(SIG_IGN);
    EXPECT_FALSE(Fs::MoveFile(L"dir/source", L"target", false));
    EXPECT_FALSE(Fs::CopyFolder(L"dir", L"copy", false));
    EXPECT_TRUE(exists(L"dir/source") && !exists(L"target"));
}

TEST_F(LinuxFiles, ANewCopyIsLockedWhileItIsWritten) {
    static bool wasLocked;
    wasLocked = false;
    write(L"source", std::string(200000, 'x'));
    const SmallDisk disk([](int) { wasLocked = Fs::IsFileLocked(L"target"); });
    Fs::CopyFile(L"source", L"target", true);
    EXPECT_TRUE(wasLocked);
}

TEST_F(LinuxFiles, ACopyDoesNotFillATargetThatWasMovedAwayBeforeItsLock) {
    write(L"source", "data");
    for (const std::string kind : {"new", "existing", "linked"}) {
        if (kind != "new") {
            write(kind);
        }
        const Rival rival(Rival::Call::flock, 1, [&] {
            if (kind == "linked") {
                fs::create_hard_link(kind, "second name");
            }
            EXPECT_TRUE(Fs::MoveFile(kind, L"away", false));
            write(kind);
        });
        EXPECT_FALSE(Fs::CopyFile(L"source", kind, false)) << kind;
    }
}

TEST_F(LinuxFiles, ACopyDoesNotMixWithWhatWasWrittenToItsNewTargetBeforeItsLock) {
    write(L"source", "data");
    const Rival rival(Rival::Call::flock, 1, [] { write(L"target", "the rival's text"); });
    EXPECT_FALSE(Fs::CopyFile(L"source", L"target", true));
    EXPECT_EQ(read(L"target"), "the rival's text");
}

TEST_F(LinuxFiles, AFileThatWasMovedAwayBeforeItsLockIsReadButNotWritten) {
    for (const auto mode : {std::ios::out, std::ios::out | std::ios::app, std::ios::in}) {
        write(L"file");
        const Rival rival(Rival::Call::flock, 0, [] { Fs::MoveFile(L"file", L"away", false); });
        w_basic_filebuf<wchar_t> buffer;
        EXPECT_EQ(buffer.open(L"file", mode) != nullptr, mode == std::ios::in) << mode;
    }
}

TEST_F(LinuxFiles, AMoveHoldsTheFileThatItWillDelete) {
    const kxstring far = Fs::GetUniqueFileName(L"/dev/shm", L"", L"kxmisc");
    for (const bool renames : {false, true}) {
        const auto move = [&] {
            return renames ? Fs::RenameFile(L"file", far) : Fs::MoveFile(L"file", far, true);
        };
        write(L"file");
        {
            const Rival rival(Rival::Call::flock, 0, [] {
                Fs::MoveFile(L"file", L"away", false);
                write(L"file", "another");
            });
            EXPECT_FALSE(move()) << renames;
        }
        Fs::DeleteFile(far);
        write(L"file");
        const Rival rival(Rival::Call::unlink, 0,
                          [&] { EXPECT_TRUE(Fs::IsFileLocked(L"file")) << renames; });
        EXPECT_TRUE(move() && Fs::DeleteFile(far)) << renames;
    }
}

TEST_F(LinuxFiles, RenamesToAnotherVolume) {
    const kxstring far = Fs::GetUniqueFileName(L"/dev/shm", L"", L"kxmisc");
    write(L"file", "data");
    EXPECT_TRUE(Fs::RenameFile(L"file", far));
    EXPECT_TRUE(Fs::RenameFile(far, L"back"));
    EXPECT_THAT(tree(), ElementsAre("back=data"));
    EXPECT_FALSE(exists(far));
}

TEST_F(LinuxFiles, AFolderThatCannotBeListedStopsACopyBeforeItBegins) {
    write(L"source/secret/file");
    write(L"target/old", "kept");
    const test::Forbidden forbidden("source/secret");
    EXPECT_FALSE(Fs::CopyFolder(L"source", L"target", false));
    EXPECT_FALSE(Fs::CopyFolder(L"source/secret", L"target", false));
    EXPECT_EQ(read(L"target/old"), "kept");
    EXPECT_FALSE(Fs::DeleteFolder(L"source"));
    EXPECT_FALSE(misc::kxFileFinder(L"source").FindFiles(true, misc::kxFileFinder::SortByPath));
    EXPECT_THROW(Fs::FolderExists(L"source/secret/file"), boost::filesystem::filesystem_error);
}

TEST_F(LinuxFiles, ADanglingLinkStopsACopyBeforeItBegins) {
    write(L"target/old", "kept");
    make_folder(L"source");
    test::make_link("nowhere", L"source/link");
    EXPECT_FALSE(Fs::CopyFolder(L"source", L"target", false));
    EXPECT_EQ(read(L"target/old"), "kept");
}

TEST_F(LinuxFiles, ACopyDoesNotDeleteASourceThatIsMountedFromItsTarget) {
    write(L"target/sub/only copy", "kept");
    make_folder(L"source/mount");
    // The mount is private to this process, and goes with it at the latest.
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("target/sub", "source/mount", nullptr, MS_BIND, nullptr) != 0) {
        GTEST_SKIP() << "This user may not mount";
    }
    EXPECT_FALSE(Fs::CopyFolder(L"source", L"target", false));
    EXPECT_FALSE(Fs::CopyFolder(L"source/mount", L"target", false));
    ::umount("source/mount");
    EXPECT_EQ(read(L"target/sub/only copy"), "kept");
}

TEST_F(LinuxFiles, AReadErrorIsNotTheEndOfTheText) {
    misc::kxIFStream memory(L"/proc/self/mem", std::ios::binary);  // Its first page is not mapped.
    ASSERT_TRUE(memory.is_open());
    memory.get();
    EXPECT_TRUE(memory.bad());
}

TEST_F(LinuxFiles, SeesBothKindsOfForeignLock) {
    write(L"file", "kept");
    struct flock whole {};
    whole.l_type = F_WRLCK;
    for (const bool byRecord : {false, true}) {
        const int holder = ::open("file", O_RDWR);
        ASSERT_EQ(byRecord ? ::fcntl(holder, F_OFD_SETLK, &whole) : ::flock(holder, LOCK_EX), 0);
        EXPECT_TRUE(Fs::IsFileLocked(L"file")) << byRecord;
        EXPECT_TRUE(misc::kxOFStream(L"file", std::ios::out, 0).fail()) << byRecord;
        ::close(holder);
    }
    EXPECT_EQ(read(L"file"), "kept");
}

TEST_F(LinuxFiles, ALinkToItselfAtAUniqueNameLeadsToTheNextCounter) {
    bool counted = false;  // The link is met only if both calls fall into one millisecond.
    for (int round = 0; !counted && round < 5000; ++round) {
        const kxstring planted = Fs::GetUniqueFileName(L"", L"", L"");
        test::make_link(planted.ToUTF8().c_str(), planted);
        counted = Fs::CreateUniqueFile(L"", L"", L"") == planted + L"0";
    }
    EXPECT_TRUE(counted);
}

TEST_F(LinuxFiles, AnAbsolutePathIsCanonicalWithoutACurrentFolder) {
    make_folder(L"gone");
    fs::current_path("gone");
    fs::remove("../gone");
    EXPECT_EQ(Fs::Canonical(root + L".", false), root);
}

TEST_F(LinuxFiles, TheTemporaryFolderDefaultsToTmp) {
    const auto old = test::exchange_temp_variable(std::nullopt);
    EXPECT_EQ(Fs::GetTempFolder(false), L"\\tmp\\");
    test::exchange_temp_variable(old);
}

}  // namespace
