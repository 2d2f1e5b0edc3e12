// What happens to tables that were never loaded: the temporary settings file
// and the option records load the default settings first, except for the
// CATIA tables when a temporary file is written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "prefbase/dataexchange/dexui_internal.h"
#include "prefbase/dexui.h"
#include "prefbase/platform/solra.h"
#include "tests/dataexchange/settings_support.h"

namespace {

using prefbase::dataexchange::host_path;
using prefbase::dataexchange::translator_table;
using prefbase::testing::read_file;
using prefbase::testing::TempDir;

std::string temp_file_of(int code)
{
    char* path = DexUI_writeTempSettingsFile(code);
    std::string contents = path ? read_file(host_path(path)) : "(null)";
    SM_free(path);
    return contents;
}

TEST(DexUIFirstLoad, TemporaryFilesLoadDefaultsExceptForCatia)
{
    TempDir dir;
    setenv("QKII_TMP_DIR", dir.path().c_str(), 1);
    for (const char* variable : {"IGES_DIR", "QKII_CATIA_DIR", "QKII_CATIAV5_DIR"})
        setenv(variable, dir.path().c_str(), 1);
    dir.write("igesimport.def", "Layer = 1\n");
    dir.write("catiav4.def", "Simplify = true\n");
    dir.write("catiav5.def", "Simplify = on\n");

    EXPECT_EQ(temp_file_of(11), "") << "the CATIA V4 table is written as it stands";
    EXPECT_EQ(temp_file_of(9), "") << "so is the CATIA V5 table";
    EXPECT_FALSE(translator_table(11)->loaded);
    EXPECT_EQ(temp_file_of(0), "Layer =1\n");
    EXPECT_TRUE(translator_table(0)->loaded);

    // Once loaded, the table is written as it stands.
    DexUI_ModifyValueInSettingsTable(0, const_cast<char*>("Layer"), "2");
    EXPECT_EQ(temp_file_of(0), "Layer =2\n");
}

TEST(DexUIFirstLoad, GettersGiveNullUntilADefaultFileWasRead)
{
    unsetenv("QKII_ZRPROE_DIR");
    EXPECT_EQ(DexUI_getProeDefaultSettingsFile(), nullptr);
    TempDir dir;
    ASSERT_EQ(DexUI_ReadSettingsFile(const_cast<char*>(dir.write("zrproe.def", "A=1\n").c_str()), 10), 0);
    EXPECT_EQ(DexUI_getProeDefaultSettingsFile(), nullptr) << "a file read by the caller is no default file";
}

TEST(DexUIFirstLoad, OptionRecordsLoadTheirTableOnce)
{
    TempDir dir;
    setenv("QKII_CATIA_DIR", dir.path().c_str(), 1);
    dir.write("catiav4.def", "Simplify = true\n");
    TRANCAT_import_o_s options;
    DexUI_GetCatiav4ImportSettings(options);
    EXPECT_TRUE(options.simplify);

    // Loaded now: a later change of the file is not read again.
    dir.write("catiav4.def", "Simplify = false\n");
    DexUI_GetCatiav4ImportSettings(options);
    EXPECT_TRUE(options.simplify);
}

} // namespace
