/*
 * Provides the `std::size_t` instantiation that the header declares `extern`.
 */
#include <kxmisc/core/index_range_exception.h>

template class misc::kxIdxRangeException<std::size_t>;
