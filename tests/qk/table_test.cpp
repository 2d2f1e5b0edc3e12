// The QK table as the engine holds it after building: its make-up by type
// and test, its declaration order, its targets, built-in values, keyword
// codings and ranges.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "prefbase/blocks.h"
#include "prefbase/defaults.h"
#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/linefont.h"
#include "prefbase/modules/modules.h"
#include "prefbase/platform/numora.h"
#include "prefbase/platform/solra.h"
#include "tests/support/block_bytes.h"
#include "tests/support/table_makeup.h"

using namespace prefbase::engine;
using prefbase::testing::byte_of;

namespace {

// Every test in this file reads the QK module as the engine built it from the catalogue, except
// DeclarationOrderKeepsItsLandmarks, which reads the declared rows through
// prefbase::modules::declared_rows.
CD_module_s& qk() { return prefbase::testing::catalogue_module("QK"); }

// Looks a name up in the built QK table. A name that is not found fails the expectation, which
// reports the name, and then yields a zero-filled definition, so the caller can still read its
// fields instead of following a null pointer.
CD_definition_s& declared(const char* name)
{
    // Static, so the returned reference outlives the call. Every failed lookup gets this same
    // object, and the tests only read from it.
    static CD_definition_s missing{};
    // find_in_module searches the built table for the name alone, without the "QK_" prefix that
    // the defaults files use.
    CD_definition_s* definition = find_in_module(&qk(), name);
    EXPECT_NE(definition, nullptr) << name;
    return definition ? *definition : missing;
}

const CD_keyword_s* keywords_of(const char* name) { return static_cast<const CD_keyword_s*>(declared(name).testData); }

// Collects (keyword, code) pairs in table order until it reaches the entry whose keyword is null,
// which ends the array. A missing name or a null testData gives an empty list instead of a crash,
// because of the entry check.
std::vector<std::pair<std::string, int>> keyword_list(const char* name)
{
    std::vector<std::pair<std::string, int>> list;
    for (const CD_keyword_s* entry = keywords_of(name); entry && entry->keyword; ++entry)
        list.emplace_back(entry->keyword, entry->value);
    return list;
}

} // namespace

// QK builds exactly one table: slot 0 holds 425 rows and slots 1 and 2 stay null. It also has an
// afterLoad hook, which the load tests rely on for the fields it settles after every load.
TEST(QkTable, OneSortedTableOf425)
{
    CD_module_s& module = qk();
    ASSERT_NE(module.tables[0], nullptr);
    EXPECT_EQ(module.counts[0], 425);
    EXPECT_EQ(module.tables[1], nullptr);
    EXPECT_EQ(module.tables[2], nullptr);
    // Compares each neighbouring pair, 424 comparisons for 425 rows. The test is strictly
    // less-than, so it proves both the sort order and that no name appears twice in the built
    // table.
    for (int i = 1; i < module.counts[0]; ++i)
        EXPECT_LT(compare_names(module.tables[0][i - 1].name, module.tables[0][i].name), 0)
            << module.tables[0][i - 1].name << " / " << module.tables[0][i].name;
    EXPECT_NE(module.afterLoad, nullptr);
}

// makeup_of tallies the built table. The type counts add up to 425 (178+135+35+22+22+22+9+2), and
// so do the test counts (190+71+35+20+109).
TEST(QkTable, TypesTestsSuffixesAndTargetsAddUp)
{
    prefbase::testing::TableMakeup makeup = prefbase::testing::makeup_of(qk());
    std::map<int, int> expectedTypes = {
        {QK_VALUE, 178}, {QK_FREAL, 135}, {QK_FINTEGER, 35}, {QK_STRING, 22},
        {QK_COLOR, 22},  {QK_NONE, 22},   {QK_LIST, 9},      {QK_DIR_LIST, 2},
    };
    std::map<int, int> expectedTests = {
        {QK_SET, 190}, {QK_LOWER_BOUNDS, 71}, {QK_RANGE_BOUNDS, 35}, {QK_DIR_CHECK, 20}, {QK_NO_TEST, 109}};
    EXPECT_EQ(makeup.types, expectedTypes);
    EXPECT_EQ(makeup.tests, expectedTests);
    // Only equal totals are checked here, 63 _EU against 63 _MU and 18 _UNX against 18 _WIN.
    // Whether each row really has its twin is not checked.
    EXPECT_EQ(makeup.english, 63);
    EXPECT_EQ(makeup.metric, 63);
    EXPECT_EQ(makeup.forUnix, 18);
    EXPECT_EQ(makeup.forWindows, 18);
    // The 20 rows with a target are the 16 named fields in TargetsLieAtTheirByteOffsets plus its
    // two symbol-font rows and two font-definition rows.
    EXPECT_EQ(makeup.targets, 20);
}

