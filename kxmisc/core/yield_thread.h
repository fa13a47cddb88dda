// What a thread does while it waits for a spin lock.

#pragma once

namespace misc {

/// Gives the rest of the calling thread's time slice to another thread that is ready to run.
void yield_thread() noexcept;

}  // namespace misc
