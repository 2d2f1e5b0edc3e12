// The formatters under the exported FORMAT_ functions, and the precision
// usage they share.
#ifndef PREFBASE_FORMAT_FORMAT_INTERNAL_H
#define PREFBASE_FORMAT_FORMAT_INTERNAL_H

namespace prefbase::format {

// The decimal-point column of every field that has a point: the 16 fraction
// places and the point itself end the 49-character field.
inline constexpr int kPointColumn = 32;

// What the field formatter found in the text it wrote.
struct Field {
    int leadingBlanks = 0;
    int pointIndex = -1;        // -1: the text has no point
    bool generalFormat = false; // written in the "%g" form
};

// Writes `value` into `buffer` (FORMAT_BUFFER_SIZE bytes) right-aligned in
// the 49-character field, with 14 significant digits or, without system
// precision, at most `decimalsLimit` decimals (a negative limit allows
// none). Returns true when the value did not fit and was written with "%g".
bool format_core(double value, bool useSystemPrecision, int decimalsLimit, char* buffer);

// The core, then the leading blanks counted and the point written as "."
// at its index.
Field format_field(double value, bool useSystemPrecision, int decimals, char* buffer);

// The precision usage, read from the customer defaults on first need.
struct PrecisionUsage {
    bool useSystemPrecision;
    int decimals;
};
PrecisionUsage current_precision_usage();
// The stored flag as it stands, without reading the defaults.
bool stored_use_system_precision();

} // namespace prefbase::format

#endif // PREFBASE_FORMAT_FORMAT_INTERNAL_H
