// The CAE table as declared and as the engine holds it after building: its
// make-up by type and test, the order of its declarations, the naming
// scheme of the element quality defaults, and the two keyword defaults that
// applications read as text.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>

#include "prefbase/defaults.h"
#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/modules/table_rows.h"
#include "tests/support/table_makeup.h"
#include "tests/support/test_support.h"

using namespace prefbase::engine;
using prefbase::modules::declared_rows;
using prefbase::testing::ends_with;

namespace {

CD_module_s& cae() { return prefbase::testing::catalogue_module("CAE"); }

// Starts the engine, if it has not started, on empty defaults files.
void start_on_empty_files()
{
    static prefbase::testing::TempDir dir;
    const std::string texts[7] = {};
    prefbase::testing::use_defaults_files(dir, texts);
    cd_ui_initialize();
}

} // namespace

TEST(CaeTable, TypesTestsAndSuffixesAddUp)
{
    CD_module_s& module = cae();
    ASSERT_EQ(module.counts[0], 665);
    EXPECT_EQ(module.tables[1], nullptr);
    EXPECT_EQ(module.tables[2], nullptr);
    prefbase::testing::TableMakeup makeup = prefbase::testing::makeup_of(module);
    std::map<int, int> expectedTypes = {{QK_FREAL, 328}, {QK_FINTEGER, 300}, {QK_VALUE, 15},
                                        {QK_STRING, 11}, {QK_COLOR, 10},     {QK_NONE, 1}};
    std::map<int, int> expectedTests = {{QK_NO_TEST, 648}, {QK_SET, 17}};
    EXPECT_EQ(makeup.types, expectedTypes);
    EXPECT_EQ(makeup.tests, expectedTests);
    EXPECT_EQ(makeup.english, 10);
    EXPECT_EQ(makeup.metric, 10);
    EXPECT_EQ(makeup.targets, 0);
}

TEST(CaeTable, DeclarationOrderKeepsItsLandmarks)
{
    auto rows = declared_rows("CAE");
    ASSERT_EQ(rows.size(), 665u);
    const std::pair<std::size_t, std::string_view> landmarks[] = {
        {0, "DefaultMesh3dColor"},
        {15, "SaveAllOptResults"},
        {31, "DefaultAnsysTri3AspectRatio"},
        {169, "DefaultQkFeaTri3AspectRatio"},
        {307, "DefaultInternalSolverTri3AspectRatio"},
        {445, "DefaultAbaqusTri3AspectRatio"},
        {582, "DefaultAbaqusWedge15MinMaxAngleToggle"},
        {583, "DefaultTinyEdgeTolerance_MU"},
        {607, "NotifyOnDelete"},
        {658, "DefaultSolver"},
        {664, "DefaultSolverMemory"},
    };
    for (auto [position, name] : landmarks)
        EXPECT_EQ(rows[position].name, name) << "at " << position;
}

// Solver, element shape and check; a threshold (real) and its switch
// (integer) named with Toggle, the angle pair sharing MinMaxAngleToggle.
TEST(CaeTable, ElementQualityDefaultsFollowTheNamingScheme)
{
    const std::regex scheme("Default(Ansys|QkFea|InternalSolver|Abaqus)"
                            "(Tri3|Tri6|Quad4|Quad8|Tetra4|Tetra10|Hex8|Hex20|Wedge6|Wedge15)"
                            "(AspectRatio|JacobianRatio|JacobianZero|MinAngle|MaxAngle|MinMaxAngle|Skew|Taper|Warp|"
                            "TetCollapse)(Toggle)?");
    auto rows = declared_rows("CAE");
    std::set<std::string> thresholds, switches;
    std::map<std::string, int> perSolver;
    for (std::size_t i = 31; i <= 582; ++i) {
        std::cmatch parts;
        ASSERT_TRUE(std::regex_match(rows[i].name, parts, scheme)) << rows[i].name;
        ++perSolver[parts[1]];
        std::string element = parts[1].str() + parts[2].str();
        if (parts[4].matched) {
            EXPECT_EQ(rows[i].type, QK_FINTEGER) << rows[i].name;
            switches.insert(element + parts[3].str());
        } else {
            EXPECT_EQ(rows[i].type, QK_FREAL) << rows[i].name;
            thresholds.insert(element + parts[3].str());
        }
    }
    for (const std::string& threshold : thresholds) {
        std::string check = threshold;
        if (ends_with(check, "MinAngle") || ends_with(check, "MaxAngle"))
            check.replace(check.size() - 8, std::string::npos, "MinMaxAngle");
        EXPECT_TRUE(switches.count(check)) << threshold << " has no switch";
    }
    EXPECT_EQ(thresholds.size(), 296u);
    EXPECT_EQ(switches.size(), 256u);
    for (const char* solver : {"Ansys", "QkFea", "InternalSolver", "Abaqus"})
        EXPECT_EQ(perSolver[solver], 138) << solver;
}

