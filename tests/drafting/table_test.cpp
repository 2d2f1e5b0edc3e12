// The Drafting table as the engine holds it after building: its make-up by
// type and test, its keyword lists and targets, and what a rebuild keeps.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <string_view>

#include "prefbase/annotation.h"
#include "prefbase/blocks.h"
#include "prefbase/defaults.h"
#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/platform/numora.h"
#include "tests/support/table_makeup.h"

using namespace prefbase::engine;
using prefbase::testing::ends_with;

namespace {

// Checks the Drafting module's definition table as the catalogue holds it after building: one
// sorted table of 420 entries, its counts by type and test, the keyword lists that serve both
// conversion and the set test, the targets shared by `_EU` and `_MU` twins, the bit-field and
// string target records, and what a rebuild keeps. The helpers find the Drafting module and look
// up definitions by their name inside the module, without the "Drafting_" prefix. `declared`
// records a non-fatal failure, naming the missing definition, when `find_in_module` returns null.
// The rebuild test sets a value through `cdUIupdate` first, so that the later rebuild has a count
// and a value to clear.
CD_module_s& drafting() { return prefbase::testing::catalogue_module("Drafting"); }

CD_definition_s& declared(const char* name)
{
    CD_definition_s* definition = find_in_module(&drafting(), name);
    EXPECT_NE(definition, nullptr) << name;
    return *definition;
}

// These are the three types whose `testData` the tests below read as a keyword list that turns
// text into an integer.
bool is_keyword_type(int type) { return type == QK_VALUE || type == QK_VALUE_BF || type == QK_COLOR; }

// Gives a byte address inside `acom`, so it can be compared with the word pointer of a bit-field
// record; the offsets are those that the load tests read back.
void* acom_byte(size_t offset) { return reinterpret_cast<unsigned char*>(&acom) + offset; }

} // namespace

TEST(DraftingTable, OneSortedTableOf420)
{
    CD_module_s& module = drafting();
    // Drafting uses only slot 0, so slots 1 and 2 must be null and their counts must add to zero.
    ASSERT_NE(module.tables[0], nullptr);
    EXPECT_EQ(module.counts[0], 420);
    EXPECT_EQ(module.tables[1], nullptr);
    EXPECT_EQ(module.tables[2], nullptr);
    EXPECT_EQ(module.counts[1] + module.counts[2], 0);
    // Each neighbouring pair must compare strictly less, which also rules out duplicate names in
    // the table.
    for (int i = 1; i < module.counts[0]; ++i)
        EXPECT_LT(compare_names(module.tables[0][i - 1].name, module.tables[0][i].name), 0)
            << module.tables[0][i - 1].name << " / " << module.tables[0][i].name;
}

TEST(DraftingTable, TypesTestsSuffixesAndTargetsAddUp)
{
    prefbase::testing::TableMakeup makeup = prefbase::testing::makeup_of(drafting());
    // Both maps add up to the 420 entries: for example 157 + 117 + 37 + 31 + 29 + 13 + 9 + 8 + 8 +
    // 8 + 3 = 420 for the types.
    std::map<int, int> expectedTypes = {
        {QK_VALUE, 157}, {QK_FREAL, 117},     {QK_COLOR, 37}, {QK_VALUE_BF, 31}, {QK_STRING, 29},     {QK_FINTEGER, 13},
        {QK_NONE, 9},    {QK_FINTEGER_BF, 8}, {QK_ANGLE, 8},  {QK_LIST, 8},      {QK_UTF8_STRING, 3},
    };
    std::map<int, int> expectedTests = {{QK_SET, 227}, {QK_LOWER_BOUNDS, 96}, {QK_RANGE_BOUNDS, 11}, {QK_NO_TEST, 86}};
    EXPECT_EQ(makeup.types, expectedTypes);
    EXPECT_EQ(makeup.tests, expectedTests);
    // The equal English and metric counts fit the twin pairing checked in
    // `UnitTwinsShareTheirTarget`.
    EXPECT_EQ(makeup.english, 66);
    EXPECT_EQ(makeup.metric, 66);
    EXPECT_EQ(makeup.targets, 181);
}

// A keyword list is both the converter's and the set test's, so every
// keyword default carries QK_SET and its built-in value is one of its
// keywords; bounds and list types never carry a keyword list.
TEST(DraftingTable, KeywordDefaultsAreTheirOwnSetAndStartInside)
{
    CD_module_s& module = drafting();
    for (int i = 0; i < module.counts[0]; ++i) {
        const CD_definition_s& definition = module.tables[0][i];
        SCOPED_TRACE(definition.name);
        if (is_keyword_type(definition.type)) {
            EXPECT_EQ(definition.test, QK_SET);
            ASSERT_NE(definition.testData, nullptr);
            int value = 0;
            // The conversion succeeds only when the built-in default is one of the definition's
            // own keywords.
            EXPECT_TRUE(keyword_to_integer(definition, definition.defaultValue, &value));
        }
        // The only non-keyword type allowed to carry `QK_SET` is `QK_STRING`.
        if (definition.test == QK_SET && !is_keyword_type(definition.type)) {
            EXPECT_EQ(definition.type, QK_STRING); // the weld symbol standards
        }
        // These types must never carry a target record.
        if (definition.type == QK_NONE || definition.type == QK_LIST || definition.type == 11) {
            EXPECT_EQ(definition.returnData, nullptr);
        }
    }
}

