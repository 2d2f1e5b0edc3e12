// The plot-queue stand-in: node settings given by the control calls, the
// current node and its change flag, and a record of the calls received.
#include <cstring>
#include <map>
#include <optional>
#include <string>

#include "prefbase/platform/solra.h"
#include "trellin_control.h"

namespace {

// All state sits in one struct, so TRELLIN_reset restores it by assigning a fresh instance.
struct PlotQueue {
    std::string environmentNode;
    // Empty means unset, which PLT_ask_plot_node_var reports as null.
    std::optional<std::string> plotNodeVariable;
    std::map<std::string, int> pingAnswers;
    std::string node;
    int nodeChangeFlag = 0;
    // Each recorded entry point appends its name and argument, followed by a newline.
    std::string calls;
};

PlotQueue& queue()
{
    static PlotQueue state;
    return state;
}

// A node must leave room for its terminator in a PLT_NODE_NAME_SIZE buffer. It is checked when
// set, so copy_text can memcpy without a bound.
bool fits_node(const char* node) { return node != nullptr && std::strlen(node) < PLT_NODE_NAME_SIZE; }

void record(const std::string& call) { queue().calls += call + "\n"; }

std::string shown(const char* text) { return text ? text : "(null)"; }

// Copies `text` with its terminator into a buffer it is known to fit (node
// texts are checked when they are set).
void copy_text(char* buffer, const std::string& text)
{
    if (buffer != nullptr)
        std::memcpy(buffer, text.c_str(), text.size() + 1);
}

} // namespace

extern "C" {

// Buffers must hold PLT_NODE_NAME_SIZE bytes; the three settings are always empty strings. This
// call is not recorded.
void plt_get_env(char* node, char* setting1, char* setting2, char* setting3)
{
    copy_text(node, queue().environmentNode);
    for (char* setting : {setting1, setting2, setting3})
        copy_text(setting, "");
}

int PQD_set_node(const char* node)
{
    // Recorded before validation, so rejected calls appear too, with a null node shown as
    // "(null)".
    record("PQD_set_node " + shown(node));
    if (!fits_node(node))
        return -1;
    queue().node = node;
    return 0;
}

void PQD_set_node_change_flag(int flag)
{
    record("PQD_set_node_change_flag " + std::to_string(flag));
    queue().nodeChangeFlag = flag;
}

const char* PLT_ask_plot_node_var(void)
{
    const auto& variable = queue().plotNodeVariable;
    return variable ? variable->c_str() : nullptr;
}

int pqi_ping_server(const char* node)
{
    record("pqi_ping_server " + shown(node));
    if (node == nullptr)
        return -1;
    auto found = queue().pingAnswers.find(node);
    // A node gets -1 unless PQI_set_ping_answer gave it an answer.
    return found == queue().pingAnswers.end() ? -1 : found->second;
}

void* pltgetqueuelist(int* /*arguments*/)
{
    record("pltgetqueuelist");
    // Returns a newly allocated empty string.
    return SM_string_copy("");
}

void plt997(void) { record("plt997"); }

bool PLT_set_env_node(const char* node)
{
    if (!fits_node(node))
        return false;
    queue().environmentNode = node;
    return true;
}

bool PLT_set_plot_node_var(const char* node)
{
    if (node == nullptr) {
        queue().plotNodeVariable.reset();
        return true;
    }
    if (!fits_node(node))
        return false;
    queue().plotNodeVariable = node;
    return true;
}

void PQI_set_ping_answer(const char* node, int answer)
{
    if (node != nullptr)
        queue().pingAnswers[node] = answer;
}

// The pointer is valid until the node changes or TRELLIN_reset runs.
const char* PQD_ask_node(void) { return queue().node.c_str(); }

int PQD_ask_node_change_flag(void) { return queue().nodeChangeFlag; }

// Any later recorded call or TRELLIN_reset may invalidate the pointer.
const char* TRELLIN_ask_calls(void) { return queue().calls.c_str(); }

void TRELLIN_reset(void) { queue() = PlotQueue{}; }

} // extern "C"
