// Fuzz target: the real-number formatters over arbitrary doubles (NaN,
// infinities, subnormals, signed zeros, huge exponents) and decimal counts.
// The input is read as: the value (8 bytes), the decimals asked for (4), a
// switch byte (bit 0: system precision), the listing decimals set (4), the
// decimal-places limit of acom (4), then further values for the widest-part
// measure. Every buffer is exactly FORMAT_BUFFER_SIZE bytes on the heap, so
// a write or read past it shows; every text ends inside it, and the point
// index is -1 or the point's column inside the text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "prefbase/defaults.h"
#include "prefbase/format.h"
#include "prefbase/format/format_internal.h"
#include "prefbase/platform/numora.h"
#include "prefbase/platform/solra.h"

using prefbase::fuzz::require;

namespace {

// Reads the input front to back; past its end every field reads as zero.
class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    template <class T> T take()
    {
        T value{};
        size_t n = sizeof value < size_ - used_ ? sizeof value : size_ - used_;
        std::memcpy(&value, data_ + used_, n);
        used_ += n;
        return value;
    }
    size_t left() const { return size_ - used_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t used_ = 0;
};

// A formatting buffer of exactly FORMAT_BUFFER_SIZE bytes.
class Buffer {
public:
    Buffer() : bytes_(static_cast<char*>(std::malloc(FORMAT_BUFFER_SIZE)))
    {
        std::memset(bytes_, 'x', FORMAT_BUFFER_SIZE);
    }
    ~Buffer() { std::free(bytes_); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    char* get() { return bytes_; }
    // The text's length; the terminator must lie inside the buffer.
    size_t text_length() const
    {
        const void* end = std::memchr(bytes_, '\0', FORMAT_BUFFER_SIZE);
        require(end != nullptr, "text not terminated inside the buffer");
        return static_cast<const char*>(end) - bytes_;
    }
    bool holds(const char* pointer) const { return pointer >= bytes_ && pointer <= bytes_ + text_length(); }

private:
    char* bytes_;
};

// The field: 49 characters with the point in its column, or the general
// form reported with point index -1.
void check_field(Buffer& buffer, int lead, int point, bool general)
{
    int length = static_cast<int>(buffer.text_length());
    require(lead >= 0 && lead <= length, "leading blanks outside the text");
    require(point == -1 || (point >= 0 && point < length), "point index outside the text");
    if (point >= 0) {
        require(buffer.get()[point] == '.', "no point at the point index");
        require(point == prefbase::format::kPointColumn, "point outside its column");
    }
    if (general)
        require(point == -1, "general form with a point index");
    else
        require(length == FORMAT_FIELD_WIDTH, "field not 49 characters");
}

void check_core(double value, bool system, int decimals)
{
    Buffer buffer;
    prefbase::format::Field field = prefbase::format::format_field(value, system, decimals, buffer.get());
    check_field(buffer, field.leadingBlanks, field.pointIndex, field.generalFormat);

    Buffer plain;
    FORMAT_real(value, plain.get());
    plain.text_length();
}

void check_exported_fields(double value)
{
    Buffer listing;
    int lead = -2;
    int point = -2;
    FORMAT_real_for_listing(value, listing.get(), &lead, &point);
    check_field(listing, lead, point, point == -1 && listing.text_length() != FORMAT_FIELD_WIDTH);

    Buffer text;
    FORMAT_real_for_text(value, text.get(), &lead, &point);
    check_field(text, lead, point, point == -1 && text.text_length() != FORMAT_FIELD_WIDTH);
}

void check_printf_texts(double value, int decimals)
{
    Buffer aligned;
    char* start = FORMAT_real_for_printf_dp(value, decimals, aligned.get());
    require(aligned.holds(start), "printf_dp text outside the buffer");

    Buffer plain;
    start = FORMAT_real_for_printf(value, plain.get());
    require(plain.holds(start), "printf text outside the buffer");
    require(*start != ' ', "printf text starts with a blank");
}

void check_gwif_text(double value, int decimals, int limit)
{
    acom.decimalPlacesLimit = limit;
    char* text = FORMAT_real_for_gwif_text(value, decimals);
    require(text != nullptr && std::strlen(text) < FORMAT_BUFFER_SIZE, "gwif text longer than the field");
    require(text[0] != ' ', "gwif text starts with a blank");
    SM_free(text);
}

void check_widths(Input& input, double first)
{
    std::vector<double> values{first};
    while (input.left() >= sizeof(double) && values.size() < 16)
        values.push_back(input.take<double>());
    int before = -1;
    int after = -1;
    FORMAT_ask_max(static_cast<int>(values.size()), values.data(), &before, &after);
    require(before >= 0 && before <= FORMAT_FIELD_WIDTH, "max_before outside the field");
    require(after >= 0 && after <= 16, "max_after beyond 16 places");
}

void check_decimal_places(int decimals)
{
    int checked = 0;
    int valid = FORMAT_check_decimal_places(decimals, &checked);
    require(checked >= 1 && checked <= FORMAT_SYSTEM_DIGITS, "checked decimals outside 1..14");
    require(valid == (checked == decimals ? 1 : 0), "validity and checked decimals disagree");
}

// The engine on seven empty defaults files, started once for the run.
void start_engine()
{
    static bool started = false;
    if (started)
        return;
    static prefbase::fuzz::WorkDirectory directory;
    const char* variables[] = {"QKII_DEFAULTS_FILE",          "QKII_MODELING_DEFAULTS_FILE", "QKII_CAM_DEFAULTS_FILE",
                               "QKII_SMD_DEFAULTS_FILE",      "QKII_BODYDES_DEFAULTS_FILE",  "QKII_DIE_DEFAULTS_FILE",
                               "QKII_CAEMOTION_DEFAULTS_FILE"};
    for (const char* variable : variables) {
        std::string path = directory.file(variable);
        std::fclose(std::fopen(path.c_str(), "w"));
        setenv(variable, path.c_str(), 1);
    }
    cd_ui_initialize();
    started = true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    start_engine();
    Input input(data, size);
    double value = input.take<double>();
    int decimals = input.take<int32_t>();
    bool system = (input.take<uint8_t>() & 1) != 0;
    int listingDecimals = input.take<int32_t>();
    int limit = input.take<int32_t>();

    check_core(value, system, decimals);
    check_decimal_places(decimals);
    FORMAT_set_precision_usage(system, listingDecimals);
    check_exported_fields(value);
    check_printf_texts(value, decimals);
    check_gwif_text(value, decimals, limit);
    check_widths(input, value);
    return 0;
}
