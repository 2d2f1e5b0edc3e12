// The core name check and the kinds built on it, on platform texts.
#include <cctype>
#include <cstdint>

#include "prefbase/names.h"
#include "prefbase/names/names_internal.h"
#include "prefbase/platform/solra.h"

namespace prefbase::names {
namespace {

// Runes from here up are outside what single-byte code pages hold.
constexpr uint16_t kFirstMultibyteRune = 0x10FB;

// Any one of these characters anywhere in a plain name makes it invalid, because the core check
// looks them up with TEXT_first_in_set over the whole text.
constexpr char kNameForbidden[] = "!@*?\":<>`|\\";
// For the at-sign kind only '!', '*' and '?' are refused, so '@' and the other delimiters of the
// plain set pass.
constexpr char kAtSignNameForbidden[] = "!*?";
// This is the plain set without '*' and '?', so templates may hold those two characters but not
// '@'.
constexpr char kTemplateForbidden[] = "!@\":<>`|\\";

// Only space and tab count as blanks at the ends; other control characters below 128 fail the
// printable test instead.
bool is_blank(uint16_t rune) { return rune == ' ' || rune == '\t'; }

// The walk over the characters once length and forbidden set have passed.
int check_characters(TEXT_s* text, bool allow_multibyte, int n_chars)
{
    const char* position = TEXT_ask_utf8(text);
    // p counts characters from 1 and position advances one UTF-8 sequence per step, so p ==
    // n_chars is the last character.
    for (int p = 1; p <= n_chars; ++p, position = TEXT_skip_characters(position, 1)) {
        uint16_t rune = TEXT_to_rune(position);
        // A one-character name is both first and last, so " " reports NAME_ERR_LEADING_BLANK. The
        // tests run per character in order, so the first failing character decides the code.
        if ((p == 1 || p == n_chars) && is_blank(rune)) {
            if (tracing())
                ERROR_lprintf("NAME_validate_with_exceptions: Leading space or tab character in name \n");
            return p == 1 ? NAME_ERR_LEADING_BLANK : NAME_ERR_TRAILING_BLANK;
        }
        // Only runes 1 to 127 are tested for printability. The mask keeps isprint's argument in
        // the unsigned char range. Runes from 128 up never count as non-printable here.
        if (rune >= 1 && rune <= 127 && !std::isprint(rune & 0xFF)) {
            if (tracing())
                ERROR_lprintf("NAME_validate_with_exceptions: non printable character %x \n", rune);
            return NAME_ERR_NON_PRINTABLE;
        }
        // Malformed bytes read as 0xFFFD, which is above the limit, so they are refused too. This
        // fires only when the kind refuses multibyte and UTF-8 mode is off; the platform starts
        // with UTF-8 mode on.
        if (rune >= kFirstMultibyteRune && !allow_multibyte && !QKS::System::InUtf8Mode()) {
            if (tracing())
                ERROR_lprintf("NAME_validate_with_exceptions: multibyte character %x \n", rune);
            return NAME_ERR_MULTIBYTE;
        }
    }
    return NAME_VALID;
}

// A kind: the core check's parameters and how its raw results map.
struct Kind {
    const char* traceName;     // function name in the traces
    const char* nullMessage;   // internal-error text for a null text
    const char* invalidFormat; // trace of an invalid result
    // Null, as for titles, skips the forbidden-character test entirely.
    const char* forbidden;
    bool allowMultibyte;
    // Counted in characters, not bytes.
    int maxChars;
    int invalidCharacterCode; // what NAME_ERR_INVALID_CHARACTER becomes
    int tooLongCode;          // what NAME_ERR_TOO_LONG becomes
};

// Plain names refuse multibyte runes and map the generic codes to the name-specific ones.
constexpr Kind kName{"NAME_validate_name",
                     "Null pointer passed to NAME_validate_name\n",
                     "NAME_validate_name invalid name: %s\n",
                     kNameForbidden,
                     false,
                     NAME_MAX_NAME_CHARACTERS,
                     NAME_ERR_NAME_INVALID_CHARACTER,
                     NAME_ERR_NAME_TOO_LONG};
// Traces and reports as the plain name check does.
constexpr Kind kAtSignName{kName.traceName,
                           kName.nullMessage,
                           kName.invalidFormat,
                           kAtSignNameForbidden,
                           false,
                           NAME_MAX_NAME_CHARACTERS,
                           NAME_ERR_AT_SIGN_NAME_INVALID_CHARACTER,
                           NAME_ERR_NAME_TOO_LONG};
// Titles have no forbidden set, so the core check never returns NAME_ERR_INVALID_CHARACTER for
// them, and they accept multibyte runes.
constexpr Kind kTitle{"NAME_validate_title",
                      "Null pointer passed to NAME_validate_title\n",
                      "NAME_validate_title invalid name: %s\n",
                      nullptr,
                      true,
                      NAME_MAX_TITLE_CHARACTERS,
                      NAME_ERR_INVALID_CHARACTER,
                      NAME_ERR_TITLE_TOO_LONG};
// Templates share the name length limit but accept multibyte runes.
constexpr Kind kTemplate{"NAME_validate_template",
                         "Null pointer passed to NAME_validate_template\n",
                         "NAME_validate_template invalid name: %s \n",
                         kTemplateForbidden,
                         true,
                         NAME_MAX_NAME_CHARACTERS,
                         NAME_ERR_TEMPLATE_INVALID_CHARACTER,
                         NAME_ERR_NAME_TOO_LONG};

// The upper-casing variants trace under their own names.
Kind renamed(Kind kind, const char* traceName, const char* invalidFormat)
{
    // This works on a copy, so the constexpr kinds stay as they are. Only the traces differ; the
    // limits and codes are those of the base kind.
    kind.traceName = traceName;
    kind.invalidFormat = invalidFormat;
    return kind;
}

// Only the two generic codes are mapped; blank, multibyte, empty and null codes pass through. For
// example, NAME_ERR_TOO_LONG under kTitle becomes NAME_ERR_TITLE_TOO_LONG.
int map_result(const Kind& kind, int code)
{
    if (code == NAME_ERR_INVALID_CHARACTER)
        return kind.invalidCharacterCode;
    if (code == NAME_ERR_TOO_LONG)
        return kind.tooLongCode;
    return code;
}

void trace_entry(const Kind& kind, TEXT_s* text)
{
    // The locale copy is heap memory from the platform allocator and is released right after
    // printing.
    char* locale = TEXT_to_locale(text);
    ERROR_lprintf("----------------------------------------------------\n");
    ERROR_lprintf("%s called with:%s\n", kind.traceName, locale);
    SM_free(locale);
}

void trace_exit(const Kind& kind, int code, int n_chars, int n_bytes)
{
    if (code == NAME_VALID)
        ERROR_lprintf("%s valid name with:%d bytes %d chars\n", kind.traceName, n_bytes, n_chars);
    else
        ERROR_lprintf(kind.invalidFormat, ERROR_decode(code));
}

// At checking level 1 or more, ERROR_internal throws. The counts are therefore zeroed and
// NAME_ERR_NULL_TEXT returned only at level 0.
int null_text(const Kind& kind, int* n_chars, int* n_bytes)
{
    if (MACH__checking_level >= 1)
        ERROR_internal(__FILE__, __LINE__, "%s", kind.nullMessage);
    set_counts(n_chars, n_bytes, 0, 0);
    return NAME_ERR_NULL_TEXT;
}

int check_kind(const Kind& kind, TEXT_s* text, int* n_chars, int* n_bytes)
{
    if (text == nullptr)
        return null_text(kind, n_chars, n_bytes);
    // The flag is read once, so the entry and exit traces come as a pair.
    bool trace = tracing();
    if (trace)
        trace_entry(kind, text);
    // Local counts let trace_exit print them even when the caller passes null count pointers.
    int chars = 0;
    int bytes = 0;
    int code = map_result(kind, NAME_validate_with_exceptions(text, kind.forbidden, kind.allowMultibyte,
                                                              kind.maxChars, &chars, &bytes));
    set_counts(n_chars, n_bytes, chars, bytes);
    if (trace)
        trace_exit(kind, code, chars, bytes);
    return code;
}

int uppercase_and_check(const Kind& kind, TEXT_s** text, int* n_chars, int* n_bytes)
{
    if (text == nullptr || *text == nullptr)
        return null_text(kind, n_chars, n_bytes);
    // The caller's text is replaced by the upper-cased copy before checking, whatever the result.
    // So "abc" is validated, and left, as "ABC".
    TEXT_s* upper = TEXT_to_upper(*text);
    TEXT_free(*text);
    *text = upper;
    return check_kind(kind, *text, n_chars, n_bytes);
}

} // namespace

bool tracing() { return MACH__checking_level >= 1 && RDEBUG_ask_flag("arch_name"); }

void set_counts(int* n_chars, int* n_bytes, int chars, int bytes)
{
    if (n_chars)
        *n_chars = chars;
    if (n_bytes)
        *n_bytes = bytes;
}

} // namespace prefbase::names

