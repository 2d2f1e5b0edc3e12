// The modeling preference blocks; both start zeroed.
#include "prefbase/modeling.h"

extern "C" {
PREFBASE_API simpsurf_s simpsurf = {};
PREFBASE_API MIDSRF_customer_defaults_s midsrf = {};
}
