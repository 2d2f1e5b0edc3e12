// The data-manager block: 72 string slots of 256 characters that the QKMGR
// module's defaults load into; slot i belongs to the default at declaration
// position i.
#ifndef PREFBASE_MODULES_QKMGR_BLOCK_H
#define PREFBASE_MODULES_QKMGR_BLOCK_H

#include <cstdint>

namespace prefbase::modules {

inline constexpr int kQkmgrSlotCount = 72;
inline constexpr int kQkmgrSlotSize = 256;

struct QkmgrSlots {
    int32_t lengths[kQkmgrSlotCount];
    // A text that fills its slot has no terminator: read it by its length.
    char buffers[kQkmgrSlotCount][kQkmgrSlotSize];
};

QkmgrSlots& qkmgr_slots();

} // namespace prefbase::modules

#endif // PREFBASE_MODULES_QKMGR_BLOCK_H
