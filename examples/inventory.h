// What the example plug-in offers its host.

#pragma once

#ifdef _WIN32
using ArgumentChar = wchar_t;
#define INVENTORY_EXPORT __declspec(dllexport)
#else
using ArgumentChar = char;
#define INVENTORY_EXPORT __attribute__((visibility("default")))
#endif

/// Prints a summary of the files below `folder`. Returns 0, or 1 after printing an error.
using TakeStock = int(const ArgumentChar* folder);
