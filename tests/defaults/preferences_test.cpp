// The preference manager in place of the defaults files.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "prefbase/defaults.h"
#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/platform/numora.h"
#include "prefbase/platform/solra.h"
#include "tests/support/manager_support.h"
#include "vessa_control.h"

namespace {

// Each case enables the manager and has it hold every default the load writes before start-up
// runs, so cd_ui_initialize loads from the manager alone; a target the manager lacks would stop
// that load, as LoadWritesTargetsFromTheManager shows.
class Preferences : public ::testing::Test {
protected:
    void SetUp() override
    {
        PMAN_set_enabled(true);
        prefbase::testing::hold_every_loaded_default();
        // A load asked for CDUI_UNITS_NONE takes the manager's initial units, and 1 gives metric.
        PMAN_set_int("QK_initialUnits", 1);
        cd_ui_initialize();
    }
    // Empties the manager so that values held in one case do not answer in the next.
    void TearDown() override { PMAN_clear(); }

    static int query(const char* name, QKUI_CD_t type, int unitRule, void* out)
    {
        return cdUIgetDefault(const_cast<char*>(name), type, unitRule, out);
    }
    static int text(const char* name, int unitRule, char* out)
    {
        return cdUIgetDefaultUF(const_cast<char*>(name), unitRule, out);
    }
    // Gives the code of a QKS::Error::Exception that the action raises, or 0 when it raises none;
    // other exceptions pass through.
    static int error_code(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const QKS::Error::Exception& error) {
            return error.askCode();
        }
        return 0;
    }
};

} // namespace

TEST_F(Preferences, TypedQueriesReadTheManager)
{
    PMAN_set_real("Drafting_arrowSize_MU", 4.5);
    PMAN_set_real("Drafting_textAngle", 90);
    PMAN_set_int("Drafting_projectionAngle", 1);
    double real = 0;
    EXPECT_EQ(query("Drafting_arrowSize_MU", QK_FREAL, 0, &real), 1);
    EXPECT_EQ(real, 4.5);
    EXPECT_EQ(query("Drafting_textAngle", QK_ANGLE, 0, &real), 1);
    // QK_ANGLE turns degrees into radians. The expected value multiplies by pi and then by 1/180
    // in that order because EXPECT_EQ compares doubles exactly.
    EXPECT_EQ(real, 90 * 3.141592653589793 * 0.005555555555555556);
    int code = 0;
    EXPECT_EQ(query("Drafting_projectionAngle", QK_VALUE, 0, &code), 1);
    EXPECT_EQ(code, 1);
    // The manager's errors reach the caller of a typed query.
    EXPECT_EQ(error_code([] {
                  int value;
                  // Rule 2 with a name the manager does not hold raises instead of answering 0;
                  // value is never read.
                  query("Drafting_notHeld", QK_FINTEGER, 2, &value);
              }),
              PMAN_ERROR_NOT_HELD);
}

TEST_F(Preferences, UnitVariantsAreTriedOnlyWhenTheManagerKnowsThem)
{
    PMAN_set_real("Drafting_chainDimensionOffset_MU", 4.5);
    char out[64] = "";
    // The name itself is not held, and "_EU" is not known, so "_MU" is not
    // tried either.
    EXPECT_EQ(text("Drafting_chainDimensionOffset", 0, out), 0);
    PMAN_set_real("Drafting_chainDimensionOffset_EU", 0.25);
    // Once "_EU" is held, rule 0 answers from "_EU" and rule 1 from "_MU".
    EXPECT_EQ(text("Drafting_chainDimensionOffset", 0, out), 1);
    EXPECT_STREQ(out, "0.25");
    EXPECT_EQ(text("Drafting_chainDimensionOffset", 1, out), 1);
    EXPECT_STREQ(out, "4.5");
}

