// The defaults file table as the engine's loader sees it.
#ifndef PREFBASE_ENGINE_READER_INTERNAL_H
#define PREFBASE_ENGINE_READER_INTERNAL_H

#include "prefbase/defaults_file.h"

namespace prefbase::engine {

// The seven records, in loading order.
CD_default_file_s* default_files();

} // namespace prefbase::engine

#endif // PREFBASE_ENGINE_READER_INTERNAL_H
