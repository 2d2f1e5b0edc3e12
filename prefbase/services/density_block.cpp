// The density block; it starts zeroed.
#include "prefbase/density.h"

extern "C" {
PREFBASE_API pxdens_s pxdens = {};
}
