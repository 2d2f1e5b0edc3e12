// The manufacturing tables as the engine holds them after building: their
// make-up by type, test and unit suffix, the order they are declared in,
// their keyword sets and bounds as validation shows them, the DFM item-width
// check and the SMD flat-pattern settings that a load writes.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "prefbase/defaults.h"
#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/engine/engine_internal.h"
#include "prefbase/modules/table_rows.h"
#include "tests/support/table_makeup.h"
#include "tests/support/test_support.h"

using namespace prefbase::engine;
using prefbase::modules::Row;
using prefbase::testing::capture_stdout;

namespace {

// Calls cdUIdbInit before the lookup so each test can use it on its own; the caller gets a
// reference to the definition that find_default reports for the full name, prefix included.
CD_definition_s& declared(const std::string& fullName)
{
    cdUIdbInit();
    CD_definition_s* definition = find_default(fullName).definition;
    EXPECT_NE(definition, nullptr) << fullName;
    return *definition;
}

// The expected tally of one module's table: its row count, rows per type and per test, rows whose
// names end in the English and metric unit suffixes, and target rows. Each row here has equal
// English and metric counts.
struct MakeUp {
    int count = 0;
    std::map<int, int> types, tests;
    int english = 0, metric = 0, targets = 0;
};

// Pairs a module name, as module_named takes it, with the make-up its built table must have.
struct TableCase {
    const char* module;
    MakeUp expected;
};

// clang-format off
const TableCase kTables[] = {
    {"CAM",
     {392,
      {{QK_FREAL, 228}, {QK_FINTEGER, 66}, {QK_COLOR, 48}, {QK_VALUE, 47}, {QK_NONE, 3}},
      {{QK_LOWER_BOUNDS, 244}, {QK_RANGE_BOUNDS, 85}, {QK_SET, 47}, {QK_NO_TEST, 16}},
      102, 102, 0}},
    {"DFM",
     {307,
      {{QK_FREAL, 172}, {QK_STRING, 85}, {QK_FINTEGER, 49}, {QK_COLOR, 1}},
      {{QK_LOWER_BOUNDS, 160}, {QK_NO_TEST, 139}, {QK_RANGE_BOUNDS, 7}, {QK_CHECK_FUNCTIONS, 1}},
      97, 97, 0}},
    {"SMD",
     {363,
      {{QK_FREAL, 219}, {QK_VALUE, 129}, {QK_COLOR, 10}, {QK_FINTEGER, 2}, {QK_NONE, 2}, {QK_STRING, 1}},
      {{QK_NO_TEST, 217}, {QK_SET, 129}, {QK_RANGE_BOUNDS, 11}, {QK_LOWER_BOUNDS, 6}},
      91, 91, 4}},
    {"ZRSM",
     {30, {{QK_STRING, 13}, {QK_VALUE, 13}, {QK_FREAL, 4}}, {{QK_NO_TEST, 17}, {QK_SET, 13}}, 8, 8, 0}},
};
// clang-format on

} // namespace

// Each module has one table, sorted by name, of the declared make-up.
TEST(ManufacturingTables, OneSortedTableOfTheDeclaredMakeUp)
{
    // Builds the catalogue once for all four modules before they are looked up.
    cdUIdbInit();
    for (const TableCase& table : kTables) {
        SCOPED_TRACE(table.module);
        CD_module_s* module = module_named(table.module);
        ASSERT_NE(module, nullptr);
        // Each module keeps all its defaults in table 0; tables 1 and 2 must stay empty with zero
        // counts.
        ASSERT_NE(module->tables[0], nullptr);
        EXPECT_EQ(module->tables[1], nullptr);
        EXPECT_EQ(module->tables[2], nullptr);
        EXPECT_EQ(module->counts[1] + module->counts[2], 0);
        // A strictly increasing comparison of each row with the one before proves the table is
        // both sorted and free of duplicate names.
        for (int i = 1; i < module->counts[0]; ++i)
            EXPECT_LT(compare_names(module->tables[0][i - 1].name, module->tables[0][i].name), 0);

        // The type and test maps each add up to the row count; for CAM, 228 + 66 + 48 + 47 + 3 =
        // 392 by type and 244 + 85 + 47 + 16 = 392 by test.
        prefbase::testing::TableMakeup found = prefbase::testing::makeup_of(*module);
        EXPECT_EQ(module->counts[0], table.expected.count);
        EXPECT_EQ(found.types, table.expected.types);
        EXPECT_EQ(found.tests, table.expected.tests);
        EXPECT_EQ(found.english, table.expected.english);
        EXPECT_EQ(found.metric, table.expected.metric);
        EXPECT_EQ(found.targets, table.expected.targets);
        // The declared rows and the built table have the same length, so building neither drops
        // nor adds a default.
        EXPECT_EQ(prefbase::modules::declared_rows(table.module).size(), static_cast<size_t>(module->counts[0]));
    }
}

