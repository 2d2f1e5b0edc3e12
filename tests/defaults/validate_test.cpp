// The validation report: numbered warnings with the texts callers and
// scripts compare, the totals and the exit status.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "prefbase/defaults.h"
#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/engine/engine_internal.h"
#include "tests/support/test_support.h"

using namespace prefbase::engine;
using prefbase::testing::capture_stdout;
using prefbase::testing::TempDir;

namespace {

// Starts the engine on the bundled example files.
void start_on_examples()
{
    // The directory has to be chosen before cd_ui_initialize, which loads the defaults from it;
    // each test that calls this starts from the example files as they are on disk.
    prefbase::testing::use_defaults_directory(PREFBASE_SOURCE_DIR "/examples/defaults");
    cd_ui_initialize();
}

// Sets a declared default again on the line that set it, so that it is not
// reported as a duplicate.
void set_in_place(const std::string& name, const char* text)
{
    // Looked up by full name, module prefix included; ASSERT_NE in a void function returns at
    // once, so a missing name fails the test before the dereference below.
    CD_definition_s* definition = find_default(name).definition;
    ASSERT_NE(definition, nullptr) << name;
    // The recorded line is passed back unchanged. DuplicatesCountOnlyFromAnotherLine shows that a
    // setting from the same line is not reported as a duplicate.
    set_value(*definition, text, definition->lineNumber);
}

std::string warning(int number, const std::string& name, int line, const std::string& problem)
{
    return "Warning #" + std::to_string(number) + ": Customer Default [" + name + "] on line " + std::to_string(line) +
           ":\n\t  Problem: " + problem + "\n";
}

// Takes the line that the example files recorded, so the expected texts do not depend on where a
// default sits in those files.
int line_of(const char* name) { return find_default(name).definition->lineNumber; }

} // namespace

TEST(Validation, ExampleFilesAreOk)
{
    start_on_examples();
    EXPECT_EQ(cdUIgetExitStatus(), 1); // until a run says otherwise
    // A run with no warnings prints only this line and sets the exit status to 0.
    EXPECT_EQ(capture_stdout(cdUIvalidate), "Files are OK.\n");
    EXPECT_EQ(cdUIgetExitStatus(), 0);
}

TEST(Validation, BadValuesAreNumberedInTableOrder)
{
    start_on_examples();
    // Each bad value replaces the example's value on its own line, so the only warnings are about
    // values and none are duplicates.
    set_in_place("Drafting_dimensionDecimalPlaces_EU", "12");
    set_in_place("Drafting_drawingScaleNum", "0");
    set_in_place("Drafting_hlColor", "217");
    set_in_place("Drafting_projectionAngle", "second");

    // The double space and six decimals in the drawingScaleNum text are part of the compared
    // output, so they stay exactly as written; the numbers run 1 to 4 and the total line closes
    // the report.
    std::string expected =
        warning(1, "Drafting_dimensionDecimalPlaces_EU", line_of("Drafting_dimensionDecimalPlaces_EU"),
                "Value [12] is not less than or equal to 9") +
        warning(2, "Drafting_drawingScaleNum", line_of("Drafting_drawingScaleNum"),
                "Value [0] is not greater than  0.000000") +
        warning(3, "Drafting_hlColor", line_of("Drafting_hlColor"),
                "Value [217] is not a member of the set [\"original\"].") +
        warning(4, "Drafting_projectionAngle", line_of("Drafting_projectionAngle"),
                "Value [second] is not a member of the set [\"first\",\"third\"].") +
        "Total number of warnings reported: 4\n";
    EXPECT_EQ(capture_stdout(cdUIvalidate), expected);
    // Any warning leaves the exit status at 1.
    EXPECT_EQ(cdUIgetExitStatus(), 1);
}

TEST(Validation, DuplicatesCountOnlyFromAnotherLine)
{
    start_on_examples();
    // cdUIupdate takes non-const char pointers, so the name and value are held in writable arrays.
    char name[] = "Drafting_projectionAngle";
    char value[] = "first";
    int line = line_of(name);
    cdUIupdate(name, value, line); // the same line again: not a duplicate
    EXPECT_EQ(capture_stdout(cdUIvalidate), "Files are OK.\n");
    cdUIupdate(name, value, line + 1000);
    std::string duplicate = warning(1, name, line + 1000, "This is a duplicate record entry.");
    EXPECT_EQ(capture_stdout(cdUIvalidate), duplicate + "Total number of warnings reported: 1\n");
}

