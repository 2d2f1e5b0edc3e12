// The name checks on platform strings, and the integer-code front ends of
// older callers on strings and fixed-length buffers.
#include <cstring>
#include <exception>
#include <string>

#include "prefbase/names.h"
#include "prefbase/names/names_internal.h"
#include "prefbase/platform/solra.h"

namespace prefbase::names {
namespace {

// Takes the text out of `string`, runs `check` on it and gives the text (or
// what the check replaced it by) back, however the check ends.
template <class Check> int with_text(QKS::UString& string, int* n_chars, int* n_bytes, Check check)
{
    // The guard's destructor reattaches whatever text holds when the function leaves, whether by
    // return or throw. This includes the upper-cased text a check stores through the pointer.
    TEXT_s* text = string.release();
    struct GiveBack {
        QKS::UString& string;
        TEXT_s*& text;
        ~GiveBack() { string.attach(text); }
    } giveBack{string, text};
    // A string with no text reports NAME_ERR_EMPTY with zero counts, without running the check.
    if (TEXT_is_null_text(text)) {
        set_counts(n_chars, n_bytes, 0, 0);
        return NAME_ERR_EMPTY;
    }
    // Platform errors pass unchanged. Other standard exceptions become an internal error, which
    // throws, so control never reaches the end of the function.
    try {
        return check(&text);
    } catch (const QKS::Error::Exception&) {
        throw;
    } catch (const std::exception& error) {
        // The platform's internal-error routine raises QKS::Error::Severe
        // with the source and line noted.
        ERROR_internal(__FILE__, __LINE__, "%s", error.what());
    }
}

// Replaces the string's text by its upper-case form.
void uppercase(QKS::UString& string)
{
    TEXT_s* text = string.release();
    if (text == nullptr)
        return;
    TEXT_s* upper = nullptr;
    // If upper-casing throws, the original text is reattached, so the string keeps it.
    try {
        upper = TEXT_to_upper(text);
    } catch (...) {
        string.attach(text);
        throw;
    }
    // The old text is freed only once the new one exists.
    TEXT_free(text);
    string.attach(upper);
}

bool differ(const QKS::UString& left, const QKS::UString& right)
{
    // This is a byte comparison; a string with no text compares as "".
    return std::strcmp(left.utf8(), right.utf8()) != 0;
}

} // namespace
} // namespace prefbase::names

using namespace prefbase::names;

int NAME_validate_with_exceptions(QKS::UString& text, const char* forbidden, bool allow_multibyte,
                                  int max_chars, int* n_chars, int* n_bytes)
{
    return with_text(text, n_chars, n_bytes, [&](TEXT_s** t) {
        return NAME_validate_with_exceptions(*t, forbidden, allow_multibyte, max_chars, n_chars, n_bytes);
    });
}

int NAME_validate_name(QKS::UString& name, int* n_chars, int* n_bytes)
{
    return with_text(name, n_chars, n_bytes,
                     [&](TEXT_s** t) { return NAME_validate_name(*t, n_chars, n_bytes); });
}

int NAME_validate_name_allow_at_sign(QKS::UString& name, int* n_chars, int* n_bytes)
{
    return with_text(name, n_chars, n_bytes,
                     [&](TEXT_s** t) { return NAME_validate_name_allow_at_sign(*t, n_chars, n_bytes); });
}

int NAME_validate_title(QKS::UString& title, int* n_chars, int* n_bytes)
{
    return with_text(title, n_chars, n_bytes,
                     [&](TEXT_s** t) { return NAME_validate_title(*t, n_chars, n_bytes); });
}

int NAME_validate_template(QKS::UString& name, int* n_chars, int* n_bytes)
{
    return with_text(name, n_chars, n_bytes,
                     [&](TEXT_s** t) { return NAME_validate_template(*t, n_chars, n_bytes); });
}

int NAME_validate_and_uppercase_name(QKS::UString& name, int* n_chars, int* n_bytes)
{
    return with_text(name, n_chars, n_bytes,
                     [&](TEXT_s** t) { return NAME_validate_and_uppercase_name(t, n_chars, n_bytes); });
}

