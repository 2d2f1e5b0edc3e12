// Value texts of defaults: the conversion rules of every value type, keyword
// lookups, and recording what the files set.
#include <locale.h>

#include <cctype>
#include <cerrno>
#include <cfenv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/engine/dir_list.h"
#include "prefbase/platform/solra.h"
#include "prefbase/platform/vessa.h"

namespace prefbase::engine {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kOneOver180 = 0.005555555555555556;
// Colour numbers run from 1 to this count, both in colour_number and in the colour_numbers table.
constexpr int kColourCount = 216;

bool is_empty(const char* text) { return text == nullptr || *text == '\0'; }

// Failed keyword conversions leave 1, the first code of most keyword sets.
constexpr int kKeywordFailure = 1;

// The decimal integer that begins the text (leading blanks and a sign
// allowed, trailing characters ignored), saturated at the int32 limits;
// false when no digits begin it.
bool leading_integer(const char* text, int32_t* out)
{
    if (is_empty(text))
        return false;
    char* end = nullptr;
    errno = 0;
    // strtol skips leading blanks and takes a sign, so " -42abc" gives -42, while "abc" leaves end
    // at text and is refused.
    long number = std::strtol(text, &end, 10);
    if (end == text)
        return false;
    // Where long is wider than 32 bits, "9999999999" is clamped here to INT32_MAX.
    if (number > INT32_MAX)
        number = INT32_MAX;
    if (number < INT32_MIN)
        number = INT32_MIN;
    *out = static_cast<int32_t>(number);
    return true;
}

// Zeroing first means a refused text still leaves 0 in the target.
bool convert_integer(const char* text, int32_t* out)
{
    *out = 0;
    return leading_integer(text, out);
}

bool convert_real(const char* text, double* out)
{
    *out = 0.0;
    if (is_empty(text))
        return false;
    char* end = nullptr;
    // parse_real reads in the C locale, so "2.5" is read the same whatever the process locale is.
    double number = parse_real(text, &end);
    if (end == text)
        return false;
    *out = number;
    return true;
}

// The last keyword of the list that matches `text`, ignoring case.
const CD_keyword_s* last_keyword_match(const CD_keyword_s* keywords, const char* text)
{
    const CD_keyword_s* match = nullptr;
    // The list must end with an entry whose keyword is null. The scan does not stop at a match, so
    // of two equal keywords the later one's value wins.
    for (const CD_keyword_s* entry = keywords; entry->keyword != nullptr; ++entry)
        if (STR_compare_i(entry->keyword, text) == 0)
            match = entry;
    return match;
}

const CD_keyword_s* first_keyword_match(const CD_keyword_s* keywords, const char* text)
{
    // Unlike last_keyword_match, the earliest equal keyword wins here.
    for (const CD_keyword_s* entry = keywords; entry->keyword != nullptr; ++entry)
        if (STR_compare_i(entry->keyword, text) == 0)
            return entry;
    return nullptr;
}

const CD_keyword_s* keywords_of(const CD_definition_s& definition)
{
    return static_cast<const CD_keyword_s*>(definition.testData);
}

bool value_keyword(const CD_definition_s& definition, const char* text, int* out)
{
    // On refusal *out is left as it was; store_keyword then writes the failure value itself.
    if (text == nullptr || definition.testData == nullptr)
        return false;
    const CD_keyword_s* match = last_keyword_match(keywords_of(definition), text);
    if (match == nullptr)
        return false;
    *out = match->value;
    return true;
}

// The colour number 1 to 216 that `text` writes exactly as "%d" prints it,
// else 0: the answer of a search of the colour number table, without its
// 216 comparisons.
int colour_number(const char* text)
{
    // A leading zero is refused because "%d" never prints one: "0" and "012" give 0, and an empty
    // text fails here too.
    if (text[0] < '1' || text[0] > '9')
        return 0;
    int number = 0;
    for (int i = 0; text[i] != '\0'; ++i) {
        // A fourth character ends the search, so "1234" gives 0, while "217" passes the loop and
        // fails the bound below.
        if (i == 3 || text[i] < '0' || text[i] > '9')
            return 0;
        number = number * 10 + (text[i] - '0');
    }
    return number <= kColourCount ? number : 0;
}

bool colour_keyword(const CD_definition_s& definition, const char* text, int* out)
{
    if (text == nullptr)
        return false;
    // The keyword list is tried first, so a keyword spelled as a number, such as "5", yields its
    // own code rather than colour 5.
    if (definition.testData != nullptr) {
        if (const CD_keyword_s* match = first_keyword_match(keywords_of(definition), text)) {
            *out = match->value;
            return true;
        }
    }
    int colour = colour_number(text);
    if (colour == 0)
        return false;
    *out = colour;
    return true;
}

bool convert_string(const char* text, CD_string_target_s* target)
{
    if (is_empty(text)) {
        // An empty text sets the length to 0 but leaves the buffer untouched.
        if (target->length)
            *target->length = 0;
        return false;
    }
    size_t length = std::strlen(text);
    // A negative capacity counts as 0: nothing is copied and the stored length is 0.
    size_t capacity = target->capacity > 0 ? static_cast<size_t>(target->capacity) : 0;
    size_t stored = length;
    // With capacity 8, "abcdefgh" (length 8) copies 8 bytes and reports 8; "abc" copies 4 bytes,
    // terminator included, and reports 3.
    if (length >= capacity) {
        // A text that fills the buffer is stored without a terminator.
        stored = capacity;
        if (target->buffer && capacity)
            std::memcpy(target->buffer, text, capacity);
    } else if (target->buffer) {
        std::memcpy(target->buffer, text, length + 1);
    }
    if (target->length)
        *target->length = static_cast<int32_t>(stored);
    return true;
}

char** persistent_array(const std::vector<std::string>& items)
{
    // The array has one more pointer than there are items, and that last pointer is null; the
    // array and every string come from the persistent allocator.
    auto** array = static_cast<char**>(SM_alloc_persistent(sizeof(char*) * (items.size() + 1)));
    for (size_t i = 0; i < items.size(); ++i)
        array[i] = SM_string_copy_persistent(items[i].c_str());
    array[items.size()] = nullptr;
    return array;
}

bool convert_list(const char* text, char*** slot)
{
    std::vector<std::string> items = split_items(text);
    *slot = items.empty() ? nullptr : persistent_array(items);
    return !items.empty();
}

bool convert_directory_list(const char* text, char*** slot)
{
    std::vector<std::string> items;
    // Items whose expansion failed still enter the list, as written without their quotes.
    for (DirectoryItem& item : directory_items(text))
        items.push_back(std::move(item.text));
    *slot = items.empty() ? nullptr : persistent_array(items);
    return !items.empty();
}

// The integer rule of QK_FINTEGER; a text it refuses leaves the field.
bool convert_bitfield_integer(const char* text, CD_bitfield_target_s* target)
{
    // Unlike convert_integer, a refused text leaves the bit field as it was.
    int32_t number = 0;
    if (!leading_integer(text, &number))
        return false;
    mbtin(target->word, target->firstBit, target->lastBit, number);
    return true;
}

bool convert_bitfield_keyword(const CD_definition_s& definition, const char* text,
                              CD_bitfield_target_s* target)
{
    int code = 0;
    if (!value_keyword(definition, text, &code))
        return false;
    mbtin(target->word, target->firstBit, target->lastBit, code);
    return true;
}

// Stores the keyword's code, or the failure value when `text` matches none.
bool store_keyword(const CD_definition_s& definition, const char* text, int32_t* out)
{
    int code = 0;
    // On a mismatch the target gets kKeywordFailure, never the untouched old value.
    bool matched = keyword_to_integer(definition, text, &code);
    *out = matched ? code : kKeywordFailure;
    return matched;
}

void store_text(CD_definition_s& definition, const char* text)
{
    size_t length = std::strlen(text);
    // A text of CD_VALUE_SIZE bytes or more goes to longValue; a shorter one fits in value with
    // its terminator.
    if (length >= CD_VALUE_SIZE) {
        definition.longValue = static_cast<char*>(SM_realloc_persistent(definition.longValue, length + 1));
        std::memcpy(definition.longValue, text, length + 1);
        definition.value[0] = '\0';
    } else {
        std::memcpy(definition.value, text, length + 1);
        // Most defaults never held a long value: no call to free nothing.
        if (definition.longValue != nullptr) {
            // This must be freed and nulled, or current_value would go on returning the old long
            // text instead of value.
            SM_free(definition.longValue);
            definition.longValue = nullptr;
        }
    }
}

} // namespace

