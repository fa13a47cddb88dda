// Three processes: this test starts one that has a console, which starts one that has none.
// Both children are this program, told their role by a variable.

#include <kxmisc/files/console.h>

#include "support/checks.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* kRole = "KXMISC_CONSOLE_ROLE";

enum Verdict : DWORD { asExpected, wrongAnswer, wrongText, didNotStart };

DWORD run_as(const char* role, DWORD consoleFlag) {
    SetEnvironmentVariableA(kRole, role);
    std::wstring program(32768, L'\0');
    GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // Wine cannot reopen a standard stream that never had a handle, so the child gets NUL.
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE nowhere = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_WRITE, &inheritable,
                                 OPEN_EXISTING, 0, nullptr);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = nowhere;
    PROCESS_INFORMATION child{};
    DWORD verdict = didNotStart;
    if (CreateProcessW(program.c_str(), nullptr, nullptr, nullptr, TRUE, consoleFlag, nullptr,
                       nullptr, &startup, &child) != FALSE) {
        WaitForSingleObject(child.hProcess, INFINITE);
        GetExitCodeProcess(child.hProcess, &verdict);
        CloseHandle(child.hThread);
        CloseHandle(child.hProcess);
    }
    CloseHandle(nowhere);
    SetEnvironmentVariableA(kRole, nullptr);
    return verdict;
}

DWORD print_as_windowed_program() {
    std::printf("narrow, and lost");
    const bool printed = misc::print_to_parent_console(L"100%s");
    std::printf(" narrow ");
    misc::print_to_console(L"wide");
    std::fprintf(stderr, " error");
    return printed && !misc::attach_parent_console() ? asExpected : wrongAnswer;
}

DWORD check_as_command_window() {
    const DWORD verdict = run_as("windowed program", DETACHED_PROCESS);
    const std::wstring expected = L"100%s narrow wide error ";
    std::wstring shown(expected.size(), L'\0');
    DWORD count = 0;
    HANDLE screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    ReadConsoleOutputCharacterW(screen, shown.data(), static_cast<DWORD>(shown.size()), {}, &count);
    CloseHandle(screen);
    return verdict == asExpected && shown != expected ? wrongText : verdict;
}

DWORD play(const std::string& role) {
    if (role == "command window") {
        return check_as_command_window();
    }
    return role == "no console" ? run_as("windowed program", DETACHED_PROCESS)
                                : print_as_windowed_program();
}

/// A child plays its role before `main`, and never reaches the tests.
[[maybe_unused]] const bool isTheTest = [] {
    if (const char* role = std::getenv(kRole)) {
        std::_Exit(static_cast<int>(play(role)));
    }
    return true;
}();

TEST(Console, PrintsOnTheParentsConsoleAndAttachesOnlyOnce) {
    EXPECT_EQ(run_as("command window", CREATE_NO_WINDOW), asExpected);
}

TEST(Console, AnswersFalseWhenTheParentHasNoConsole) {
    EXPECT_EQ(run_as("no console", DETACHED_PROCESS), wrongAnswer);
}

}  // namespace
