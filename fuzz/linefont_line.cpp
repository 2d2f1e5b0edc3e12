// Fuzz target: one font definition line on arbitrary bytes (the first byte
// says whether a part is open). The name and pattern go to buffers of
// exactly the documented room (31 and 133 bytes); a line that passes yields
// an upper-case name of 1 to 30 bytes and a pattern that validates again.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/linefont_symbols.h"
#include "prefbase/linefont.h"

using prefbase::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    prefbase::fuzz::register_symbols();
    bool isPartOpen = (data[0] & 1) != 0;
    std::vector<char> line(data + 1, data + size);
    line.push_back('\0');
    size_t length = std::strlen(line.data());

    auto name = std::make_unique<char[]>(LFD_MAX_NAME_LENGTH + 1);
    auto pattern = std::make_unique<char[]>(LFD_MAX_ELEMENTS + 1);
    bool flag = false;
    LFD_status_t status =
        LFD_decompose_line_font_and_validate(line.data(), isPartOpen, name.get(), pattern.get(), &flag);
    require(std::strlen(line.data()) == length, "the line changed its length");
    if (status != LFD_success)
        return 0;
    size_t name_length = std::strlen(name.get());
    require(name_length >= 1 && name_length <= LFD_MAX_NAME_LENGTH, "name length outside 1..30");
    for (size_t i = 0; i < name_length; ++i)
        require(!(name[i] >= 'a' && name[i] <= 'z'), "lower-case letter in a font name");
    require(std::memcmp(line.data(), name.get(), name_length) == 0, "name is not the start of the line");
    size_t pattern_length = std::strlen(pattern.get());
    require(pattern_length >= 1 && pattern_length <= LFD_MAX_ELEMENTS, "pattern length outside 1..132");
    require(LFD_make_line_font_pattern_current(-1, pattern.get(), isPartOpen) == LFD_success,
            "the returned pattern does not validate");
    return 0;
}