// A defaults file means the same number whatever locale and rounding mode
// the host application has switched to around its own parsing: values are
// read in the C locale and rounded to nearest, and kept answers stay true.
class NearestRounding {
public:
    // The mode is switched only when it differs, and the destructor restores only in that case.
    NearestRounding() : saved_(std::fegetround())
    {
        if (saved_ != FE_TONEAREST)
            std::fesetround(FE_TONEAREST);
    }
    ~NearestRounding()
    {
        if (saved_ != FE_TONEAREST)
            std::fesetround(saved_);
    }
    NearestRounding(const NearestRounding&) = delete;
    NearestRounding& operator=(const NearestRounding&) = delete;

private:
    int saved_;
};

double parse_real(const char* text, char** end)
{
    // The C numeric locale is created once, on the first call, and kept for the process.
    static const locale_t kC = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
    NearestRounding nearest;
    // strtod_l takes '.' as the decimal point under kC, whatever setlocale chose.
    return strtod_l(text, end, kC);
}

const CD_keyword_s* colour_numbers()
{
    // The table is built on the first call and kept for the process: entries "1" to "216" with the
    // values 1 to 216, then a null keyword.
    static CD_keyword_s* table = nullptr;
    if (table == nullptr) {
        table = static_cast<CD_keyword_s*>(SM_alloc_persistent(sizeof(CD_keyword_s) * (kColourCount + 1)));
        for (int colour = 1; colour <= kColourCount; ++colour)
            table[colour - 1] = {SM_sprintf_persistent("%d", colour), colour};
        table[kColourCount] = {nullptr, 0};
    }
    return table;
}

