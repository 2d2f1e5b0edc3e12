// Integer lists of older callers.
#include "prefbase/platform/solra.h"

extern "C" void xlsa(const int32_t* list, int32_t index, int32_t* element)
{
    if (list == nullptr || element == nullptr || index < 0)
        return;
    *element = list[index];
}