TEST(DraftingTable, UnitTwinsShareTheirTarget)
{
    CD_module_s& module = drafting();
    for (int i = 0; i < module.counts[0]; ++i) {
        const CD_definition_s& english = module.tables[0][i];
        if (!ends_with(english.name, "_EU"))
            continue;
        std::string twinName(english.name);
        // Replaces the last two characters of the name, so "arrowSize_EU" becomes "arrowSize_MU";
        // `declared` reports any `_EU` name that has no twin.
        twinName.replace(twinName.size() - 2, 2, "MU");
        const CD_definition_s& metric = declared(twinName.c_str());
        SCOPED_TRACE(english.name);
        EXPECT_EQ(english.type, metric.type);
        EXPECT_EQ(english.test, metric.test);
        // Bit-field twins have separate records, so their word and bit range are compared field by
        // field. Strings are skipped here because each twin has its own record, checked in
        // `DrawingNamesWriteTheSheetName`; every other type must share one target pointer.
        if (english.type == QK_FINTEGER_BF || english.type == QK_VALUE_BF) {
            auto* a = static_cast<CD_bitfield_target_s*>(english.returnData);
            auto* b = static_cast<CD_bitfield_target_s*>(metric.returnData);
            EXPECT_TRUE(a->word == b->word && a->firstBit == b->firstBit && a->lastBit == b->lastBit);
        } else if (english.type != QK_STRING) {
            EXPECT_EQ(english.returnData, metric.returnData);
        }
    }
}

TEST(DraftingTable, BitFieldRecordsFollowTheirDefaults)
{
    struct Case {
        const char* name;
        void* word;
        int first, last;
    };
    // Expected word addresses and bit ranges, first to last, inclusive. The `acom` words are given
    // by byte offset and the `cdcom` ones by member.
    const Case cases[] = {
        {"textArrowPlacement", acom_byte(1860), 0, 2},
        {"leaderOrientation", acom_byte(1860), 3, 3},
        {"dimensionDecimalPlaces_EU", acom_byte(1860), 7, 10},
        {"toleranceDecimalPlaces_MU", acom_byte(1860), 11, 14},
        {"toleranceType", acom_byte(1864), 3, 6},
        {"textOrientation_MU", acom_byte(1864), 13, 15},
        {"verticalTextJust", acom_byte(1884), 13, 14},
        {"dualToleranceDecimalPlaces_EU", acom_byte(1888), 4, 7},
        {"linearUnits_MU", acom_byte(1888), 11, 13},
        {"arrowhead1Type", acom_byte(1892), 11, 13},
        {"entitySite", acom_byte(1896), 5, 8},
        {"runoutArrowFilled", &cdcom.dimensionFlags, 2, 2},
        {"dimLineBetweenExtLine", &cdcom.dimensionFlags, 11, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* record = static_cast<CD_bitfield_target_s*>(declared(c.name).returnData);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(static_cast<void*>(record->word), c.word);
        EXPECT_EQ(record->firstBit, c.first);
        EXPECT_EQ(record->lastBit, c.last);
    }
}

TEST(DraftingTable, DrawingNamesWriteTheSheetName)
{
    for (const char* name : {"drawingName_EU", "drawingName_MU"}) {
        SCOPED_TRACE(name);
        auto* record = static_cast<CD_string_target_s*>(declared(name).returnData);
        ASSERT_NE(record, nullptr);
        // Both twins write the same length field and the same buffer, with a capacity of 32, which
        // is why the 40-character name loads cut to 32 characters.
        EXPECT_EQ(record->length, &drawui.drawingNameLength);
        EXPECT_EQ(record->buffer, drawui.drawingName);
        EXPECT_EQ(record->capacity, 32);
    }
    EXPECT_NE(declared("drawingName_EU").returnData, declared("drawingName_MU").returnData);
}

TEST(DraftingTable, AnnotationBlocksAreTargets)
{
    EXPECT_EQ(declared("crosshatchSpacing_MU").returnData, &xhatch.distance);
    EXPECT_EQ(declared("crosshatchAngle").returnData, &xhatch.angle);
    EXPECT_EQ(declared("crosshatchTolerance_EU").returnData, &xhatch.tolerance);
    EXPECT_EQ(declared("areafillPattern").returnData, &dimspc.areaFillMaterial);
    EXPECT_EQ(declared("areafillScale").returnData, &dimspc.areaFillScale);
    EXPECT_EQ(declared("areafillAngle").returnData, &dimspc.areaFillAngle);
    EXPECT_EQ(declared("dimToleranceConversion").returnData, &dimspc.convertTolerance);
}

// A later build keeps the table and its targets and forgets loaded values.
TEST(DraftingTable, RebuildEmptiesValuesAndKeepsTargets)
{
    CD_module_s& module = drafting();
    CD_definition_s* table = module.tables[0];
    // Setting a value first makes `setCount` 1, so the rebuild is seen to clear it.
    cdUIupdate(const_cast<char*>("Drafting_leaderOrientation"), const_cast<char*>("right"), 3);
    CD_definition_s& leader = declared("leaderOrientation");
    ASSERT_EQ(leader.setCount, 1);
    void* target = leader.returnData;

    // The rebuild works in place: the table pointer, the count of 420 and the target stay, while
    // the count of settings and the current value are emptied.
    module.buildTables(&module);

    EXPECT_EQ(module.tables[0], table);
    EXPECT_EQ(module.counts[0], 420);
    CD_definition_s& rebuilt = declared("leaderOrientation");
    EXPECT_EQ(rebuilt.setCount, 0);
    EXPECT_STREQ(current_value(rebuilt), "");
    EXPECT_EQ(rebuilt.returnData, target);
}
