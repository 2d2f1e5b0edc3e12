// The data-manager block: 72 counted texts of up to 256 characters that the
// QKMGR module's defaults load into; slot i belongs to the default at
// declaration position i, and slots 67 to 71 belong to none and stay empty.
#ifndef PREFBASE_MODULES_QKMGR_BLOCK_H
#define PREFBASE_MODULES_QKMGR_BLOCK_H

#include <cstdint>

#include "prefbase/defaults.h"

namespace prefbase::modules {

inline constexpr int kQkmgrSlotCount = 72;
inline constexpr int kQkmgrSlotSize = 256;
static_assert(kQkmgrSlotCount == CDUI_QKMGR_TEXT_COUNT, "one saved text per slot");

struct QkmgrSlots {
    // The characters of slot i are lengths[i]; a text that fills its slot
    // has no terminator, and a shorter text that replaced a longer one may
    // leave old characters behind it: read every slot by its length.
    int32_t lengths[kQkmgrSlotCount];
    char buffers[kQkmgrSlotCount][kQkmgrSlotSize];
};

// Starts zeroed: every slot empty.
extern QkmgrSlots qkmgr_block;

} // namespace prefbase::modules

#endif // PREFBASE_MODULES_QKMGR_BLOCK_H
