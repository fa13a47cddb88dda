// The console of the parent process; on Linux, the controlling terminal.

#pragma once

namespace misc::platform {

/// Points standard output and standard error at that console, unbuffered.
bool attach_parent_console();

/// Writes to standard output, whether narrow or wide text has gone there before.
void write_to_standard_output(const wchar_t* text);

/// Presses and releases the Enter key where a program can; does nothing elsewhere.
void press_enter_key();

}  // namespace misc::platform
