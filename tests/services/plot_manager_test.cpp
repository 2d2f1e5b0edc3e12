// The plot defaults answered by the preference manager, which holds keyword
// defaults as their codes, and the plot names it sets.
#include <gtest/gtest.h>

#include <string>

#include "prefbase/plot.h"
#include "tests/support/manager_support.h"

TEST(PlotManager, KeywordDefaultsAndNamesFromTheManager)
{
    PMAN_set_enabled(true);
    prefbase::testing::hold_every_loaded_default();
    PMAN_set_int("QK_initialUnits", 2);
    PMAN_set_int("QK_bannerDefaultBanner", 1);
    PMAN_set_int("QK_plotPenType", 2);
    PMAN_set_int("QK_plotSource", 3);
    PMAN_set_string("QK_plotNodeName", "managed-node");
    PMAN_set_string("QK_plotterName", "managed-plotter");

    EXPECT_EQ(plot_ask_banner_default(), 1);
    EXPECT_EQ(plot_ask_pen_default(), 2);
    EXPECT_EQ(plot_ask_source_default(), 3);
    plot_init();
    EXPECT_STREQ(plot_get_default_node(), "managed-node");
    EXPECT_STREQ(plot_get_default_plotter(), "managed-plotter");
}
