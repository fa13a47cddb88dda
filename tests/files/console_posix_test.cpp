#include <kxmisc/files/console.h>

#include "support/checks.h"

#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cwchar>

namespace {

/// Runs `child` in a process that has a new terminal, but whose output goes elsewhere, as a
/// windowed program's does. Returns what appeared on the terminal, and then the child's answer.
std::string on_a_terminal(bool (*child)()) {
    std::fflush(nullptr);
    int terminal = -1;
    const pid_t process = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    if (process == 0) {
        const bool redirected = std::freopen("/dev/null", "w", stdout) != nullptr &&
                                std::freopen("/dev/null", "w", stderr) != nullptr;
        ::_exit(redirected && child() ? 0 : 1);
    }
    std::string shown;
    for (char byte = 0; ::read(terminal, &byte, 1) == 1;) {
        shown += byte;
    }
    int status = -1;
    ::waitpid(process, &status, 0);
    ::close(terminal);
    return shown + (status == 0 ? "[true]" : "[false]");
}

TEST(Console, PrintsOnTheControllingTerminalUnbuffered) {
    EXPECT_EQ(on_a_terminal([] {
                  const bool printed =
                      misc::print_to_parent_console(std::wstring(L"100%s é\0no", 10));
                  std::printf(" out");
                  std::fprintf(stderr, " error");
                  return printed;
              }),
              u8"100%s é out error[true]");
}

TEST(Console, PrintsAfterNarrowAndAfterWideOutput) {
    EXPECT_EQ(on_a_terminal([] {
                  misc::attach_parent_console();
                  std::printf("narrow ");
                  misc::print_to_console(L"text");
                  misc::attach_parent_console();
                  std::wprintf(L" wide ");
                  misc::print_to_console(L"text");
                  return true;
              }),
              "narrow text wide text[true]");
}

TEST(Console, WithoutATerminalAnswersFalseAndPrintsNothing) {
    EXPECT_EXIT(
        {
            ::setsid();
            ::dup2(STDERR_FILENO, STDOUT_FILENO);
            const bool printed = misc::print_to_parent_console(L"text");
            std::printf("still open");
            std::fflush(stdout);
            ::_exit(printed ? 1 : 0);
        },
        testing::ExitedWithCode(0), "^still open$");
}

}  // namespace
