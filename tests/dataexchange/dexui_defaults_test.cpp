// Translator settings: customer defaults, default settings files and their
// getters, the temporary settings file and the option records.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "prefbase/dataexchange/dexui_internal.h"
#include "prefbase/dexui.h"
#include "prefbase/platform/solra.h"
#include "tests/dataexchange/settings_support.h"
#include "vessa_control.h"

namespace {

using prefbase::dataexchange::SettingsTable;
using prefbase::dataexchange::translator_table;
using prefbase::testing::read_file;
using prefbase::testing::TempDir;

// A text handed out by the library, released after the comparison.
std::string taken(char* text)
{
    // A null result becomes the text "(null)", so tests can compare it with EXPECT_EQ like any
    // other result; the copy is made before the library's buffer is released.
    std::string copy = text ? text : "(null)";
    SM_free(text);
    return copy;
}

// The tests below store each value under the base name with "_WIN" appended and look it up here by
// the base name alone.
std::string customer_default(const std::string& name)
{
    return taken(DexUI_getCustomerDefaultString(const_cast<char*>(name.c_str())));
}

// The path comes first and the translator code second; the tests expect 0 for a successful read
// and -1 for a failed one.
int read_into(int code, const std::string& path)
{
    return DexUI_ReadSettingsFile(const_cast<char*>(path.c_str()), code);
}

// Every variable the tests below set; SetUp unsets each one, so a directory named in one test
// cannot be found by a getter in the next.
const char* const kVariables[] = {"IGES_DIR",         "DXFDWG_DIR",      "STEP203QK_DIR",  "STEP214QK_DIR",
                                  "QKII_CATIAV5_DIR", "QKII_ZRPROE_DIR", "QKII_CATIA_DIR", "QKTO2D_DIR",
                                  "QKII_TMP_DIR",     "TD_DIR"};

class DexUIDefaults : public ::testing::Test {
protected:
    // TearDown calls this too, so the environment and the PMAN values are cleared both before and
    // after each test. Translator tables are not reset here, so tests that need an empty table
    // first read an empty file into it.
    void SetUp() override
    {
        for (const char* variable : kVariables)
            unsetenv(variable);
        PMAN_clear();
    }
    void TearDown() override { SetUp(); }
    // A fresh directory per test, holding the settings files and the subdirectories the variables
    // point at.
    TempDir dir;
};

TEST_F(DexUIDefaults, CustomerDefaultIsTheWindowsVariantExpanded)
{
    // The library expands ${TD_DIR} in the stored value with this setting.
    setenv("TD_DIR", "/data", 1);
    PMAN_set_string("QK_A_WIN", "${TD_DIR}/a.def");
    // QK_B is stored without "_WIN", so the lookup of QK_B below finds nothing, although a value
    // exists under the bare name.
    PMAN_set_string("QK_B", "plain name only");
    PMAN_set_string("QK_C_WIN", "${TD_UNSET_VARIABLE}/c.def");
    PMAN_set_string("QK_D_WIN", "");
    // "$$" comes back as a single "$".
    PMAN_set_string("QK_E_WIN", "cost$$");
    EXPECT_EQ(customer_default("QK_A"), "/data/a.def");
    EXPECT_EQ(customer_default("QK_B"), "(null)");
    EXPECT_EQ(customer_default("QK_C"), "(null)") << "the expansion fails";
    EXPECT_EQ(customer_default("QK_D"), "(null)") << "the expansion gives nothing";
    EXPECT_EQ(customer_default("QK_E"), "cost$");
    EXPECT_EQ(customer_default("QK_missing"), "(null)");
    // A null name gives null instead of a lookup.
    EXPECT_EQ(DexUI_getCustomerDefaultString(nullptr), nullptr);
}

TEST_F(DexUIDefaults, CustomerDefaultNamesAreBoundedAt380Characters)
{
    // 380 characters is the longest base name still looked up: the 381-character name gets
    // "(null)" even though a value is stored under it with "_WIN".
    std::string longest(380, 'n');
    PMAN_set_string((longest + "_WIN").c_str(), "fits");
    PMAN_set_string((longest + "n_WIN").c_str(), "too long");
    EXPECT_EQ(customer_default(longest), "fits");
    EXPECT_EQ(customer_default(longest + "n"), "(null)");
}

TEST_F(DexUIDefaults, EveryGetterFindsItsFileThroughItsDirectoryVariable)
{
    // Each getter pairs with the variable naming its directory, the file it looks for there and
    // the translator code whose table it loads. Codes 2, 8 and 11 have no getter in this list.
    const struct {
        char* (*getter)();
        const char* variable;
        const char* file;
        int code;
    } getters[] = {
        {DexUI_getIgesImportDefaultSettingsFile, "IGES_DIR", "igesimport.def", 0},
        {DexUI_getIgesExportDefaultSettingsFile, "IGES_DIR", "igesexport.def", 1},
        {DexUI_getDxfDwgDefaultSettingsFile, "DXFDWG_DIR", "dxfdwg.def", 3},
        {DexUI_getStep203ImportDefaultSettingsFile, "STEP203QK_DIR", "step203qk.def", 4},
        {DexUI_getStep203ExportDefaultSettingsFile, "STEP203QK_DIR", "qkstep203.def", 5},
        {DexUI_getStep214ImportDefaultSettingsFile, "STEP214QK_DIR", "step214qk.def", 6},
        {DexUI_getStep214ExportDefaultSettingsFile, "STEP214QK_DIR", "qkstep214.def", 7},
        {DexUI_getCatiav5DefaultSettingsFile, "QKII_CATIAV5_DIR", "catiav5.def", 9},
        {DexUI_getProeDefaultSettingsFile, "QKII_ZRPROE_DIR", "zrproe.def", 10},
        {DexUI_getCatiav4DefaultSettingsFile, "QKII_CATIA_DIR", "catiav4.def", 12},
        {DexUI_getZRTo2DDefaultSettingsFile, "QKTO2D_DIR", "qkto2d.def", 13},
    };
    for (const auto& g : getters) {
        // Each getter gets its own subdirectory named after its variable, so a getter that read
        // the wrong variable would find no file.
        std::string directory = (dir.path() / g.variable).string();
        std::filesystem::create_directories(directory);
        // The file's only entry holds the file's own name, so the table check below shows which
        // file was loaded.
        std::ofstream(directory + "/" + g.file) << "Which = " << g.file << "\n";
        setenv(g.variable, directory.c_str(), 1);
        // The library joins directory and file name: the path names the file
        // for the caller's own fopen.
        std::string path = taken(g.getter());
        EXPECT_EQ(path, directory + "/" + g.file);
        EXPECT_EQ(read_file(path), std::string("Which = ") + g.file + "\n");
        // The getter does more than build a path: it also reads the file into that code's table
        // and marks the table loaded.
        EXPECT_EQ(translator_table(g.code)->entries, (SettingsTable{{"Which", g.file}})) << g.file;
        EXPECT_TRUE(translator_table(g.code)->loaded);
    }
}

TEST_F(DexUIDefaults, AUsableCustomerDefaultComesBeforeTheDirectoryVariable)
{
    std::string custom = dir.write("custom.def", "From = customer default\n");
    dir.write("igesimport.def", "From = directory\n");
    setenv("IGES_DIR", (dir.path().string() + "\\").c_str(), 1); // ends in '\': none is added
    setenv("TD_DIR", dir.path().c_str(), 1);

    // With this customer default naming a readable file, that file is used, and IGES_DIR's file is
    // not.
    PMAN_set_string("QK_IGESImport_SettingsFile_WIN", "${TD_DIR}/custom.def");
    EXPECT_EQ(taken(DexUI_getIgesImportDefaultSettingsFile()), custom);
    EXPECT_EQ(translator_table(0)->entries.at("From"), "customer default");

    // A customer default that names no readable file, or one too long for
    // the path buffer, falls back to the directory variable.
    const std::string unusable[] = {"${TD_DIR}/missing.def", "${TD_DIR}", "x",
                                    "${TD_DIR}/" + std::string(400, '/') + "custom.def"};
    // Each pass uses the same table; the directory's file is read again on every call, so From is
    // "directory" after each one.
    for (const std::string& value : unusable) {
        PMAN_set_string("QK_IGESImport_SettingsFile_WIN", value.c_str());
        EXPECT_EQ(taken(DexUI_getIgesImportDefaultSettingsFile()), dir.path().string() + "\\igesimport.def") << value;
        EXPECT_EQ(translator_table(0)->entries.at("From"), "directory");
    }
}

TEST_F(DexUIDefaults, WithoutAUsableFileTheEarlierPathIsKept)
{
    dir.write("zrproe.def", "Heal_Bodies = yes\n");
    setenv("QKII_ZRPROE_DIR", dir.path().c_str(), 1);
    // found is the path returned while the file exists; every later call below is compared against
    // it.
    std::string found = taken(DexUI_getProeDefaultSettingsFile());

    // The table changes in memory only. The getter then reads the file again and puts "yes" back.
    DexUI_ModifyValueInSettingsTable(10, const_cast<char*>("Heal_Bodies"), "no");
    EXPECT_EQ(taken(DexUI_getProeDefaultSettingsFile()), found);
    EXPECT_EQ(translator_table(10)->entries.at("Heal_Bodies"), "yes") << "each call reads the file again";

    // The file goes away, the variable is unset, empty, or too long a path:
    // nothing is read and the table and path stay.
    DexUI_ModifyValueInSettingsTable(10, const_cast<char*>("Heal_Bodies"), "no");
    // With the file gone, no later call can read anything, so the "no" set just above must survive
    // every call.
    std::filesystem::remove(dir.path() / "zrproe.def");
    // An empty variable and one naming a missing directory both leave the earlier path and the
    // table as they were.
    for (const char* value : {"", "/nonexistent"}) {
        setenv("QKII_ZRPROE_DIR", value, 1);
        EXPECT_EQ(taken(DexUI_getProeDefaultSettingsFile()), found) << value;
    }
    unsetenv("QKII_ZRPROE_DIR");
    EXPECT_EQ(taken(DexUI_getProeDefaultSettingsFile()), found);
    EXPECT_EQ(translator_table(10)->entries.at("Heal_Bodies"), "no");
}

TEST_F(DexUIDefaults, DirectoryPathsOver383CharactersAreNotUsed)
{
    // The directory exists through a run of slashes, so only the length
    // decides: "<dir>///...igesimport.def" (it ends in a separator already).
    std::string base = dir.path().string();
    // fixed counts the base directory and the file name, so the slashes added below make the whole
    // path exactly 383 or 384 characters. With a 20-character base, for example, fixed is 34, and
    // 349 slashes give 383.
    size_t fixed = base.size() + std::string("igesimport.def").size();
    dir.write("igesimport.def", "A = 1\n");
    dir.write("igesexport.def", "A = 1\n");
    // Both tables are emptied first, because tables persist between tests; the entry counts below
    // then show whether the default file was read.
    read_into(0, dir.write("empty.def", ""));
    read_into(1, dir.write("empty.def", ""));

    std::string fits = base + std::string(383 - fixed, '/');
    setenv("IGES_DIR", fits.c_str(), 1);
    EXPECT_EQ(taken(DexUI_getIgesImportDefaultSettingsFile()), fits + "igesimport.def");
    // One entry means the 383-character path was read.
    EXPECT_EQ(translator_table(0)->entries.size(), 1u);

    std::string tooLong = base + std::string(384 - fixed, '/');
    setenv("IGES_DIR", tooLong.c_str(), 1);
    // At 384 characters the path is not used: the export getter does not return it, and its table
    // stays empty.
    EXPECT_NE(taken(DexUI_getIgesExportDefaultSettingsFile()), tooLong + "igesexport.def");
    EXPECT_TRUE(translator_table(1)->entries.empty());
}

TEST_F(DexUIDefaults, TemporarySettingsFileHoldsTheTable)
{
    // Code 11's table is reset so that it holds only the one entry set next, which keeps the
    // written file's contents predictable.
    read_into(11, dir.write("empty.def", ""));
    DexUI_ModifyValueInSettingsTable(11, const_cast<char*>("Simplify"), "true");
    // Both an unset and an empty QKII_TMP_DIR give null.
    EXPECT_EQ(DexUI_writeTempSettingsFile(11), nullptr) << "QKII_TMP_DIR is not set";
    setenv("QKII_TMP_DIR", "", 1);
    EXPECT_EQ(DexUI_writeTempSettingsFile(11), nullptr) << "QKII_TMP_DIR is empty";

    // The library puts the host's separator between directory and name, so
    // the caller opens the path as it is; a separator the variable ends in,
    // of either kind, is kept as given.
    const std::pair<std::string, std::string> directories[] = {
        {dir.path().string(), dir.path().string() + "/"},
        {dir.path().string() + "/", dir.path().string() + "/"},
        {dir.path().string() + "\\", dir.path().string() + "\\"},
    };
    for (const auto& [directory, prefix] : directories) {
        setenv("QKII_TMP_DIR", directory.c_str(), 1);
        std::string path = taken(DexUI_writeTempSettingsFile(11));
        // prefix is what the returned path must start with. After it comes only a file name ending
        // in ".def", with no further separator.
        ASSERT_EQ(path.substr(0, prefix.size()), prefix);
        ASSERT_EQ(path.substr(path.size() - 4), ".def");
        EXPECT_EQ(path.find_first_of("/\\", prefix.size()), std::string::npos);
        // Each path is read through host_path. It is read as returned only when its separator is
        // '/'.
        EXPECT_EQ(read_file(prefbase::dataexchange::host_path(path)), "Simplify =true\n");
        if (prefix.back() == '/') {
            EXPECT_EQ(read_file(path), "Simplify =true\n");
        }
    }
}

TEST_F(DexUIDefaults, TemporarySettingsFileThatCannotBeMadeGivesNull)
{
    // The path is built in 134 bytes: a unique name of 9 characters and
    // ".def" leave 120 for a directory that ends in its separator.
    std::string deep = dir.path().string() + std::string(120 - dir.path().string().size(), '/');
    setenv("QKII_TMP_DIR", deep.c_str(), 1);
    EXPECT_NE(taken(DexUI_writeTempSettingsFile(11)), "(null)");
    setenv("QKII_TMP_DIR", (deep + "/").c_str(), 1);
    EXPECT_EQ(DexUI_writeTempSettingsFile(11), nullptr) << "the path would not fit";

    // A directory that does not exist cannot hold the file, and no path is returned.
    setenv("QKII_TMP_DIR", (dir.path() / "missing").c_str(), 1);
    EXPECT_EQ(DexUI_writeTempSettingsFile(11), nullptr) << "a file that was not written is not handed out";
}

// ---- Option records ---------------------------------------------------------

TEST_F(DexUIDefaults, OptionRecordsStartFromTheirInitialValues)
{
    // Codes 8, 10 and 11 are emptied. Since 8 shares its table with 9 and 11 with 12, this covers
    // every record read below, and no variable is set to find a default file.
    for (int code : {8, 10, 11})
        read_into(code, dir.write("empty.def", ""));
    TRANCATV5_import_o_s v5import;
    // The record is filled with a byte pattern first, so a field the getter left unset would keep
    // that pattern and fail the check.
    std::memset(&v5import, 0x55, sizeof v5import);
    DexUI_GetCatiaV5ImportSettings(v5import);
    EXPECT_EQ(v5import.version, 1);
    EXPECT_EQ(v5import.reserved, 0u);
    EXPECT_EQ(v5import.total_search_dirs, 0);
    // Without search directories the count is 0 and the array pointer null.
    EXPECT_EQ(v5import.assembly_search_directories, nullptr);
    EXPECT_EQ(
        (std::vector<bool>{v5import.simplify, v5import.optimize, v5import.units_not_millimeters,
                           v5import.convert_noshow_entities, v5import.option_9, v5import.convert_independent_wireframe,
                           v5import.option_11, v5import.option_12, v5import.option_13}),
        (std::vector<bool>{false, true, false, false, true, true, true, true, false}));

    TRANCATV5_export_o_s v5export;
    std::memset(&v5export, 0x55, sizeof v5export);
    DexUI_GetCatiaV5ExportSettings(v5export);
    EXPECT_EQ(v5export.version, 1);
    EXPECT_EQ(v5export.reserved, 0u);
    EXPECT_EQ(
        (std::vector<bool>{v5export.convert_noshow_entities, v5export.option_4, v5export.convert_independent_wireframe,
                           v5export.option_6, v5export.option_7, v5export.option_8, v5export.option_9,
                           v5export.enable_hybrid_design, v5export.flatten}),
        (std::vector<bool>{false, true, true, true, true, false, false, true, false}));

    TRANPROE_import_o_s proe;
    std::memset(&proe, 0x55, sizeof proe);
    DexUI_GetProeImportSettings(proe);
    EXPECT_EQ(proe.version, 1);
    EXPECT_EQ(proe.option_3, 0);
    EXPECT_EQ(proe.reserved, 0u);
    EXPECT_EQ((std::vector<bool>{proe.option_2, proe.option_5, proe.convert_non_manifold_solids, proe.heal_bodies,
                                 proe.simplify, proe.optimize}),
              std::vector<bool>(6, false));

    TRANCAT_import_o_s v4import;
    std::memset(&v4import, 0x55, sizeof v4import);
    DexUI_GetCatiav4ImportSettings(v4import);
    EXPECT_EQ(v4import.version, 1);
    EXPECT_FALSE(v4import.heal_bodies || v4import.simplify || v4import.optimize);

    TRANCAT_export_o_s v4export;
    std::memset(&v4export, 0x55, sizeof v4export);
    DexUI_GetCatiav4ExportSettings(v4export);
    EXPECT_EQ(v4export.version, 1);
    EXPECT_FALSE(v4export.export_solid_as_solid);
}

// A switch value and the flag it leaves, from a flag that starts false and
// from one that starts true.
struct SwitchCase {
    const char* value;
    // The flag after reading value when it starts false, as flatten does; fromTrue is for
    // convert_independent_wireframe, which starts true.
    bool fromFalse;
    bool fromTrue;
};

TEST_F(DexUIDefaults, SwitchWordsAreFoundAsSubstringsOffFirst)
{
    // The words are matched case-sensitively and anywhere in the value: "none" contains "on" and
    // turns the flag on. "ON" and "yes" leave either flag unchanged. In "offon", "off" is found
    // first and wins.
    const SwitchCase catiaV5[] = {
        {"on", true, true},  {"off", false, false}, {"none", true, true},
        {"ON", false, true}, {"yes", false, true},  {"offon", false, false},
    };
    for (const auto& c : catiaV5) {
        read_into(9, dir.write("v5.def", std::string("Flatten = ") + c.value +
                                             "\nConvert_Independent_Wireframe = " + c.value + "\n"));
        TRANCATV5_export_o_s options;
        DexUI_GetCatiaV5ExportSettings(options);
        EXPECT_EQ(options.flatten, c.fromFalse) << c.value;
        EXPECT_EQ(options.convert_independent_wireframe, c.fromTrue) << c.value;
    }
    struct FlagCase {
        const char* value;
        bool expected;
    };
    // Here only "yes" sets heal_bodies: "not yes" leaves it false although it contains "yes", and
    // "on" has no effect.
    const FlagCase proe[] = {{"yes", true}, {"not yes", false}, {"no", false}, {"on", false}};
    for (const auto& c : proe) {
        read_into(10, dir.write("proe.def", std::string("Heal_Bodies = ") + c.value + "\n"));
        TRANPROE_import_o_s options;
        DexUI_GetProeImportSettings(options);
        EXPECT_EQ(options.heal_bodies, c.expected) << c.value;
    }
    // "untrue" contains "true" and sets the flag. In "falsetrue", "false" wins. "yes" leaves the
    // flag at its initial false.
    const FlagCase catiaV4[] = {
        {"true", true}, {"false", false}, {"untrue", true}, {"falsetrue", false}, {"yes", false}};
    for (const auto& c : catiaV4) {
        read_into(12, dir.write("v4.def", std::string("Export_Solid_As_Solid = ") + c.value + "\n"));
        TRANCAT_export_o_s options;
        DexUI_GetCatiav4ExportSettings(options);
        EXPECT_EQ(options.export_solid_as_solid, c.expected) << c.value;
    }
}

TEST_F(DexUIDefaults, CatiaV5ImportReadsUnitsAndSearchDirectories)
{
    // Directories are trimmed of surrounding blanks and split at ';'. At most the stated count is
    // taken, and fewer if fewer are listed; an empty entry between two ';' is kept. A count of 0,
    // a negative count, a count that is not a number or a missing directory line gives none. Only
    // "inches" among these units sets units_not_millimeters.
    const struct {
        const char* text;
        std::vector<std::string> directories;
        bool unitsNotMillimeters;
    } cases[] = {
        {"Total_Search_Dirs = 2\nAssembly_Search_Directories = C:\\a ;  D:\\b\n", {"C:\\a", "D:\\b"}, false},
        // A file with CR LF line ends: the last directory ends before the CR.
        {"Total_Search_Dirs = 2\r\nAssembly_Search_Directories = C:\\a ;  D:\\b\r\n", {"C:\\a", "D:\\b"}, false},
        {"Total_Search_Dirs = 1\nAssembly_Search_Directories = C:\\a;D:\\b\n", {"C:\\a"}, false},
        {"Total_Search_Dirs = 5\nAssembly_Search_Directories = a; b ;  \n", {"a", "b"}, false},
        {"Total_Search_Dirs = 3\nAssembly_Search_Directories = a;;b\n", {"a", "", "b"}, false},
        {"Total_Search_Dirs = 2147483647\nAssembly_Search_Directories = a\n", {"a"}, false},
        {"Total_Search_Dirs = 99999999999999999999\nAssembly_Search_Directories = a\n", {"a"}, false},
        {"Total_Search_Dirs = 0\nAssembly_Search_Directories = a\n", {}, false},
        {"Total_Search_Dirs = -2\nAssembly_Search_Directories = a\n", {}, false},
        {"Total_Search_Dirs = two\nAssembly_Search_Directories = a\n", {}, false},
        {"Total_Search_Dirs = 2\n", {}, false},
        {"Convert_CATIA_Files_To = inches\n", {}, true},
        {"Convert_CATIA_Files_To = millimeters\n", {}, false},
        {"Convert_CATIA_Files_To = in millimeters please\n", {}, false},
    };
    for (const auto& c : cases) {
        read_into(8, dir.write("v5.def", c.text));
        TRANCATV5_import_o_s options;
        DexUI_GetCatiaV5ImportSettings(options);
        std::vector<std::string> directories;
        // total_search_dirs is the number of directories delivered, not the number in the file: a
        // count of 5 with two listed gives 2.
        for (int i = 0; i < options.total_search_dirs; ++i) {
            directories.push_back(options.assembly_search_directories[i]);
            // The caller owns each directory string and the array, and releases them with SM_free.
            SM_free(options.assembly_search_directories[i]);
        }
        SM_free(options.assembly_search_directories);
        EXPECT_EQ(directories, c.directories) << c.text;
        // The array is null exactly when no directory is delivered.
        EXPECT_EQ(options.assembly_search_directories == nullptr, c.directories.empty()) << c.text;
        EXPECT_EQ(options.units_not_millimeters, c.unitsNotMillimeters) << c.text;
    }
}

} // namespace