using namespace prefbase::names;

extern "C" {

int NAME_validate_with_exceptions(TEXT_s* text, const char* forbidden, bool allow_multibyte, int max_chars,
                                  int* n_chars, int* n_bytes)
{
    // The counts are zeroed first, then overwritten once measured.
    set_counts(n_chars, n_bytes, 0, 0);
    size_t byte_length = TEXT_strlen(text);
    int chars = TEXT_count_characters(text);
    // A text too long for an int count is far beyond every maximum anyway.
    int bytes = byte_length > INT32_MAX ? INT32_MAX : static_cast<int>(byte_length);
    set_counts(n_chars, n_bytes, chars, bytes);
    // An empty text returns before any other test, so it never reports blanks or length.
    if (bytes == 0)
        return NAME_ERR_EMPTY;
    int result = NAME_VALID;
    // The forbidden-set test runs after the length test and overrides it. A name that is too long
    // and holds '!' reports NAME_ERR_INVALID_CHARACTER.
    if (chars > max_chars)
        result = NAME_ERR_TOO_LONG;
    if (forbidden != nullptr && TEXT_first_in_set(text, forbidden) != nullptr)
        result = NAME_ERR_INVALID_CHARACTER;
    if (result != NAME_VALID || chars < 1)
        return result;
    // The character walk runs only when length and set have both passed.
    return check_characters(text, allow_multibyte, chars);
}

int NAME_validate_name(TEXT_s* name, int* n_chars, int* n_bytes)
{
    return check_kind(kName, name, n_chars, n_bytes);
}

int NAME_validate_name_allow_at_sign(TEXT_s* name, int* n_chars, int* n_bytes)
{
    return check_kind(kAtSignName, name, n_chars, n_bytes);
}

int NAME_validate_title(TEXT_s* title, int* n_chars, int* n_bytes)
{
    return check_kind(kTitle, title, n_chars, n_bytes);
}

int NAME_validate_template(TEXT_s* name, int* n_chars, int* n_bytes)
{
    return check_kind(kTemplate, name, n_chars, n_bytes);
}

int NAME_validate_and_uppercase_name(TEXT_s** name, int* n_chars, int* n_bytes)
{
    // The static kind is built once, on the first call.
    static const Kind kind = renamed(kName, "NAME_validate_and_uppercase_name",
                                     "NAME_validate_and_uppercase_name invalid name: %s\n");
    return uppercase_and_check(kind, name, n_chars, n_bytes);
}

int NAME_validate_and_uppercase_title(TEXT_s** title, int* n_chars, int* n_bytes)
{
    static const Kind kind = renamed(kTitle, "NAME_validate_and_uppercase_title",
                                     "NAME_validate_and_uppercase_title invalid name: %s\n");
    return uppercase_and_check(kind, title, n_chars, n_bytes);
}

int NAME_validate_and_uppercase_template(TEXT_s** name, int* n_chars, int* n_bytes)
{
    static const Kind kind = renamed(kTemplate, "NAME_validate_and_uppercase_template",
                                     "NAME_validate_and_uppercase_template invalid name: %s \n");
    return uppercase_and_check(kind, name, n_chars, n_bytes);
}

} // extern "C"
