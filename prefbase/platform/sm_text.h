// A text handed out by the platform allocator, freed with SM_free when its
// owner goes.
#ifndef PREFBASE_PLATFORM_SM_TEXT_H
#define PREFBASE_PLATFORM_SM_TEXT_H

#include <memory>

#include "prefbase/platform/solra.h"

namespace prefbase {

struct SmFree {
    void operator()(char* text) const { SM_free(text); }
};
using SmText = std::unique_ptr<char, SmFree>;

} // namespace prefbase

#endif // PREFBASE_PLATFORM_SM_TEXT_H
