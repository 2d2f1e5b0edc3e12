// The line-font pattern language: runs of blanks, dashes and dots, repeat
// counts, and symbols looked up through the host.
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "prefbase/boundary/guarded.h"
#include "prefbase/linefont/linefont_internal.h"
#include "prefbase/platform/solra.h"

namespace prefbase::linefont {
namespace {

// A repeat count has at most this many digits and must fit an int32.
constexpr int kMaxCountDigits = 21;
// Digits accumulate in a long long and are refused once the value passes this, so "2147483647" is
// accepted and "2147483648" fails at its tenth digit; the digit limit above only matters for
// leading zeros, such as twenty-two zeros in a row, whose value never grows.
constexpr long long kMaxCount = INT32_MAX;

// Character test modes.
constexpr int kSymbolNameMode = 0;
// Only kSymbolNameMode widens the test; this mode, like any value other than 0, accepts the digits
// 0 to 9 alone.
constexpr int kDigitsOnlyMode = -1;

// Process-wide hook set by PREFBASE_register_frustrum; while it is null, every symbol in a pattern
// fails.
sbf_find_symbol_fn_t symbol_lookup = nullptr;

// One validation: where it stands in the pattern and the tables it fills.
// Positions and element numbers count from 1.
struct Scan {
    const char* pattern;
    // Pattern length in bytes, already known to lie between 1 and LFD_MAX_ELEMENTS.
    int length;
    bool isPartOpen;
    // Cleared before the scan, because runs add to their element's entry rather than set it.
    double* magnitude;
    int* element_type;
    uint32_t* tag;
    Diagnosis* diagnosis;
    int position = 1;
    int element = 1;
    // Kind of the last run; 0 at the start and after a symbol, so that the next run never merges
    // with either.
    int previous_kind = 0;
    // Count waiting for the next run: digits set it, and a run uses it and resets it to 1.
    int repeat_count = 1;

