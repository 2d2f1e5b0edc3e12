/* Plot-queue library of the CAD platform (libtrellin): what libprefbase
 * calls when it is built with the plot defaults of earlier releases
 * (PREFBASE_PLOT_DEFAULTS).
 *
 * The library is built against these declarations only; the stand-in in
 * platform/trellin implements them and could be replaced by the real
 * library. Node names are texts of at most PLT_NODE_NAME_SIZE - 1 bytes;
 * a longer one is refused, never cut. */
#ifndef PREFBASE_PLATFORM_TRELLIN_H
#define PREFBASE_PLATFORM_TRELLIN_H

#include <stddef.h>

#if defined(__GNUC__)
#define TRELLIN_API __attribute__((visibility("default")))
#else
#define TRELLIN_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Bytes of a node text with its terminator, and of each further text of
 * the plot environment. */
#define PLT_NODE_NAME_SIZE 132
#define PLT_ENV_TEXT_SIZE 260

/* The plot environment: the node that runs the plot queue into
 * node[0..PLT_NODE_NAME_SIZE-1] (the empty text when there is none), and
 * three further settings of PLT_ENV_TEXT_SIZE bytes each. Null buffers are
 * skipped. */
TRELLIN_API void plt_get_env(char* node, char* setting1, char* setting2, char* setting3);

/* Makes `node` the node whose queues the following calls address. Returns
 * 0, or -1 when the name is null or too long (the node stays as it was). */
TRELLIN_API int PQD_set_node(const char* node);

/* Records whether the node was changed (1) since the queues were listed. */
TRELLIN_API void PQD_set_node_change_flag(int flag);

/* The node named for plotting by the user's plot settings, or null when
 * none is named; the text belongs to the library. */
TRELLIN_API const char* PLT_ask_plot_node_var(void);

/* Asks the plot server on `node`: 0 or more when it answers, negative when
 * it cannot be reached (a null node cannot). */
TRELLIN_API int pqi_ping_server(const char* node);

/* The queues of the current node as a new block (SM_free); `arguments`
 * select what is listed and belong to the caller. */
TRELLIN_API void* pltgetqueuelist(int* arguments);

/* Ends the plot session of the process. */
TRELLIN_API void plt997(void);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* PREFBASE_PLATFORM_TRELLIN_H */
