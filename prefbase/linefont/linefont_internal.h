// What the sources of the line-font family share.
#ifndef PREFBASE_LINEFONT_LINEFONT_INTERNAL_H
#define PREFBASE_LINEFONT_LINEFONT_INTERNAL_H

#include <cstdint>

#include "prefbase/linefont.h"

namespace prefbase::linefont {

// Validates `pattern` (NUL-terminated) and decomposes it into the four
// tables, each with room for LFD_MAX_ELEMENTS entries. Magnitudes and tags
// are cleared first; *num_elements is written unless a scanner failed.
// `font_number` serves the trace only.
LFD_status_t validate_line_font_pattern(int font_number, const char* pattern, bool isPartOpen,
                                        int* num_elements, double* magnitude, int* element_type,
                                        uint32_t* tag);

// "LFD_success", "LFD_symbol_not_found", "LFD_invalid_data", or "Not an LFD
// code".
const char* lfd_status_name(int status);

// "SPACE", "DASH", "DOT", "SYMBOL", or "unknown".
const char* element_kind_name(int kind);

// Whether the family traces: checking level 1 or more and the debug flag
// "LFD".
bool tracing();

// Whether LFD_load_symbol_file_name_from_cust_dflts has run in this process.
bool symbol_file_name_loaded();

// Writes the current definition to the trace, when tracing.
void dump_current_definition();

} // namespace prefbase::linefont

#endif // PREFBASE_LINEFONT_LINEFONT_INTERNAL_H