// NotifyOnDelete and DefaultSolver are keyword defaults without keywords:
// read as text they give their built-in value; as keywords they can never
// convert, and the query delivers 1.
TEST(CaeTable, KeywordDefaultsWithoutKeywordsAreReadAsText)
{
    start_on_empty_files();
    const std::pair<const char*, const char*> defaults[] = {{"CAE_NotifyOnDelete", "ON"},
                                                            {"CAE_DefaultSolver", "ZR NASTRAN"}};
    for (auto [name, builtIn] : defaults) {
        SCOPED_TRACE(name);
        const CD_definition_s* definition = find_default(name).definition;
        ASSERT_NE(definition, nullptr);
        EXPECT_EQ(definition->type, QK_VALUE);
        EXPECT_EQ(definition->test, QK_NO_TEST);
        EXPECT_EQ(definition->testData, nullptr);

        char text[256] = {};
        EXPECT_EQ(cdUIgetDefault(const_cast<char*>(name), QK_NONE, 0, text), CDUI_BUILT_IN);
        EXPECT_STREQ(text, builtIn);
        int32_t value = 0;
        EXPECT_EQ(cdUIgetDefault(const_cast<char*>(name), QK_VALUE, 0, &value), CDUI_BUILT_IN);
        EXPECT_EQ(value, 1);
    }
}

TEST(CaeTable, StringAndKeywordQueriesGiveBuiltInValues)
{
    start_on_empty_files();
    int32_t length = 0;
    char buffer[64] = {};
    CD_string_target_s target{&length, buffer, sizeof buffer};
    EXPECT_EQ(cdUIgetDefault(const_cast<char*>("CAE_DefaultNastranSolver"), QK_STRING, 0, &target), CDUI_BUILT_IN);
    EXPECT_EQ(std::string(buffer, length), "ZR NASTRAN");

    int32_t value = -1;
    EXPECT_EQ(cdUIgetDefault(const_cast<char*>("CAE_DefaultMotionTraceExplodeToMaster"), QK_VALUE, 0, &value),
              CDUI_BUILT_IN);
    EXPECT_EQ(value, 1); // "No" in a list coded from 1
    EXPECT_EQ(cdUIgetDefault(const_cast<char*>("CAE_DefaultPostProcDisplayQuality"), QK_VALUE, 0, &value),
              CDUI_BUILT_IN);
    EXPECT_EQ(value, 0);
    double size = 0;
    EXPECT_EQ(cdUIgetDefault(const_cast<char*>("CAE_DefaultPostProcFontSize"), QK_FREAL, 0, &size), CDUI_BUILT_IN);
    EXPECT_DOUBLE_EQ(size, 0.125); // no unit rule: the English value first
}

// Few CAE defaults have a value test, but a second setting is still found.
TEST(CaeTable, SettingTwiceIsReportedAsDuplicate)
{
    start_on_empty_files();
    cdUIupdate(const_cast<char*>("CAE_DefaultMotionSolver"), const_cast<char*>("DynamicsSolver"), 1);
    cdUIupdate(const_cast<char*>("CAE_DefaultMotionSolver"), const_cast<char*>("KinematicsSolver"), 2);
    std::string report = prefbase::testing::capture_stdout(cdUIvalidate);
    EXPECT_NE(report.find("Customer Default [CAE_DefaultMotionSolver] on line 2:\n\t  Problem: This is a duplicate "
                          "record entry.\n"),
              std::string::npos);
}
