/* Small services that other parts of the CAD system reach through this
 * library. */
#ifndef PREFBASE_SERVICES_H
#define PREFBASE_SERVICES_H

#include "prefbase/export.h"

PREFBASE_BEGIN_C

/* The packed name list of ca53: twelve names of three characters each, 36
 * characters without terminator. */
#define CA53_NAME_COUNT 12
#define CA53_NAME_LENGTH 3
#define CA53_LIST_LENGTH 36

/* Checks the name list that starts at `names` (any storage of 36 bytes) in
 * place. Each name is a letter; then a letter, or a blank followed by a
 * blank (not after "S"); then a letter or a blank, where "S" and "R"
 * followed by a letter up to "L" need a third letter. Lower-case letters
 * pass as letters. The names must differ from each other and from the
 * reserved names "Clr", "deg", "del", "pi " and "RAD" (case counts).
 * *error becomes 0 when the list passes; at the first name that fails, the
 * whole list is replaced by "A  B  C  D  E  F  G  H  I  J  K  L  " and
 * *error becomes 1. A null list is reported as failing and left alone. */
PREFBASE_API void ca53(int* names, int* error);

PREFBASE_END_C

#endif /* PREFBASE_SERVICES_H */
