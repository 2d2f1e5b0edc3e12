// The plot defaults of earlier releases over the defaults files: plot
// defaults with their fallbacks, the node and plotter texts, their settling
// from the customer defaults once per process, and the plot-queue calls
// (recorded by the plot-queue stand-in).
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cstring>
#include <string>

#include "prefbase/defaults.h"
#include "prefbase/platform/numora.h"
#include "prefbase/plot.h"
#include "prefbase/services.h"
#include "tests/support/test_support.h"
#include "trellin_control.h"

namespace {

// plot_init is expected to keep at most PLOT_NODE_NAME_LIMIT and PLOT_PLOTTER_NAME_LIMIT
// characters of these, which is why the tests compare them through substr.
const std::string kLongNode = "plotserver-in-building-seven-floor-2"; // 36 characters
const std::string kLongPlotter = "large-format-colour-plotter";       // 27 characters

// Only the first defaults file gets this text. The origins set one coordinate per units twin (_MU,
// _EU) and the drawing x by its plain name, so each fallback case reads a different key.
const std::string kDefaults = "! plot defaults of the plot tests\n"
                              "QK_plotNodeName: " +
                              kLongNode +
                              "\n"
                              "QK_plotterName: " +
                              kLongPlotter +
                              "\n"
                              "QK_plotterOriginDX_MU: 12.5\n"
                              "QK_plotterOriginDY_EU: 0.5\n"
                              "QK_drawingOriginX: 3\n"
                              "QK_drawingOriginY_MU: 40\n"
                              "QK_plotPenType: wide\n";

class PlotDefaults : public ::testing::Test {
protected:
    // The directory is static so its files outlive every test of the suite, since the library may
    // read them at any later call.
    static void SetUpTestSuite()
    {
        static prefbase::testing::TempDir dir;
        prefbase::testing::use_defaults_files(dir, {kDefaults, "", "", "", "", "", ""});
    }
    void SetUp() override { TRELLIN_reset(); }
};

// Changes a default as later reads of the loaded defaults see it. The change lasts for the rest of
// the process, so tests that change a name put it back.
void set_default(const char* name, const std::string& value)
{
    cdUIupdate(const_cast<char*>(name), const_cast<char*>(value.c_str()), 900);
}

std::string host_name()
{
    // The buffer is zeroed and gethostname gets one byte less, so the name stays terminated even
    // if it is cut.
    char host[HOST_NAME_MAX + 1] = {};
    gethostname(host, sizeof host - 1);
    return host;
}

// The calls of a change to `node` whose server answers.
std::string changed_to(const std::string& node)
{
    // A change to a node pings the server first, then sets the node and raises the change flag.
    return "pqi_ping_server " + node + "\nPQD_set_node " + node + "\nPQD_set_node_change_flag 1\n";
}

struct Origin {
    double x, y;
};

Origin plotter_origin(int rule)
{
    // Setting -1 in both fields shows any coordinate the call left unwritten.
    PLOTCOORD origin = {-1.0, -1.0};
    PLOT_ask_plotterOrig_default(rule, &origin);
    return {origin.x, origin.y};
}

Origin drawing_origin(int rule)
{
    PLOTCOORD origin = {-1.0, -1.0};
    plot_ask_drawingOrig_default(rule, &origin);
    return {origin.x, origin.y};
}

} // namespace

// The metric rule reads only the _MU twins: x is 12.5 from QK_plotterOriginDX_MU, and y has no _MU
// key, so it is 0. With no rule both twins are tried, giving 12.5 and 0.5. The drawing x comes
// from its plain name, 3. Under the English rule neither _EU key is set and the plain name is not
// read, so both coordinates are 0.
TEST_F(PlotDefaults, DefaultsAndTheirFallbacks)
{
    const struct {
        const char* what;
        Origin (*ask)(int);
        int rule;
        Origin expected;
    } origins[] = {
        {"plotter, metric: x set", plotter_origin, CDUI_UNITS_METRIC, {12.5, 0.0}},
        {"plotter, English: y set", plotter_origin, CDUI_UNITS_ENGLISH, {0.0, 0.5}},
        {"plotter, no rule: the English twin first", plotter_origin, CDUI_UNITS_NONE, {12.5, 0.5}},
        {"drawing, no rule: plain name, then the twins", drawing_origin, CDUI_UNITS_NONE, {3.0, 40.0}},
        {"drawing, English: neither set", drawing_origin, CDUI_UNITS_ENGLISH, {0.0, 0.0}},
    };
    for (const auto& c : origins) {
        Origin origin = c.ask(c.rule);
        EXPECT_EQ(origin.x, c.expected.x) << c.what;
        EXPECT_EQ(origin.y, c.expected.y) << c.what;
    }
    // Null outputs must be taken without a crash. Nothing is checked after them.
    PLOT_ask_plotterOrig_default(CDUI_UNITS_METRIC, nullptr);
    plot_ask_drawingOrig_default(CDUI_UNITS_METRIC, nullptr);

    // The keyword defaults are not in the catalogue, so a defaults file gives
    // them no keywords to convert: they answer 0.
    EXPECT_EQ(plot_ask_banner_default(), 0);
    EXPECT_EQ(plot_ask_pen_default(), 0);
    EXPECT_EQ(plot_ask_source_default(), 0);
}

