// The DIE table as declared and as the engine holds it after building: its
// make-up by type and test, its components in declaration order, the checks
// of its attribute defaults and the keywords of the object display defaults.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/engine/engine_internal.h"
#include "prefbase/modules/table_rows.h"
#include "tests/support/table_makeup.h"

using namespace prefbase::engine;
using prefbase::modules::declared_rows;
using prefbase::testing::ends_with;

namespace {

// DIE as the engine holds it after building the catalogue.
CD_module_s& die() { return prefbase::testing::catalogue_module("DIE"); }

CD_definition_s& declared(const char* name)
{
    // Searched by the short name, without the "DIE_" prefix that find_default needs.
    CD_definition_s* definition = find_in_module(&die(), name);
    EXPECT_NE(definition, nullptr) << name;
    return *definition;
}

// Text before the first underscore: "TrimSteel_FaceFormTitle" gives "TrimSteel"; a name with no
// underscore gives the whole name, since find returns npos.
std::string_view component_of(std::string_view name) { return name.substr(0, name.find('_')); }

} // namespace

TEST(DieTable, TypesTestsAndSuffixesAddUp)
{
    CD_module_s& module = die();
    // All 2178 rows are in the static table; both other table pointers must be null.
    ASSERT_EQ(module.counts[0], 2178);
    EXPECT_EQ(module.tables[1], nullptr);
    EXPECT_EQ(module.tables[2], nullptr);
    prefbase::testing::TableMakeup makeup = prefbase::testing::makeup_of(module);
    // Both maps total 2178, e.g. types 1384+423+170+169+27+3+2, so each row has exactly one type
    // and one test.
    std::map<int, int> expectedTypes = {{QK_FREAL, 1384},  {QK_NONE, 423}, {QK_VALUE, 170}, {QK_COLOR, 169},
                                        {QK_FINTEGER, 27}, {QK_LIST, 3},   {QK_STRING, 2}};
    std::map<int, int> expectedTests = {
        {QK_LOWER_BOUNDS, 1374}, {QK_CHECK_FUNCTIONS, 389}, {QK_SET, 189}, {QK_RANGE_BOUNDS, 169}, {QK_NO_TEST, 57}};
    EXPECT_EQ(makeup.types, expectedTypes);
    EXPECT_EQ(makeup.tests, expectedTests);
    EXPECT_EQ(makeup.english, 693);
    EXPECT_EQ(makeup.metric, 693);
    EXPECT_EQ(makeup.targets, 0);
}

TEST(DieTable, ComponentsHoldTheirDefaults)
{
    CD_module_s& module = die();
    // The keys view names stored in the table, which outlives the map.
    std::map<std::string_view, int> components;
    for (int i = 0; i < module.counts[0]; ++i)
        ++components[component_of(module.tables[0][i].name)];
    // clang-format off
    std::map<std::string_view, int> expected = {
        {"UpperDraw", 386}, {"UpperPad", 282}, {"LowerPost", 280}, {"LowerBinder", 265}, {"DrawPunch", 206},
        {"TrimSteel", 129}, {"FlangeSteel", 87}, {"LowerScrapCutter", 80}, {"FlangePost", 71}, {"Trim", 45},
        {"SteelInsert", 39}, {"TrimPost", 37}, {"RetPin", 34}, {"Hydraulic", 31}, {"Traveling", 31},
        {"Automatic", 31}, {"ScrapBase", 29}, {"DrawBead", 24}, {"Tip", 13}, {"DOL", 10}, {"Form", 8},
        {"Binder", 8}, {"Add", 8}, {"Pierce", 8}, {"Flange", 8}, {"Lineup", 5}, {"Operation", 5},
        {"ScrapCutter", 4}, {"Reference", 4}, {"Fill", 4}, {"Output", 4}, {"LineupPartAttr", 1},
        {"StationObjectAttr", 1},
    };
    // clang-format on
    EXPECT_EQ(components, expected);
}

// The declarations run component by component; some components come back
// later in the list.
TEST(DieTable, DeclarationOrderRunsByComponent)
{
    auto rows = declared_rows("DIE");
    ASSERT_EQ(rows.size(), 2178u);
    // Run-length tally: a new run starts whenever the component changes, so a component that comes
    // back shows up as several runs.
    std::vector<std::pair<std::string_view, int>> runs;
    for (const auto& row : rows) {
        std::string_view component = component_of(row.name);
        if (runs.empty() || runs.back().first != component)
            runs.emplace_back(component, 0);
        // The runs of a component add up to its total in ComponentsHoldTheirDefaults, e.g. Tip 9 +
        // 4 = 13 and Trim 12 + 13 + 20 = 45.
        ++runs.back().second;
    }
    // clang-format off
    const std::vector<std::pair<std::string_view, int>> expected = {
        {"TrimSteel", 129}, {"LowerScrapCutter", 80}, {"ScrapCutter", 4}, {"Tip", 9}, {"TrimPost", 37},
        {"ScrapBase", 29}, {"SteelInsert", 39}, {"LineupPartAttr", 1}, {"StationObjectAttr", 1}, {"Lineup", 4},
        {"Operation", 4}, {"Tip", 4}, {"Reference", 4}, {"Form", 8}, {"Fill", 4}, {"Binder", 4}, {"Add", 8},
        {"Output", 4}, {"Binder", 4}, {"Trim", 12}, {"Pierce", 8}, {"Flange", 8}, {"DrawPunch", 206}, {"Trim", 13},
        {"FlangeSteel", 87}, {"FlangePost", 71}, {"UpperPad", 282}, {"RetPin", 34}, {"UpperDraw", 386},
        {"LowerBinder", 265}, {"Hydraulic", 31}, {"Traveling", 31}, {"Automatic", 31}, {"DrawBead", 24},
        {"Trim", 20}, {"LowerPost", 280}, {"Operation", 1}, {"Lineup", 1}, {"DOL", 10},
    };
    // clang-format on
    EXPECT_EQ(runs, expected);
    EXPECT_STREQ(rows.front().name, "TrimSteel_Entrance_MU");
    EXPECT_STREQ(rows[43].name, "TrimSteel_FaceFormTitle");
    // Indexes are zero-based; the runs before RetPin add up to 1064 rows, so this is the first
    // RetPin row.
    EXPECT_STREQ(rows[1064].name, "RetPin_Diameters_MU");
    EXPECT_STREQ(rows.back().name, "DOL_report_show_history");
}