    // The position is 1-based, hence the minus one; the result is only meaningful while more()
    // holds.
    char current() const { return pattern[position - 1]; }
    bool more() const { return position <= length; }
    // Every element takes at least one character, so this holds for any
    // pattern within the length limit; checked all the same before a write.
    bool element_fits() const { return element >= 1 && element <= LFD_MAX_ELEMENTS; }
};

// Writes the accepted character to *out; in symbol-name mode a lower-case letter is written
// upper-cased, so 'a' comes out as 'A' with *upper_cased set.
bool check_char_and_make_upper_case(char ch, int mode, char* out, bool* upper_cased)
{
    *out = ch;
    *upper_cased = false;
    // Taken unsigned so that the test for bytes of 128 and above also works where char is signed.
    auto byte = static_cast<unsigned char>(ch);
    bool digit = ch >= '0' && ch <= '9';
    bool accept = digit;
    if (mode == kSymbolNameMode && !digit) {
        if (ch >= 'a' && ch <= 'z') {
            *out = static_cast<char>(ch - 'a' + 'A');
            *upper_cased = true;
        }
        accept =
            (ch >= 'A' && ch <= 'Z') || *upper_cased || byte >= 128 || std::strchr("#-./_", ch) != nullptr;
        // strchr also finds the terminating NUL of its set, so without this check a '\0' would
        // pass as a name character.
        accept = accept && ch != '\0';
    }
    // A rejection goes to both the error log and standard output, and only while tracing.
    if (!accept && tracing()) {
        ERROR_lprintf("check_char_and_make_upper_case rejects char %c[%u]\n", ch, byte);
        std::printf("check_char_and_make_upper_case rejects char %c[%u]\n", ch, byte);
    }
    return accept;
}

// Traces the return when tracing and hands the status back unchanged, so a caller can write return
// fail(...).
LFD_status_t fail(LFD_status_t status, const char* routine)
{
    if (tracing())
        RDEBUG_print_returning(routine, "status: %d [%s]", status, lfd_status_name(status));
    return status;
}

// Turns one run of a single character into an element. "3--" gives a dash of 3 + 1 = 4: the first
// character adds the pending count instead of 1, and the rest add 1 each. "-2-" gives one dash of
// 1 + 2 = 3, because the second run has the kind of the first and steps back onto its element.
LFD_status_t process_spaces_dashed_or_dots(Scan& scan, char run)
{
    int kind = run == ' ' ? LFD_ELEMENT_SPACE : run == '-' ? LFD_ELEMENT_DASH : LFD_ELEMENT_DOT;
    // Two runs of one kind separated by a count make one element.
    if (scan.previous_kind == kind)
        --scan.element;
    else
        scan.previous_kind = kind;
    // Fails without a note of its own, so what is told is a caller's note or the status name.
    if (!scan.element_fits())
        return LFD_invalid_data;
    int index = scan.element - 1;
    scan.element_type[index] = kind;
    // Adds rather than assigns, so a merged run extends its element; a count of 0, as in "0-",
    // leaves the first character uncounted.
    scan.magnitude[index] += scan.repeat_count;
    scan.repeat_count = 1;
    ++scan.position;
    // Consumes the rest of the run, stopping at the first different character or at the end.
    while (scan.more() && scan.current() == run) {
        scan.magnitude[index] += 1.0;
        ++scan.position;
    }
    ++scan.element;
    return LFD_success;
}

LFD_status_t process_spaces(Scan& scan) { return process_spaces_dashed_or_dots(scan, ' '); }
LFD_status_t process_dashes(Scan& scan) { return process_spaces_dashed_or_dots(scan, '-'); }
LFD_status_t process_dots(Scan& scan) { return process_spaces_dashed_or_dots(scan, '.'); }

// Reads the whole number in one call. A count of 1 cannot be told apart from no count, since
// repeat_count starts at 1.
LFD_status_t process_digits(Scan& scan)
{
    if (scan.repeat_count > 1) {
        note_failure(scan.diagnosis, scan.position, "repeat_count %d is already > 1", scan.repeat_count);
        return fail(LFD_invalid_data, "process_digits");
    }
    const int first_digit = scan.position;
    long long count = 0;
    int digits = 0;
    char digit = 0;
    bool upper_cased = false;
    while (scan.more() &&
           check_char_and_make_upper_case(scan.current(), kDigitsOnlyMode, &digit, &upper_cased)) {
        // Refused before the value could leave the int32 range.
        if (++digits > kMaxCountDigits) {
            // Both limits report the first digit's position, so the whole count is marked, not the
            // digit that broke it.
            note_failure(scan.diagnosis, first_digit, "repeat_count has more than %d digits", kMaxCountDigits);
            return fail(LFD_invalid_data, "process_digits");
        }
        // count is at most kMaxCount before the multiplication, so the long long cannot overflow.
        count = count * 10 + (digit - '0');
        if (count > kMaxCount) {
            note_failure(scan.diagnosis, first_digit, "repeat_count is larger than %lld", kMaxCount);
            return fail(LFD_invalid_data, "process_digits");
        }
        ++scan.position;
    }
    // The checks above keep count within int32, so the cast keeps its value.
    scan.repeat_count = static_cast<int>(count);
    return LFD_success;
}

// Reads the name between '<' and '>' into `name`; the position ends on '>'.
LFD_status_t read_symbol_name(Scan& scan, LFD_symbol_name_s& name)
{
    // Steps past the '<' that the dispatcher stopped on.
    ++scan.position;
    while (scan.more() && scan.current() != '>') {
        char ch = 0;
        bool upper_cased = false;
        if (!check_char_and_make_upper_case(scan.current(), kSymbolNameMode, &ch, &upper_cased)) {
            note_failure(scan.diagnosis, scan.position, "Found invalid character [%c] {int value %d}",
                         scan.current(), scan.current());
            return LFD_invalid_data;
        }
        if (name.len >= LFD_MAX_SYMBOL_NAME) {
            note_failure(scan.diagnosis, scan.position, "symbol_name->len = %d which is >= %d", name.len,
                         LFD_MAX_SYMBOL_NAME);
            return LFD_invalid_data;
        }
        name.name[name.len++] = ch;
        ++scan.position;
    }
    // The scan ran off the end without a '>', and the failure is placed on the pattern's last
    // byte.
    if (!scan.more()) {
        note_failure(scan.diagnosis, scan.length, "Missing a \">\", found invalid character %c",
                     scan.pattern[scan.length - 1]);
        return LFD_invalid_data;
    }
    // An empty name, as in "<>", is refused.
    if (name.len <= 0) {
        note_failure(scan.diagnosis, scan.position, "symbol_length = %d, <= 0", name.len);
        return LFD_invalid_data;
    }
    name.name[name.len] = '\0';
    return LFD_success;
}

// Reads "<NAME>" into one SYMBOL element whose magnitude is the factor the lookup returns and
// whose tag is the object it returns.
LFD_status_t ProcessSymbol(Scan& scan)
{
    LFD_symbol_name_s name{};
    // A run after a symbol always starts a new element.
    scan.previous_kind = 0;
    // A count cannot apply to a symbol, so "2<S>" fails here.
    if (scan.repeat_count > 1) {
        note_failure(scan.diagnosis, scan.position, "repeat_count [%d] > 1", scan.repeat_count);
        return fail(LFD_invalid_data, "ProcessSymbol");
    }
    if (!scan.element_fits())
        return fail(LFD_invalid_data, "ProcessSymbol");
    int index = scan.element - 1;
    scan.element_type[index] = LFD_ELEMENT_SYMBOL;
    const int opening = scan.position;
    if (LFD_status_t status = read_symbol_name(scan, name); status != LFD_success)
        return fail(status, "ProcessSymbol");
    if (symbol_lookup == nullptr) {
        if (MACH__checking_level >= 1)
            ERROR_note("sbf_find_symbol_fp is still NULL\n");
        note_failure(scan.diagnosis, opening, "Can not process the symbol");
        return fail(LFD_invalid_data, "ProcessSymbol");
    }
    // The symbol file name is loaded on the first lookup that needs it, once per process.
    if (!symbol_file_name_loaded())
        LFD_load_symbol_file_name_from_cust_dflts();
    uint32_t sb_object = 0;
    double symbol_factor = 0.0;
    // The name passed has already been upper-cased by read_symbol_name.
    if (!symbol_lookup(&name, &lfdcom.symbol_file_name, scan.isPartOpen, &sb_object, &symbol_factor)) {
        // Only with an open part is a missing symbol a failure, and then with its own status,
        // LFD_symbol_not_found, which decompose_line passes on unchanged.
        if (scan.isPartOpen) {
            note_failure(scan.diagnosis, opening, "Failed to find symbol [%s]", name.name);
            return fail(LFD_symbol_not_found, "ProcessSymbol");
        }
        // Without an open part a symbol cannot be verified; it is kept.
        if (tracing())
            RDEBUG_print_note("Symbol not found but no part is open");
        // A symbol that is kept unverified gets object 0 and a factor of 1.
        sb_object = 0;
        symbol_factor = 1.0;
    }
    scan.magnitude[index] = symbol_factor;
    scan.tag[index] = sb_object;
    // Steps past the closing '>', where read_symbol_name left the position.
    ++scan.position;
    ++scan.element;
    return LFD_success;
}

// Runs the scanner for the character at the position; traces a failure.
LFD_status_t dispatch(Scan& scan, bool* symbol_seen)
{
    // Each scanner moves the position forward by at least one character on success, so the loop in
    // validate_line_font_pattern ends.
    char ch = scan.current();
    LFD_status_t status = LFD_success;
    const char* failure = nullptr;
    if (ch >= '0' && ch <= '9') {
        status = process_digits(scan);
        failure = "process_digits failed: %d [%s]";
    } else if (ch == ' ') {
        status = process_spaces(scan);
        failure = "process_spaces failed: %d";
    } else if (ch == '-') {
        status = process_dashes(scan);
        failure = "process_dashes failed: %d";
    } else if (ch == '.') {
        status = process_dots(scan);
        failure = "process_dots failed: %d";
    } else if (ch == '<') {
        status = ProcessSymbol(scan);
        *symbol_seen = status == LFD_success;
        failure = "ProcessSymbol failed %d [%s]";
    } else {
        // Any other character, such as a letter or a tab outside angle brackets, fails at its own
        // position.
        note_failure(scan.diagnosis, scan.position, "LFD_invalid_data: Found an unexpected character [%c]", ch);
        return LFD_invalid_data;
    }
    if (status != LFD_success && tracing())
        RDEBUG_print_note(failure, status, lfd_status_name(status));
    return status;
}

} // namespace

const char* lfd_status_name(int status)
{
    switch (status) {
    case LFD_success:
        return "LFD_success";
    case LFD_symbol_not_found:
        return "LFD_symbol_not_found";
    case LFD_invalid_data:
        return "LFD_invalid_data";
    default:
        return "Not an LFD code";
    }
}

const char* element_kind_name(int kind)
{
    switch (kind) {
    case LFD_ELEMENT_SPACE:
        return "SPACE";
    case LFD_ELEMENT_DASH:
        return "DASH";
    case LFD_ELEMENT_DOT:
        return "DOT";
    case LFD_ELEMENT_SYMBOL:
        return "SYMBOL";
    default:
        return "unknown";
    }
}

// Evaluated on every call, so a change of checking level or flag takes effect at once.
bool tracing() { return MACH__checking_level >= 1 && RDEBUG_ask_flag("LFD"); }

// The first recorded failure wins: later notes, usually the less precise ones from callers, are
// traced but leave reason and position alone. The position is shifted by offset: in the line FONT
// "- .." Y the quote is byte 6, so offset 6 and pattern position 2 give byte 8.
void note_failure(Diagnosis* diagnosis, int pattern_position, const char* format, ...)
{
    bool traced = tracing();
    bool recorded = diagnosis != nullptr && diagnosis->reason[0] == '\0';
    // Nothing would be traced or recorded, so the formatting is skipped.
    if (!traced && !recorded)
        return;
    char text[Diagnosis::kReasonSize];
    va_list arguments;
    va_start(arguments, format);
    // vsnprintf cuts the text to kReasonSize - 1 bytes and always terminates it.
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    if (traced)
        RDEBUG_print_note("%s", text);
    if (recorded) {
        std::memcpy(diagnosis->reason, text, sizeof text);
        // Position 0, meaning the whole text, stays 0 whatever the offset.
        diagnosis->position = pattern_position > 0 ? diagnosis->offset + pattern_position : 0;
    }
}

void tell(LFD_status_t status, const Diagnosis& diagnosis, char* reason, size_t reason_size, int* position)
{
    // On a failure with no recorded reason, the status name stands in, e.g. "LFD_invalid_data" for
    // a run that did not fit.
    const char* text = status == LFD_success ? "" : diagnosis.reason[0] ? diagnosis.reason : lfd_status_name(status);
    if (reason != nullptr && reason_size > 0)
        std::snprintf(reason, reason_size, "%s", text);
    if (position != nullptr)
        *position = status == LFD_success ? 0 : diagnosis.position;
}

LFD_status_t validate_line_font_pattern(int font_number, const char* pattern, bool isPartOpen,
                                        int* num_elements, double* magnitude, int* element_type,
                                        uint32_t* tag, Diagnosis* diagnosis)
{
    if (tracing())
        RDEBUG_print_enter("validate_line_font_pattern", "font_number %d  pattern [%s]", font_number,
                           pattern ? pattern : "");
    // Only whether the pattern is longer than the limit matters, not by how much.
    int length = pattern ? static_cast<int>(strnlen(pattern, LFD_MAX_ELEMENTS + 1)) : 0;
    // A null pattern measures 0 and is refused like an empty one.
    if (length == 0 || length > LFD_MAX_ELEMENTS) {
        // The whole length is told, though: it is measured once, on failure.
        size_t whole = pattern ? std::strlen(pattern) : 0;
        note_failure(diagnosis, 0, "Invalid pattern length %zu", whole);
        return LFD_invalid_data;
    }
    // Element types are left as given; each element up to the final count has its type written by
    // its scanner.
    for (int i = 0; i < LFD_MAX_ELEMENTS; ++i) {
        magnitude[i] = 0.0;
        tag[i] = 0;
    }
    Scan scan{pattern, length, isPartOpen, magnitude, element_type, tag, diagnosis};
    bool symbol_seen = false;
    while (scan.more()) {
        if (LFD_status_t status = dispatch(scan, &symbol_seen); status != LFD_success)
            return status;
    }
    // element is one past the last filled element.
    int count = scan.element - 1;
    LFD_status_t status = LFD_success;
    // A count with no run after it, as in "- -3", fails at the last byte; a trailing "1" passes,
    // since it leaves the count at 1.
    if (scan.repeat_count > 1) {
        note_failure(diagnosis, length, "Invalid repeat_count = %d", scan.repeat_count);
        status = LFD_invalid_data;
    } else if (count < 2 && !symbol_seen) {
        note_failure(diagnosis, 0, "Invalid: Number of elements [%d] < 2 & No Symbol", count);
        status = LFD_invalid_data;
    }
    *num_elements = count;
    if (tracing())
        RDEBUG_print_returning("validate_line_font_pattern", "Returning status = %d [%s], element index: %d",
                               status, lfd_status_name(status), scan.element);
    return status;
}

} // namespace prefbase::linefont