TEST(QkTable, DeclarationOrderKeepsItsLandmarks)
{
    // Declaration order, not the sorted order of the built table. Adding or removing a row before
    // any landmark moves that landmark's index and fails the check.
    std::span<const prefbase::modules::Row> rows = prefbase::modules::declared_rows("QK");
    ASSERT_EQ(rows.size(), 425u);
    const std::pair<size_t, const char*> landmarks[] = {
        {0, "defaultFontDefinition_UNX"}, {3, "defaultSymbolFont_WIN"},         {6, "initialUnits"},
        {54, "filletRadius_EU"},          {63, "initialTolvDir_UNX"},           {135, "default_cdf_file_WIN"},
        {155, "light_default_types"},     {186, "modelRoughOffsetDistance_MU"}, {249, "plot_banner_char_size_A_MU"},
        {309, "plot_banner_origin_X_A"},  {399, "plotDrawingRasterImages"},     {424, "model_view_preview_creation"},
    };
    for (auto [index, name] : landmarks)
        EXPECT_STREQ(rows[index].name, name) << index;
}

// The targets, read as another binary reads them: the byte offsets of the
// blocks, the string records with their capacities.
TEST(QkTable, TargetsLieAtTheirByteOffsets)
{
    // Each pair is a declared name and the address its returnData must equal, found by byte_of
    // from a block and a byte offset. _EU/_MU twins share one address: whichever twin the unit
    // rule picks writes the same field.
    const std::pair<const char*, void*> fields[] = {
        {"surfaceGridU", byte_of(cdcom, 496)},
        {"surfaceGridV", byte_of(cdcom, 500)},
        {"textFieldDecimalPlaces", byte_of(acom, 1904)},
        {"fontDisplayMode", byte_of(acom, 1868)},
        {"systemColor", byte_of(acom, 1960)},
        {"widthDisplay", byte_of(cdcom, 820)},
        {"symbolDisplay", byte_of(cdcom, 832)},
        {"filletRadius_EU", byte_of(acom, 40)},
        {"filletRadius_MU", byte_of(acom, 40)},
        {"tolerance", byte_of(acom, 208)},
        {"dashSize_EU", byte_of(acom, 232)},
        {"dashSize_MU", byte_of(acom, 232)},
        {"spaceSize_EU", byte_of(acom, 240)},
        {"spaceSize_MU", byte_of(acom, 240)},
        {"symbolSize_EU", byte_of(cdcom, 304)},
        {"symbolSize_MU", byte_of(cdcom, 304)},
    };
    // Compares pointers, so a target that points at the right type but at a neighbouring field
    // still fails.
    for (auto [name, address] : fields)
        EXPECT_EQ(declared(name).returnData, address) << name;

    // Both platform variants of the symbol font point to the same length word at cdfcmi +2080 and
    // the same 64-character buffer at +2084. The load tests show that only the _WIN one loads.
    for (const char* name : {"defaultSymbolFont_UNX", "defaultSymbolFont_WIN"}) {
        auto* record = static_cast<CD_string_target_s*>(declared(name).returnData);
        ASSERT_NE(record, nullptr) << name;
        EXPECT_EQ(static_cast<void*>(record->length), byte_of(cdfcmi, 2080));
        EXPECT_EQ(static_cast<void*>(record->buffer), byte_of(cdfcmi, 2084));
        EXPECT_EQ(record->capacity, 64);
    }
    // The module's own record: the length word, then the 256 characters.
    auto* unx = static_cast<CD_string_target_s*>(declared("defaultFontDefinition_UNX").returnData);
    // Unlike the symbol-font rows, the font-definition rows point into the module's own record,
    // not into a shared block.
    auto* win = static_cast<CD_string_target_s*>(declared("defaultFontDefinition_WIN").returnData);
    ASSERT_TRUE(unx && win);
    // Two separate record objects that carry the same length and buffer pointers, so both rows
    // describe the same storage.
    EXPECT_NE(unx, win) << "each row has its own record";
    EXPECT_EQ(unx->length, win->length);
    EXPECT_EQ(unx->buffer, win->buffer);
    EXPECT_EQ(unx->capacity, 256);
    // The length word sits right in front of the characters: the buffer starts sizeof(int32_t)
    // bytes after the length.
    EXPECT_EQ(reinterpret_cast<char*>(unx->length) + sizeof(int32_t), unx->buffer);
}

