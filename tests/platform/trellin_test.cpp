// The plot-queue stand-in: what its control calls make it answer, node texts
// that do not fit refused, and the record of the calls.
#include <gtest/gtest.h>

#include <string>

#include "prefbase/platform/solra.h"
#include "trellin_control.h"

TEST(Trellin, AnswersWhatItIsToldAndRefusesLongNodes)
{
    // Clears the answers set by earlier calls and the record of calls, so the test starts from
    // empty values.
    TRELLIN_reset();
    const std::string longest(PLT_NODE_NAME_SIZE - 1, 'n');
    const std::string tooLong(PLT_NODE_NAME_SIZE, 'x');

    // Filled beforehand so the test can see plt_get_env overwrite every buffer with an empty text
    // after the reset.
    char node[PLT_NODE_NAME_SIZE] = "stale";
    char settings[3][PLT_ENV_TEXT_SIZE] = {"a", "b", "c"};
    plt_get_env(node, settings[0], settings[1], settings[2]);
    EXPECT_STREQ(node, "");
    EXPECT_STREQ(settings[2], "");
    // PLT_NODE_NAME_SIZE - 1 characters fit with their terminator; a text of the full size, or a
    // null one, is refused and leaves the stored node unchanged.
    EXPECT_TRUE(PLT_set_env_node(longest.c_str()));
    EXPECT_FALSE(PLT_set_env_node(tooLong.c_str()));
    EXPECT_FALSE(PLT_set_env_node(nullptr));
    // Null setting buffers are accepted when only the node is wanted.
    plt_get_env(node, nullptr, nullptr, nullptr);
    EXPECT_EQ(node, longest);

    EXPECT_EQ(PLT_ask_plot_node_var(), nullptr);
    EXPECT_TRUE(PLT_set_plot_node_var("var-node"));
    EXPECT_FALSE(PLT_set_plot_node_var(tooLong.c_str()));
    EXPECT_STREQ(PLT_ask_plot_node_var(), "var-node");

    EXPECT_EQ(PQD_set_node(longest.c_str()), 0);
    EXPECT_EQ(PQD_set_node(tooLong.c_str()), -1);
    EXPECT_EQ(PQD_set_node(nullptr), -1);
    EXPECT_EQ(PQD_ask_node(), longest);

    PQI_set_ping_answer("up", 2);
    EXPECT_EQ(pqi_ping_server("up"), 2);
    // Names that have not been given an answer, and a null name, give -1.
    EXPECT_EQ(pqi_ping_server("down"), -1);
    EXPECT_EQ(pqi_ping_server(nullptr), -1);

    // Reset again so the record below holds only these three calls. The reset also empties the
    // node, while the change flag set after it is kept.
    TRELLIN_reset();
    PQD_set_node_change_flag(1);
    SM_free(pltgetqueuelist(nullptr));
    plt997();
    EXPECT_STREQ(TRELLIN_ask_calls(), "PQD_set_node_change_flag 1\npltgetqueuelist\nplt997\n");
    EXPECT_EQ(PQD_ask_node_change_flag(), 1);
    EXPECT_STREQ(PQD_ask_node(), "");
}
