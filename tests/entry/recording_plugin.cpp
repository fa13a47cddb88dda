// A plug-in that takes its entry point from kxmisc, and notes what happens to it in a variable of
// the process, which outlives it.

#include <windows.h>

#include <boost/thread/detail/tss_hooks.hpp>

#include <array>
#include <string>

namespace {

void record(const char* event) {
    std::array<char, 512> events{};
    GetEnvironmentVariableA("KXMISC_EVENTS", events.data(), events.size());
    SetEnvironmentVariableA("KXMISC_EVENTS", (std::string(events.data()) + event + ";").c_str());
}

const struct StaticObject {
    StaticObject() { record("constructed"); }
    ~StaticObject() { record("destroyed"); }
} staticObject;

}  // namespace

void boost::on_process_enter() {
    record("process enter");
}

void boost::on_thread_enter() {
    record("thread enter");
}

void boost::on_thread_exit() {
    record("thread exit");
}

void boost::on_process_exit() {
    record("process exit");
}
