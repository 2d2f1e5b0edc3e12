// The bundled example defaults files: the main file sets every Drafting
// default once, to a value that validation accepts.
#include <gtest/gtest.h>

#include <string>

#include "prefbase/defaults.h"
#include "prefbase/engine/catalogue_internal.h"
#include "tests/support/test_support.h"

using namespace prefbase::engine;

TEST(DraftingExamples, MainFileSetsEveryDefaultOnceAndValidly)
{
    prefbase::testing::use_defaults_directory(PREFBASE_SOURCE_DIR "/examples/defaults");
    cd_ui_initialize();

    CD_module_s* drafting = module_named("Drafting");
    ASSERT_NE(drafting, nullptr);
    for (int i = 0; i < drafting->counts[0]; ++i)
        EXPECT_EQ(drafting->tables[0][i].setCount, 1) << drafting->tables[0][i].name;

    std::string report = prefbase::testing::capture_stdout(cdUIvalidate);
    EXPECT_EQ(report.find("Drafting_"), std::string::npos) << report;
}
