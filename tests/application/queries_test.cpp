// The Solids answers asked at every call, the rebuild settings and the
// integer-list search, with the null and over-long arguments older callers
// may pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prefbase/application.h"
#include "prefbase/defaults.h"
#include "prefbase/platform/solra.h"
#include "tests/support/test_support.h"

namespace {

// "Solids_CheckOnUpdate_" takes 21 characters; this feature fills the name
// to the 80 characters the query keeps.
const std::string kLongFeature = "LONG_FEATURE_" + std::string(46, 'X');

// The defaults are written once for the whole suite, and every test shares them; values a test
// changes with cdUIupdate stay changed for the tests that run after it.
class EveryCall : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Static, so the directory and its files last beyond SetUpTestSuite for the rest of the
        // program.
        static prefbase::testing::TempDir dir;
        // "Solids_CheckOnUpdate_" has 21 characters and kLongFeature has 13 + 46 = 59, so the long
        // key is exactly 80 characters.
        prefbase::testing::use_defaults_files(dir, {"Solids_CheckOnUpdate_BLEND: 1\n"
                                                    "Solids_CheckOnUpdate_" +
                                                        kLongFeature +
                                                        ": 3\n"
                                                        "Solids_handle_CheckOnUpdate: 1\n"
                                                        "Solids_v9SculptCurveVisible: 1\n"
                                                        "Solids_crvtrDispMode: radius_comb\n"
                                                        "Solids_THD_Symbolic_FormOptions: Metric Whitworth\n",
                                                    "", "", "", "", "", ""});
        cd_ui_initialize();
    }
};

// The items of a list the caller received, which the caller then frees.
std::vector<std::string> take_items(char** list)
{
    std::vector<std::string> items;
    // A null list or a null first entry gives an empty vector; each string is copied before it is
    // freed.
    for (char** item = list; item && *item; ++item) {
        items.emplace_back(*item);
        SM_free(*item);
    }
    SM_free(list);
    return items;
}

} // namespace

TEST_F(EveryCall, CheckOnUpdateNamesTheFeatureAndGivesTheStatus)
{
    // Each case starts status at 7, so the test can see whether the query wrote 0 or 1.
    const struct {
        std::string feature;
        int value, status;
    } cases[] = {
        {"BLEND", 1, 1},
        {"NO_SUCH_FEATURE", 0, 0},
        {kLongFeature, 3, 1},
        {kLongFeature + "_AND_MORE", 3, 1}, // cut back to the same 80 characters
        {std::string(500, 'Y'), 0, 0},
    };
    for (const auto& c : cases) {
        int status = 7;
        EXPECT_EQ(cdUIaskCheckOnUpdate(c.feature.c_str(), &status), c.value) << c.feature;
        EXPECT_EQ(status, c.status) << c.feature;
    }
    // After BLEND changes to 0 the query answers 0, and a null status pointer is accepted.
    cdUIupdate(const_cast<char*>("Solids_CheckOnUpdate_BLEND"), const_cast<char*>("0"), 50);
    EXPECT_EQ(cdUIaskCheckOnUpdate("BLEND", nullptr), 0);
    int status = 7;
    // A null feature still writes 0 to status.
    EXPECT_EQ(cdUIaskCheckOnUpdate(nullptr, &status), 0);
    EXPECT_EQ(status, 0);
}

