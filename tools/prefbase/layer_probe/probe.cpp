// Never builds: the tool's include path holds none of the engine's headers.
// The test tool_stands_on_the_public_interface builds it to show that.
#include "prefbase/engine/engine_internal.h"

int main() { return prefbase::engine::engine_loaded() ? 0 : 1; }
