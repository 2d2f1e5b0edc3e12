// The messages of the library's error codes, registered with the platform's
// error decoder.
#include "prefbase/names.h"
#include "prefbase/platform/solra.h"

namespace {

// Codes from the base up to base + count are the library's.
constexpr int kCodeCount = 5000;

// The table ends with the code-0 entry, as ERROR_decode_in_table expects.
const ERROR_message_s kMessages[] = {
    {NAME_ERR_NON_PRINTABLE, "A non-printable character was entered."},
    {NAME_ERR_TOO_LONG, "The name exceeds the maximum length."},
    {NAME_ERR_NAME_TOO_LONG, "A maximum of 30 characters may be entered"},
    {NAME_ERR_TITLE_TOO_LONG, "A maximum of 50 characters may be entered"},
    {NAME_ERR_EMPTY, "At least one character must be specified"},
    {NAME_ERR_NULL_TEXT, "Null pointer passed for name validation"},
    {NAME_ERR_INVALID_CHARACTER, "An invalid character was entered."},
    {NAME_ERR_NAME_INVALID_CHARACTER, "One of the invalid characters @!*? was entered."},
    {NAME_ERR_TEMPLATE_INVALID_CHARACTER, "One of the invalid characters @! was entered."},
    {NAME_ERR_MULTIBYTE, "Names do not support multibyte characters."},
    {NAME_ERR_LEADING_BLANK, "Leading blanks are not allowed."},
    {NAME_ERR_TRAILING_BLANK, "Trailing blanks are not allowed."},
    {NAME_ERR_AT_SIGN_NAME_INVALID_CHARACTER, "One of the invalid characters !*? was entered."},
    {NAME_ERR_INDEX_TOO_LARGE, "The index value is too large."},
    {NAME_ERR_CANNOT_DELETE, "The object name cannot be deleted."},
    {NAME_ERR_DUPLICATE_REFERENCE_SET, "A reference set with that name already exists."},
    {NAME_ERR_DUPLICATE_VIEW, "Duplicate view names are not allowed."},
    {NAME_ERR_DUPLICATE_TOLERANCE_FEATURE, "Duplicate tolerance feature names are not allowed."},
    {NAME_ERR_DUPLICATE_DATUM_FRAME, "Duplicate datum reference frame names are not allowed."},
    {0, nullptr},
};

bool registered = false;

} // namespace

extern "C" void NAME_init_module(void)
{
    // The flag makes repeated init calls register the decoder only once.
    if (registered)
        return;
    // Only codes from NAME_ERR_BASE up to kCodeCount beyond it are decoded from this table. A
    // later registration of an overlapping range takes precedence.
    ERROR_register_decoder_fn(NAME_ERR_BASE, kCodeCount, ERROR_decode_in_table, kMessages);
    registered = true;
}
