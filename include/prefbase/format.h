/* Real numbers formatted for listings, information windows and text output.
 *
 * The formatters write a fixed field of 49 characters whose decimal point
 * always falls in column 32, so that values printed one under the other line
 * up; the fraction is filled with zeros to 16 places. A value too wide for
 * the field is printed in the general "%g" form instead, which the field
 * formatters report with a point index of -1. Every buffer handed in must
 * hold FORMAT_BUFFER_SIZE bytes; no call writes more.
 *
 * Errors: the first formatter call reads the precision defaults and so may
 * start the engine and raise what cdUIgetDefault raises (prefbase/
 * defaults.h: CDUI_ERROR_DEFAULTS_FILE); FORMAT_set_precision_usage before
 * it avoids that read. Later calls raise nothing.
 *
 * The number of decimals comes from system precision (14 significant
 * digits) or, when that is switched off, from the listing decimal places.
 * Both settings are read from the customer defaults
 * "QK_listingUseSystemPrecision" and "QK_listingDecimalPlaces" the first
 * time they are needed, unless FORMAT_set_precision_usage has set them. */
#ifndef PREFBASE_FORMAT_H
#define PREFBASE_FORMAT_H

#include "prefbase/export.h"

PREFBASE_BEGIN_C

/* Bytes of every formatting buffer: 49 characters and the terminator. */
#define FORMAT_BUFFER_SIZE 50
/* Characters of the formatted field. */
#define FORMAT_FIELD_WIDTH 49
/* Significant digits of system precision, and so the most listing decimal
 * places. */
#define FORMAT_SYSTEM_DIGITS 14

/* The field with system precision, blanks included. */
PREFBASE_API void FORMAT_real(double value, char buffer[]);

/* The field with the current precision usage. *leading_blanks receives the
 * blanks in front of the number, *point_index the index of its decimal point
 * or -1 when the text has none (the general form, or a whole number of 31
 * digits or more). */
PREFBASE_API void FORMAT_real_for_listing(double value, char buffer[], int* leading_blanks, int* point_index);
/* The same with system precision. */
PREFBASE_API void FORMAT_real_for_text(double value, char buffer[], int* leading_blanks, int* point_index);

/* A new text (freed with SM_free) of the value without leading blanks, cut
 * to `decimals` places (none: no point). The decimals are limited to the
 * decimal-places limit of the math block acom; a negative count asks for
 * that limit. */
PREFBASE_API char* FORMAT_real_for_gwif_text(double value, int decimals);

/* The widest integer part (*max_before: the characters in front of the
 * point, a minus sign included) and fraction part (*max_after) of `count`
 * values as FORMAT_real_for_listing prints them. A value printed without a
 * point counts with its whole text in front of the point and nothing behind
 * it. Without system precision *max_after is the listing decimal places. */
PREFBASE_API void FORMAT_ask_max(int count, double* values, int* max_before, int* max_after);

/* The value aligned for a printf column: a pointer into `buffer` at six
 * characters in front of the point (or at the first digit of a wider
 * number), the text cut to at most `decimals` places (negative: to the
 * value's own). */
PREFBASE_API char* FORMAT_real_for_printf_dp(double value, int decimals, char buffer[]);
/* A pointer into `buffer` at the value without leading blanks and without
 * trailing zeros in its fraction ("100", "0.25"). */
PREFBASE_API char* FORMAT_real_for_printf(double value, char buffer[]);

/* Returns whether system precision is in use and writes the listing decimal
 * places. */
PREFBASE_API int FORMAT_ask_precision_usage(int* decimals);
/* Sets both; the decimals are brought into 1..14 first. A setting made
 * before the first ask is kept: the defaults are not read over it. */
PREFBASE_API void FORMAT_set_precision_usage(int use_system, int decimals);
/* Writes the decimals brought into 1..14 (0 gives 1, a negative count its
 * magnitude, more than 14 gives 14); returns 1 when they were already
 * valid, else 0. */
PREFBASE_API int FORMAT_check_decimal_places(int decimals, int* checked);

PREFBASE_END_C

#endif /* PREFBASE_FORMAT_H */