TEST(Validation, MissingDefaultsAndMisspeltNames)
{
    TempDir dir;
    // Seven texts, one for each file loaded; only the first sets anything, and it sets a misspelt
    // name.
    prefbase::testing::use_defaults_files(dir, {"Drafting_arowSize_EU: 1\n", "", "", "", "", "", ""});
    cd_ui_initialize();
    std::string report = capture_stdout(cdUIvalidate);
    // The misspelt name lands in New, which is not validated; the default it
    // was meant for is missing.
    EXPECT_EQ(report.find("arowSize"), std::string::npos);
    // A default that no line sets is reported without "on line", because it has no line to name.
    EXPECT_NE(
        report.find("Customer Default [Drafting_arrowSize_EU]: \n\t  Problem: Default is missing from the file.\n"),
        std::string::npos);
}

TEST(Validation, ReportModeAllConfirmsWhatPassed)
{
    start_on_examples();
    cdUIsetReportMode(CDUI_REPORT_ALL);
    std::string report = capture_stdout(cdUIvalidate);
    // A passed default is listed under its short name, without the module prefix that warnings
    // carry.
    EXPECT_NE(report.find("Customer Default [projectionAngle] on line " +
                          std::to_string(line_of("Drafting_projectionAngle")) + " passed validation.\n"),
              std::string::npos);
    // With this mode the confirmations come first and the closing "Files are OK." still follows
    // them.
    EXPECT_TRUE(report.ends_with("passed validation.\nFiles are OK.\n"));

    // The mode set here holds for the next validation run, which prints warnings only.
    cdUIsetReportMode(static_cast<CDUI_REPORT_MODE_t>(7)); // any other mode lists warnings only
    EXPECT_EQ(capture_stdout(cdUIvalidate), "Files are OK.\n");
}

// ---- Every kind of test, on a table of its own ------------------------------

namespace {

// Counts the calls across the whole chain; the last test expects 2 from one validation.
int g_checked = 0;
int count_and_warn(CD_definition_s* definition, const char* text)
{
    ++g_checked;
    // The warning text is "checked " plus the value, which the checkChain row looks for in the
    // report.
    report_warning(validation_prefix(), definition, (std::string("checked ") + text).c_str());
    return 0;
}

CD_bound_s kUpperExclusive5 = {0, 5.0};
CD_bound_s kUpperInclusiveHalf = {1, 2.5};     // an integer limit of 3
CD_bound_s kLowerInclusiveNegHalf = {1, -2.5}; // an integer limit of -2
// A range test reads two bounds, lower then upper, each with the same flag-and-limit layout as the
// single bounds above.
CD_bound_s kRange1To10[2] = {{1, 1.0}, {1, 10.0}};
// Keyword lists end at a null name; kNoKeywords is that end alone, so the set prints as [].
CD_keyword_s kYesNo[] = {{"yes", 1}, {"no", 0}, {nullptr, 0}};
CD_keyword_s kNoKeywords[] = {{nullptr, 0}};
CD_check_s kSecondCheck = {count_and_warn, nullptr};
// Two nodes with the same function, so one validation of checkChain runs it twice.
CD_check_s kChecks = {count_and_warn, &kSecondCheck};

// A default as a module table declares it, without a target.
CD_definition_s declared(const char* name, const char* builtIn, int type, int test, void* testData)
{
    // Value-initialised, so the target and any other field not set here are zero or null.
    CD_definition_s definition{};
    definition.name = name;
    definition.defaultValue = builtIn;
    definition.type = type;
    definition.test = test;
    definition.testData = testData;
    return definition;
}

// A null text means the value is built in the test; an empty report means the default must pass
// without printing anything.
struct TestCase {
    CD_definition_s definition;
    const char* text;
    const char* report;
};

// Each row is one default; the report is what validating it alone prints.
std::vector<TestCase> test_cases()
{
    // The colour rows show that the range test on QK_COLOR does not use the bounds given: 0 fails
    // even with bounds 1 to 10, and without bounds 216 passes while 217 fails.
    return {
        {declared("upperExclusive", "", QK_FINTEGER, QK_UPPER_BOUNDS, &kUpperExclusive5), "5",
         "Problem: Value [5] is not less than 5\n"},
        {declared("upperRounded", "", QK_FINTEGER, QK_UPPER_BOUNDS, &kUpperInclusiveHalf), "4",
         "Problem: Value [4] is not less than or equal to 3\n"},
        {declared("upperRoundedPasses", "", QK_FINTEGER, QK_UPPER_BOUNDS, &kUpperInclusiveHalf), "3", ""},
        {declared("lowerRounded", "", QK_FINTEGER, QK_LOWER_BOUNDS, &kLowerInclusiveNegHalf), "-3",
         "Problem: Value [-3] is not greater than or equal to -2\n"},
        {declared("numericCharacters", "", QK_FINTEGER, QK_LOWER_BOUNDS, &kLowerInclusiveNegHalf), "1,000", ""},
        {declared("notNumeric", "", QK_FREAL, QK_UPPER_BOUNDS, &kUpperExclusive5), "4 mm",
         "Problem: Value [4 mm] is not a valid numeric value.\n"},
        {declared("realUpper", "", QK_FREAL, QK_UPPER_BOUNDS, &kUpperExclusive5), "5.5",
         "Problem: Value [5.5] is not less than 5.000000\n"},
        {declared("rangeBelow", "", QK_FINTEGER, QK_RANGE_BOUNDS, kRange1To10), "0",
         "Problem: Value [0] is not greater than or equal to 1\n"},
        {declared("rangeAbove", "", QK_FINTEGER, QK_RANGE_BOUNDS, kRange1To10), "11",
         "Problem: Value [11] is not less than or equal to 10\n"},
        {declared("rangeColour", "", QK_COLOR, QK_RANGE_BOUNDS, kRange1To10), "0",
         "Problem: Value [0] is not a valid value for QK_COLOR.\n"},
        {declared("rangeColourWithoutBounds", "", QK_COLOR, QK_RANGE_BOUNDS, nullptr), "217",
         "Problem: Value [217] is not a valid value for QK_COLOR.\n"},
        {declared("rangeColourNumber", "", QK_COLOR, QK_RANGE_BOUNDS, nullptr), "216", ""},
        {declared("boundsOnKeywords", "", QK_VALUE, QK_LOWER_BOUNDS, &kLowerInclusiveNegHalf), "1",
         "Problem: QK Value is an invalid type for test LOWER BOUNDS\n"},
        {declared("setIgnoresCase", "", QK_VALUE, QK_SET, kYesNo), "YES", ""},
        {declared("setOnList", "", QK_LIST, QK_SET, kYesNo), "a b",
         "Problem: QK List is not a valid type for test QK_SET.\n"},
        {declared("setWithoutKeywords", "", QK_VALUE, QK_SET, nullptr), "x", "Problem: No set defined for QK_SET.\n"},
        {declared("emptySet", "", QK_VALUE, QK_SET, kNoKeywords), "x",
         "Problem: Value [x] is not a member of the set [].\n"},
        {declared("checkChain", "", QK_NONE, QK_CHECK_FUNCTIONS, &kChecks), "v", "Problem: checked v\n"},
        {declared("directories", "", QK_NONE, QK_DIR_CHECK, nullptr),
         nullptr, // filled below: an existing directory and a missing one
         "Problem: Item [/nonexistent/prefbase] in the directory list ["},
        {declared("builtInDirectory", "${PREFBASE_TEST_UNSET}", QK_NONE, QK_DIR_CHECK, nullptr), "",
         "Problem: Item [${PREFBASE_TEST_UNSET}] in the directory list [${PREFBASE_TEST_UNSET}] is not an "
         "accessible directory on this system.\n"},
    };
}

} // namespace

