// Stands in for what Boost.Thread falls back on when no entry point calls its hooks: a callback of
// the loader. It must stay an object file of its own, which only the hook below draws in.

#include <windows.h>

#include <boost/thread/detail/tss_hooks.hpp>

namespace {

void NTAPI on_notification(PVOID /*module*/, DWORD reason, PVOID /*reserved*/) {
    if (reason == DLL_THREAD_DETACH) {
        boost::on_thread_exit();
    }
}

[[gnu::used, gnu::section(".CRT$XLM")]] const PIMAGE_TLS_CALLBACK callback = on_notification;

}  // namespace

void boost::tss_cleanup_implemented() {}
