// The drafting preference blocks; both start zeroed.
#include "prefbase/blocks.h"

extern "C" {
PREFBASE_API cdcom_s cdcom = {};
PREFBASE_API drawui_s drawui = {};
}