const char* current_value(const CD_definition_s& definition)
{
    // A non-null longValue takes precedence over value, which store_text relies on when it frees
    // and nulls it.
    return definition.longValue ? definition.longValue : definition.value;
}

bool convert(const CD_definition_s& definition, const char* text, void* target)
{
    NearestRounding nearest; // an angle's radians too
    switch (definition.type) {
    case QK_FINTEGER:
        return convert_integer(text, static_cast<int32_t*>(target));
    case QK_FREAL:
        return convert_real(text, static_cast<double*>(target));
    // 180 becomes 180 × kPi × kOneOver180, that is pi; the product is rounded to nearest under
    // `nearest`.
    case QK_ANGLE: {
        auto* radians = static_cast<double*>(target);
        bool converted = convert_real(text, radians);
        *radians = *radians * kPi * kOneOver180;
        return converted;
    }
    case QK_VALUE:
    case QK_COLOR:
        return store_keyword(definition, text, static_cast<int32_t*>(target));
    case QK_STRING:
        return convert_string(text, static_cast<CD_string_target_s*>(target));
    case QK_LIST:
        return convert_list(text, static_cast<char***>(target));
    case QK_DIR_LIST:
        return convert_directory_list(text, static_cast<char***>(target));
    case QK_FINTEGER_BF:
        return convert_bitfield_integer(text, static_cast<CD_bitfield_target_s*>(target));
    case QK_VALUE_BF:
        return convert_bitfield_keyword(definition, text, static_cast<CD_bitfield_target_s*>(target));
    default:
        return true; // QK_NONE and the manager-only types convert nothing
    }
}

bool convert_file_value(const CD_definition_s& definition, void* target)
{
    bool converted = convert(definition, current_value(definition), target);
    // setCount is above 0 only after set_value recorded a text, so a built-in value alone reports
    // false even when it converts.
    return converted && definition.setCount > 0;
}

