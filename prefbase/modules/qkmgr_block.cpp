/*
 * Defines the zero-initialised QKMGR slot block that qkmgr_block.h declares.
 */
#include "prefbase/modules/qkmgr_block.h"

namespace prefbase::modules {

QkmgrSlots qkmgr_block = {};

} // namespace prefbase::modules