// The sources declare the defaults in their published order; a few
// landmarks pin it.
TEST(ManufacturingTables, DeclarationOrderLandmarks)
{
    // Position indexes the declaration order from declared_rows, not the sorted table, and names
    // are given without the module prefix.
    struct Landmark {
        const char* module;
        size_t position;
        const char* name;
    };
    const Landmark landmarks[] = {
        {"CAM", 0, "env_var_prefix"},
        {"CAM", 34, "ged_tool_disp_mode"},
        {"CAM", 127, "tl_allow_editing_of_library_tools"},
        {"CAM", 316, "cls_rpn"},
        {"CAM", 391, "time_chart_background_col"},
        {"DFM", 0, "AllowWrinkling"},
        {"DFM", 63, "FlangeTypesWipe"},
        {"DFM", 226, "PierceAngleGageThicknesses_MU"},
        {"DFM", 306, "DrawWallAngleRanges"},
        {"SMD", 0, "FlatPatternName"},
        {"SMD", 3, "FlatPatternCurveSet"},
        {"SMD", 173, "FPACenterLinesColor"},
        {"SMD", 307, "CornerButtGap_MU"},
        {"SMD", 362, "ProfileFlangeRadius_MU"},
        {"ZRSM", 0, "MaterialThickness_EU"},
        {"ZRSM", 17, "CornerReliefType"},
        {"ZRSM", 29, "FPRemoveBendReliefs"},
    };
    for (const Landmark& landmark : landmarks) {
        std::span<const Row> rows = prefbase::modules::declared_rows(landmark.module);
        // Checks the position before indexing, so a shorter row list fails here instead of reading
        // past the span.
        ASSERT_LT(landmark.position, rows.size()) << landmark.name;
        EXPECT_STREQ(rows[landmark.position].name, landmark.name) << "position " << landmark.position;
    }
}

