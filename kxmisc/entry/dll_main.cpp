// The entry point of a plug-in that has none of its own: it tells Boost.Thread what the loader
// tells it, so that each thread's data is cleaned up when the thread ends.
//
// A plug-in with its own DllMain and a program get nothing of this file, and Boost.Thread falls
// back on its own thread callbacks.

#include <windows.h>

#include <boost/thread/detail/tss_hooks.hpp>

// As a DLL, Boost.Thread has its own entry point, and one slot for the whole process, which
// `on_process_exit` would free under its other users.
#ifndef BOOST_THREAD_USE_DLL

// By defining this hook, a module tells Boost.Thread that it calls the others. Boost.Thread defines
// it too, beside its thread callbacks, so ours is weak. LLVM's archiver would list even Clang's
// weak one, and it would draw this DllMain into a module that has its own or is a program.
#ifndef __clang__
[[gnu::weak]] void boost::tss_cleanup_implemented() {}
#endif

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

#endif
