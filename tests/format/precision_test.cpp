// The precision usage of listings read from the customer defaults on first
// need, and kept once it is set. Every case runs in a process of its own
// (ctest starts one per case), so each starts with nothing read yet.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "prefbase/defaults.h"
#include "prefbase/format.h"
#include "prefbase/platform/numora.h"
#include "prefbase/platform/solra.h"
#include "tests/support/manager_support.h"
#include "tests/support/test_support.h"
#include "vessa_control.h"

using prefbase::testing::TempDir;

namespace {

// The on/off keyword codes of "QK_listingUseSystemPrecision".
constexpr int kOn = 1;
constexpr int kOff = 2;

// The defaults come from the preference manager, which answers for the two
// listing defaults whether or not the catalogue declares them.
class ManagerDefaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        PMAN_set_enabled(true);
        prefbase::testing::hold_every_loaded_default();
        PMAN_set_int("QK_initialUnits", CDUI_UNITS_ENGLISH);
        cd_ui_initialize();
        acom.units = ACOM_UNITS_ENGLISH;
    }
    void TearDown() override { PMAN_clear(); }

    static void hold(int flag, int englishDecimals, int metricDecimals = 9)
    {
        PMAN_set_int("QK_listingUseSystemPrecision", flag);
        PMAN_set_int("QK_listingDecimalPlaces_EU", englishDecimals);
        PMAN_set_int("QK_listingDecimalPlaces_MU", metricDecimals);
    }
};

std::string listed(double value)
{
    char buffer[FORMAT_BUFFER_SIZE];
    int lead = 0;
    int point = 0;
    FORMAT_real_for_listing(value, buffer, &lead, &point);
    return buffer + lead;
}

} // namespace

struct LoadCase {
    int flag;     // answer for the flag
    int decimals; // answer for the English decimals
    int useSystem;
    int listingDecimals;
};

void PrintTo(const LoadCase& c, std::ostream* out) { *out << "flag_" << c.flag << "_decimals_" << c.decimals; }

class Loaded : public ManagerDefaults, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(Loaded, FromTheAnswersOfTheDefaults)
{
    const LoadCase& c = GetParam();
    hold(c.flag, c.decimals);
    int decimals = -1;
    EXPECT_EQ(FORMAT_ask_precision_usage(&decimals), c.useSystem);
    EXPECT_EQ(decimals, c.listingDecimals);
}

INSTANTIATE_TEST_SUITE_P(Answers, Loaded,
                         ::testing::Values(LoadCase{kOff, 3, 0, 3},   // "off" switches system precision off
                                           LoadCase{kOn, 7, 1, 7},    // "on"
                                           LoadCase{0, 7, 1, 7},      // any other code counts as on
                                           LoadCase{kOff, 0, 0, 1},   // 0 decimals list one
                                           LoadCase{kOff, 14, 0, 14}, // up to system precision
                                           LoadCase{kOff, 15, 0, 14}, // the catalogue allows 16
                                           LoadCase{kOff, 16, 0, 14},
                                           LoadCase{kOff, -3, 0, 11})); // negative: the default 11

TEST_F(ManagerDefaults, DecimalsOfThePartUnits)
{
    hold(kOff, 3, 5);
    acom.units = ACOM_UNITS_METRIC;
    int decimals = 0;
    EXPECT_EQ(FORMAT_ask_precision_usage(&decimals), 0);
    EXPECT_EQ(decimals, 5);
    EXPECT_EQ(listed(3.14159265), "3.1415900000000000");
    // Read once: a later change of the defaults or units is not seen.
    hold(kOn, 8, 8);
    acom.units = ACOM_UNITS_ENGLISH;
    EXPECT_EQ(FORMAT_ask_precision_usage(&decimals), 0);
    EXPECT_EQ(decimals, 5);
}

TEST_F(ManagerDefaults, ListingWithoutSystemPrecision)
{
    hold(kOff, 3);
    EXPECT_EQ(listed(2.0), "2.0000000000000000"); // 3 decimals and 13 zeros
    EXPECT_EQ(listed(3.14159), "3.1420000000000000");
    int before = 0;
    int after = 0;
    double values[] = {123.45, -7.5};
    FORMAT_ask_max(2, values, &before, &after);
    EXPECT_EQ(before, 3);
    EXPECT_EQ(after, 3); // the listing decimals
    char buffer[FORMAT_BUFFER_SIZE];
    EXPECT_STREQ(FORMAT_real_for_printf_dp(2.0, -1, buffer), "     2.000");
    EXPECT_STREQ(FORMAT_real_for_printf(3.14159, buffer), "3.142");
}

TEST_F(ManagerDefaults, SetBeforeTheFirstAskHolds)
{
    hold(kOff, 3);
    FORMAT_set_precision_usage(1, 5);
    int decimals = 0;
    EXPECT_EQ(FORMAT_ask_precision_usage(&decimals), 1); // not the defaults' "off"
    EXPECT_EQ(decimals, 5);
    EXPECT_EQ(listed(3.14159265), "3.1415926500000000");
}

TEST_F(ManagerDefaults, SetAfterTheFirstAskReplacesTheDefaults)
{
    hold(kOff, 3);
    EXPECT_EQ(listed(3.14159), "3.1420000000000000");
    FORMAT_set_precision_usage(1, 20);
    int decimals = 0;
    EXPECT_EQ(FORMAT_ask_precision_usage(&decimals), 1);
    EXPECT_EQ(decimals, 14);
    FORMAT_set_precision_usage(0, -2);
    EXPECT_EQ(FORMAT_ask_precision_usage(&decimals), 0);
    EXPECT_EQ(decimals, 2);
    EXPECT_EQ(listed(3.14159), "3.1400000000000000");
    EXPECT_EQ(FORMAT_ask_precision_usage(nullptr), 0);
}

TEST_F(ManagerDefaults, GwifTextUsesTheStoredFlagWithoutReadingIt)
{
    hold(kOff, 3);
    acom.decimalPlacesLimit = 4;
    char* text = FORMAT_real_for_gwif_text(3.14159, 4);
    EXPECT_STREQ(text, "3.1415"); // system precision, cut: the defaults' "off" is not read
    SM_free(text);
    FORMAT_set_precision_usage(0, 2);
    text = FORMAT_real_for_gwif_text(3.14159, 4);
    EXPECT_STREQ(text, "3.1416"); // four decimals, rounded
    SM_free(text);
}

// Without the manager: defaults files that set none of the two, or only the
// decimals.
TEST(FileDefaults, NothingSetGivesSystemPrecisionAndElevenDecimals)
{
    TempDir dir;
    prefbase::testing::use_defaults_files(dir, {"", "", "", "", "", "", ""});
    int decimals = 0;
    EXPECT_EQ(FORMAT_ask_precision_usage(&decimals), 1);
    EXPECT_EQ(decimals, 11);
    EXPECT_EQ(listed(123.45), "123.4500000000000000");
}

TEST(FileDefaults, DecimalsOfThePartUnitsFromAFile)
{
    TempDir dir;
    prefbase::testing::use_defaults_files(
        dir, {"QK_listingDecimalPlaces_EU: 4\nQK_listingDecimalPlaces_MU: 6\n", "", "", "", "", "", ""});
    cd_ui_initialize();
    acom.units = ACOM_UNITS_METRIC;
    int decimals = 0;
    EXPECT_EQ(FORMAT_ask_precision_usage(&decimals), 1);
    EXPECT_EQ(decimals, 6);
}
