// The plot names in a fresh process where the customer defaults name no plot
// node or plotter: the default node comes from the plot environment, the
// default plotter is empty, and the queue starts on the host alone.
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <string>

#include "prefbase/plot.h"
#include "tests/support/test_support.h"
#include "trellin_control.h"

TEST(PlotEnvironment, NamesFromThePlotEnvironment)
{
    prefbase::testing::TempDir dir;
    prefbase::testing::use_defaults_files(dir, {"", "", "", "", "", "", ""});
    ASSERT_TRUE(PLT_set_env_node("environment-node"));
    plot_set_default_plotter("before");

    plot_init();
    EXPECT_STREQ(plot_get_default_node(), "environment-node");
    EXPECT_STREQ(plot_get_default_plotter(), "");

    char host[HOST_NAME_MAX + 1] = {};
    gethostname(host, sizeof host - 1);
    pltini();
    EXPECT_EQ(TRELLIN_ask_calls(), "PQD_set_node " + std::string(host) + "\nPQD_set_node_change_flag 1\n");
}
