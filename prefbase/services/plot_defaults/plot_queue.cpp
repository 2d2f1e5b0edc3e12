// Starting the plot queue on the right node, changing node, and ending the
// plot session.
#include <cstring>

#include "prefbase/platform/numora.h"
#include "prefbase/platform/solra.h"
#include "prefbase/platform/trellin.h"
#include "prefbase/services/plot_defaults/plot_internal.h"

namespace prefbase::plot {
namespace {

bool queueStarted = false;

bool is_blank(char c) { return std::strchr(" \t\n\v\f\r", c) != nullptr && c != '\0'; }

// The first blank-delimited word of `text` into `word`; false when the word
// is longer than PLOT_NODE_WORD_LIMIT characters. The text is read no
// further than the word.
bool first_word(const char* text, char (&word)[PLOT_NODE_WORD_LIMIT + 1])
{
    word[0] = '\0';
    if (text == nullptr)
        return true;
    while (is_blank(*text))
        ++text;
    size_t length = 0;
    for (; text[length] != '\0' && !is_blank(text[length]); ++length)
        if (length == PLOT_NODE_WORD_LIMIT)
            return false;
    std::memcpy(word, text, length);
    word[length] = '\0';
    return true;
}

} // namespace
} // namespace prefbase::plot

using namespace prefbase::plot;

extern "C" {

PREFBASE_API void pltini(void)
{
    if (queueStarted)
        return;
    NodeText customerNode = node_text(customer_plot_names());
    char host[PLT_NODE_NAME_SIZE];
    if (MACH_ask_host_name(host, sizeof host) == 0)
        PQD_set_node(host);
    if (customerNode.text[0] != '\0')
        PQD_set_node(customerNode.text);
    const char* settingsNode = PLT_ask_plot_node_var();
    if (settingsNode != nullptr && settingsNode[0] != '\0')
        PQD_set_node(settingsNode);
    PQD_set_node_change_flag(1);
    queueStarted = true;
}

PREFBASE_API int pltchangenode(char* node)
{
    if (node == nullptr || node[0] == '\0')
        return 0;
    int answer = pqi_ping_server(node);
    if (answer >= 0) {
        PQD_set_node(node);
        PQD_set_node_change_flag(1);
    }
    return answer;
}

PREFBASE_API void pltnode(int* text, int* queue_list_arguments)
{
    char word[PLOT_NODE_WORD_LIMIT + 1];
    if (!first_word(reinterpret_cast<const char*>(text), word))
        return;
    pltchangenode(word);
    SM_free(pltgetqueuelist(queue_list_arguments));
}

PREFBASE_API void pltterminate(void)
{
    if (acom.plotWord > 0)
        plt997();
}

} // extern "C"
