// The shared blocks of the math library, zeroed at start.
#include "prefbase/platform/numora.h"

extern "C" {
acom_s acom = {};
srfc1_s srfc1 = {};
}
