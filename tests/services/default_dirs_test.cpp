// The default directories: each entry from its environment variable, else
// from its customer default ("_WIN" variant, first listed directory), else
// empty; the first answer of an entry kept for the process; indexes outside
// the table.
//
// Every test uses entries of its own, so that the process-wide cache never
// carries one test's answer into another, whether the tests run in one
// process or each in its own.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "prefbase/defaults.h"
#include "prefbase/platform/solra.h"
#include "prefbase/services.h"
#include "tests/support/test_support.h"

namespace {

using prefbase::testing::capture_stderr;

// Each line feeds one case below: index 1 has two directories so only the first comes back, index
// 3 refers to ${PB_DIRS_ROOT}, which SetUpTestSuite sets so it expands to "/site/ufun", index 4
// has only a _UNX line and so answers empty, and index 17 starts with a quoted directory that
// holds a space.
const std::string kDefaults = "! directories of the default-directory tests\n"
                              "QK_initialPartDir_WIN: /parts/first /parts/second\n"
                              "QK_initialTolvDir_WIN: /tolv/from/defaults\n"
                              "QK_initialUFunDir_WIN: ${PB_DIRS_ROOT}/ufun\n"
                              "QK_initialMacroDir_UNX: /macros/other/platform\n"
                              "QK_default_usrt_dir_WIN: /usrt/first\n"
                              "Routing_PartTableDir_WIN: \"/routing/part tables\" /routing/more\n"
                              "Routing_ApplicationViewDir_WIN: /routing/views\n";

// The variables of every entry, none set unless a case sets it.
const char* const kVariables[] = {"QKII_INITIAL_TOLV_DIR",
                                  "QKII_INITIAL_UFUN_DIR",
                                  "QKII_INITIAL_MACRO_DIR",
                                  "QKII_DEFAULT_USRT_DIR",
                                  "QKII_DEFAULT_CAM_DIR",
                                  "IGES_DIR",
                                  "STEP203QK_DIR",
                                  "STEP214QK_DIR",
                                  "DXFTOQK_DIR",
                                  "QKTODXF_DIR",
                                  "QKII_ROUTING_APP_VIEW_DIR",
                                  "QKII_ROUTING_TABLE_DIR",
                                  "QKII_ROUTING_PART_LIB_VIEW_DIR",
                                  "QKII_UTIL",
                                  "QKII_ANNOTATION_DIR",
                                  "QKII_FORMBOARD_SAVE_DIR",
                                  "QKII_PATDIR",
                                  "QKII_CATIA_DIR",
                                  "QKII_CAE_REPORT_TEMPLATES_DIR",
                                  "QKII_CATIAV5_DIR",
                                  "QKII_ZRPROE_DIR"};

class DefaultDirs : public ::testing::Test {
protected:
    // Runs once before the suite's tests, so the defaults files and the environment it sets up are
    // shared by every case in every test.
    static void SetUpTestSuite()
    {
        // Static so the directory, and the defaults files written into it, outlive this function
        // and stay there for all the tests; kDefaults goes in the first file and the other six are
        // empty.
        static prefbase::testing::TempDir dir;
        prefbase::testing::use_defaults_files(dir, {kDefaults, "", "", "", "", "", ""});
        // An inherited value would answer before the defaults, so every variable starts unset and
        // only the cases below decide which one is set.
        for (const char* variable : kVariables)
            unsetenv(variable);
        setenv("PB_DIRS_ROOT", "/site", 1);
    }
};

// Gives "(null)" when the out-pointer stays null, so a missing answer fails the comparison visibly
// instead of building a std::string from a null pointer.
std::string directory(int index)
{
    const char* dir = nullptr;
    CD_ask_default_dir(index, &dir);
    return dir ? dir : "(null)";
}

// Changes a customer default after the process has started, so a test can check whether an answer
// already given follows the change.
void set_default(const char* name, const char* value)
{
    cdUIupdate(const_cast<char*>(name), const_cast<char*>(value), 900);
}

} // namespace