// Keyword sets (in the order users see them), bounds and colour tests, as
// validation reports a value outside them.
TEST(ManufacturingTables, ValidationShowsTheSetsAndBounds)
{
    // Problem is the exact text validation gives, compared verbatim, spacing included.
    struct Case {
        const char* name;
        const char* text;
        const char* problem;
    };
    const Case cases[] = {
        {"CAM_ged_dsp_dec", "8", "Value [8] is not less than or equal to 7"},
        {"CAM_vis_scr_itm", "0", "Value [0] is not greater than or equal to 1"},
        {"CAM_vsz_ipw_translucency", "101", "Value [101] is not less than or equal to 100"},
        {"CAM_ged_dsp_txt_lst", "yes", "Value [yes] is not a member of the set [\"true\",\"false\"]."},
        {"CAM_shw_tl_nam", "true", "Value [true] is not a member of the set [\"yes\",\"no\"]."},
        {"CAM_prt_geo_col", "217", "Value [217] is not a valid value for QK_COLOR."},
        {"CAM_tl_mlg_dia_MU", "0", "Value [0] is not greater than  0.000000"},
        {"DFM_FlangeTypesMinSpringbackSw", "-2", "Value [-2] is not greater than or equal to -1"},
        {"DFM_FlangeSingleBreakSpringbackSw", "2", "Value [2] is not less than or equal to 1"},
        {"DFM_PressCamDirectionColor", "0", "Value [0] is not a valid value for QK_COLOR."},
        {"SMD_FlatPatternLayer", "300", "Value [300] is not less than or equal to 256"},
        {"SMD_FlatPatternLayer", "0", "Value [0] is not greater than or equal to 1"},
        {"SMD_FlatPatternCurveSet", "arcs",
         "Value [arcs] is not a member of the set [\"lines\",\"lines/arcs\",\"lines/arcs/splines\"]."},
        {"SMD_FlatPatternBendTangentLines", "yes", "Value [yes] is not a member of the set [\"off\",\"on\"]."},
        {"SMD_BendAppCrvType", "x",
         "Value [x] is not a member of the set [\"bend_no_opt\",\"bend_center_line\",\"bend_axis\","
         "\"bend_tangent_line\",\"contour_line\",\"mold_line\"]."},
        {"SMD_FPAMoldLinesFont", "x",
         "Value [x] is not a member of the set [\"original\",\"solid\",\"dashed\",\"phantom\",\"centerline\","
         "\"dotted\",\"long_dashed\",\"dotted_dashed\"]."},
        {"SMD_FPAMoldLinesWidth", "x", "Value [x] is not a member of the set [\"normal\",\"thick\",\"thin\"]."},
        {"SMD_FlangeLeftSideOption", "x",
         "Value [x] is not a member of the set [\"none\",\"taper\",\"miter_simple\",\"miter_full\",\"butt_joint\"]."},
        {"ZRSM_CornerReliefType", "Bend",
         "Value [Bend] is not a member of the set [\"Bend only\",\"Bend / Face\",\"Face chain\"]."},
        {"ZRSM_FPCornerInTreatment", "x", "Value [x] is not a member of the set [\"None\",\"Chamfer\",\"Radius\"]."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " = " + c.text);
        // Each value must raise exactly one problem, so a second or missing test on the default
        // would show.
        EXPECT_EQ(test_problems(declared(c.name), c.text), std::vector<std::string>{c.problem});
    }
}

// ---- The DFM item-width check ----------------------------------------------------

namespace {

// What the check of DFM_PierceAngleGageThicknesses_MU lists for `text`.
std::string item_width_notes(const char* text, int lineNumber)
{
    // The default must carry one check function: its test is QK_CHECK_FUNCTIONS and the check list
    // has a single node.
    CD_definition_s& definition = declared("DFM_PierceAngleGageThicknesses_MU");
    EXPECT_EQ(definition.test, QK_CHECK_FUNCTIONS);
    const auto* node = static_cast<const CD_check_s*>(definition.testData);
    EXPECT_NE(node, nullptr);
    EXPECT_EQ(node->next, nullptr);
    // The line number is set only for the call so the notes carry the requested line, then
    // restored so later lookups see the declared one.
    int saved = definition.lineNumber;
    definition.lineNumber = lineNumber;
    int result = 0;
    // The notes are printed, so stdout is captured while the check runs.
    std::string listing = capture_stdout([&] { result = node->check(&definition, text); });
    definition.lineNumber = saved;
    EXPECT_EQ(result, 1) << "the check never fails a value";
    return listing;
}

// Builds one note exactly as the check prints it, one per wide item, in the order the items
// appear.
std::string note(int line, const std::string& item)
{
    return "Warning: Customer Default [DFM_PierceAngleGageThicknesses_MU] on line " + std::to_string(line) +
           ":\n\t  Problem: Value[" + item + "] takes up more than 10 characters\n";
}

} // namespace

