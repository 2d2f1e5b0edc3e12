// The exported formatters: the field for listings and text, the widest parts
// of a set of values, texts for printf columns and the persistent text of
// the gwif interface.
#include <algorithm>
#include <cstring>

#include "prefbase/format.h"
#include "prefbase/format/format_internal.h"
#include "prefbase/platform/numora.h"
#include "prefbase/platform/solra.h"

namespace prefbase::format {
namespace {

// Characters kept in front of the point of a printf column.
constexpr int kPrintfColumnBefore = 6;
// Digit budget of ask_max: the digits of a listed value that count, a minus
// sign taking one more.
constexpr int kDigitBudget = 15;

void write_field(const Field& field, int* leading_blanks, int* point_index)
{
    if (leading_blanks != nullptr)
        *leading_blanks = field.leadingBlanks;
    if (point_index != nullptr)
        *point_index = field.pointIndex;
}

struct Widths {
    int before; // characters in front of the point, a minus sign included
    int after;  // places behind it, see value_widths
};

// How wide `value` prints in a listing. The fraction width is measured up to
// the digit budget: the places behind the point up to its last digit that is
// not a zero, plus one (so ".45" counts 3 and ".000" counts 1), or all the
// budgeted places when the budget ends on another digit.
Widths value_widths(double value)
{
    char buffer[FORMAT_BUFFER_SIZE];
    int lead = 0;
    int point = -1;
    FORMAT_real_for_listing(value, buffer, &lead, &point);
    int length = static_cast<int>(std::strlen(buffer));
    // A text without a point (the general form, or a whole number too long
    // for one) lies wholly in front of where the point would be.
    if (point < 0)
        return {length - lead, 0};

    int before = point - lead;
    int budget = value < 0.0 ? kDigitBudget + 1 : kDigitBudget;
    int last = std::min(lead + budget, length - 1);
    if (buffer[last] != '0')
        return {before, last - point};
    int index = last;
    while (index > point && buffer[index] == '0')
        --index;
    return {before, index - point + 1};
}

bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Removes the zeros that end a fraction, and then a point left bare. A text
// whose last run of digits does not follow a point (a whole number, "1e+50")
// keeps its zeros.
void strip_trailing_zeros(char* text)
{
    int length = static_cast<int>(std::strlen(text));
    if (length == 0)
        return;
    int index = length - 1;
    while (index > 0 && is_digit(text[index]))
        --index;
    if (text[index] != '.')
        return;
    while (length > index + 1 && text[length - 1] == '0')
        --length;
    if (length == index + 1)
        --length;
    text[length] = '\0';
}

} // namespace
} // namespace prefbase::format

using namespace prefbase::format;

extern "C" {

PREFBASE_API void FORMAT_real(double value, char buffer[])
{
    if (buffer != nullptr)
        format_core(value, true, 0, buffer);
}

PREFBASE_API void FORMAT_real_for_listing(double value, char buffer[], int* leading_blanks, int* point_index)
{
    PrecisionUsage usage = current_precision_usage();
    Field field;
    if (buffer != nullptr)
        field = format_field(value, usage.useSystemPrecision, usage.decimals, buffer);
    write_field(field, leading_blanks, point_index);
}

PREFBASE_API void FORMAT_real_for_text(double value, char buffer[], int* leading_blanks, int* point_index)
{
    Field field;
    if (buffer != nullptr)
        field = format_field(value, true, 0, buffer);
    write_field(field, leading_blanks, point_index);
}

PREFBASE_API char* FORMAT_real_for_gwif_text(double value, int decimals)
{
    int limit = acom.decimalPlacesLimit;
    if (decimals < 0)
        decimals = limit;
    decimals = std::min(decimals, limit);
    // A negative limit in acom leaves no decimals, rather than a cut in
    // front of the point.
    decimals = std::max(decimals, 0);

    char buffer[FORMAT_BUFFER_SIZE];
    Field field = format_field(value, stored_use_system_precision(), decimals, buffer);
    char* text = SM_string_copy_persistent(buffer + field.leadingBlanks);
    char* point = std::strchr(text, '.');
    if (field.generalFormat || point == nullptr)
        return text;
    if (decimals == 0)
        *point = '\0';
    else if (std::strlen(point + 1) > static_cast<size_t>(decimals))
        point[decimals + 1] = '\0';
    return text;
}

PREFBASE_API void FORMAT_ask_max(int count, double* values, int* max_before, int* max_after)
{
    int before = 0;
    int after = 0;
    for (int i = 0; values != nullptr && i < count; ++i) {
        Widths widths = value_widths(values[i]);
        before = std::max(before, widths.before);
        after = std::max(after, widths.after);
    }
    PrecisionUsage usage = current_precision_usage();
    if (!usage.useSystemPrecision)
        after = usage.decimals;
    if (max_before != nullptr)
        *max_before = before;
    if (max_after != nullptr)
        *max_after = after;
}

PREFBASE_API char* FORMAT_real_for_printf_dp(double value, int decimals, char buffer[])
{
    if (buffer == nullptr)
        return nullptr;
    int before = 0;
    int after = 0;
    FORMAT_ask_max(1, &value, &before, &after);
    int kept = decimals < 0 ? after : std::min(after, decimals);

    int lead = 0;
    int point = -1;
    FORMAT_real_for_listing(value, buffer, &lead, &point);
    if (point <= 0)
        return buffer;
    int end = point + kept + 1;
    if (end < static_cast<int>(std::strlen(buffer)))
        buffer[end] = '\0';
    if (before <= kPrintfColumnBefore && point >= kPrintfColumnBefore)
        return buffer + point - kPrintfColumnBefore;
    return buffer + lead;
}

PREFBASE_API char* FORMAT_real_for_printf(double value, char buffer[])
{
    char* text = FORMAT_real_for_printf_dp(value, -1, buffer);
    if (text == nullptr)
        return nullptr;
    while (is_space(*text))
        ++text;
    strip_trailing_zeros(text);
    return text;
}

} // extern "C"
