// The bundled example defaults files set every default of the nine modeling
// and smaller modules once, to a value that validation accepts.
#include <gtest/gtest.h>

#include <string>

#include "prefbase/defaults.h"
#include "prefbase/engine/catalogue_internal.h"
#include "tests/support/test_support.h"

using namespace prefbase::engine;

TEST(ModelingExamples, EveryDefaultSetOnceAndValid)
{
    const char* const files[7] = {"main.dft",    "modeling.dft", "cam.dft",      "smd.dft",
                                  "bodydes.dft", "die.dft",      "caemotion.dft"};
    std::string examples = std::string(PREFBASE_SOURCE_DIR) + "/examples/defaults/";
    for (int i = 0; i < 7; ++i)
        setenv(prefbase::testing::kDefaultsVariables[i], (examples + files[i]).c_str(), 1);
    cd_ui_initialize();

    int unset = 0;
    for (const char* name : {"Model", "Solids", "Sketch", "Analysis", "Gdt", "Axs", "RPI", "REPORT", "QKMGR"}) {
        CD_module_s* module = module_named(name);
        ASSERT_NE(module, nullptr);
        for (int i = 0; i < module->counts[0]; ++i) {
            const CD_definition_s& definition = module->tables[0][i];
            if (definition.setCount == 0 && std::string(definition.name) == "HoleTipAngle")
                ++unset; // a file sets only the first of the three
            else
                EXPECT_EQ(definition.setCount, 1) << name << "_" << definition.name;
        }
    }
    EXPECT_EQ(unset, 2);

    // Only the two that no file can set are reported.
    std::string report = prefbase::testing::capture_stdout(cdUIvalidate);
    const std::string missing =
        "Customer Default [Model_HoleTipAngle]: \n\t  Problem: Default is missing from the file.\n";
    EXPECT_EQ(report, "Warning #1: " + missing + "Warning #2: " + missing + "Total number of warnings reported: 2\n");
}
