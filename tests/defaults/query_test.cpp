// Typed queries by name: results 1 / -1 / 0, the unit-rule and platform
// variants, built-in values and the types of undeclared defaults.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "prefbase/defaults.h"
#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/engine/module_services.h"
#include "prefbase/modules/qkmgr_block.h"
#include "prefbase/platform/numora.h"
#include "prefbase/platform/solra.h"
#include "tests/support/test_support.h"

using prefbase::testing::TempDir;

namespace {

// Every case starts the engine on one main defaults file.
class Query : public ::testing::Test {
protected:
    void SetUp() override
    {
        prefbase::testing::use_defaults_files(dir_, {"Drafting_angularSuppressZeros: suppressAnyZeros\n"
                                                     "Drafting_arrowSize_MU: 5\n"
                                                     "Drafting_dimTextCharSize_EU: tall\n"
                                                     "Drafting_textAngle: 0.5\n"
                                                     "Drafting_hlColor: 17\n"
                                                     "Drafting_TextFont_a: leroy\n"
                                                     "Drafting_SFproductionList: \"turned part\" milled\n"
                                                     "Custom_count: 42\n"
                                                     "Custom_switch_WIN: 7\n"
                                                     "Custom_width_EU: 3\n",
                                                     "", "", "", "", "", ""});
        cd_ui_initialize();
    }

    static int query(const char* name, QKUI_CD_t type, int unitRule, void* out)
    {
        return cdUIgetDefault(const_cast<char*>(name), type, unitRule, out);
    }

    TempDir dir_;
};

} // namespace

struct RealCase {
    const char* name;
    int unitRule;
    int result;
    double value;
};

TEST_F(Query, RealsWithUnitVariantsAndBuiltInValues)
{
    const RealCase cases[] = {
        {"Drafting_arrowSize_MU", 0, 1, 5.0},          // set by the file
        {"Drafting_arrowSize_EU", 0, -1, 0.125},       // built-in value
        {"Drafting_arrowSize", 0, -1, 0.125},          // the "_EU" variant answers first
        {"Drafting_arrowSize", 1, 1, 5.0},             // metric: only "_MU"
        {"Drafting_arrowSize", 2, -1, 0.125},          // English: only "_EU"
        {"Drafting_dimTextCharSize_EU", 0, -1, 0.125}, // a bad text falls back to the built-in value
    };
    for (const RealCase& c : cases) {
        double value = -99;
        EXPECT_EQ(query(c.name, QK_FREAL, c.unitRule, &value), c.result) << c.name << " rule " << c.unitRule;
        EXPECT_EQ(value, c.value) << c.name << " rule " << c.unitRule;
    }
    double radians = 0;
    EXPECT_EQ(query("Drafting_textAngle", QK_ANGLE, 0, &radians), 1);
    EXPECT_EQ(radians, 0.5 * 3.141592653589793 * 0.005555555555555556);
}

TEST_F(Query, KeywordsAndColoursGiveTheirCodes)
{
    int code = -1;
    EXPECT_EQ(query("Drafting_angularSuppressZeros", QK_VALUE, 0, &code), 1);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(query("Drafting_projectionAngle", QK_VALUE, 0, &code), -1);
    EXPECT_EQ(code, 2); // "third"
    EXPECT_EQ(query("Drafting_hlColor", QK_COLOR, 0, &code), 1);
    EXPECT_EQ(code, 17);
}

TEST_F(Query, UnknownNamesAndTypeMismatchesAnswerZeroAndLeaveTheOutputAlone)
{
    int code = -7;
    EXPECT_EQ(query("Drafting_noSuchDefault", QK_FINTEGER, 0, &code), 0);
    EXPECT_EQ(query("drafting_arrowSize_EU", QK_FREAL, 0, &code), 0); // module names match case
    EXPECT_EQ(query("Drafting_arrowSize_EU", QK_FINTEGER, 0, &code), 0);
    EXPECT_EQ(code, -7);
}

TEST_F(Query, TextQueriesGiveTheValueOrTheBuiltInText)
{
    char text[256];
    EXPECT_EQ(query("Drafting_arrowSize_MU", QK_NONE, 0, text), 1);
    EXPECT_STREQ(text, "5");
    EXPECT_EQ(query("Drafting_arrowSize_EU", QK_NONE, 0, text), -1);
    EXPECT_STREQ(text, "0.125");
    // A list with an empty built-in value: the text query answers -1 with the
    // empty text, a converting query has nothing to give.
    EXPECT_EQ(query("Drafting_SFroughnessList_Ra", QK_NONE, 0, text), -1);
    EXPECT_STREQ(text, "");
    char** items = nullptr;
    EXPECT_EQ(query("Drafting_SFroughnessList_Ra", QK_LIST, 0, &items), 0);

    EXPECT_EQ(cdUIgetDefaultUF(const_cast<char*>("Drafting_angularSuppressZeros"), 0, text), 1);
    EXPECT_STREQ(text, "suppressAnyZeros");
}

