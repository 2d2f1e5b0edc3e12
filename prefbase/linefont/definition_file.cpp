// Font definition files: a header line, then the definition lines of
// definable fonts 1 to 6. A file is read twice: the first pass only
// validates, so a file with any bad or missing line changes nothing.
#include <cstring>
#include <memory>

#include "prefbase/linefont/linefont_internal.h"
#include "prefbase/platform/sm_text.h"
#include "prefbase/platform/solra.h"

namespace prefbase::linefont {
namespace {

// File kind and modes the platform expects for text files read by line.
constexpr int kReadAccess = 1;
// File kind passed to CFI_open_file, and also to CFI_get_simple_name in
// store_definition_file_name.
constexpr int kFileKind = 88;
constexpr int kReadMode = 2;

using Line = SmText;

// An open definition file; closed on every way out of a phase.
class OpenFile {
public:
    // Returns the platform code, where 0 is success; the handle lands in handle_.
    int open(const char* path) { return CFI_open_file(path, kReadAccess, kFileKind, kReadMode, &handle_); }
    int read(Line& line)
    {
        char* text = nullptr;
        int code = CFI_read_line(handle_, &text);
        // The line takes the text the platform returned, replacing what it held from the previous
        // read.
        line.reset(text);
        return code;
    }
    int close() { return CFI_close_file(&handle_, 0); }
    ~OpenFile()
    {
        // Closes only while handle_ is not null, which covers the early returns in run_phase after
        // a failed read or validation.
        if (handle_ != nullptr)
            CFI_close_file(&handle_, 0);
    }

private:
    CFI_file_s* handle_ = nullptr;
};

// Trace name for a where_to_load code; any other code reads "INVALID_FUNCTION_CODE".
const char* where_name(int where_to_load)
{
    switch (where_to_load) {
    case LFD_validate_only:
        return "LFD_validate_only";
    case LFD_load_to_current_definition:
        return "LFD_load_to_current_definition";
    case LFD_load_to_default_definition:
        return "LFD_load_to_default_definition";
    default:
        return "INVALID_FUNCTION_CODE";
    }
}

// Any code other than the two loads, valid or not, reads "validate only".
const char* destination_name(int where_to_load)
{
    switch (where_to_load) {
    case LFD_load_to_current_definition:
        return "current definition";
    case LFD_load_to_default_definition:
        return "default definition";
    default:
        return "validate only";
    }
}

// Returns the platform code unchanged, so run_phase passes it straight to its caller.
int platform_failure(const char* format, int code)
{
    if (tracing())
        RDEBUG_print_note(format, code, ERROR_decode(code));
    return code;
}

// Copies without a terminator; the text must fit in the field, and the length counts its
// characters.
void copy_text(char* field, int32_t* length, const char* text)
{
    size_t count = std::strlen(text);
    std::memcpy(field, text, count);
    *length = static_cast<int32_t>(count);
}

// Stores `name` into a counted field of `width` characters. A longer name is
// shortened to the field, at a character boundary.
void store_file_name(char* field, int32_t* length, size_t width, const char* name)
{
    size_t count = std::strlen(name);
    if (count > width) {
        count = width;
        // Steps back over UTF-8 continuation bytes: with width 4, "abc" followed by a two-byte
        // character gives count 4 on its second byte, then 3, so only "abc" is stored.
        while (count > 0 && (static_cast<unsigned char>(name[count]) & 0xC0) == 0x80)
            --count;
    }
    std::memcpy(field, name, count);
    *length = static_cast<int32_t>(count);
}

LFD_status_t validate_and_optionally_load_line_font(int where_to_load, int font_number, char* font_line,
                                                    bool isPartOpen)
{
    // Each buffer has one more byte than its limit, for the terminator.
    char font_name[LFD_MAX_NAME_LENGTH + 1];
    char font_pattern[LFD_MAX_ELEMENTS + 1];
    // Validation always runs, and only a valid line is stored; validate-only stores nothing.
    bool flag = false;
    LFD_status_t status =
        LFD_decompose_line_font_and_validate(font_line, isPartOpen, font_name, font_pattern, &flag);
    if (status != LFD_success)
        return status;
    int font = font_number - 1;
    if (where_to_load == LFD_load_to_current_definition) {
        copy_text(lfdcom.font_name[font_number], &lfdcom.font_name_length[font_number], font_name);
        copy_text(lfdcom.font_pattern[font], &lfdcom.font_pattern_length[font], font_pattern);
        // For the current definition the pattern is also made current, and that call's status
        // becomes the result; the flag is stored whatever it returns.
        status = LFD_make_line_font_pattern_current(font_number, font_pattern, isPartOpen);
        lfdcom.font_flag[font] = flag ? 1 : 0;
    } else if (where_to_load == LFD_load_to_default_definition) {
        copy_text(cdfcmi.font_name[font], &cdfcmi.font_name_length[font], font_name);
        copy_text(cdfcmi.font_pattern[font], &cdfcmi.font_pattern_length[font], font_pattern);
        cdfcmi.font_flag[font] = flag ? 1 : 0;
    }
    return status;
}

int run_phase(int phase, int where_to_load, const char* file_path, bool isPartOpen)
{
    if (tracing()) {
        RDEBUG_print_note("Starting phase %d", phase);
        RDEBUG_print_note("FONT_NUM_DEFINABLE: %d", FONT_NUM_DEFINABLE);
    }
    OpenFile file;
    if (int code = file.open(file_path); code != 0)
        return platform_failure("CFI_open_file failed: [%d] %s", code);
    Line line;
    // The header line is read but its text is not checked.
    if (int code = file.read(line); code != 0)
        return platform_failure("CFI_read_line of header line failed: [%d] %s", code);
    // Exactly one line is read per definable font; any lines after the last are never read.
    for (int font_number = 1; font_number <= FONT_NUM_DEFINABLE; ++font_number) {
        if (int code = file.read(line); code != 0)
            return platform_failure("CFI_read_line failed: [%d] %s", code);
        LFD_status_t status =
            validate_and_optionally_load_line_font(where_to_load, font_number, line.get(), isPartOpen);
        if (status != LFD_success) {
            if (tracing())
                RDEBUG_print_note(status == LFD_symbol_not_found
                                      ? "validate_and_optionally_load_line_font did not find a symbol"
                                      : "validate_and_optionally_load_line_font found invalid data");
            return status;
        }
    }
    // A failing close is still reported, even after all lines were valid.
    if (int code = file.close(); code != 0)
        return platform_failure("CFI_close_file failed: [%d] %s", code);
    return LFD_success;
}

int store_definition_file_name(int where_to_load, const char* file_path)
{
    char* simple = nullptr;
    if (int code = CFI_get_simple_name(file_path, kFileKind, &simple); code != 0) {
        if (tracing())
            RDEBUG_print_note("CFI_get_simple_name failed for file_path [%s]: [%d] %s", file_path, code,
                              ERROR_decode(code));
        return code;
    }
    // The name takes ownership of the text the platform returned; the stored copy is shortened to
    // fit its field.
    SmText name(simple);
    if (where_to_load == LFD_load_to_current_definition)
        store_file_name(lfdcom.definition_file_name.text, &lfdcom.definition_file_name.length,
                        sizeof lfdcom.definition_file_name.text, name.get());
    else
        store_file_name(cdfcmi.definition_file_name.text, &cdfcmi.definition_file_name.length,
                        sizeof cdfcmi.definition_file_name.text, name.get());
    return 0;
}

int load_file(LFD_where_to_load_font_definition_t where_to_load, const char* file_path, bool isPartOpen)
{
    if (tracing())
        RDEBUG_print_enter("LFD_load_font_definition_file", "isPartOpen %s  Loading file [%s] to %s",
                           isPartOpen ? "true" : "false", file_path ? file_path : "",
                           destination_name(where_to_load));
    // Phase 1 only validates, and phase 2 runs only if phase 1 returned 0, so a file with a bad
    // line leaves both definitions unchanged.
    for (int phase = 1; phase <= 2; ++phase) {
        int where = phase == 1 ? LFD_validate_only : where_to_load;
        if (int status = run_phase(phase, where, file_path, isPartOpen); status != 0)
            return status;
    }
    if (where_to_load == LFD_validate_only)
        return LFD_success;
    // An unknown code reaches here after two validating passes, because
    // validate_and_optionally_load_line_font stores only for the two load codes.
    if (where_to_load != LFD_load_to_current_definition && where_to_load != LFD_load_to_default_definition) {
        if (tracing())
            RDEBUG_print_note("Invalid where_to_load value %d", where_to_load);
        return LFD_invalid_data;
    }
    if (int code = store_definition_file_name(where_to_load, file_path); code != 0)
        return code;
    // Only the current definition is dumped; a load to the defaults is not.
    if (where_to_load == LFD_load_to_current_definition)
        dump_current_definition();
    return LFD_success;
}

} // namespace
} // namespace prefbase::linefont

using namespace prefbase::linefont;

int LFD_load_font_definition_file(LFD_where_to_load_font_definition_t where_to_load, const char* file_path,
                                  bool isPartOpen)
{
    return load_file(where_to_load, file_path, isPartOpen);
}

// file_path[0] holds the character count, and the characters start at file_path + 1.
int LFD_load_font_definition_file(LFD_where_to_load_font_definition_t where_to_load, int* file_path,
                                  bool isPartOpen)
{
    if (tracing())
        RDEBUG_print_enter("LFD_load_font_definition_file", "where: %s  isPartOpen: %s",
                           where_name(where_to_load), isPartOpen ? "true" : "false");
    if (file_path == nullptr || file_path[0] < 0)
        return LFD_invalid_data;
    char* characters = reinterpret_cast<char*>(file_path + 1);
    // The terminator goes into the caller's array at the counted position, so that array must hold
    // one more character than the count.
    characters[file_path[0]] = '\0';
    int status = load_file(where_to_load, characters, isPartOpen);
    if (tracing())
        RDEBUG_print_returning("LFD_load_font_definition_file", "load_file_status: %d [%s]", status,
                               lfd_status_name(status));
    return status;
}
