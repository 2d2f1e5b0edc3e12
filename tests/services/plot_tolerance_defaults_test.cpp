// The plot tolerance asked first, in a fresh process: read once from
// QK_plot_tolerance as the defaults files set it (TOLERANCE_TEXT) and kept
// when it is a usable tolerance, else replaced (EXPECTED_TOLERANCE). One
// executable per case (TOLERANCE_CASE names it).
#include <gtest/gtest.h>

#include <string>

#include "prefbase/defaults.h"
#include "prefbase/services.h"
#include "tests/support/test_support.h"

TEST(PlotToleranceFirstRead, TOLERANCE_CASE)
{
    prefbase::testing::TempDir dir;
    std::string text = "QK_plot_tolerance: " TOLERANCE_TEXT "\n";
    prefbase::testing::use_defaults_files(dir, {text, "", "", "", "", "", ""});

    EXPECT_EQ(plot_ask_tolerance(), EXPECTED_TOLERANCE) << TOLERANCE_TEXT;

    char name[] = "QK_plot_tolerance";
    char value[] = "0.75";
    cdUIupdate(name, value, 10);
    EXPECT_EQ(plot_ask_tolerance(), EXPECTED_TOLERANCE) << "read once";
}
