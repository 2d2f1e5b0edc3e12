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
    const char* const files[7] = {"main.dft", "modeling.dft", "cam.dft",      "smd.dft",
                                  "bodydes.dft", "die.dft",  "caemotion.dft"};
    std::string examples = std::string(PREFBASE_SOURCE_DIR) + "/examples/defaults/";
    for (int i = 0; i < 7; ++i)
        setenv(prefbase::testing::kDefaultsVariables[i], (examples + files[i]).c_str(), 1);
    cd_ui_initialize();

    CD_module_s* drafting = module_named("Drafting");
    ASSERT_NE(drafting, nullptr);
    for (int i = 0; i < drafting->counts[0]; ++i)
        EXPECT_EQ(drafting->tables[0][i].setCount, 1) << drafting->tables[0][i].name;

    std::string report = prefbase::testing::capture_stdout(cdUIvalidate);
    EXPECT_EQ(report.find("Drafting_"), std::string::npos) << report;
}
