// Fuzz target: line-font pattern validation on arbitrary bytes. The first
// byte chooses the font number and whether a part is open; the rest is the
// pattern. Validation writes tables of exactly 132 entries; a valid pattern
// decomposes into 1 to 132 elements of the four kinds with sound
// magnitudes, and making it current stores exactly that for fonts 1 to 6
// while any other font number leaves the current definition untouched.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "fuzz/fuzz_support.h"
#include "fuzz/linefont_symbols.h"
#include "prefbase/linefont/linefont_internal.h"

namespace {

using prefbase::fuzz::require;

constexpr int kFontNumbers[] = {-1, 1, 2, 3, 4, 5, 6, 0, 7, -2, INT32_MIN, INT32_MAX};

void check_elements(int count, const double* magnitude, const int* kind, const uint32_t* tag)
{
    require(count >= 1 && count <= LFD_MAX_ELEMENTS, "element count outside 1..132");
    for (int i = 0; i < count; ++i) {
        require(kind[i] >= LFD_ELEMENT_SPACE && kind[i] <= LFD_ELEMENT_SYMBOL, "unknown element kind");
        require(magnitude[i] >= 0.0, "negative magnitude");
        if (kind[i] != LFD_ELEMENT_SYMBOL)
            require(tag[i] == 0, "tag on a space, dash or dot");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    prefbase::fuzz::register_symbols();
    int font_number = kFontNumbers[data[0] % (sizeof kFontNumbers / sizeof kFontNumbers[0])];
    bool isPartOpen = (data[0] & 0x80) != 0;
    std::string pattern(reinterpret_cast<const char*>(data + 1), size - 1);
    pattern.resize(std::strlen(pattern.c_str()));

    auto magnitude = std::make_unique<double[]>(LFD_MAX_ELEMENTS);
    auto kind = std::make_unique<int[]>(LFD_MAX_ELEMENTS);
    auto tag = std::make_unique<uint32_t[]>(LFD_MAX_ELEMENTS);
    int count = -1;
    LFD_status_t status = prefbase::linefont::validate_line_font_pattern(
        font_number, pattern.c_str(), isPartOpen, &count, magnitude.get(), kind.get(), tag.get());
    require(status == LFD_success || status == LFD_symbol_not_found || status == LFD_invalid_data,
            "unknown status");
    if (status == LFD_success) {
        require(pattern.size() >= 1 && pattern.size() <= LFD_MAX_ELEMENTS, "valid pattern of a bad length");
        check_elements(count, magnitude.get(), kind.get(), tag.get());
    }
    if (status == LFD_symbol_not_found)
        require(isPartOpen, "symbol not found without an open part");

    static lfdcom_s before;
    before = lfdcom;
    LFD_status_t current = LFD_make_line_font_pattern_current(font_number, pattern.data(), isPartOpen);
    bool definable = font_number >= 1 && font_number <= FONT_NUM_DEFINABLE;
    if (status != LFD_success) {
        require(current == status, "making current disagrees with validation");
    } else if (font_number == -1) {
        require(current == LFD_success, "validation only failed on a valid pattern");
    } else {
        require(current == (definable ? LFD_success : LFD_invalid_data),
                "font number not handled as documented");
    }
    if (current == LFD_success && definable) {
        int font = font_number - 1;
        require(lfdcom.num_elements[font] == count, "stored element count differs");
        require(std::memcmp(lfdcom.element_type[font], kind.get(), sizeof(int) * count) == 0,
                "stored kinds differ");
    } else {
        require(std::memcmp(&before, &lfdcom, sizeof lfdcom) == 0, "a refused pattern changed the tables");
    }
    return 0;
}
