// The current and default line-font definitions: the built-in fonts, copying
// the default into the current definition, the symbol font file name, and
// the by-reference entry points.
#include <algorithm>
#include <cstring>

#include "prefbase/linefont/linefont_internal.h"
#include "prefbase/platform/solra.h"

extern "C" {
// The current definition, value-initialised. Its name arrays are indexed by font number, with
// entry 0 in front of definable fonts 1 to 6, while flags, patterns and element arrays are indexed
// by font number minus one.
lfdcom_s lfdcom{};
// The default definition, value-initialised; unlike lfdcom, every array here, names included, is
// indexed by font number minus one.
cdfcmi_s cdfcmi{};
}

namespace prefbase::linefont {
namespace {

// Name and pattern of a built-in font; both must be no longer than kBuiltInWidth, because
// put_padded fills up to that width.
struct BuiltInFont {
    const char* name;
    const char* pattern;
};

// Definable fonts 1 to 6. The long-dashed pattern begins with two blanks.
constexpr BuiltInFont kBuiltInFonts[FONT_NUM_DEFINABLE] = {
    {"DASHED", " -"}, {"PHANTOM", " - - ------"},  {"CENTER_LINE", " - ------"},
    {"DOTTED", " ."}, {"LONG_DASHED", "  ------"}, {"DOTTED_DASHED", " . ---"},
};
// Flag stored for each built-in font; lines loaded from a definition file store 1 or 0 instead.
constexpr int kBuiltInFlag = 2;
// The built-in texts are stored blank-padded to this width; every field is
// at least as wide.
constexpr size_t kBuiltInWidth = 32;

// Symbol file name used when the default's count is out of range; it is copied without its
// terminator and its length is counted.
constexpr char kFallbackSymbolFile[] = "dummy.sbf";

// Set by LFD_load_symbol_file_name_from_cust_dflts in both of its branches, and read through
// symbol_file_name_loaded.
bool symbol_file_loaded = false;
// Keeps the invalid-count note to its first occurrence.
bool invalid_count_noted = false;

// Copies the text without its terminator and blank-fills the rest of kBuiltInWidth: "DASHED"
// writes 6 letters and 26 blanks. The field is never terminated, so readers go by the stored
// length.
void put_padded(char* field, const char* text)
{
    size_t length = std::strlen(text);
    std::memcpy(field, text, length);
    std::memset(field + length, ' ', kBuiltInWidth - length);
}

int length_of(const char* text) { return static_cast<int>(std::strlen(text)); }

// A length read from a block, limited to the field it describes, so that a
// damaged length never reads or writes outside the field.
int bounded(int32_t length, size_t width)
{
    // A length of -3 gives 0, and a length of 40 for a 32-character field gives 32.
    return std::clamp(static_cast<int>(length), 0, static_cast<int>(width));
}

// The status is traced only; callers never see it.
void make_current_traced(int font_number, char* pattern, bool isPartOpen)
{
    LFD_status_t status = LFD_make_line_font_pattern_current(font_number, pattern, isPartOpen);
    if (tracing())
        RDEBUG_print_note("status from LFD_make_line_font_pattern_current: %d [%s]", status,
                          lfd_status_name(status));
}

// Names are printed with "%.*s" because the fields are unterminated; the raw length is shown, but
// only the bounded one is used to read.
void dump_font(int line_font)
{
    int name_length = bounded(lfdcom.font_name_length[line_font - 1], sizeof lfdcom.font_name[0]);
    RDEBUG_print_message("font_number %d  font_name_length %d  font_name [%.*s]", line_font,
                         lfdcom.font_name_length[line_font - 1], name_length,
                         lfdcom.font_name[line_font - 1]);
    // Line font 1 is name entry 0, which has no pattern elements.
    if (line_font < 2)
        return;
    // Line fonts 2 to 7 are definable fonts 1 to 6, whose elements sit at font number minus one.
    int font = line_font - 2;
    int count = bounded(lfdcom.num_elements[font], LFD_MAX_ELEMENTS);
    RDEBUG_print_message("Font %.*s has %d elements", name_length, lfdcom.font_name[line_font - 1],
                         lfdcom.num_elements[font]);
    for (int i = 0; i < count; ++i)
        RDEBUG_print_message("element %d is type %d [%s]  magnitude %g", i, lfdcom.element_type[font][i],
                             element_kind_name(lfdcom.element_type[font][i]), lfdcom.magnitude[font][i]);
}

} // namespace

bool symbol_file_name_loaded() { return symbol_file_loaded; }

void dump_current_definition()
{
    if (!tracing())
        return;
    RDEBUG_print_message("=============== Current Line Font Definition ===============");
    // Runs to FONT_NUM_DEFINABLE + 1 so that name entry 0 and all six definable fonts are dumped.
    for (int line_font = 1; line_font <= FONT_NUM_DEFINABLE + 1; ++line_font)
        dump_font(line_font);
    RDEBUG_print_message("============ End of Current Line Font Definition ============");
}

} // namespace prefbase::linefont