int NAME_validate_and_uppercase_title(QKS::UString& title, int* n_chars, int* n_bytes)
{
    return with_text(title, n_chars, n_bytes,
                     [&](TEXT_s** t) { return NAME_validate_and_uppercase_title(t, n_chars, n_bytes); });
}

int NAME_validate_and_uppercase_template(QKS::UString& name, int* n_chars, int* n_bytes)
{
    return with_text(name, n_chars, n_bytes,
                     [&](TEXT_s** t) { return NAME_validate_and_uppercase_template(t, n_chars, n_bytes); });
}

int uu332(QKS::UString& name, int kind)
{
    int chars = 0;
    int bytes = 0;
    int code = NAME_VALID;
    // Kinds 1 and 3 upper-case the string in place; kinds 2 and 4 check an upper-cased copy; every
    // other kind upper-cases in place as a name. For kind 2, "a@b" is checked as "A@B", which
    // passes because the at-sign set lacks '@', giving 0.
    if (kind == 1 || kind == 3) {
        code = NAME_validate_and_uppercase_template(name, &chars, &bytes);
    } else if (kind == 2 || kind == 4) {
        QKS::UString upper(name);
        uppercase(upper);
        code = kind == 2 ? NAME_validate_name_allow_at_sign(upper, &chars, &bytes)
                         : NAME_validate_name(upper, &chars, &bytes);
    } else {
        code = NAME_validate_and_uppercase_name(name, &chars, &bytes);
    }
    // Valid and empty both give 0; every other code gives 1.
    return (code == NAME_VALID || code == NAME_ERR_EMPTY) ? 0 : 1;
}

void uu332(const int* length, int* text, const int* kind, int* invalid)
{
    // With a null argument, nothing is written, not even *invalid.
    if (length == nullptr || kind == nullptr || invalid == nullptr)
        return;
    QKS::TemporaryNameUString buffer(text, length);
    QKS::UString copy(buffer);
    *invalid = uu332(copy, *kind);
    // The buffer is rewritten only for upper-casing kinds, and only when the text changed.
    if (*kind != 2 && *kind != 4 && differ(copy, buffer))
        QKS::TemporaryNameString(copy).copyTo(text, *length);
}

int NAME_validate_like_uu333(QKS::UString& name, int kind)
{
    // Trailing blanks are trimmed first, so "AB  " is checked as "AB" and gives 2.
    name.trim_trailing();
    int chars = 0;
    int bytes = 0;
    int code = NAME_VALID;
    if (kind == 1 || kind == 3)
        code = NAME_validate_template(name, &chars, &bytes);
    else if (kind == 2)
        code = NAME_validate_with_exceptions(name, "!*?", false, NAME_MAX_NAME_CHARACTERS, &chars, &bytes);
    else
        code = NAME_validate_name(name, &chars, &bytes);
    // Valid, trailing-blank and empty results return the character count (0 for empty); every
    // other result returns 0.
    bool counted = code == NAME_VALID || code == NAME_ERR_TRAILING_BLANK || code == NAME_ERR_EMPTY;
    return counted ? chars : 0;
}

int NAME_validate_like_uu333(int length, int* text, int kind)
{
    QKS::TemporaryNameUString name(text, &length);
    int result = NAME_validate_like_uu333(name, kind);
    // copyTo writes only the trimmed bytes, so the buffer's bytes past them are left as they were.
    QKS::TemporaryNameString(name).copyTo(text, length);
    return result;
}

int uu333(QKS::UString& name, int kind)
{
    // Upper-casing happens before the trim and check, so the checks see capital letters.
    uppercase(name);
    return NAME_validate_like_uu333(name, kind);
}

void uu333(const int* length, int* text, const int* kind, int* result)
{
    if (length == nullptr || kind == nullptr || result == nullptr)
        return;
    QKS::TemporaryNameUString name(text, length);
    // The trimmed copy is not upper-cased. Comparing it with the checked name detects whether
    // upper-casing changed any letter, and only then is the buffer rewritten.
    QKS::UString trimmed(name);
    trimmed.trim_trailing();
    *result = uu333(name, *kind);
    if (differ(name, trimmed))
        QKS::TemporaryNameString(name).copyTo(text, *length);
}
