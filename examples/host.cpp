// A host program: loads a plug-in, calls its one function, and unloads it.

#include "inventory.h"

#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

#ifdef _WIN32
constexpr auto load = [](const wchar_t* path) { return LoadLibraryW(path); };
constexpr auto find = [](HMODULE plugin, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(plugin, name));
};
constexpr auto unload = [](HMODULE plugin) { FreeLibrary(plugin); };
#else
constexpr auto load = [](const char* path) { return dlopen(path, RTLD_NOW); };
constexpr auto find = dlsym;
constexpr auto unload = dlclose;
#endif

}  // namespace

#ifdef _WIN32
int wmain(int count, wchar_t** arguments) {
#else
int main(int count, char** arguments) {
#endif
    if (count != 3) {
        std::fputs("usage: host PLUG-IN FOLDER\n", stderr);
        return 2;
    }
    auto* const plugin = load(arguments[1]);
    void* const function = plugin == nullptr ? nullptr : find(plugin, "take_stock");
    if (function == nullptr) {
        std::fputs("The plug-in cannot be loaded.\n", stderr);
        return 2;
    }
    const int result = reinterpret_cast<TakeStock*>(function)(arguments[2]);
    unload(plugin);
    return result;
}
