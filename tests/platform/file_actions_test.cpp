// The rest of the layer is tested through the operations above it, where no race can be staged.

#include <kxmisc/platform/file_actions.h>

#include "support/scratch_folder.h"

namespace {

using misc::platform::create_new_file;
using misc::platform::Creation;
using CreateNewFile = test::ScratchFolder;

TEST_F(CreateNewFile, NeverTruncatesAFileThatTookTheNameMeanwhile) {
    write(L"taken", "kept");
    EXPECT_EQ(create_new_file(L"taken"), Creation::nameTaken);
    EXPECT_EQ(create_new_file(L"no/file"), Creation::failed);
    EXPECT_EQ(create_new_file(L"free"), Creation::created);
    EXPECT_THAT(tree(), testing::ElementsAre("free=", "taken=kept"));
}

TEST_F(CreateNewFile, NeverWritesThroughAPlantedLink) {
    test::make_link("victim", L"planted");
    EXPECT_EQ(create_new_file(L"planted"), Creation::nameTaken);
    EXPECT_FALSE(exists(L"victim"));
}

}  // namespace