TEST_F(Query, StringsAndListsKeepTheirTexts)
{
    char buffer[8];
    int32_t length = 0;
    CD_string_target_s target = {&length, buffer, sizeof buffer};
    EXPECT_EQ(query("Drafting_TextFont_a", QK_STRING, 0, &target), 1);
    EXPECT_EQ(std::string(buffer, length), "leroy");
    EXPECT_EQ(query("Drafting_TextFont_b", QK_STRING, 0, &target), -1);
    EXPECT_EQ(std::string(buffer, length), "blockfon"); // cut to the buffer, no terminator

    char** items = nullptr;
    ASSERT_EQ(query("Drafting_SFproductionList", QK_LIST, 0, &items), 1);
    ASSERT_NE(items, nullptr);
    EXPECT_STREQ(items[0], "\"turned part\"");
    EXPECT_STREQ(items[1], "milled");
    EXPECT_EQ(items[2], nullptr);
    for (char** item = items; *item; ++item) // the caller owns the list
        SM_free(*item);
    SM_free(items);
}

TEST_F(Query, UndeclaredDefaultTakesTheTypeOfItsFirstQuery)
{
    int count = 0;
    EXPECT_EQ(query("Custom_count", QK_FINTEGER, 0, &count), 1);
    EXPECT_EQ(count, 42);
    double real = 0;
    EXPECT_EQ(query("Custom_count", QK_FREAL, 0, &real), 0);
    char text[16];
    EXPECT_EQ(query("Custom_count", QK_NONE, 0, text), 1); // text queries fit any type
    EXPECT_STREQ(text, "42");
}

TEST_F(Query, PlatformAndPartUnitVariants)
{
    int value = 0;
    EXPECT_EQ(cdUIgetDefaultByPlatform(const_cast<char*>("Custom_switch"), QK_FINTEGER, 0, &value), 1);
    EXPECT_EQ(value, 7);

    double size = 0;
    acom.units = ACOM_UNITS_METRIC;
    EXPECT_EQ(cdUIgetDefaultByUnitRule(const_cast<char*>("Drafting_arrowSize"), QK_FREAL, &size), 1);
    EXPECT_EQ(size, 5.0);
    acom.units = 0; // not set: the initial units decide, English when unreadable
    EXPECT_EQ(cdUIgetDefaultByUnitRule(const_cast<char*>("Drafting_arrowSize"), QK_FREAL, &size), -1);
    EXPECT_EQ(size, 0.125);
}

// A program asks the same names again and again; whatever a name resolved
// to before, the next query answers from the catalogue as it is now.
TEST_F(Query, RepeatedQueriesFollowTheCatalogueAsItChanges)
{
    double size = 0;
    // Resolved through the unit fallback, then the name itself is set.
    EXPECT_EQ(query("Drafting_arrowSize", QK_FREAL, 0, &size), -1);
    EXPECT_EQ(size, 0.125);
    cdUIupdate(const_cast<char*>("Drafting_arrowSize"), const_cast<char*>("7"), 3);
    EXPECT_EQ(query("Drafting_arrowSize", QK_FREAL, 0, &size), 1);
    EXPECT_EQ(size, 7.0);

    // Unknown, then set.
    int count = 0;
    EXPECT_EQ(query("Custom_added", QK_FINTEGER, 0, &count), 0);
    cdUIupdate(const_cast<char*>("Custom_added"), const_cast<char*>("5"), 4);
    EXPECT_EQ(query("Custom_added", QK_FINTEGER, 0, &count), 1);
    EXPECT_EQ(count, 5);

    // A declared table shortened by hand and restored.
    CD_module_s* drafting = prefbase::engine::module_named("Drafting");
    int32_t declared = drafting->counts[0];
    drafting->counts[0] = 0;
    EXPECT_EQ(query("Drafting_arrowSize_MU", QK_FREAL, 0, &size), 0);
    drafting->counts[0] = declared;
    EXPECT_EQ(query("Drafting_arrowSize_MU", QK_FREAL, 0, &size), 1);
    EXPECT_EQ(size, 5.0);

    // A table installed, then replaced, shortened and removed by hand.
    auto typed = [](const char* name, const char* builtIn) {
        CD_definition_s definition{};
        definition.name = name;
        definition.defaultValue = builtIn;
        definition.type = QK_FINTEGER;
        return definition;
    };
    CD_module_s* gdt = prefbase::engine::module_named("Gdt");
    CD_definition_s first[] = {typed("alpha", "1"), typed("beta", "2")};
    CD_definition_s second[] = {typed("alpha", "10"), typed("beta", "20")};
    prefbase::engine::install_table(gdt, 2, first, 2);
    EXPECT_EQ(query("Gdt_beta", QK_FINTEGER, 0, &count), -1);
    EXPECT_EQ(count, 2);
    gdt->tables[2] = second;
    EXPECT_EQ(query("Gdt_beta", QK_FINTEGER, 0, &count), -1);
    EXPECT_EQ(count, 20);
    gdt->counts[2] = 1; // only "alpha" stays
    EXPECT_EQ(query("Gdt_beta", QK_FINTEGER, 0, &count), 0);
    EXPECT_EQ(query("Gdt_alpha", QK_FINTEGER, 0, &count), -1);
    EXPECT_EQ(count, 10);
    gdt->tables[2] = nullptr;
    gdt->counts[2] = 0;
    EXPECT_EQ(query("Gdt_alpha", QK_FINTEGER, 0, &count), 0);

    // The declared tables built again: the same answers as at first.
    cd_ui_initialize();
    EXPECT_EQ(query("Drafting_arrowSize_MU", QK_FREAL, 0, &size), 1);
    EXPECT_EQ(size, 5.0);
}