// Titles and values start empty and carry a one-node chain: the title check
// for every title and for three profile-edge values, the value check for the
// other values.
TEST(DieTable, AttributeDefaultsCarryTheirLengthCheck)
{
    const auto* titleCheck = static_cast<const CD_check_s*>(declared("TrimSteel_FaceFormTitle").testData);
    const auto* valueCheck = static_cast<const CD_check_s*>(declared("TrimSteel_FaceFormValue").testData);
    ASSERT_NE(titleCheck, nullptr);
    ASSERT_NE(valueCheck, nullptr);
    // The two functions must differ, or the branches below could not tell a title check from a
    // value check.
    ASSERT_NE(titleCheck->check, valueCheck->check);
    const std::vector<std::string_view> titleCheckedValues = {
        "LowerBinder_ProfileEdgeValue", "UpperDraw_ProfileEdgeValue", "UpperPad_ProfileEdgeValue"};

    CD_module_s& module = die();
    int titles = 0, values = 0;
    std::vector<std::string_view> valuesCheckedAsTitles;
    // The table is in name order, so the names are collected in name order too.
    for (int i = 0; i < module.counts[0]; ++i) {
        const CD_definition_s& definition = module.tables[0][i];
        bool title = ends_with(definition.name, "Title");
        if (!title && !ends_with(definition.name, "Value"))
            continue;
        SCOPED_TRACE(definition.name);
        EXPECT_EQ(definition.type, QK_NONE);
        EXPECT_STREQ(definition.defaultValue, "");
        ASSERT_EQ(definition.test, QK_CHECK_FUNCTIONS);
        const auto* node = static_cast<const CD_check_s*>(definition.testData);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->next, nullptr);
        // Each bool counts as 0 or 1.
        titles += title;
        values += !title;
        if (title)
            EXPECT_EQ(node->check, titleCheck->check);
        else if (node->check == titleCheck->check)
            valuesCheckedAsTitles.push_back(definition.name);
        else
            EXPECT_EQ(node->check, valueCheck->check);
    }
    // 235 + 154 = 389, the QK_CHECK_FUNCTIONS count, so every chain in DIE belongs to a title or a
    // value.
    EXPECT_EQ(titles, 235);
    EXPECT_EQ(values, 154);
    EXPECT_EQ(valuesCheckedAsTitles, titleCheckedValues); // in name order
}

// Colour, font and width of an object start on "default" (no override);
// a colour may also be a colour number; layers run from 1 to 256.
TEST(DieTable, ObjectDisplayDefaultsKeepDefaultAsNoOverride)
{
    struct Case {
        const char* name;
        const char* text;
        int32_t value;
    };
    const Case conversions[] = {
        {"Trim_Task_Color", "default", INT32_MAX},
        {"Trim_Task_Color", "DEFAULT", INT32_MAX},
        {"Trim_Task_Color", "216", 216},
        {"Tip_Font", "default", INT32_MAX},
        {"Tip_Font", "long_dashed", 6},
        {"Fill_Width", "default", INT32_MAX},
        {"Fill_Width", "thin", 2},
        {"Lineup_Layer", "256", 256},
    };
    for (const Case& c : conversions) {
        SCOPED_TRACE(std::string(c.name) + " = " + c.text);
        CD_definition_s& definition = declared(c.name);
        // Layers are QK_FINTEGER and start at "1"; colours, fonts and widths start at "default".
        EXPECT_STREQ(definition.defaultValue, definition.type == QK_FINTEGER ? "1" : "default");
        int32_t value = 0;
        EXPECT_TRUE(convert(definition, c.text, &value));
        EXPECT_EQ(value, c.value);
        EXPECT_TRUE(test_problems(definition, c.text).empty());
    }

    using Problems = std::vector<std::string>;
    EXPECT_EQ(test_problems(declared("Lineup_Layer"), "0"), Problems{"Value [0] is not greater than or equal to 1"});
    EXPECT_EQ(test_problems(declared("Lineup_Layer"), "257"), Problems{"Value [257] is not less than or equal to 256"});
    // A task colour accepts numbers up to 216 plus the keyword "default"; 217 falls through to the
    // set test, which lists only "default".
    EXPECT_EQ(test_problems(declared("Trim_Task_Color"), "217"),
              Problems{"Value [217] is not a member of the set [\"default\"]."});
    // Colours of faces and holes take colour numbers only.
    EXPECT_EQ(test_problems(declared("TrimSteel_FaceFormColor"), "default"),
              Problems{"Value [default] is not a valid value for QK_COLOR."});
    // Face colours accept only numbers, so "1" passes and "default" does not.
    EXPECT_TRUE(test_problems(declared("TrimSteel_FaceFormColor"), "1").empty());
}
