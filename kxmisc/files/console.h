// Lets a windowed program write to the console of the command window that started it.
// These functions change the whole process, and never throw.

#pragma once

#include <kxmisc/core/kxstring.h>

namespace misc {

/// Attaches to the parent's console, and points standard output and standard error at it,
/// unbuffered and for good. False when there is none, when it cannot be opened, and on Windows when
/// the process has a console already. On Linux the console is the controlling terminal.
bool attach_parent_console();

/// Writes the text, up to its first NUL, to standard output, and then calls `press_enter_key`.
void print_to_console(const kxstring& text);

/// `attach_parent_console`, and only when that succeeds, `print_to_console`.
bool print_to_parent_console(const kxstring& text);

/// Presses and releases the Enter key, so that the command window shows its prompt again. The key
/// goes to whichever window has the focus. Does nothing on Linux.
void press_enter_key();

}  // namespace misc