TEST(ValidationTests, EveryKindReportsItsOwnText)
{
    TempDir dir;
    // With the variable unset, the built-in "${PREFBASE_TEST_UNSET}" cannot name a directory, and
    // the report keeps the text unexpanded.
    unsetenv("PREFBASE_TEST_UNSET");
    cdUIdbInit();
    // A module of its own, outside the catalogue, validated as every module is.
    CD_module_s scratch{};
    // The name is the prefix of every reported default, checked below as "[Scratch_<name>]".
    std::strcpy(scratch.name, "Scratch");
    scratch.validate = generic_validate;
    CD_module_s* module = &scratch;
    for (const TestCase& row : test_cases()) {
        // Each row is copied, so set_value changes only this copy, and install_table makes the
        // copy the only entry of table 0.
        CD_definition_s definition = row.definition;
        install_table(module, 0, &definition, 1);
        // The list is split on spaces; only the missing item is expected in the report, and its
        // text stops at "[" because the list includes the temporary path.
        std::string text = row.text ? row.text : dir.path().string() + "/... /nonexistent/prefbase";
        // An empty text leaves the default unset, so validation checks its built-in value instead.
        if (!text.empty())
            set_value(definition, text.c_str(), 7);
        std::string report = capture_stdout([&] { module->validate(module); });
        // Silent rows are compared whole and skip the name check, since there is no warning line
        // to hold the name.
        if (*row.report == '\0') {
            EXPECT_EQ(report, "") << definition.name;
            continue;
        }
        EXPECT_NE(report.find(row.report), std::string::npos) << definition.name << "\n" << report;
        EXPECT_NE(report.find("[Scratch_" + std::string(definition.name) + "]"), std::string::npos) << report;
    }
    EXPECT_EQ(g_checked, 2); // both nodes of the chain ran
}
