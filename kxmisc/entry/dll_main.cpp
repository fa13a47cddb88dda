// The entry point of a plug-in that has none of its own: it tells Boost.Thread what the loader
// tells it, so that each thread's data is cleaned up when the thread ends.
//
// Both functions are in one object file so that the linker takes both or neither. A plug-in with
// its own DllMain gets neither, and Boost.Thread falls back on its own thread callbacks.

#include <windows.h>

#include <boost/thread/detail/tss_hooks.hpp>

/// By defining this, a module tells Boost.Thread that it calls the hooks.
void boost::tss_cleanup_implemented() {}

extern "C" BOOL WINAPI DllMain(HINSTANCE /*module*/, DWORD reason, LPVOID /*reserved*/) {
    switch (reason) {
        case DLL_PROCESS_ATTACH:
            boost::on_process_enter();
            break;
        case DLL_THREAD_ATTACH:
            boost::on_thread_enter();
            break;
        case DLL_THREAD_DETACH:
            boost::on_thread_exit();
            break;
        case DLL_PROCESS_DETACH:
            boost::on_process_exit();
            break;
        default:
            break;
    }
    return TRUE;
}
