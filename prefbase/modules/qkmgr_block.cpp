#include "prefbase/modules/qkmgr_block.h"

namespace prefbase::modules {

QkmgrSlots& qkmgr_slots()
{
    static QkmgrSlots slots = {};
    return slots;
}

} // namespace prefbase::modules
