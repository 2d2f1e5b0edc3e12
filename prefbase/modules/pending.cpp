// Modules whose tables are not declared yet: they hold no defaults, so every
// name of theirs that a file sets is kept in the New module.
#include "prefbase/modules/modules.h"

namespace prefbase::modules {

void build_dfm_tables(CD_module_s*) {}
void build_cam_tables(CD_module_s*) {}
void build_smd_tables(CD_module_s*) {}
void build_zrsm_tables(CD_module_s*) {}

} // namespace prefbase::modules
