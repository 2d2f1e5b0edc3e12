// The names of the plot node and the plotter: the customer defaults that set
// them, the library's buffers, and their settling once per process.
#include <algorithm>
#include <cstring>
#include <string>

#include "prefbase/catalogue.h"
#include "prefbase/defaults.h"
#include "prefbase/platform/trellin.h"
#include "prefbase/services/plot_defaults/plot_internal.h"

namespace prefbase::plot {
namespace {

// Every node the plot environment gives fits the library's buffers.
static_assert(PLT_NODE_NAME_SIZE <= PLOT_TEXT_SIZE);

struct PlotTexts {
    char node[PLOT_TEXT_SIZE] = {};
    char previousNode[PLOT_TEXT_SIZE] = {};
    char defaultNode[PLOT_TEXT_SIZE] = {};
    char plotter[PLOT_TEXT_SIZE] = {};
    char defaultPlotter[PLOT_TEXT_SIZE] = {};
};

PlotTexts texts;
bool initialised = false;

bool fits(const char* text) { return text != nullptr && strnlen(text, PLOT_TEXT_SIZE) < PLOT_TEXT_SIZE; }

// Copies a text that fits into one of the buffers. The text may be one of
// the buffers itself.
void store(char* buffer, const char* text)
{
    if (fits(text))
        std::memmove(buffer, text, std::strlen(text) + 1);
}

void ask_name(const char* defaultName, int32_t* length, char* buffer, int32_t capacity)
{
    std::string name = defaultName;
    CD_string_target_s target = {length, buffer, capacity};
    if (cdUIgetDefault(name.data(), QK_STRING, CDUI_UNITS_NONE, &target) == CDUI_NOT_FOUND)
        *length = 0;
}

// The first min(length, limit) characters of a counted string.
std::string counted_text(int32_t length, const char* characters, int32_t limit)
{
    return std::string(characters, static_cast<size_t>(std::clamp(length, 0, limit)));
}

} // namespace

CustomerPlotNames customer_plot_names()
{
    CustomerPlotNames names;
    ask_name(PLOT_NODE_NAME_DEFAULT, &names.nodeNameLength, names.nodeName, PLOT_NODE_NAME_LIMIT);
    ask_name(PLOT_PLOTTER_NAME_DEFAULT, &names.plotterNameLength, names.plotterName, PLOT_PLOTTER_NAME_LIMIT);
    return names;
}

NodeText node_text(const CustomerPlotNames& names)
{
    NodeText node;
    std::string text = counted_text(names.nodeNameLength, names.nodeName, PLOT_NODE_NAME_LIMIT);
    std::memcpy(node.text, text.c_str(), text.size() + 1);
    return node;
}

} // namespace prefbase::plot

using namespace prefbase::plot;

extern "C" {

PREFBASE_API void plot_set_node(const char* node)
{
    if (!fits(node))
        return;
    // The argument may be the previous node's buffer, which is about to change.
    std::string next = node;
    store(texts.previousNode, texts.node);
    store(texts.node, next.c_str());
}

PREFBASE_API char* plot_get_node(void) { return texts.node; }

PREFBASE_API char* plot_get_previous_node(void) { return texts.previousNode; }

PREFBASE_API void plot_set_default_node(const char* node) { store(texts.defaultNode, node); }

PREFBASE_API char* plot_get_default_node(void) { return texts.defaultNode; }

PREFBASE_API void plot_set_plotter(const char* plotter) { store(texts.plotter, plotter); }

PREFBASE_API char* plot_get_plotter(void) { return texts.plotter; }

PREFBASE_API void plot_set_default_plotter(const char* plotter) { store(texts.defaultPlotter, plotter); }

PREFBASE_API char* plot_get_default_plotter(void) { return texts.defaultPlotter; }

PREFBASE_API void plot_init(void)
{
    if (initialised)
        return;
    CustomerPlotNames names = customer_plot_names();
    if (names.nodeNameLength >= 1) {
        plot_set_default_node(node_text(names).text);
    } else {
        char node[PLT_NODE_NAME_SIZE] = {};
        char settings[3][PLT_ENV_TEXT_SIZE] = {};
        plt_get_env(node, settings[0], settings[1], settings[2]);
        node[PLT_NODE_NAME_SIZE - 1] = '\0';
        plot_set_default_node(node);
    }
    std::string plotter = counted_text(names.plotterNameLength, names.plotterName, PLOT_PLOTTER_NAME_LIMIT);
    plot_set_default_plotter(plotter.c_str());
    initialised = true;
}

} // extern "C"
