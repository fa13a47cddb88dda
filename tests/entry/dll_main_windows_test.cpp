#include "support/checks.h"

#include <windows.h>

#include <array>
#include <thread>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID);

namespace {

TEST(DllMain, EachNotificationReachesItsOneHook) {
    SetEnvironmentVariableA("KXMISC_EVENTS", nullptr);
    HMODULE plugin = LoadLibraryW(L"recording_plugin.dll");
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(GetProcAddress(plugin, "_ZN5boost23tss_cleanup_implementedEv"), nullptr);
    std::thread([] {}).join();
    FreeLibrary(plugin);

    std::array<char, 512> events{};
    GetEnvironmentVariableA("KXMISC_EVENTS", events.data(), events.size());
    EXPECT_STREQ(events.data(),
                 "constructed;process enter;thread enter;thread exit;process exit;destroyed;");
}

TEST(DllMain, AnswersTrueForAnUnknownReason) {
    EXPECT_EQ(DllMain(nullptr, 99, nullptr), TRUE);
}

}  // namespace
