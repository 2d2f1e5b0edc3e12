// The plot tolerance set before it is ever asked: the defaults are not
// consulted (no defaults files are named, so consulting them would raise),
// and values below the smallest tolerance are stored as the smallest.
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include "prefbase/services.h"
#include "tests/support/test_support.h"

TEST(PlotTolerance, SetBeforeAskingStoresWithoutConsultingTheDefaults)
{
    for (const char* variable : prefbase::testing::kDefaultsVariables)
        unsetenv(variable);
    plot_set_tolerance(0.5);
    EXPECT_EQ(plot_ask_tolerance(), 0.5);

    const struct {
        double given, stored;
    } cases[] = {
        {0.0, PLOT_SMALLEST_TOLERANCE},
        {-0.25, PLOT_SMALLEST_TOLERANCE},
        {9.9e-7, PLOT_SMALLEST_TOLERANCE},
        {std::numeric_limits<double>::quiet_NaN(), PLOT_SMALLEST_TOLERANCE},
        {-std::numeric_limits<double>::infinity(), PLOT_SMALLEST_TOLERANCE},
        {PLOT_SMALLEST_TOLERANCE, PLOT_SMALLEST_TOLERANCE},
        {0.002, 0.002},
        {12.0, 12.0},
    };
    for (const auto& c : cases) {
        plot_set_tolerance(c.given);
        EXPECT_EQ(plot_ask_tolerance(), c.stored) << c.given;
    }
}
