/* The whole interface of libprefbase. */
#ifndef PREFBASE_PREFBASE_H
#define PREFBASE_PREFBASE_H

#include "prefbase/annotation.h"
#include "prefbase/application.h"
#include "prefbase/assemblies.h"
#include "prefbase/blocks.h"
#include "prefbase/boundary.h"
#include "prefbase/catalogue.h"
#include "prefbase/catalogue_view.h"
#include "prefbase/defaults.h"
#include "prefbase/defaults_file.h"
#include "prefbase/density.h"
#include "prefbase/dexui.h"
#include "prefbase/format.h"
#include "prefbase/linefont.h"
#include "prefbase/machining.h"
#include "prefbase/modeling.h"
#include "prefbase/names.h"
#include "prefbase/plot.h"
#include "prefbase/safe_file.h"
#include "prefbase/services.h"
#include "prefbase/trans_setting.h"
#include "prefbase/version.h"

#endif /* PREFBASE_PREFBASE_H */
