// A module that leaves Boost.Thread something to clean up. It is built as a plug-in, as one with
// its own DllMain, and as a program.

#include <windows.h>

#include <boost/thread/thread_only.hpp>

#include <thread>

/// Runs a thread, and answers how often its data was cleaned up.
extern "C" __declspec(dllexport) int count_cleanups() {
    int cleanups = 0;
    std::thread([&] { boost::this_thread::at_thread_exit([&] { ++cleanups; }); }).join();
    return cleanups;
}

#if defined(OWN_DLL_MAIN)
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) {
    return TRUE;
}
#elif defined(PROGRAM)
/// Succeeds when this program, and each plug-in that it is given, cleans up exactly once.
int main(int count, char** plugins) {
    int failures = count_cleanups() == 1 ? 0 : 1;
    for (int i = 1; i < count; ++i) {
        HMODULE plugin = LoadLibraryA(plugins[i]);
        auto* const function = reinterpret_cast<void*>(GetProcAddress(plugin, "count_cleanups"));
        if (function == nullptr || reinterpret_cast<int (*)()>(function)() != 1) {
            failures |= 1 << i;
        }
        FreeLibrary(plugin);
    }
    return failures;
}
#endif
