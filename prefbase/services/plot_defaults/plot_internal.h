// What the plot services share: the names of the plot node and the plotter
// that the customer defaults give.
#ifndef PREFBASE_SERVICES_PLOT_INTERNAL_H
#define PREFBASE_SERVICES_PLOT_INTERNAL_H

#include <cstdint>

#include "prefbase/plot.h"

namespace prefbase::plot {

// The plot node and plotter names as counted strings: a length, then that
// many characters without terminator.
struct CustomerPlotNames {
    int32_t nodeNameLength = 0;
    char nodeName[PLOT_NODE_NAME_LIMIT] = {};
    int32_t plotterNameLength = 0;
    char plotterName[PLOT_PLOTTER_NAME_LIMIT] = {};
};

// The names as the customer defaults set them now; a name that is not set
// has length 0.
CustomerPlotNames customer_plot_names();

// The node name as a terminated text; empty when it is not set.
struct NodeText {
    char text[PLOT_NODE_NAME_LIMIT + 1] = {};
};
NodeText node_text(const CustomerPlotNames& names);

} // namespace prefbase::plot

#endif // PREFBASE_SERVICES_PLOT_INTERNAL_H
