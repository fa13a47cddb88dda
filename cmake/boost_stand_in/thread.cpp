// Stands in for Boost.Thread's hooks, and for `at_thread_exit`, with which the tests give them
// something to clean up.

#include <windows.h>

#include <boost/thread/detail/tss_hooks.hpp>
#include <boost/thread/thread_only.hpp>

#include <memory>

namespace {

using ExitFunction = boost::detail::thread_exit_function_base;

const DWORD slot = TlsAlloc();

}  // namespace

/// A thread can have one.
void boost::detail::add_thread_exit_function(ExitFunction* function) {
    tss_cleanup_implemented();  // Makes the linker take an object file that calls the hooks.
    TlsSetValue(slot, function);
}

void boost::on_process_enter() {}
void boost::on_process_exit() {}
void boost::on_thread_enter() {}

void boost::on_thread_exit() {
    const std::unique_ptr<ExitFunction> function(static_cast<ExitFunction*>(TlsGetValue(slot)));
    TlsSetValue(slot, nullptr);
    if (function) {
        (*function)();
    }
}
