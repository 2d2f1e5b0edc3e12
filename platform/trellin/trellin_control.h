/* Control calls of the plot-queue stand-in, for tests and tools.
 *
 * The stand-in runs no plot server. It answers from what these calls set and
 * records every plot-queue call it receives, in order, one line each:
 * "PQD_set_node <node>", "PQD_set_node_change_flag <flag>",
 * "pqi_ping_server <node>", "pltgetqueuelist" and "plt997" (refused calls
 * are recorded too). At start it names no nodes: plt_get_env gives the
 * empty node, PLT_ask_plot_node_var null, every ping -1; the current node is
 * empty and the node-change flag 0.
 *
 * pltgetqueuelist hands out a new text (SM_free) with one line per queue of
 * the current node; the stand-in keeps no queues, so the text is empty. */
#ifndef PREFBASE_TRELLIN_CONTROL_H
#define PREFBASE_TRELLIN_CONTROL_H

#include <stdbool.h>

#include "prefbase/platform/trellin.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The node plt_get_env gives; false (and no change) when it is null or too
 * long for a node text. */
TRELLIN_API bool PLT_set_env_node(const char* node);
/* The node PLT_ask_plot_node_var gives; null names none. False (and no
 * change) when it is too long for a node text. */
TRELLIN_API bool PLT_set_plot_node_var(const char* node);
/* What pqi_ping_server answers for `node` from now on. */
TRELLIN_API void PQI_set_ping_answer(const char* node, int answer);

/* The current node (the last one PQD_set_node accepted) and the flag. */
TRELLIN_API const char* PQD_ask_node(void);
TRELLIN_API int PQD_ask_node_change_flag(void);

/* The calls received so far, one line each; valid until the next call. */
TRELLIN_API const char* TRELLIN_ask_calls(void);
/* Forgets everything: settings, current node, flag and calls. */
TRELLIN_API void TRELLIN_reset(void);

#ifdef __cplusplus
}
#endif

#endif /* PREFBASE_TRELLIN_CONTROL_H */
