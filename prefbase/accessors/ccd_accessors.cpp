// The machining accessors: each exported function is defined from its row of
// the member table (ccd_members.h) by the macros below, so the table is the
// whole of the family and each function reads as one line there.
#include "prefbase/accessors/ccd_query.h"
#include "prefbase/export.h"
#include "prefbase/machining.h"

using namespace prefbase::accessors::ccd;

// One definer per result letter.
#define CCD_DEFINE_VALUE(type, function, kind, name, preset)                                                           \
    PREFBASE_API type function(void) { return ask<Kind::kind, type>(name, preset); }
#define CCD_DEFINE_I(function, kind, name, preset) CCD_DEFINE_VALUE(int, function, kind, name, preset)
#define CCD_DEFINE_B(function, kind, name, preset) CCD_DEFINE_VALUE(bool, function, kind, name, preset)
#define CCD_DEFINE_R(function, kind, name, preset) CCD_DEFINE_VALUE(double, function, kind, name, preset)
#define CCD_DEFINE_G(function, kind, name, preset) CCD_DEFINE_VALUE(CCD_GEOMETRY_type_t, function, kind, name, preset)
#define CCD_DEFINE_S(function, kind, name, preset)                                                                     \
    PREFBASE_API int function(char* buffer) { return ask_text<Kind::kind>(name, preset, buffer); }

#define CCD_MEMBER(function, result, kind, name, preset) CCD_DEFINE_##result(function, kind, name, preset)
#define CCD_FORWARD(function, accessor)                                                                                \
    PREFBASE_API void function(decltype(accessor())* value)                                                            \
    {                                                                                                                  \
        if (value)                                                                                                     \
            *value = accessor();                                                                                       \
    }

extern "C" {
#include "prefbase/accessors/ccd_members.h"
}
