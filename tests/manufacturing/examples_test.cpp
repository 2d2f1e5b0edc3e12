// The bundled example files set every manufacturing default once, to a value
// that validation accepts; the DFM item-width check notes a wide item there
// without counting it as a warning.
#include <gtest/gtest.h>

#include <string>

#include "prefbase/defaults.h"
#include "prefbase/engine/catalogue_internal.h"
#include "tests/support/test_support.h"

using namespace prefbase::engine;
using prefbase::testing::capture_stdout;

namespace {

void start_on_examples()
{
    prefbase::testing::use_defaults_directory(PREFBASE_SOURCE_DIR "/examples/defaults");
    cd_ui_initialize();
}

} // namespace

TEST(ManufacturingExamples, EveryDefaultSetOnceAndValid)
{
    start_on_examples();
    std::string report = capture_stdout(cdUIvalidate);
    for (const char* name : {"CAM", "DFM", "SMD", "ZRSM"}) {
        SCOPED_TRACE(name);
        CD_module_s* module = module_named(name);
        ASSERT_NE(module, nullptr);
        ASSERT_GT(module->counts[0], 0);
        for (int i = 0; i < module->counts[0]; ++i)
            EXPECT_EQ(module->tables[0][i].setCount, 1) << module->tables[0][i].name;
        EXPECT_EQ(report.find(std::string("[") + name + "_"), std::string::npos) << report;
    }
}

// A wide item is listed, yet the run counts no more warnings than before and
// its status stays what it was.
TEST(ManufacturingExamples, WideDfmItemIsNotedButNotCounted)
{
    start_on_examples();
    std::string before = capture_stdout(cdUIvalidate);
    int status = cdUIgetExitStatus();

    CD_definition_s* thicknesses = find_default("DFM_PierceAngleGageThicknesses_MU").definition;
    ASSERT_NE(thicknesses, nullptr);
    int line = thicknesses->lineNumber;
    set_value(*thicknesses, "0.5 1.0 12345678901", line); // again on its own line: no duplicate

    std::string after = capture_stdout(cdUIvalidate);
    EXPECT_EQ(after, "Warning: Customer Default [DFM_PierceAngleGageThicknesses_MU] on line " + std::to_string(line) +
                         ":\n\t  Problem: Value[12345678901] takes up more than 10 characters\n" + before);
    EXPECT_EQ(cdUIgetExitStatus(), status);

    cdUIsetReportMode(CDUI_REPORT_ALL);
    after = capture_stdout(cdUIvalidate);
    EXPECT_NE(after.find("Customer Default [PierceAngleGageThicknesses_MU] on line " + std::to_string(line) +
                         " passed validation.\n"),
              std::string::npos);
}
