// prefbase validate, get and describe: the engine started as a CAD process
// starts it.
#include "tools/prefbase/commands.h"

namespace prefbase::tool {

void add_engine_commands(CLI::App&, int&) {}

} // namespace prefbase::tool