TEST_F(PlotDefaults, ToleranceFromItsDefaultAndByReference)
{
    plot_set_tolerance(0.5);
    // With no QK_plotTolerance, the default call stores PLOT_DEFAULT_TOLERANCE over the 0.5 set
    // just before.
    plot_set_tolerance_default(); // QK_plotTolerance is not set
    EXPECT_EQ(plot_ask_tolerance(), PLOT_DEFAULT_TOLERANCE);
    set_default("QK_plotTolerance", "0.02");
    plot_set_tolerance_default();
    double tolerance = 0.0;
    plot_ftn_ask_tolerance(&tolerance);
    EXPECT_EQ(tolerance, 0.02);

    double given = 0.0;
    // Zero is below the smallest tolerance and is stored as PLOT_SMALLEST_TOLERANCE. The null
    // calls after it change nothing.
    plot_ftn_set_tolerance(&given);
    EXPECT_EQ(plot_ask_tolerance(), PLOT_SMALLEST_TOLERANCE);
    plot_ftn_set_tolerance(nullptr);
    plot_ftn_ask_tolerance(nullptr);
    EXPECT_EQ(plot_ask_tolerance(), PLOT_SMALLEST_TOLERANCE);
}

TEST_F(PlotDefaults, NodeAndPlotterTexts)
{
    // Each set moves the current node into the previous slot.
    plot_set_node("first");
    plot_set_node("second");
    EXPECT_STREQ(plot_get_previous_node(), "first");
    EXPECT_STREQ(plot_get_node(), "second");
    // The argument is the library's own previous-node text. The swap must still leave "first"
    // current and "second" previous.
    plot_set_node(plot_get_previous_node()); // back to the previous node
    EXPECT_STREQ(plot_get_node(), "first");
    EXPECT_STREQ(plot_get_previous_node(), "second");

    // PLOT_TEXT_SIZE counts the terminator, so PLOT_TEXT_SIZE - 1 characters is the longest text
    // accepted.
    const std::string longest(PLOT_TEXT_SIZE - 1, 'n');
    const std::string tooLong(PLOT_TEXT_SIZE, 'x');
    plot_set_node(longest.c_str());
    EXPECT_EQ(plot_get_node(), longest);
    // Setting `longest` moved "first" into the previous slot. The refused texts below leave both
    // slots as they are.
    EXPECT_STREQ(plot_get_previous_node(), "first");
    plot_set_node(tooLong.c_str()); // refused: nothing changes
    plot_set_node(nullptr);
    EXPECT_EQ(plot_get_node(), longest);
    EXPECT_STREQ(plot_get_previous_node(), "first");

    // These texts have no previous slot. Each is checked against the same length limit and null
    // refusal as the node.
    const struct {
        const char* what;
        void (*set)(const char*);
        char* (*get)();
    } texts[] = {
        {"plotter", plot_set_plotter, plot_get_plotter},
        {"default plotter", plot_set_default_plotter, plot_get_default_plotter},
        {"default node", plot_set_default_node, plot_get_default_node},
    };
    for (const auto& t : texts) {
        t.set("pen-7");
        EXPECT_STREQ(t.get(), "pen-7") << t.what;
        // Two calls give the same pointer, a buffer the library keeps rather than a copy per call.
        EXPECT_EQ(t.get(), t.get()) << t.what << ": the library's buffer";
        t.set(longest.c_str());
        EXPECT_EQ(t.get(), longest) << t.what;
        t.set(tooLong.c_str());
        t.set(nullptr);
        EXPECT_EQ(t.get(), longest) << t.what << ": refused texts change nothing";
    }
}

TEST_F(PlotDefaults, InitSettlesTheDefaultNamesOnce)
{
    PLT_set_env_node("environment-node");
    // The defaults name a node, so the environment node set just before is not used.
    plot_init();
    EXPECT_EQ(plot_get_default_node(), kLongNode.substr(0, PLOT_NODE_NAME_LIMIT));
    EXPECT_EQ(plot_get_default_plotter(), kLongPlotter.substr(0, PLOT_PLOTTER_NAME_LIMIT));

    set_default("QK_plotNodeName", "another-node");
    set_default("QK_plotterName", "another-plotter");
    // A second plot_init keeps the names settled by the first, though the defaults changed, and
    // records no queue call.
    plot_init();
    EXPECT_EQ(plot_get_default_node(), kLongNode.substr(0, PLOT_NODE_NAME_LIMIT));
    EXPECT_EQ(plot_get_default_plotter(), kLongPlotter.substr(0, PLOT_PLOTTER_NAME_LIMIT));
    EXPECT_STREQ(TRELLIN_ask_calls(), "");
    // Restores the defaults for the tests that run later in this process.
    set_default("QK_plotNodeName", kLongNode);
    set_default("QK_plotterName", kLongPlotter);
}

