// Start-up of the library for user functions.
#include "prefbase/defaults.h"
#include "prefbase/names.h"
#include "prefbase/services.h"

extern "C" PREFBASE_API void LIBPREFBASE_init_qkufun(void)
{
    cd_ui_initialize();
    NAME_init_module();
}
