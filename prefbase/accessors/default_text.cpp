// Sizing buffers for text queries of defaults.
#include "prefbase/accessors/default_text.h"

#include "prefbase/engine/engine_internal.h"

namespace prefbase::accessors {

size_t text_room(const std::string& name) { return engine::default_text_size(name.c_str()); }

} // namespace prefbase::accessors