// Built-in values are compared as text, so their spelling counts: "6.00" and "1.00" keep their
// trailing zeros, and the directory defaults have "" as their built-in value. Rows without targets
// are included too.
TEST(QkTable, DefaultsWithTargetsAndNamedDefaultsCarryTheirDeclarations)
{
    struct Case {
        const char* name;
        const char* builtIn;
        int type;
        int test;
    };
    const Case cases[] = {
        {"defaultFontDefinition_WIN", "QK DEFAULT", QK_STRING, QK_NO_TEST},
        {"defaultSymbolFont_UNX", "qk_default.sbf", QK_STRING, QK_NO_TEST},
        {"surfaceGridU", "10", QK_FINTEGER, QK_LOWER_BOUNDS},
        {"textFieldDecimalPlaces", "4", QK_FINTEGER, QK_RANGE_BOUNDS},
        {"fontDisplayMode", "hardware", QK_VALUE, QK_SET},
        {"systemColor", "4", QK_COLOR, QK_RANGE_BOUNDS},
        {"widthDisplay", "off", QK_VALUE, QK_SET},
        {"symbolDisplay", "complete", QK_VALUE, QK_SET},
        {"filletRadius_EU", "0.25", QK_FREAL, QK_LOWER_BOUNDS},
        {"filletRadius_MU", "6.00", QK_FREAL, QK_LOWER_BOUNDS},
        {"tolerance", "0.01", QK_FREAL, QK_LOWER_BOUNDS},
        {"dashSize_MU", "1.00", QK_FREAL, QK_LOWER_BOUNDS},
        {"symbolSize_EU", "0.05", QK_FREAL, QK_LOWER_BOUNDS},
        {"initialUnits", "English", QK_VALUE, QK_SET},
        {"journalFileFormat", "Unicode", QK_VALUE, QK_SET},
        {"selRectangleMethod", "inside/crossing", QK_VALUE, QK_SET},
        {"lineColor", "default", QK_COLOR, QK_SET},
        {"sheetBodyFont", "default", QK_VALUE, QK_SET},
        {"planeAndDatumColor", "default", QK_COLOR, QK_SET},
        {"initialPartDir_WIN", "", QK_NONE, QK_DIR_CHECK},
        {"default_cdf_file_UNX", "", QK_NONE, QK_DIR_CHECK},
        {"browserHomePage_UNX", "", QK_DIR_LIST, QK_NO_TEST},
        {"light_default_intensities", "0.15    0.45    0.85", QK_LIST, QK_NO_TEST},
        {"light_lefttop_direction", "-1.0  1.0  1.0", QK_LIST, QK_NO_TEST},
        {"light_rightbottom_direction", " 1.0 -1.0  1.0", QK_LIST, QK_NO_TEST},
        {"plot_custom_thin_width_name", "Custom Thin", QK_STRING, QK_NO_TEST},
        {"cgm_custom_thick_width_name", "Custom Thick", QK_STRING, QK_NO_TEST},
        {"plot_tolerance", "0.001", QK_FREAL, QK_LOWER_BOUNDS},
        {"listingUseSystemPrecision", "on", QK_VALUE, QK_SET},
    };
    // declared() runs before SCOPED_TRACE, so a missing name is reported by the name that
    // declared() streams into its failure message.
    for (const Case& c : cases) {
        const CD_definition_s& definition = declared(c.name);
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(definition.defaultValue, c.builtIn);
        EXPECT_EQ(definition.type, c.type);
        EXPECT_EQ(definition.test, c.test);
    }
}

