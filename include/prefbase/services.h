/* Small services that other parts of the CAD system reach through this
 * library.
 *
 * Errors: CD_ask_default_dir (for an entry without its variable),
 * plot_ask_tolerance (its first call) and LIBPREFBASE_init_qkufun may start
 * the engine and so raise what cdUIgetDefault raises (prefbase/defaults.h:
 * CDUI_ERROR_DEFAULTS_FILE, and the preference manager's errors when it is
 * enabled). ca53, the density calls and plot_set_tolerance raise nothing. */
#ifndef PREFBASE_SERVICES_H
#define PREFBASE_SERVICES_H

#include <stdbool.h>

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

/* ---- Default directories -------------------------------------------------
 * Entries 0 to CD_MAX_ID_TABLE - 1 name the start directories of file
 * dialogs and translators. An entry's directory is the value of its
 * environment variable when that is set, otherwise the first directory of
 * its customer default (the "_WIN" variant, when a defaults file or the
 * preference manager sets it), otherwise the empty text. The first answer
 * of an entry is kept for the life of the process: later changes of the
 * environment or of the defaults are not seen. *dir points to a text the
 * library owns. An index outside the table gives the empty text (reported
 * when the checking level is raised); a null dir is ignored. */
#define CD_MAX_ID_TABLE 28
PREFBASE_API void CD_ask_default_dir(int index, const char** dir);

/* ---- Solid density ---------------------------------------------------------
 * Over the block pxdens (prefbase/density.h). pxdens_read_pxdens gives
 * pxdens.readDensity; pxdens_read_qkdens gives pxdens.units and
 * pxdens.density. apx005 stores *units as the new units code and converts
 * pxdens.density from the old units into it; when the codes are equal or
 * either lies outside 1..4 the density is left as it is. Null pointers are
 * ignored. */
PREFBASE_API void pxdens_read_pxdens(double* density);
PREFBASE_API void pxdens_read_qkdens(int* units, double* density);
PREFBASE_API void apx005(int* units);

/* True when `density` is a positive normal number or zero; then the
 * magnitude of the customer-default density (Solids_solidDensity_EU/_MU, as
 * loaded into cdcom) goes to *valid_density and its units code to
 * *valid_units (1 when the loaded code lies outside 1..4). NaN, infinities,
 * negative and subnormal densities give false and leave the outputs alone.
 * `units` is not consulted; a null output is not written. */
PREFBASE_API bool PXDENS_validate_density(double density, int units, double* valid_density, int* valid_units);

/* ---- Plot tolerance ---------------------------------------------------------
 * plot_ask_tolerance: the tolerance; the first call before any
 * plot_set_tolerance reads the default QK_plot_tolerance (0.001 when it
 * cannot be read). A positive finite value read is kept as it is, however
 * small; zero, a negative value, an infinity or NaN read is unusable and
 * stored as PLOT_SMALLEST_TOLERANCE. plot_set_tolerance stores the
 * tolerance; a value below PLOT_SMALLEST_TOLERANCE (or NaN) given to it is
 * stored as PLOT_SMALLEST_TOLERANCE. */
#define PLOT_DEFAULT_TOLERANCE 0.001
#define PLOT_SMALLEST_TOLERANCE 1e-6
PREFBASE_API double plot_ask_tolerance(void);
PREFBASE_API void plot_set_tolerance(double tolerance);

/* ---- Start-up ----------------------------------------------------------------
 * Starts the library for user functions: reads and loads the customer
 * defaults (cd_ui_initialize) and registers the messages of the name
 * validation codes (NAME_init_module). */
PREFBASE_API void LIBPREFBASE_init_qkufun(void);

PREFBASE_END_C

#endif /* PREFBASE_SERVICES_H */
