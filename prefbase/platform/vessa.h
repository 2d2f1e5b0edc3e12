/* Preference manager of the CAD platform (libvessa): what libprefbase calls.
 *
 * The manager holds preferences by full default name. When it is enabled it
 * replaces the defaults files. Preferences are objects of the platform's
 * object system (QKS::OM::Object); the string and string-list classes are
 * told apart by class id, subclasses included. */
#ifndef PREFBASE_PLATFORM_VESSA_H
#define PREFBASE_PLATFORM_VESSA_H

#include <stdbool.h>

#include "prefbase/platform/solra.h"

#if defined(__GNUC__)
#define VESSA_API __attribute__((visibility("default")))
#else
#define VESSA_API
#endif

#ifdef __cplusplus
namespace QKS::OM {
class Object;
}
typedef QKS::OM::Object PMAN_pref_t;
extern "C" {
#else
typedef struct PMAN_pref_s PMAN_pref_t;
#endif

VESSA_API extern const OM_class_id_t PMAN_pref_stringClassId;
VESSA_API extern const OM_class_id_t PMAN_pref_string_listClassId;

VESSA_API bool PMAN_is_enabled(void);
VESSA_API bool PMAN_is_known_default(const char* name);
/* The numeric asks raise a manager error (PMAN_ERROR_NOT_HELD) when the name
 * is not held or its value does not read as the number asked for. */
VESSA_API int PMAN_ask_int(const char* name);
VESSA_API double PMAN_ask_real(const char* name);
VESSA_API bool PMAN_ask_logical(const char* name);
/* A new text (SM_free), or null when the name is not held. A list is given
 * as its items joined by single blanks. */
VESSA_API char* PMAN_ask_string(const char* name);
/* A new UTF-8 text (TEXT_free), or null when the name is not held. */
VESSA_API TEXT_s* PMAN_ask_utf8string(const char* name);
/* The preference object, or null; it lives until the manager is cleared or
 * the name is set again. */
VESSA_API PMAN_pref_t* PMAN_lookup_pref(const char* name);
/* The preference's values as texts: stores in *values an array owned by the
 * preference and returns its count (1 for a single value). */
VESSA_API int PMAN_ask_loaded_pref_value(const PMAN_pref_t* pref, const char* const** values);
VESSA_API bool PMAN_is_pman_error(int code);

/* Code of the error raised for a name the manager does not hold or a value
 * that does not read as the type asked for. */
#define PMAN_ERROR_NOT_HELD 3560001

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* PREFBASE_PLATFORM_VESSA_H */