// Codes are not in the order of the list. For initialUnits, "English" comes first with code 2 and
// "Metric" follows with code 1. The colour, width and font lists put "default", coded as
// INT32_MAX, first.
TEST(QkTable, KeywordCodingsOfTheModule)
{
    using List = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(keyword_list("initialUnits"), (List{{"English", 2}, {"Metric", 1}}));
    EXPECT_EQ(keyword_list("widthDisplay"), (List{{"on", 1}, {"off", 2}}));
    EXPECT_EQ(keyword_list("undoConfirmation"), (List{{"on", 1}, {"off", 2}}));
    EXPECT_EQ(keyword_list("listingUseSystemPrecision"), (List{{"on", 1}, {"off", 2}}));
    EXPECT_EQ(keyword_list("objectWidth"), (List{{"normal", 0}, {"thick", 1}, {"thin", 2}}));
    EXPECT_EQ(keyword_list("lineWidth"), (List{{"default", INT32_MAX}, {"normal", 0}, {"thick", 1}, {"thin", 2}}));
    EXPECT_EQ(keyword_list("pointColor"), (List{{"default", INT32_MAX}}));
    EXPECT_EQ(keyword_list("arcFont"), (List{{"default", INT32_MAX},
                                             {"solid", 1},
                                             {"dashed", 2},
                                             {"phantom", 3},
                                             {"centerline", 4},
                                             {"dotted", 5},
                                             {"long_dashed", 6},
                                             {"dotted_dashed", 7}}));
    EXPECT_EQ(keyword_list("journalFileFormat"),
              (List{{"ASCII", 0}, {"Unicode", 1}, {"Unicode Big Endian", 2}, {"UTF-8", 3}}));
    EXPECT_EQ(keyword_list("plot_banner_origin_Y_A0"), (List{{"bottom", 0}, {"center", 1}, {"top", 2}}));
    EXPECT_EQ(keyword_list("plot_layout_rotation"), (List{{"0", 0}, {"90", 1}, {"180", 2}, {"270", 3}}));
    EXPECT_EQ(keyword_list("plot_widths_display_units"),
              (List{{"metric", 0}, {"english", 1}, {"part", 2}, {"drawing_sheet_or_part", 3}}));
    // Only the ninth entry is checked: its keyword is "part_name" and its code is 8, the same as
    // its position. The list must have at least nine entries.
    EXPECT_EQ(keyword_list("plot_banner_format_row3_column5")[8], (std::pair<std::string, int>{"part_name", 8}));

    // Colours and their codes as loads and queries convert them.
    int code = 0;
    // lineColor accepts both its "default" keyword, which gives INT32_MAX, and a plain colour
    // number such as 216. systemColor is a range row with no keywords, so "1" converts and
    // "default" is refused.
    EXPECT_TRUE(convert(declared("lineColor"), "default", &code));
    EXPECT_EQ(code, INT32_MAX);
    EXPECT_TRUE(convert(declared("lineColor"), "216", &code));
    EXPECT_EQ(code, 216);
    EXPECT_TRUE(convert(declared("systemColor"), "1", &code));
    // After a refused conversion, code is not checked.
    EXPECT_FALSE(convert(declared("systemColor"), "default", &code));
}