TEST_F(EveryCall, ValuesGoWhereTheCallerSays)
{
    EXPECT_EQ(cdUIaskhandle_Check(), 1);
    // The 9s show that the query writes each of the three slots.
    int surface[3] = {9, 9, 9};
    cdUIaskV9SURFdefaults(surface);
    EXPECT_EQ(surface[0], -1); // built in
    EXPECT_EQ(surface[1], 1);
    EXPECT_EQ(surface[2], 1); // built in
    int mode = 5;
    // The 5 shows the query wrote the slot; radius_comb gives 1 here, and crvtr_comb gives 0
    // further down.
    cdUIaskCrvtrDispModedefault(&mode);
    EXPECT_EQ(mode, 1);

    THD_cd_opts_t options = {};
    THD_cd_opts_t* slots = &options;
    // The query takes the address of a pointer to the options; the method list is built in with
    // quoted words, and the form list is the file's "Metric Whitworth" split at the space.
    cdUIaskTHDoptions(&slots);
    EXPECT_EQ(take_items(options.methodOptions),
              (std::vector<std::string>{"\"Cut\"", "\"Rolled\"", "\"Ground\"", "\"Milled\""}));
    EXPECT_EQ(take_items(options.formOptions), (std::vector<std::string>{"Metric", "Whitworth"}));

    // Asked again at every call.
    cdUIupdate(const_cast<char*>("Solids_handle_CheckOnUpdate"), const_cast<char*>("0"), 60);
    cdUIupdate(const_cast<char*>("Solids_crvtrDispMode"), const_cast<char*>("crvtr_comb"), 61);
    EXPECT_EQ(cdUIaskhandle_Check(), 0);
    cdUIaskCrvtrDispModedefault(&mode);
    EXPECT_EQ(mode, 0);
}

// Nowhere to write: the call does nothing and does not fail.
TEST_F(EveryCall, NullArgumentsAreIgnored)
{
    cdUIaskV9SURFdefaults(nullptr);
    cdUIaskCrvtrDispModedefault(nullptr);
    cdUIaskTHDoptions(nullptr);
    THD_cd_opts_t* none = nullptr;
    cdUIaskTHDoptions(&none);
    cdUIaskoutput_quintic(0, nullptr);
    cdUIaskoutput_quintic(1, nullptr);
    cdUIaskoutput_editff_assoc(0, nullptr);
    cdUIaskoutput_editff_assoc(1, nullptr);
    cdUIaskConfirmUponApply(nullptr);
    int index = 5;
    // With no list to search, the index is still set to -1.
    uu334(nullptr, nullptr, nullptr, &index);
    EXPECT_EQ(index, -1);
    uu334(nullptr, nullptr, nullptr, nullptr);
}

TEST(FixedAnswers, TreeModeGridAndRebuildSettings)
{
    // No fixture: these answers do not depend on any defaults file.
    EXPECT_EQ(cdUIask_mnt_tree_mode(), 0);
    int grid[4] = {1, 2, 3, 4};
    cdUIaskTMPGRIDdefaults(grid);
    // Only the sum of the four slots is checked, so the slots must end up holding 1 to 4 in some
    // order.
    EXPECT_EQ(grid[0] + grid[1] + grid[2] + grid[3], 10);
    cdUIaskTMPGRIDdefaults(nullptr);

    EXPECT_EQ(modl_prefs_rebuild_ask_max_degree(), 7);
    EXPECT_EQ(modl_prefs_rebuild_ask_max_segments(), 1);
    // The rebuild settings start at 7 and 1, and the values set here stay for the rest of the
    // process.
    modl_prefs_rebuild_set_max_degree(3);
    modl_prefs_rebuild_set_max_segments(12);
    EXPECT_EQ(modl_prefs_rebuild_ask_max_degree(), 3);
    EXPECT_EQ(modl_prefs_rebuild_ask_max_segments(), 12);
}

TEST(IntegerListSearch, FirstEqualElementOrMinusOne)
{
    // The 8 at indexes 1 and 3 checks that the first match wins; a count of 4 leaves out the 23 at
    // index 4, and counts of zero or below find nothing.
    int list[] = {4, 8, 15, 8, 23};
    const struct {
        int count, value, index;
    } cases[] = {
        {5, 8, 1}, {5, 23, 4}, {5, 4, 0}, {5, 16, -1}, {4, 23, -1}, {0, 4, -1}, {-3, 4, -1},
    };
    for (const auto& c : cases) {
        int index = 99;
        uu334(&c.count, list, &c.value, &index);
        EXPECT_EQ(index, c.index) << c.count << " " << c.value;
    }
}