TEST_F(Preferences, TextReadsFormatEachType)
{
    PMAN_set_int("Drafting_angularSuppressZeros", 2);
    PMAN_set_int("Drafting_hlColor", 0);
    PMAN_set_real("Drafting_arrowSize_EU", 3);
    PMAN_set_string("Drafting_TextFont_a", "leroy");
    const char* items[] = {"a", "b c"};
    PMAN_set_string_list("Custom_list", items, 2);

    struct Case {
        const char* name;
        const char* text;
    } cases[] = {
        {"Drafting_angularSuppressZeros", "suppressAnyZeros"}, // keyword of the code
        {"Drafting_hlColor", "original"},                      // colour keyword of a set
        {"Drafting_arrowSize_EU", "3.0"},                      // "%g" shows no point: ".0" added
        {"Drafting_TextFont_a", "leroy"},
        {"Custom_list", "a b c"}, // undeclared: the values joined by blanks
    };
    // Every held name is read as text under rule 0 and formatted from its preference type.
    for (const Case& c : cases) {
        char out[64] = "";
        EXPECT_EQ(text(c.name, 0, out), 1) << c.name;
        EXPECT_STREQ(out, c.text) << c.name;
    }
    char out[64] = "";
    // A text read of a name neither declared nor held answers 0 and raises nothing, unlike the
    // typed query above.
    EXPECT_EQ(text("Custom_notHeld", 0, out), 0);
}

// The caller owns the lists that queries hand out.
void free_list(char** list)
{
    // Items end at a null pointer; a null list skips the loop.
    for (char** item = list; item && *item; ++item)
        SM_free(*item);
    SM_free(list);
}

TEST_F(Preferences, ListsComeFromStringAndStringListPreferences)
{
    const char* items[] = {"one", "two words"};
    PMAN_set_string_list("Drafting_SFproductionList", items, 2);
    // A string preference is split into items; a quoted part stays one item and keeps its quotes.
    PMAN_set_string("Drafting_SFroughnessList_N", "n1 \"n 2\"");
    // An integer held under a list name gives the class error below, not a list.
    PMAN_set_int("Drafting_SFwavinessHeightList", 3);

    char** list = nullptr;
    ASSERT_EQ(query("Drafting_SFproductionList", QK_LIST, 0, &list), 1);
    EXPECT_STREQ(list[0], "one");
    EXPECT_STREQ(list[1], "two words");
    EXPECT_EQ(list[2], nullptr);
    free_list(list);
    ASSERT_EQ(query("Drafting_SFroughnessList_N", QK_LIST, 0, &list), 1);
    EXPECT_STREQ(list[1], "\"n 2\"");
    free_list(list);

    try {
        // A list name the manager does not hold raises CDUI_ERROR_PREFERENCE_MISSING, not
        // PMAN_ERROR_NOT_HELD.
        query("Drafting_SFsurfacePatternList", QK_LIST, 0, &list);
        FAIL();
    } catch (const QKS::Error::Exception& error) {
        EXPECT_EQ(error.askCode(), CDUI_ERROR_PREFERENCE_MISSING);
        EXPECT_STREQ(error.what(), "PMAN: preference Drafting_SFsurfacePatternList is not found in database");
    }
    try {
        query("Drafting_SFwavinessHeightList", QK_LIST, 0, &list);
        FAIL();
    } catch (const QKS::Error::Exception& error) {
        EXPECT_EQ(error.askCode(), CDUI_ERROR_PREFERENCE_CLASS);
        EXPECT_STREQ(error.what(),
                     "PMAN: preference Drafting_SFwavinessHeightList is not of type string or string_list");
    }
}

TEST_F(Preferences, LoadOptionsAreAnsweredFromTheCatalogue)
{
    // The value is recorded in the catalogue and read back while the manager is on and holds
    // nothing for this name.
    char name[] = "LoadOptions_customSearch";
    char value[] = "12";
    cdUIupdate(name, value, 1);
    int number = 0;
    EXPECT_EQ(query("LoadOptions_customSearch", QK_FINTEGER, 0, &number), 1);
    EXPECT_EQ(number, 12);
}

TEST_F(Preferences, LoadWritesTargetsFromTheManager)
{
    PMAN_set_real("Drafting_arrowSize_MU", 4.5);
    cdUIload(CDUI_UNITS_NONE); // the manager's initial units: metric
    // The field the load writes for Drafting_arrowSize_MU takes the held 4.5.
    EXPECT_EQ(*numora_field<double>(acom, 184), 4.5);

    // Only the initial units are held now, so the first target the load writes is missing.
    PMAN_clear();
    PMAN_set_int("QK_initialUnits", 1);
    EXPECT_EQ(error_code([] { cdUIload(CDUI_UNITS_METRIC); }), PMAN_ERROR_NOT_HELD)
        << "a target the manager does not hold stops the load";
}
