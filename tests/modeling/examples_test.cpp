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
    prefbase::testing::use_defaults_directory(PREFBASE_SOURCE_DIR "/examples/defaults");
    cd_ui_initialize();

    for (const char* name : {"Model", "Solids", "Sketch", "Analysis", "Gdt", "Axs", "RPI", "REPORT", "QKMGR"}) {
        CD_module_s* module = module_named(name);
        ASSERT_NE(module, nullptr);
        for (int i = 0; i < module->counts[0]; ++i) {
            const CD_definition_s& definition = module->tables[0][i];
            EXPECT_EQ(definition.setCount, 1) << name << "_" << definition.name;
        }
    }
    EXPECT_EQ(prefbase::testing::capture_stdout(cdUIvalidate), "Files are OK.\n");
}
