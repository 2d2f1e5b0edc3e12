// The core formatter: a double right-aligned in the 49-character field with
// its point in a fixed column; and the field formatter that finds the
// number's first character and its point in what the core wrote.
#include <cmath>
#include <cstdio>

#include "prefbase/format.h"
#include "prefbase/format/format_internal.h"

namespace prefbase::format {
namespace {

// Values of this magnitude or less print as zero, so that rounding noise and
// negative zero never show as "-0.000...".
constexpr double kZeroMagnitude = 1e-14;

// Fraction places of the field: the number's own decimals are filled up to
// this many with the pad texts below.
constexpr int kFractionPlaces = 16;

// Pad texts. Only their first 17 (a point and 16 zeros) or 16 characters are
// ever written.
constexpr char kPointAndZeros[] = ".000000000000000000000000000";
constexpr char kZeros[] = "000000000000000000000000000";
static_assert(sizeof kPointAndZeros - 1 >= kFractionPlaces + 1);
static_assert(sizeof kZeros - 1 >= kFractionPlaces);

// Digits in front of the point: 1 for 1.0, 3 for 123.45, 0 for 0.5 and -1
// for 0.05.
int integer_digits(double magnitude) { return static_cast<int>(std::floor(std::log10(magnitude) + 1.0)); }

// Decimals that keep FORMAT_SYSTEM_DIGITS significant digits.
int system_decimals(int integerDigits)
{
    if (integerDigits < 0)
        return FORMAT_SYSTEM_DIGITS;
    if (integerDigits < FORMAT_SYSTEM_DIGITS)
        return FORMAT_SYSTEM_DIGITS - integerDigits;
    return 0;
}

int pad_length(int decimals)
{
    if (decimals == 0)
        return kFractionPlaces + 1; // the point comes from the pad
    if (decimals <= kFractionPlaces - 1)
        return kFractionPlaces - decimals;
    return 0;
}

bool write_general(double value, char* buffer)
{
    std::snprintf(buffer, FORMAT_BUFFER_SIZE, "%g", value);
    return true;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

} // namespace

bool format_core(double value, bool useSystemPrecision, int decimalsLimit, char* buffer)
{
    // Infinities and NaN have no digits to line up; "%g" names them.
    if (!std::isfinite(value))
        return write_general(value, buffer);
    int digits = 0;
    if (std::fabs(value) > kZeroMagnitude)
        digits = integer_digits(std::fabs(value));
    else
        value = 0.0;

    int decimals = system_decimals(digits);
    if (!useSystemPrecision && decimalsLimit < decimals)
        decimals = decimalsLimit < 0 ? 0 : decimalsLimit;

    int pad = pad_length(decimals);
    if (pad + digits + 2 > FORMAT_FIELD_WIDTH)
        pad = 0; // whole numbers of 31 digits and more: no point at all
    if (digits + pad + decimals + 2 > FORMAT_FIELD_WIDTH)
        return write_general(value, buffer);

    const char* padText = decimals == 0 ? kPointAndZeros : kZeros;
    std::snprintf(buffer, FORMAT_BUFFER_SIZE, "%*.*f%*.*s", FORMAT_FIELD_WIDTH - pad, decimals, value, pad, pad,
                  padText);
    return false;
}

Field format_field(double value, bool useSystemPrecision, int decimals, char* buffer)
{
    Field field;
    field.generalFormat = format_core(value, useSystemPrecision, decimals, buffer);
    while (buffer[field.leadingBlanks] == ' ')
        ++field.leadingBlanks;
    if (field.generalFormat)
        return field;

    int index = field.leadingBlanks;
    if (buffer[index] == '-')
        ++index;
    while (is_digit(buffer[index]))
        ++index;
    // A whole number without a point ends at the terminator, which stays.
    if (buffer[index] != '\0') {
        buffer[index] = '.'; // whatever the C library wrote as the point
        field.pointIndex = index;
    }
    return field;
}

} // namespace prefbase::format