// Switches count by coding: 22 "on"=1/"off"=2, 11 "on"=1/"off"=0 and 15
// "no"=0/"yes"=1; object widths and fonts as the display numbers them.
TEST(QkTable, SwitchCodingsAddUp)
{
    // Turns each QK_SET row's keyword array into a key such as "on=1 off=2 " and counts the rows
    // that share each key. operator[] reads a coding that never occurs as 0 instead of throwing.
    CD_module_s& module = qk();
    std::map<std::string, int> codings;
    for (int i = 0; i < module.counts[0]; ++i) {
        const CD_definition_s& definition = module.tables[0][i];
        if (definition.test != QK_SET)
            continue;
        std::string coding;
        // Assumes that every QK_SET row has a keyword array that ends with a null keyword.
        for (auto* entry = static_cast<const CD_keyword_s*>(definition.testData); entry->keyword; ++entry)
            coding += std::string(entry->keyword) + "=" + std::to_string(entry->value) + " ";
        ++codings[coding];
    }
    // The three switch codings add up to 48 rows (22+11+15). The other three keys are the
    // remaining codings that have counts pinned.
    EXPECT_EQ(codings["on=1 off=2 "], 22);
    EXPECT_EQ(codings["on=1 off=0 "], 11);
    EXPECT_EQ(codings["no=0 yes=1 "], 15);
    EXPECT_EQ(codings["left=0 center=1 right=2 "], 30);
    EXPECT_EQ(codings["bottom=0 center=1 top=2 "], 15);
    EXPECT_EQ(codings["0=0 90=1 180=2 270=3 "], 16);
}

TEST(QkTable, RangesAreInclusive)
{
    // lower and upper are doubles because the same bound type serves integer rows and real rows.
    struct Case {
        const char* name;
        double lower, upper;
    };
    const Case cases[] = {
        {"textFieldDecimalPlaces", 0, 11},
        {"dialogBarDecimalPlaces", 0, 11},
        {"listingDecimalPlaces_EU", 1, 16},
        {"listingDecimalPlaces_MU", 1, 16},
        {"dialogWidthPercent", 25, 1000},
        {"fitPercentage", 50, 100},
        {"rotationPointDelay", 0, 400},
        {"categoryListItems", 1, 32},
        {"layerListItems", 1, 32},
        {"facetAngleTol", 0, 360},
        {"analysisAngleTol", 0, 360},
        {"shaded_graduated_background_color1_R", 0, 255},
        {"wire_graduated_background_color2_B", 0, 255},
    };
    // Because both bounds are inclusive, textFieldDecimalPlaces accepts 0 and 11 and refuses only
    // values outside that range.
    for (const Case& c : cases) {
        const CD_definition_s& definition = declared(c.name);
        SCOPED_TRACE(c.name);
        ASSERT_EQ(definition.test, QK_RANGE_BOUNDS);
        // A range row's testData holds two bounds: the lower one at [0] and the upper one at [1].
        auto* bounds = static_cast<const CD_bound_s*>(definition.testData);
        EXPECT_TRUE(bounds[0].inclusive && bounds[1].inclusive);
        EXPECT_EQ(bounds[0].limit, c.lower);
        EXPECT_EQ(bounds[1].limit, c.upper);
    }
    // The built-in value depends only on the channel's position, 1_R through 2_B. For example,
    // color1_G is 169 for both shaded and wire, which makes 12 names in all.
    const char* builtIns[] = {"119", "169", "210", "230", "230", "230"};
    const char* channels[] = {"1_R", "1_G", "1_B", "2_R", "2_G", "2_B"};
    for (const char* kind : {"shaded", "wire"})
        for (int i = 0; i < 6; ++i) {
            // For example "shaded_graduated_background_color1_R", the same spelling the range
            // cases use.
            std::string name = std::string(kind) + "_graduated_background_color" + channels[i];
            EXPECT_STREQ(declared(name.c_str()).defaultValue, builtIns[i]) << name;
        }
}

// Lists keep their items exactly as written; the built-in blanks only
// separate them.
TEST(QkTable, ListsKeepTheirItemsAsWritten)
{
    char** items = nullptr;
    // Converts the built-in " 1.0 -1.0  1.0": the leading blank and the doubled blanks yield no
    // empty items, and -1.0 keeps its sign.
    ASSERT_TRUE(
        convert(declared("light_rightbottom_direction"), declared("light_rightbottom_direction").defaultValue, &items));
    ASSERT_NE(items, nullptr);
    std::vector<std::string> got;
    // The converted list is a null-terminated array of separately allocated strings. Each string
    // is copied and then freed with SM_free, and the array itself is freed after the loop.
    for (char** item = items; *item; ++item) {
        got.emplace_back(*item);
        SM_free(*item);
    }
    SM_free(items);
    EXPECT_EQ(got, (std::vector<std::string>{"1.0", "-1.0", "1.0"}));
}