TEST_F(DefaultDirs, EachEntryFromItsSources)
{
    const struct {
        const char* what;
        int index;
        const char* variable; // set to `value` first; null: none set
        const char* value;
        const char* expected;
    } cases[] = {
        {"variable set", 10, "IGES_DIR", "/iges/in", "/iges/in"},
        {"variable set to the empty text", 12, "STEP214QK_DIR", "", ""},
        {"variable of the last entry", 27, "QKII_ZRPROE_DIR", "/proe", "/proe"},
        {"variable unset, no default", 6, nullptr, nullptr, ""},
        {"variable before the default", 2, "QKII_INITIAL_TOLV_DIR", "/tolv/from/env", "/tolv/from/env"},
        {"default of two directories gives the first", 1, nullptr, nullptr, "/parts/first"},
        {"default expanded through the environment", 3, nullptr, nullptr, "/site/ufun"},
        {"only the other platform's default set", 4, nullptr, nullptr, ""},
        {"quoted first directory of an undeclared default", 17, nullptr, nullptr, "/routing/part tables"},
        {"default not set", 18, nullptr, nullptr, ""},
        {"entry with neither source", 0, nullptr, nullptr, ""},
        {"entry with neither source, last of them", 23, nullptr, nullptr, ""},
    };
    // The cases run in order within one process and a variable set here stays set, so each case
    // asks a different index, and none asks an entry an earlier case already answered.
    for (const auto& c : cases) {
        if (c.variable)
            setenv(c.variable, c.value, 1);
        EXPECT_EQ(directory(c.index), c.expected) << c.what;
    }
}

TEST_F(DefaultDirs, FirstAnswerIsKeptForTheProcess)
{
    const struct {
        const char* what;
        int index;
        const char* variable; // set before the first ask, when not null
        const char* firstValue;
        const char* laterVariable; // set after the first ask
        const char* laterValue;
        const char* defaultName; // changed after the first ask, when not null
        const char* expected;
    } cases[] = {
        {"empty entry, variable set later", 11, nullptr, nullptr, "STEP203QK_DIR", "/late", nullptr, ""},
        {"variable changed later", 13, "DXFTOQK_DIR", "/dxf/one", "DXFTOQK_DIR", "/dxf/two", nullptr, "/dxf/one"},
        {"default changed later", 5, nullptr, nullptr, nullptr, nullptr, "QK_default_usrt_dir_WIN", "/usrt/first"},
        {"variable set after a default answered", 16, nullptr, nullptr, "QKII_ROUTING_APP_VIEW_DIR", "/late", nullptr,
         "/routing/views"},
    };
    for (const auto& c : cases) {
        if (c.variable)
            setenv(c.variable, c.firstValue, 1);
        const char* first = nullptr;
        CD_ask_default_dir(c.index, &first);
        // Stops the test here, because the text comparisons below would otherwise be made on a
        // null pointer.
        ASSERT_NE(first, nullptr) << c.what;
        EXPECT_EQ(std::string(first), c.expected) << c.what;
        if (c.laterVariable)
            setenv(c.laterVariable, c.laterValue, 1);
        // For index 5 the default is changed to "/changed", yet the expected answer stays
        // "/usrt/first", the value read on the first ask.
        if (c.defaultName)
            set_default(c.defaultName, "/changed");
        const char* again = nullptr;
        CD_ask_default_dir(c.index, &again);
        // Compares the pointers themselves, not the text: the second ask must hand back the very
        // string the first ask returned.
        EXPECT_EQ(again, first) << c.what << ": the same text";
        EXPECT_EQ(std::string(again), c.expected) << c.what;
    }
}

TEST_F(DefaultDirs, IndexOutsideTheTableGivesTheEmptyText)
{
    // One below the table, one past its last index, and the two extreme ints; each must give the
    // empty text rather than read outside the table.
    for (int index : {-1, CD_MAX_ID_TABLE, INT_MAX, INT_MIN})
        EXPECT_EQ(directory(index), "") << index;
    CD_ask_default_dir(14, nullptr); // nowhere to write: nothing happens

    // Saved and restored around the capture so that the raised checking level does not reach any
    // test that runs afterwards.
    int saved = MACH__checking_level;
    MACH__checking_level = 1;
    // At checking level 1 the same two bad calls report the conditions they fail on stderr, and
    // the two searches below expect the text of each condition.
    std::string reported = capture_stderr([] {
        EXPECT_EQ(directory(CD_MAX_ID_TABLE), "");
        CD_ask_default_dir(14, nullptr);
    });
    MACH__checking_level = saved;
    EXPECT_NE(reported.find("cus_def_index >= 0 && cus_def_index < CD_MAX_ID_TABLE"), std::string::npos) << reported;
    EXPECT_NE(reported.find("def_dir != NULL"), std::string::npos) << reported;
}
