// One font definition line: a name, a pattern between double quotes and a
// Y or N flag letter; anything after the letter is ignored.
#include <cstring>
#include <memory>
#include <string>

#include "prefbase/boundary/guarded.h"
#include "prefbase/linefont/linefont_internal.h"
#include "prefbase/names.h"
#include "prefbase/platform/sm_text.h"
#include "prefbase/platform/solra.h"

namespace prefbase::linefont {
namespace {

// A failure of the line itself, at a 1-based byte position of the line (0:
// the line as a whole).
LFD_status_t invalid(Diagnosis* diagnosis, int line_position, const char* note)
{
    if (diagnosis != nullptr)
        diagnosis->offset = 0;
    note_failure(diagnosis, line_position, "%s", note);
    return LFD_invalid_data;
}

// Upper-cases the `part_length` bytes of the name part in place and returns
// the byte length of the valid name they hold without its trailing blanks,
// 0 when they hold no valid object name. The name rule counts characters;
// the name is measured in bytes so that a name of characters beyond ASCII is
// kept whole instead of being cut inside a character.
int measure_name(char* line, size_t part_length)
{
    QKS::UString name(std::string(line, part_length).c_str());
    int characters = uu333(name, 0);
    const char* upper = name.utf8();
    size_t bytes = std::strlen(upper);
    std::memcpy(line, upper, bytes < part_length ? bytes : part_length);
    if (characters == 0)
        return 0;
    return bytes > LFD_MAX_NAME_LENGTH ? LFD_MAX_NAME_LENGTH + 1 : static_cast<int>(bytes);
}

// `pattern_offset`: the bytes of the line before the pattern.
LFD_status_t validate_pattern(const char* begin, const char* end, bool isPartOpen, char* font_pattern,
                              Diagnosis* diagnosis, int pattern_offset)
{
    SmText pattern(SM_string_ncopy(begin, static_cast<size_t>(end - begin)));
    int count = 0;
    double magnitude[LFD_MAX_ELEMENTS];
    int element_type[LFD_MAX_ELEMENTS] = {};
    uint32_t tag[LFD_MAX_ELEMENTS];
    if (diagnosis != nullptr)
        diagnosis->offset = pattern_offset;
    LFD_status_t status = validate_line_font_pattern(-1, pattern.get(), isPartOpen, &count, magnitude,
                                                     element_type, tag, diagnosis);
    // The pattern's own reason stays: it says more than these.
    if (status == LFD_symbol_not_found) {
        note_failure(diagnosis, 0, "Could not find the symbol");
        return status;
    }
    if (status != LFD_success)
        return invalid(diagnosis, 0, "LFD_invalid_data: validate_line_font_pattern failed");
    // A valid pattern holds at most LFD_MAX_ELEMENTS characters.
    std::strcpy(font_pattern, pattern.get());
    return LFD_success;
}

// `line` and `after_pattern` point into one line.
LFD_status_t read_flag(const char* line, const char* after_pattern, bool* flag, Diagnosis* diagnosis)
{
    const char* letter = after_pattern;
    while (*letter == ' ')
        ++letter;
    int position = static_cast<int>(letter - line) + 1;
    if (*letter == '\0')
        return invalid(diagnosis, position, "Found nothing but spaces in the pattern");
    if (*letter == 'Y' || *letter == 'y')
        *flag = true;
    else if (*letter == 'N' || *letter == 'n')
        *flag = false;
    else
        return invalid(diagnosis, position, "Could not find a trailing delimeter");
    return LFD_success;
}

} // namespace

LFD_status_t decompose_line(char* font_line, bool isPartOpen, char* font_name, char* font_pattern, bool* flag,
                            Diagnosis* diagnosis)
{
    if (tracing())
        RDEBUG_print_enter("LFD_decompose_line_font_and_validate", "font_line [%s]",
                           font_line ? font_line : "");
    char* open_quote = font_line ? std::strchr(font_line, '"') : nullptr;
    if (open_quote == nullptr)
        return invalid(diagnosis, 0, "LFD_invalid_data: double_quote_pos == -1");
    int name_length = measure_name(font_line, static_cast<size_t>(open_quote - font_line));
    if (name_length == 0 || name_length > LFD_MAX_NAME_LENGTH) {
        if (diagnosis != nullptr)
            diagnosis->offset = 0;
        note_failure(diagnosis, 1, "LFD_invalid_data: Name len is zero or too large: %d", name_length);
        return LFD_invalid_data;
    }
    std::memcpy(font_name, font_line, static_cast<size_t>(name_length));
    font_name[name_length] = '\0';
    const int quote_position = static_cast<int>(open_quote - font_line) + 1;
    const char* close_quote = std::strchr(open_quote + 1, '"');
    if (close_quote == nullptr)
        return invalid(diagnosis, quote_position, "LFD_invalid_data: Could not find second double quote");
    if (LFD_status_t status =
            validate_pattern(open_quote + 1, close_quote, isPartOpen, font_pattern, diagnosis, quote_position);
        status != LFD_success)
        return status;
    if (LFD_status_t status = read_flag(font_line, close_quote + 1, flag, diagnosis); status != LFD_success)
        return status;
    if (tracing())
        RDEBUG_print_returning("LFD_decompose_line_font_and_validate", "Success");
    return LFD_success;
}

} // namespace prefbase::linefont

using namespace prefbase::linefont;

extern "C" LFD_status_t LFD_decompose_line_font_and_validate(char* const font_line, bool isPartOpen,
                                                             char* const font_name, char* font_pattern,
                                                             bool* flag)
{
    return decompose_line(font_line, isPartOpen, font_name, font_pattern, flag, nullptr);
}

// Checks a copy: the line routine upper-cases the name part in place.
extern "C" LFD_status_t prefbase_linefont_check_line(const char* font_line, bool isPartOpen, char* reason,
                                                     size_t reason_size, int* position)
{
    // Out of memory, the line is not known to be good.
    return prefbase::boundary::guarded_value(LFD_invalid_data, [&] {
        std::string line = font_line ? font_line : "";
        char name[LFD_MAX_NAME_LENGTH + 1];
        char pattern[LFD_MAX_ELEMENTS + 1];
        bool flag = false;
        Diagnosis diagnosis;
        LFD_status_t status =
            decompose_line(font_line ? line.data() : nullptr, isPartOpen, name, pattern, &flag, &diagnosis);
        tell(status, diagnosis, reason, reason_size, position);
        return status;
    });
}
