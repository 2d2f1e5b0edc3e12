/* Plot defaults of earlier releases: plot defaults answered from the
 * customer defaults, the names of the plot node and the plotter, and the
 * start of the plot queue (libtrellin) on the right node.
 *
 * Present when the library is built with PREFBASE_PLOT_DEFAULTS (the
 * default); a build without it exports none of these functions. The plot
 * tolerance itself is in prefbase/services.h.
 *
 * Errors: the asks of plot defaults, plot_init, pltini and the first ask of
 * the default node or plotter read customer defaults, so they may start the
 * engine and raise what cdUIgetDefault raises (prefbase/defaults.h:
 * CDUI_ERROR_DEFAULTS_FILE). */
#ifndef PREFBASE_PLOT_H
#define PREFBASE_PLOT_H

#include "prefbase/export.h"

PREFBASE_BEGIN_C

/* A point on the plot: x, then y. */
typedef struct PLOTCOORD {
    double x;
    double y;
} PLOTCOORD;

/* Keyword codes of QK_bannerDefaultBanner, QK_plotPenType and
 * QK_plotSource; 0 when the default cannot be read. */
PREFBASE_API int plot_ask_banner_default(void);
PREFBASE_API int plot_ask_pen_default(void);
PREFBASE_API int plot_ask_source_default(void);

/* The origin from QK_plotterOriginDX/DY, or QK_drawingOriginX/Y, under
 * `unit_rule`; a coordinate that cannot be read is 0.0. A null origin is
 * ignored. */
PREFBASE_API void PLOT_ask_plotterOrig_default(int unit_rule, PLOTCOORD* origin);
PREFBASE_API void plot_ask_drawingOrig_default(int unit_rule, PLOTCOORD* origin);

/* Sets the plot tolerance from QK_plotTolerance (0.001 when it cannot be
 * read). The by-reference forms give and set the plot tolerance; null is
 * ignored. */
PREFBASE_API void plot_set_tolerance_default(void);
PREFBASE_API void plot_ftn_ask_tolerance(double* tolerance);
PREFBASE_API void plot_ftn_set_tolerance(double* tolerance);

/* Names of the current, previous and default plot node and of the current
 * and default plotter. Each is held in a buffer of PLOT_TEXT_SIZE bytes,
 * empty at start; the getters hand out those buffers. A setter refuses a
 * null text or one longer than PLOT_TEXT_SIZE - 1 bytes: nothing changes.
 * plot_set_node first makes the current node the previous one. */
#define PLOT_TEXT_SIZE 132
PREFBASE_API void plot_set_node(const char* node);
PREFBASE_API char* plot_get_node(void);
PREFBASE_API char* plot_get_previous_node(void);
PREFBASE_API void plot_set_default_node(const char* node);
PREFBASE_API char* plot_get_default_node(void);
PREFBASE_API void plot_set_plotter(const char* plotter);
PREFBASE_API char* plot_get_plotter(void);
PREFBASE_API void plot_set_default_plotter(const char* plotter);
PREFBASE_API char* plot_get_default_plotter(void);

/* The customer defaults that name the plot node and the plotter (texts;
 * the first PLOT_NODE_NAME_LIMIT and PLOT_PLOTTER_NAME_LIMIT characters are
 * used). Not in the catalogue: a defaults file or the preference manager
 * sets them. plot_init and pltini read them as the plot defaults above are
 * read, starting the defaults when they have not been started. */
#define PLOT_NODE_NAME_DEFAULT "QK_plotNodeName"
#define PLOT_PLOTTER_NAME_DEFAULT "QK_plotterName"
#define PLOT_NODE_NAME_LIMIT 32
#define PLOT_PLOTTER_NAME_LIMIT 16

/* Once per process: the default node from PLOT_NODE_NAME_DEFAULT, or from
 * the plot environment (plt_get_env) when that is not set; the default
 * plotter from PLOT_PLOTTER_NAME_DEFAULT, or the empty text. */
PREFBASE_API void plot_init(void);

/* Once per process: hands the plot queue the host name, the node of
 * PLOT_NODE_NAME_DEFAULT (its first PLOT_NODE_NAME_LIMIT characters) when
 * set, and the node the plot settings name
 * (PLT_ask_plot_node_var) when there is one, in that order; then sets the
 * node-change flag. */
PREFBASE_API void pltini(void);

/* Moves the plot queue to `node` when its server answers the ping (0 or
 * more); returns the ping's answer. A null or empty node gives 0 and
 * changes nothing. */
PREFBASE_API int pltchangenode(char* node);

/* `text` is a terminated text whose first word (blank-delimited, at most
 * PLOT_NODE_WORD_LIMIT characters) names a node: changes to it with
 * pltchangenode, then lists the queues with `queue_list_arguments` and
 * releases the list. A longer word is refused: nothing is done. */
#define PLOT_NODE_WORD_LIMIT 79
PREFBASE_API void pltnode(int* text, int* queue_list_arguments);

/* Ends the plot session (plt997) when the plot word of acom is above 0. */
PREFBASE_API void pltterminate(void);

PREFBASE_END_C

#endif /* PREFBASE_PLOT_H */