TEST_F(Query, RecordedTriplesOverrideAndUnknownNamesAreKept)
{
    char name[] = "Drafting_arrowSize_EU";
    char value[] = "0.25";
    cdUIupdate(name, value, 9);
    double size = 0;
    EXPECT_EQ(query("Drafting_arrowSize_EU", QK_FREAL, 0, &size), 1);
    EXPECT_EQ(size, 0.25);

    char unknown[] = "Draftingx_arrowSize";
    cdUIupdate(unknown, value, 10);
    EXPECT_EQ(prefbase::engine::find_default("Draftingx_arrowSize").module, prefbase::engine::kNewModule);
}

TEST(DataManagerTexts, SavedWithoutQuotesAndBoundedByTheirSlot)
{
    auto& slots = prefbase::modules::qkmgr_block;
    auto put = [&](int slot, const char* text) {
        slots.lengths[slot] = static_cast<int32_t>(std::strlen(text));
        std::memcpy(slots.buffers[slot], text, std::strlen(text));
    };
    put(0, "\"quoted text\"");
    put(1, "plain");
    std::memset(slots.buffers[2], 'x', sizeof slots.buffers[2]); // fills the slot: no terminator
    slots.lengths[2] = 256;
    std::strcpy(slots.buffers[3], "left behind"); // an empty text leaves old characters
    slots.lengths[4] = 1000;                      // a length past the slot reads the slot
    std::memset(slots.buffers[4], 'y', sizeof slots.buffers[4]);
    slots.lengths[5] = -3;
    cdUIremoveQuotesAndSave();
    EXPECT_STREQ(cdUIqkmgrGetDefault(0), "quoted text");
    EXPECT_STREQ(cdUIqkmgrGetDefault(1), "plain");
    EXPECT_EQ(std::string(cdUIqkmgrGetDefault(2)), std::string(256, 'x'));
    EXPECT_STREQ(cdUIqkmgrGetDefault(3), "");
    EXPECT_EQ(std::string(cdUIqkmgrGetDefault(4)), std::string(256, 'y'));
    EXPECT_STREQ(cdUIqkmgrGetDefault(5), "");

    cdUIqkmgrSetDefault(4, nullptr);
    EXPECT_EQ(cdUIqkmgrGetDefault(4), nullptr);
    cdUIqkmgrSetDefault(72, "outside");
    EXPECT_EQ(cdUIqkmgrGetDefault(72), nullptr);
    EXPECT_EQ(cdUIqkmgrGetDefault(-1), nullptr);
}

// Names longer than the lookup's stack buffers take the heap path and are
// still found, with their unit variants.
TEST(LongNames, FoundAndFallBackToTheirUnitVariants)
{
    prefbase::testing::TempDir dir;
    const std::string empty[7];
    prefbase::testing::use_defaults_files(dir, empty);
    std::string base = "Nowhere_" + std::string(300, 'l');
    cdUIupdate((base + "_EU").data(), const_cast<char*>("12"), 1);
    cdUIupdate((base + "_MU").data(), const_cast<char*>("34"), 2);
    EXPECT_EQ(prefbase::engine::find_default(base + "_EU").module, prefbase::engine::kNewModule);

    int32_t value = 0;
    EXPECT_EQ(cdUIgetDefault(base.data(), QK_FINTEGER, CDUI_UNITS_NONE, &value), 1);
    EXPECT_EQ(value, 12);
    EXPECT_EQ(cdUIgetDefault(base.data(), QK_FINTEGER, CDUI_UNITS_METRIC, &value), 1);
    EXPECT_EQ(value, 34);
    EXPECT_EQ(cdUIgetDefault((base + "x").data(), QK_FINTEGER, CDUI_UNITS_NONE, &value), 0);
}