bool keyword_to_integer(const CD_definition_s& definition, const char* text, int* out)
{
    switch (definition.type) {
    case QK_VALUE:
    case QK_VALUE_BF:
        // Value keywords take the last match, colours the first match and then a number.
        return value_keyword(definition, text, out);
    case QK_COLOR:
        return colour_keyword(definition, text, out);
    default:
        return false;
    }
}

const char* keyword_for_integer(const CD_keyword_s* keywords, int value)
{
    // A null list, or one with no entry of that value, gives nullptr; of equal values the first
    // entry's keyword is returned.
    for (const CD_keyword_s* entry = keywords; entry && entry->keyword; ++entry)
        if (entry->value == value)
            return entry->keyword;
    return nullptr;
}

const char* type_display_name(int type)
{
    static const char* const kNames[] = {"Finteger",    "Freal",       "QK Value",  "QK String",
                                         "QK List",     "QK Dir List", "Finteger BF", "QK Value BF",
                                         "QK Angle",    "None",        "QK Color"};
    // The type code is the index into kNames, so codes 0 to 10 have names and any other code is
    // "INVALID".
    if (type >= 0 && type < static_cast<int>(sizeof kNames / sizeof kNames[0]))
        return kNames[type];
    return "INVALID";
}

int unit_class(const CD_definition_s& definition)
{
    // Only the first underscore counts: "width_EU" gives 2, but "a_b_EU" compares "b_EU" and gives
    // 0.
    const char* underscore = definition.name ? std::strchr(definition.name, '_') : nullptr;
    if (underscore == nullptr)
        return 0;
    if (std::strcmp(underscore + 1, "EU") == 0)
        return 2;
    if (std::strcmp(underscore + 1, "MU") == 0)
        return 1;
    return 0;
}

Platform platform_class(std::string_view fullName)
{
    // "_WIN" alone (4 characters) gives Neither, while "A_WIN" gives This.
    if (fullName.size() < 5)
        return Platform::Neither;
    if (fullName.ends_with("_UNX"))
        return Platform::Other;
    if (fullName.ends_with("_WIN"))
        return Platform::This;
    return Platform::Neither;
}

void set_value(CD_definition_s& definition, const char* text, int line)
{
    // Setting a name again on the same line does not count again; a new line is counted and
    // becomes the recorded line.
    if (definition.setCount == 0 || definition.lineNumber != line) {
        definition.lineNumber = line;
        ++definition.setCount;
    }
    if (text == nullptr)
        text = "";
    // Directory-checked values and directory lists are stored in normalised form, with references
    // expanded and failed items dropped.
    if (definition.test == QK_DIR_CHECK || definition.type == QK_DIR_LIST) {
        std::string normalised = normalise_directories(text);
        store_text(definition, normalised.c_str());
    } else {
        store_text(definition, text);
    }
}

} // namespace prefbase::engine

extern "C" PREFBASE_API bool cdUIConvertValue(const char* name, const char* text, char** out)
{
    using namespace prefbase::engine;
    if (out == nullptr)
        return false;
    const CD_definition_s* definition = name ? find_default(name).definition : nullptr;
    // A name with no definition (or a null name) gets its text back unchanged, and the call
    // succeeds.
    if (definition == nullptr) {
        *out = SM_string_copy(text);
        return true;
    }
    switch (definition->type) {
    case QK_VALUE:
    case QK_VALUE_BF:
    case QK_COLOR: {
        int code = 0;
        if (!keyword_to_integer(*definition, text, &code))
            return false;
        *out = SM_sprintf("%d", code);
        return true;
    }
    case QK_LIST:
    case QK_DIR_LIST: {
        // A list that the manager holds as anything but a plain string
        // cannot be given as one text.
        const PMAN_pref_t* pref = PMAN_lookup_pref(name);
        // When the manager has no preference of that name, the text is accepted as it is.
        if (pref != nullptr && pref->GetClassId() != PMAN_pref_stringClassId)
            return false;
        *out = SM_string_copy(text);
        return true;
    }
    default:
        *out = SM_string_copy(text);
        return true;
    }
}
