// What the platform knows about the machine: the classes of doubles and the
// host name.
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstring>

#include "prefbase/platform/solra.h"

extern "C" {

MACH_real_classification_t MACH_classify_double(double value)
{
    bool negative = std::signbit(value);
    switch (std::fpclassify(value)) {
    case FP_NAN:
        return MACH_REAL_NAN;
    case FP_INFINITE:
        return negative ? MACH_REAL_NEGATIVE_INFINITY : MACH_REAL_POSITIVE_INFINITY;
    case FP_ZERO:
        return MACH_REAL_ZERO;
    case FP_SUBNORMAL:
        return negative ? MACH_REAL_NEGATIVE_SUBNORMAL : MACH_REAL_POSITIVE_SUBNORMAL;
    default:
        return negative ? MACH_REAL_NEGATIVE_NORMAL : MACH_REAL_POSITIVE_NORMAL;
    }
}

int MACH_ask_host_name(char* name, size_t size)
{
    if (name == nullptr || size == 0)
        return 1;
    name[0] = '\0';
    // gethostname may leave a name that fills its buffer unterminated, so it
    // gets room for the longest name the system allows.
    char host[HOST_NAME_MAX + 1] = {};
    if (gethostname(host, sizeof host - 1) != 0)
        return 1;
    size_t length = std::strlen(host);
    if (length == 0 || length >= size)
        return 1;
    std::memcpy(name, host, length + 1);
    return 0;
}

} // extern "C"
