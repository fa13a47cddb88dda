// Compiled four times: with <windows.h> before and after the library, with and without UNICODE.

#ifdef WINDOWS_H_FIRST
#include <windows.h>

// MinGW's standard library switches the min and max macros of <windows.h> off, and needs them off.
// So it comes first, and they are put back for our headers.
#include <bits/stdc++.h>
#define min(a, b) (((a) < (b)) ? (a) : (b))
#define max(a, b) (((a) > (b)) ? (a) : (b))
#endif

#include "all_public_headers.h"

#include <windows.h>

int main() {
    using misc::kxFileSystem;
    const kxstring first = kxFileSystem::CreateTempFile();
    const kxstring second = first + L".copy";
    const bool libraryWorks = kxFileSystem::CopyFile(first, second, true) &&
                              kxFileSystem::MoveFile(second, first, false) &&
                              kxFileSystem::DeleteFile(first) &&
                              misc::kxException(0, L"text").GetMessage() == L"text";

    MSG message{};
    PostQuitMessage(0);
    const bool win32Works = CopyFile(TEXT("missing"), TEXT("copy"), TRUE) == FALSE &&
                            MoveFile(TEXT("missing"), TEXT("moved")) == FALSE &&
                            DeleteFile(TEXT("missing")) == FALSE &&
                            GetMessage(&message, nullptr, 0, 0) == FALSE;
    return libraryWorks && win32Works ? 0 : 1;
}
