// What the sources of the line-font family share.
#ifndef PREFBASE_LINEFONT_LINEFONT_INTERNAL_H
#define PREFBASE_LINEFONT_LINEFONT_INTERNAL_H

#include <cstddef>
#include <cstdint>

#include "prefbase/linefont.h"

namespace prefbase::linefont {

// Why a check failed, for a caller that tells the user: the text the trace
// writes for the failure and where in the checked text it stands.
struct Diagnosis {
    static constexpr int kReasonSize = PREFBASE_LINEFONT_REASON_SIZE;
    int offset = 0;   // bytes before the pattern in the text the caller checks
    int position = 0; // 1-based byte position in that text; 0: the text as a whole
    char reason[kReasonSize] = "";
};

// A failure: traced (when tracing) and recorded in `diagnosis` (when given
// and nothing more precise was recorded before) with its position in the
// pattern, 1-based, or 0 for the whole.
void note_failure(Diagnosis* diagnosis, int pattern_position, const char* format, ...)
#ifdef __GNUC__
    __attribute__((format(printf, 3, 4)))
#endif
    ;

// Hands a check's outcome to the caller of a prefbase_linefont_check_
// function: the reason (cut to reason_size - 1 bytes) and the position;
// empty and 0 on success.
void tell(LFD_status_t status, const Diagnosis& diagnosis, char* reason, size_t reason_size, int* position);

// Validates `pattern` (NUL-terminated) and decomposes it into the four
// tables, each with room for LFD_MAX_ELEMENTS entries. Magnitudes and tags
// are cleared first; *num_elements is written unless a scanner failed.
// `font_number` serves the trace only; a failure is noted in `diagnosis`
// when one is given.
LFD_status_t validate_line_font_pattern(int font_number, const char* pattern, bool isPartOpen,
                                        int* num_elements, double* magnitude, int* element_type,
                                        uint32_t* tag, Diagnosis* diagnosis = nullptr);

// Splits, checks and validates one definition line as
// LFD_decompose_line_font_and_validate does, noting a failure in
// `diagnosis` when one is given.
LFD_status_t decompose_line(char* font_line, bool isPartOpen, char* font_name, char* font_pattern, bool* flag,
                            Diagnosis* diagnosis);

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