TEST(DfmItemWidthCheck, NotesEveryItemWiderThanTenCharacters)
{
    struct Case {
        const char* text;
        int line;
        std::string listing;
    };
    const Case cases[] = {
        {"", 4, ""},
        {"   ", 4, ""},
        {"0.5 1.0", 4, ""},
        {"1234567890 0.12345678", 4, ""},
        {"12345678901", 4, note(4, "12345678901")},
        {"0.5 12345678901", 9, note(9, "12345678901")},
        {"  0.5\t0.000000001234   1.0  22222222222 ", 9, note(9, "0.000000001234") + note(9, "22222222222")},
        {"12345678901", 0, note(0, "12345678901")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(item_width_notes(c.text, c.line), c.listing);
    }
}

// The scan gives up after ten million items; a wide item after them goes
// unnoticed.
TEST(DfmItemWidthCheck, StopsAfterTenMillionItems)
{
    // Ten million "1 " pairs make 20,000,000 characters; the reserve leaves room for the twelve
    // characters appended below.
    std::string items;
    items.reserve(20000020);
    for (int i = 0; i < 10000000; ++i)
        items += "1 ";
    // Here the wide item is the ten million and first, past the scan's limit, so nothing is
    // listed.
    EXPECT_EQ(item_width_notes((items + "12345678901").c_str(), 5), "");
    // Dropping the last "1 " leaves 9,999,999 items ending in a blank; the appended " 12345678901"
    // then makes the wide item the ten millionth, which is still scanned.
    items.resize(items.size() - 2);
    EXPECT_EQ(item_width_notes((items + " 12345678901").c_str(), 5), note(5, "12345678901"));
}

// ---- What SMD writes at load ----------------------------------------------------------

TEST(SmdFlatPatternSettings, FourDefaultsWriteTheirSettingsAtLoad)
{
    // The name's target is a string record with room for 255 characters.
    auto& name = declared("SMD_FlatPatternName");
    auto* nameRecord = static_cast<CD_string_target_s*>(name.returnData);
    ASSERT_NE(nameRecord, nullptr);
    EXPECT_EQ(nameRecord->capacity, 255);
    // The three other defaults each write an int32 target, and distinct addresses ensure each
    // setting lands in its own place.
    auto* layer = static_cast<int32_t*>(declared("SMD_FlatPatternLayer").returnData);
    auto* curveSet = static_cast<int32_t*>(declared("SMD_FlatPatternCurveSet").returnData);
    auto* bendLines = static_cast<int32_t*>(declared("SMD_FlatPatternBendTangentLines").returnData);
    ASSERT_TRUE(layer && curveSet && bendLines);
    EXPECT_TRUE(layer != curveSet && curveSet != bendLines && layer != bendLines);

    cdUIload(2);
    EXPECT_EQ(std::string(nameRecord->buffer, *nameRecord->length), "FLAT_PAT");
    EXPECT_EQ(*layer, 1);
    EXPECT_EQ(*curveSet, 1);
    EXPECT_EQ(*bendLines, 1);

    // A layer beyond 256 is still written; only validation objects to it.
    std::string longName(300, 'N');
    // The 300-character name is cut to the record's 255, with the length set to match.
    cdUIupdate(const_cast<char*>("SMD_FlatPatternName"), longName.data(), 2);
    cdUIupdate(const_cast<char*>("SMD_FlatPatternLayer"), const_cast<char*>("300"), 3);
    // Upper case still matches the set, giving index 2 of lines, lines/arcs, lines/arcs/splines;
    // "off" gives index 0.
    cdUIupdate(const_cast<char*>("SMD_FlatPatternCurveSet"), const_cast<char*>("LINES/ARCS/SPLINES"), 4);
    cdUIupdate(const_cast<char*>("SMD_FlatPatternBendTangentLines"), const_cast<char*>("off"), 5);
    cdUIload(1);
    EXPECT_EQ(*nameRecord->length, 255);
    EXPECT_EQ(std::string(nameRecord->buffer, 255), longName.substr(0, 255));
    EXPECT_EQ(*layer, 300);
    EXPECT_EQ(*curveSet, 2);
    EXPECT_EQ(*bendLines, 0);
}
