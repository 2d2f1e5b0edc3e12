// Start-up: the seven defaults files, read once, in order, and the errors
// that stop it.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "prefbase/defaults.h"
#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/engine/engine_internal.h"
#include "prefbase/platform/numora.h"
#include "prefbase/platform/solra.h"
#include "tests/support/test_support.h"
#include "tests/support/manager_support.h"
#include "vessa_control.h"

using namespace prefbase::engine;
using prefbase::testing::TempDir;
using prefbase::testing::use_defaults_files;

namespace {

double real_default(const char* name)
{
    // Only 0 fails the check, so a built-in value (-1) passes as well as one set by a file.
    double value = 0;
    EXPECT_NE(cdUIgetDefault(const_cast<char*>(name), QK_FREAL, 0, &value), 0) << name;
    return value;
}

// The error that start-up raises, as code and message.
std::pair<int, std::string> startup_error()
{
    try {
        cd_ui_initialize();
    } catch (const QKS::Error::Exception& error) {
        return {error.askCode(), error.what()};
    }
    // A start-up that raises nothing gives {0, ""}, so the comparison shows the missing error.
    return {0, ""};
}

} // namespace

TEST(Startup, NothingRunsUntilTheFirstCall)
{
    // These hold only while nothing in the process has called into the engine yet.
    EXPECT_FALSE(tables_built());
    EXPECT_FALSE(engine_loaded());
}

TEST(Startup, ReadsTheSevenFilesInOrderSoLaterFilesWin)
{
    TempDir dir;
    // The first and third files both set Drafting_arrowSize_EU: both count, and the third file's
    // 0.75 wins. The seventh file's name is declared by no table, so it lands in the new module.
    use_defaults_files(dir, {"Drafting_arrowSize_EU: 0.5\nDrafting_textAngle: 10\n", "",
                             "\nDrafting_arrowSize_EU: 0.75\n", "", "", "", "Custom_lastFile: yes\n"});
    cd_ui_initialize();
    EXPECT_TRUE(engine_loaded());
    EXPECT_EQ(real_default("Drafting_arrowSize_EU"), 0.75);
    EXPECT_EQ(find_default("Drafting_arrowSize_EU").definition->setCount, 2);
    EXPECT_EQ(find_default("Custom_lastFile").module, kNewModule);
}

TEST(Startup, MissingFileStopsStartUpAndKeepsTheFilesBeforeIt)
{
    TempDir dir;
    use_defaults_files(dir, {"Drafting_arrowSize_EU: 0.5\n", "", "", "Drafting_textAngle: 10\n", "", "", ""});
    std::string missing = (dir.path() / "absent.dft").string();
    // The variable now names a path with no file, and the message ends with the text for ENOENT.
    setenv("QKII_CAM_DEFAULTS_FILE", missing.c_str(), 1);

    EXPECT_EQ(startup_error(),
              std::make_pair(CDUI_ERROR_DEFAULTS_FILE, "could not open CAM defaults file " + missing +
                                                           " (from variable QKII_CAM_DEFAULTS_FILE): " +
                                                           std::strerror(ENOENT)));
    EXPECT_FALSE(engine_loaded());
    // The first file was read before the CAM file failed; the file setting Drafting_textAngle
    // comes after it and was not read.
    EXPECT_EQ(find_default("Drafting_arrowSize_EU").definition->setCount, 1);
    EXPECT_EQ(find_default("Drafting_textAngle").definition->setCount, 0);

    // Once the file is there, the next start-up reads every file.
    dir.write("absent.dft", "");
    // Start-up runs again because the failed one left the engine not loaded.
    cd_ui_initialize();
    EXPECT_TRUE(engine_loaded());
    EXPECT_EQ(find_default("Drafting_textAngle").definition->setCount, 1);
}

TEST(Startup, DirectoryOrUnsetVariableStopsStartUp)
{
    TempDir dir;
    use_defaults_files(dir, {"", "", "", "", "", "", ""});
    setenv("QKII_MODELING_DEFAULTS_FILE", dir.path().c_str(), 1);
    EXPECT_EQ(startup_error(), std::make_pair(CDUI_ERROR_DEFAULTS_FILE,
                                              "Modeling defaults file is a directory: " + dir.path().string() +
                                                  " (from variable QKII_MODELING_DEFAULTS_FILE)"));

    use_defaults_files(dir, {"", "", "", "", "", "", ""});
    // The directory variable is reset by use_defaults_files; an unset variable fails too, with its
    // own message.
    unsetenv("QKII_SMD_DEFAULTS_FILE");
    EXPECT_EQ(startup_error(),
              std::make_pair(CDUI_ERROR_DEFAULTS_FILE,
                             std::string("Sheet Metal defaults file: variable QKII_SMD_DEFAULTS_FILE is not set; it "
                                         "must name the file")));
}

TEST(Startup, OverlongPathIsRefusedNotCut)
{
    TempDir dir;
    use_defaults_files(dir, {"", "", "", "", "", "", ""});
    // A path one character past the field names a file that exists once cut
    // to the field: it must not be read.
    std::string cut = dir.write(std::string(256 - dir.path().string().size() - 1, 'a'), "Custom_cut: 1\n");
    // The path minus its last character names the file holding Custom_cut; Custom_cut must not be
    // declared afterwards.
    setenv("QKII_DEFAULTS_FILE", (cut + "b").c_str(), 1);
    EXPECT_EQ(startup_error().first, CDUI_ERROR_DEFAULTS_FILE);
    EXPECT_EQ(find_default("Custom_cut").definition, nullptr);
}

TEST(Startup, PreferenceManagerReplacesTheFiles)
{
    // With no variable set, start-up can only succeed through the enabled manager.
    for (const char* variable : prefbase::testing::kDefaultsVariables)
        unsetenv(variable);
    PMAN_set_enabled(true);
    prefbase::testing::hold_every_loaded_default();
    PMAN_set_int("QK_initialUnits", 2);
    cd_ui_initialize();
    EXPECT_TRUE(engine_loaded());
}

TEST(Startup, LoadDefaultsReadsOnceAndLoadsAtEveryCall)
{
    TempDir dir;
    use_defaults_files(dir, {"Drafting_arrowSize_MU: 5\n", "", "", "", "", "", ""});
    // The pointer is taken once; each load writes the same field.
    double* arrowSize = numora_field<double>(acom, 184);

    cdUIloadDefaults(CDUI_UNITS_METRIC);
    EXPECT_EQ(*arrowSize, 5.0);
    // The second call loads the English built-in 0.125, and setCount stays 1 because the files
    // were read only on the first call.
    cdUIloadDefaults(CDUI_UNITS_ENGLISH);
    EXPECT_EQ(*arrowSize, 0.125);
    EXPECT_EQ(find_default("Drafting_arrowSize_MU").definition->setCount, 1);
}
