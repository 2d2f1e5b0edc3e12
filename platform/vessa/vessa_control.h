/* Control calls of the preference-manager stand-in, for the tests: not part
 * of the installed interface.
 *
 * The manager starts disabled and empty. Setting a name replaces what it held
 * before. Values are kept as given: asking an int of a real or string
 * preference reads its text as a number (a text that is not wholly a number
 * raises PMAN_ERROR_NOT_HELD); asking the string of a list joins the items
 * with single blanks. */
#ifndef PREFBASE_VESSA_CONTROL_H
#define PREFBASE_VESSA_CONTROL_H

#include "prefbase/platform/vessa.h"

#ifdef __cplusplus
extern "C" {
#endif

VESSA_API void PMAN_set_enabled(bool enabled);
VESSA_API void PMAN_set_string(const char* name, const char* text);
VESSA_API void PMAN_set_int(const char* name, int value);
VESSA_API void PMAN_set_real(const char* name, double value);
VESSA_API void PMAN_set_logical(const char* name, bool value);
VESSA_API void PMAN_set_string_list(const char* name, const char* const* items, int count);
/* Forgets every preference; the enabled switch stays as it is. */
VESSA_API void PMAN_clear(void);

#ifdef __cplusplus
}
#endif

#endif /* PREFBASE_VESSA_CONTROL_H */
