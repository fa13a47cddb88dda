#include <kxmisc/platform/console.h>

#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace misc::platform {
namespace {

bool reopen_on_console(DWORD standardHandle, std::FILE* stream) {
    if (GetStdHandle(standardHandle) == INVALID_HANDLE_VALUE ||
        std::freopen("CONOUT$", "w", stream) == nullptr) {
        return false;
    }
    std::setvbuf(stream, nullptr, _IONBF, 0);
    return true;
}

void send_enter_key(DWORD flags) {
    INPUT event{};
    event.type = INPUT_KEYBOARD;
    event.ki.wVk = VK_RETURN;
    event.ki.dwFlags = flags;
    SendInput(1, &event, sizeof event);
}

}  // namespace

bool attach_parent_console() {
    return AttachConsole(ATTACH_PARENT_PROCESS) != FALSE &&
           reopen_on_console(STD_OUTPUT_HANDLE, stdout) &&
           reopen_on_console(STD_ERROR_HANDLE, stderr);
}

void write_to_standard_output(const wchar_t* text) {
    std::wprintf(L"%ls", text);
}

void press_enter_key() {
    send_enter_key(0);
    send_enter_key(KEYEVENTF_KEYUP);
}

}  // namespace misc::platform
