/*
 * Answers fixed numbers through functions, so a caller gets each value from the library itself and
 * not from its header.
 */
#include <kxmisc/core/library_constants.h>

namespace misc {

std::uint32_t get_copy_buffer_size() {
    return 1024 * 1024;
}

std::uint32_t get_constant_19() {
    return 19;
}

std::uint32_t get_constant_51() {
    return 51;
}

std::uint32_t get_constant_429() {
    return 429;
}

std::uint32_t get_constant_437() {
    return 437;
}

std::uint32_t get_constant_2626() {
    return 2626;
}

}  // namespace misc