TEST_F(PlotDefaults, QueueStartsOnceOnTheNamedNodes)
{
    PLT_set_plot_node_var("settings-node");
    // The queue's node is set in order to the host, then the settled default node, then the node
    // from PLT_set_plot_node_var. The last one set is what PQD_ask_node answers.
    pltini();
    std::string expected = "PQD_set_node " + host_name() + "\n" + "PQD_set_node " +
                           kLongNode.substr(0, PLOT_NODE_NAME_LIMIT) + "\n" +
                           "PQD_set_node settings-node\n"
                           "PQD_set_node_change_flag 1\n";
    EXPECT_EQ(TRELLIN_ask_calls(), expected);
    EXPECT_STREQ(PQD_ask_node(), "settings-node");

    pltini();
    EXPECT_EQ(TRELLIN_ask_calls(), expected) << "only the first call starts the queue";
}

TEST_F(PlotDefaults, ChangingNode)
{
    const std::string tooLong(PLT_NODE_NAME_SIZE, 'x');
    PQI_set_ping_answer("up", 0);
    PQI_set_ping_answer("busy", 3);
    PQI_set_ping_answer("down", -2);
    PQI_set_ping_answer(tooLong.c_str(), 0);
    // The cases run in order on shared queue state. pltchangenode returns the ping answer, and the
    // node changes and the flag rises only when that answer is 0 or more. So "busy" with 3 changes
    // the node, but "down" with -2 does not. The too-long name answers 0 yet leaves "busy".
    const struct {
        const char* what;
        const char* node;
        int answer;
        const char* nodeAfter;
        int flagAfter;
    } cases[] = {
        {"no name", nullptr, 0, "", 0},
        {"empty name", "", 0, "", 0},
        {"server down", "down", -2, "", 0},
        {"unknown server", "nowhere", -1, "", 0},
        {"server up", "up", 0, "up", 1},
        {"server answering more", "busy", 3, "busy", 1},
        {"a name too long for the queue", tooLong.c_str(), 0, "busy", 1},
    };
    for (const auto& c : cases) {
        // The copy gives the non-const char* that pltchangenode takes.
        std::string node = c.node ? c.node : "";
        EXPECT_EQ(pltchangenode(c.node ? node.data() : nullptr), c.answer) << c.what;
        EXPECT_STREQ(PQD_ask_node(), c.nodeAfter) << c.what;
        EXPECT_EQ(PQD_ask_node_change_flag(), c.flagAfter) << c.what;
    }
    // The empty name returns 0 without being pinged.
    EXPECT_EQ(std::string(TRELLIN_ask_calls()).find("pqi_ping_server \n"), std::string::npos)
        << "no ping for an empty name";
}

TEST_F(PlotDefaults, NodeFromText)
{
    const std::string longestWord(PLOT_NODE_WORD_LIMIT, 'w');
    const std::string tooLongWord(PLOT_NODE_WORD_LIMIT + 1, 'w');
    // The first word after leading blanks, ended by a blank, tab or newline, goes to the node
    // change. The queue list is asked after each case except a word longer than
    // PLOT_NODE_WORD_LIMIT, which records no call at all.
    const struct {
        const char* what;
        std::string text;
        std::string calls;
    } cases[] = {
        {"first word", "  north south\n", changed_to("north") + "pltgetqueuelist\n"},
        {"word ended by a tab", "north\tsouth", changed_to("north") + "pltgetqueuelist\n"},
        {"unknown node", "south", "pqi_ping_server south\npltgetqueuelist\n"},
        {"no word", "   ", "pltgetqueuelist\n"},
        {"longest word", longestWord + " rest", changed_to(longestWord) + "pltgetqueuelist\n"},
        {"word too long: refused", " " + tooLongWord, ""},
    };
    for (const auto& c : cases) {
        // The reset and the registrations are repeated per case, so each case compares only its
        // own calls and "north" answers 0.
        TRELLIN_reset();
        PQI_set_ping_answer("north", 0);
        PQI_set_ping_answer(longestWord.c_str(), 0);
        std::string text = c.text;
        int arguments[4] = {1, 2, 3, 4};
        // The text's buffer is handed over as int words.
        pltnode(reinterpret_cast<int*>(text.data()), arguments);
        EXPECT_EQ(TRELLIN_ask_calls(), c.calls) << c.what;
    }
    TRELLIN_reset();
    // With null text and arguments, only the queue list is asked.
    pltnode(nullptr, nullptr);
    EXPECT_STREQ(TRELLIN_ask_calls(), "pltgetqueuelist\n");
}

TEST_F(PlotDefaults, TerminateEndsTheSessionWhenThePlotWordIsPositive)
{
    // Only a positive plot word records plt997. Zero and -1 record nothing, and INT32_MAX checks
    // the top of the range.
    const struct {
        int32_t word;
        const char* calls;
    } cases[] = {{0, ""}, {-1, ""}, {1, "plt997\n"}, {INT32_MAX, "plt997\n"}};
    for (const auto& c : cases) {
        TRELLIN_reset();
        acom.plotWord = c.word;
        pltterminate();
        EXPECT_STREQ(TRELLIN_ask_calls(), c.calls) << c.word;
    }
    // acom is shared by the whole process, so the word is put back to 0.
    acom.plotWord = 0;
}
