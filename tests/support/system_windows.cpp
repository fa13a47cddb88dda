// Wine cannot make or remove a link, nor make a sparse file. The Linux tools beneath it can.

#include "support/system.h"

#include <windows.h>

#include <stdexcept>
#include <vector>

namespace test {
namespace {

// Looks up an export that only Wine provides, in a module already loaded. On real Windows the
// lookup fails and this throws.
template <class Function>
Function* wine_function(const wchar_t* module, const char* name) {
    auto* const address = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(module), name));
    if (address == nullptr) {
        throw std::runtime_error("These tests need Wine");
    }
    return reinterpret_cast<Function*>(address);
}

std::string linux_path(const std::filesystem::path& path) {
    char* const name =
        wine_function<char*(const wchar_t*)>(L"kernel32", "wine_get_unix_file_name")(path.c_str());
    // Copied first, because the name Wine returns is on the process heap and must be freed by the
    // caller.
    std::string result = name;
    HeapFree(GetProcessHeap(), 0, name);
    return result;
}

void run_on_linux(std::vector<const char*> command) {
    // The argument list must end in a null pointer, as for `execvp`.
    command.push_back(nullptr);
    const auto spawn =
        wine_function<LONG(const char* const*, int)>(L"ntdll", "__wine_unix_spawnvp");
    // TRUE waits for the command to end, so its work is done on return and a nonzero exit status
    // becomes an exception.
    if (spawn(command.data(), TRUE) != 0) {
        throw std::runtime_error(std::string(command.front()) + " failed");
    }
}

}  // namespace

std::filesystem::path path_of(const kxstring& text) {
    return std::filesystem::path(text.c_str()).make_preferred();
}

void make_link(const char* destination, const kxstring& link) {
    // The temporary strings live until the end of this full expression, which is long enough
    // because the command has finished by then.
    run_on_linux({"ln", "-s", destination, linux_path(path_of(link)).c_str()});
}

void resize(const kxstring& path, std::uint64_t size) {
    run_on_linux(
        {"truncate", "-s", std::to_string(size).c_str(), linux_path(path_of(path)).c_str()});
}

void remove_tree(const std::filesystem::path& root) {
    run_on_linux({"rm", "-rf", linux_path(root).c_str()});
}

std::optional<kxstring> exchange_temp_variable(const std::optional<kxstring>& folder) {
    std::wstring old(32768, L'\0');
    // The call returns the length without the closing NUL, and the resize trims the buffer to it.
    // An unset variable gives 0, so it ends up as `nullopt`, and so does an empty one.
    old.resize(GetEnvironmentVariableW(L"TMP", old.data(), static_cast<DWORD>(old.size())));
    // A null value removes the variable.
    SetEnvironmentVariableW(L"TMP", folder ? folder->c_str() : nullptr);
    return old.empty() ? std::nullopt : std::optional<kxstring>(old);
}

}  // namespace test
