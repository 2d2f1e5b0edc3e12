/* The whole interface of libprefbase. */
#ifndef PREFBASE_PREFBASE_H
#define PREFBASE_PREFBASE_H

#include "prefbase/catalogue.h"
#include "prefbase/defaults.h"
#include "prefbase/defaults_file.h"

#endif /* PREFBASE_PREFBASE_H */