using namespace prefbase::linefont;

extern "C" {

// Stores every built-in font first and only then makes each pattern current, so all names and
// patterns are in place before the first LFD_make_line_font_pattern_current call.
void LFD_make_qk_dflt_line_font_def_current(bool isPartOpen)
{
    for (int font = 0; font < FONT_NUM_DEFINABLE; ++font) {
        const BuiltInFont& builtIn = kBuiltInFonts[font];
        lfdcom.font_flag[font] = kBuiltInFlag;
        // The name goes to font + 1 because lfdcom's name arrays are indexed by font number.
        lfdcom.font_name_length[font + 1] = length_of(builtIn.name);
        lfdcom.font_pattern_length[font] = length_of(builtIn.pattern);
        put_padded(lfdcom.font_name[font + 1], builtIn.name);
        put_padded(lfdcom.font_pattern[font], builtIn.pattern);
    }
    // A length of 0 leaves the current definition with no definition file name.
    lfdcom.definition_file_name.length = 0;
    for (int font = 0; font < FONT_NUM_DEFINABLE; ++font) {
        // The call takes a writable, terminated text, and the padded field is neither, so the
        // pattern is copied here; 33 bytes hold any built-in pattern.
        char pattern[kBuiltInWidth + 1];
        std::strcpy(pattern, kBuiltInFonts[font].pattern);
        make_current_traced(font + 1, pattern, isPartOpen);
    }
    dump_current_definition();
}

// Puts the same built-in fonts into the default definition, indexed by font minus one throughout;
// no pattern is made current.
void lfd005(void)
{
    for (int font = 0; font < FONT_NUM_DEFINABLE; ++font) {
        const BuiltInFont& builtIn = kBuiltInFonts[font];
        cdfcmi.font_flag[font] = kBuiltInFlag;
        cdfcmi.font_name_length[font] = length_of(builtIn.name);
        cdfcmi.font_pattern_length[font] = length_of(builtIn.pattern);
        put_padded(cdfcmi.font_name[font], builtIn.name);
        put_padded(cdfcmi.font_pattern[font], builtIn.pattern);
    }
    cdfcmi.definition_file_name.length = 0;
}

void LFD_make_cust_dflt_line_font_def_current(bool isPartOpen)
{
    for (int font = 0; font < FONT_NUM_DEFINABLE; ++font) {
        // Lengths are limited to both fields: the default's are the wider.
        int name_length = bounded(cdfcmi.font_name_length[font], sizeof lfdcom.font_name[0]);
        int pattern_length = bounded(cdfcmi.font_pattern_length[font], sizeof lfdcom.font_pattern[0]);
        lfdcom.font_flag[font] = cdfcmi.font_flag[font];
        lfdcom.font_name_length[font + 1] = name_length;
        lfdcom.font_pattern_length[font] = pattern_length;
        std::memcpy(lfdcom.font_name[font + 1], cdfcmi.font_name[font], static_cast<size_t>(name_length));
        std::memcpy(lfdcom.font_pattern[font], cdfcmi.font_pattern[font],
                    static_cast<size_t>(pattern_length));
        // One byte wider than the field, so a full-width pattern still gets its terminator.
        char pattern[sizeof lfdcom.font_pattern[0] + 1];
        std::memcpy(pattern, cdfcmi.font_pattern[font], static_cast<size_t>(pattern_length));
        pattern[pattern_length] = '\0';
        make_current_traced(font + 1, pattern, isPartOpen);
    }
    // The file name length is bounded by the default's field before the copy into the current one.
    int file_length = bounded(cdfcmi.definition_file_name.length, sizeof cdfcmi.definition_file_name.text);
    lfdcom.definition_file_name.length = file_length;
    std::memcpy(lfdcom.definition_file_name.text, cdfcmi.definition_file_name.text,
                static_cast<size_t>(file_length));
    dump_current_definition();
}

// A count from 1 to the field width is copied as it stands; 0, a negative count or a longer count
// falls back to kFallbackSymbolFile.
void LFD_load_symbol_file_name_from_cust_dflts(void)
{
    // The default's field holds 64 characters; a longer count is as wrong as 0.
    int count = cdfcmi.symbol_file_name.length;
    if (count >= 1 && count <= static_cast<int>(sizeof cdfcmi.symbol_file_name.text)) {
        std::memcpy(lfdcom.symbol_file_name.text, cdfcmi.symbol_file_name.text, static_cast<size_t>(count));
        lfdcom.symbol_file_name.length = count;
    } else {
        std::memcpy(lfdcom.symbol_file_name.text, kFallbackSymbolFile, sizeof kFallbackSymbolFile - 1);
        lfdcom.symbol_file_name.length = sizeof kFallbackSymbolFile - 1;
        // Noted only while MACH__checking_level is at least 1, and then once at most.
        if (MACH__checking_level >= 1 && !invalid_count_noted) {
            invalid_count_noted = true;
            ERROR_note("invalid count %d\n", count);
        }
    }
    symbol_file_loaded = true;
}

// The int array is read as characters, and a terminator is written at character *pattern_length: a
// length of 5 writes it at character 5, so the caller's array must hold one character more than
// the length.
void lfd021(const int* font_number, int* pattern_length, int* pattern, bool isPartOpen, int* status)
{
    if (status == nullptr)
        return;
    // A counted pattern longer than the limit cannot be valid; refusing it
    // before the terminator is written keeps a damaged length from writing
    // far outside the caller's buffer.
    if (font_number == nullptr || pattern_length == nullptr || pattern == nullptr || *pattern_length < 1 ||
        *pattern_length > LFD_MAX_ELEMENTS) {
        *status = LFD_invalid_data;
        return;
    }
    char* characters = reinterpret_cast<char*>(pattern);
    characters[*pattern_length] = '\0';
    *status = LFD_make_line_font_pattern_current(*font_number, characters, isPartOpen);
    // Dumping only for the last definable font gives one dump when fonts 1 to 6 are set in order.
    if (*font_number == FONT_NUM_DEFINABLE)
        dump_current_definition();
}

// The name is copied without a terminator. An index outside 0 to FONT_NUM_DEFINABLE, or a null
// name, gives length 0; a null index or length pointer returns with nothing written.
void lfd030(int* index, int* name_length, int* name)
{
    if (index == nullptr || name_length == nullptr)
        return;
    if (*index < 0 || *index > FONT_NUM_DEFINABLE || name == nullptr) {
        *name_length = 0;
        return;
    }
    int length = bounded(lfdcom.font_name_length[*index], sizeof lfdcom.font_name[0]);
    std::memcpy(name, lfdcom.font_name[*index], static_cast<size_t>(length));
    *name_length = length;
}

} // extern "C"
