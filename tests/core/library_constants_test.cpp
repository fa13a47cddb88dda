/*
 * Pins the value behind each constant getter, in the order of the calls, so that a changed number
 * fails here.
 */
#include <kxmisc/core/library_constants.h>

#include "support/checks.h"

TEST(LibraryConstants, HaveTheirPublishedValues) {
    EXPECT_THAT((std::vector{misc::get_copy_buffer_size(), misc::get_constant_19(),
                             misc::get_constant_51(), misc::get_constant_429(),
                             misc::get_constant_437(), misc::get_constant_2626()}),
                testing::ElementsAre(1048576, 19, 51, 429, 437, 2626));
}