using namespace prefbase::linefont;

extern "C" {

void PREFBASE_register_frustrum(const PREFBASE_frustrum_s* hooks)
{
    // A null hooks pointer clears the lookup, after which every symbol fails.
    symbol_lookup = hooks ? hooks->sbf_find_symbol_fp : nullptr;
}

LFD_status_t LFD_make_line_font_pattern_current(int font_number, char* font_pattern, bool isPartOpen)
{
    int count = 0;
    double magnitude[LFD_MAX_ELEMENTS] = {};
    int element_type[LFD_MAX_ELEMENTS] = {};
    uint32_t tag[LFD_MAX_ELEMENTS] = {};
    LFD_status_t status = validate_line_font_pattern(font_number, font_pattern, isPartOpen, &count, magnitude,
                                                     element_type, tag);
    if (status != LFD_success) {
        if (tracing())
            RDEBUG_print_note("validate_line_font_pattern returned %d [%s]", status, lfd_status_name(status));
        return status;
    }
    // Font number -1 only validates; nothing is stored.
    if (font_number == -1)
        return LFD_success;
    // Only definable fonts have tables; any other number is refused unstored.
    if (font_number < 1 || font_number > FONT_NUM_DEFINABLE) {
        if (tracing())
            RDEBUG_print_note("Invalid font_number %d", font_number);
        return LFD_invalid_data;
    }
    // Font numbers count from 1, so font 1 fills row 0 of the lfdcom tables.
    int font = font_number - 1;
    lfdcom.num_elements[font] = count;
    // Only the first count entries of the font's rows are overwritten; entries beyond them keep
    // earlier values.
    for (int i = 0; i < count; ++i) {
        lfdcom.magnitude[font][i] = magnitude[i];
        lfdcom.element_type[font][i] = element_type[i];
        lfdcom.tag[font][i] = tag[i];
    }
    return LFD_success;
}

LFD_status_t prefbase_linefont_check_pattern(const char* font_pattern, bool isPartOpen, char* reason,
                                             size_t reason_size, int* position)
{
    // Out of memory, the pattern is not known to be good.
    return prefbase::boundary::guarded_value(LFD_invalid_data, [&] {
        int count = 0;
        double magnitude[LFD_MAX_ELEMENTS] = {};
        int element_type[LFD_MAX_ELEMENTS] = {};
        uint32_t tag[LFD_MAX_ELEMENTS] = {};
        // A fresh Diagnosis has offset 0, so the positions told are positions within the pattern
        // itself.
        Diagnosis diagnosis;
        LFD_status_t status = validate_line_font_pattern(-1, font_pattern, isPartOpen, &count, magnitude,
                                                         element_type, tag, &diagnosis);
        tell(status, diagnosis, reason, reason_size, position);
        return status;
    });
}

} // extern "C"

extern "C" PREFBASE_API const char* prefbase_linefont_status_name(int status)
{
    return prefbase::linefont::lfd_status_name(status);
}

extern "C" PREFBASE_API const char* prefbase_linefont_element_name(int kind)
{
    return prefbase::linefont::element_kind_name(kind);
}
