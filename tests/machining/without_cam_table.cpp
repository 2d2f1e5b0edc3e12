// Stands in for the CAM module's table in the presets test: the module is
// built empty, so the catalogue knows none of its defaults.
#include "prefbase/modules/modules.h"

namespace prefbase::modules {

void build_cam_tables(CD_module_s*) {}

} // namespace prefbase::modules
