// Fuzz target: a line-font definition file on arbitrary bytes, loaded into
// the current, the default or no definition, or with an undefined
// destination (chosen by the first byte). A load that does not succeed must
// leave both definitions exactly as they were.
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/linefont_symbols.h"
#include "prefbase/linefont.h"

using prefbase::fuzz::require;

namespace {

constexpr LFD_where_to_load_font_definition_t kDestinations[] = {
    LFD_load_to_current_definition, LFD_load_to_default_definition, LFD_validate_only,
    static_cast<LFD_where_to_load_font_definition_t>(0)};

int load_counted(LFD_where_to_load_font_definition_t where, const char* path, bool isPartOpen)
{
    size_t length = std::strlen(path);
    std::vector<int> counted(2 + length / sizeof(int) + 1, 0);
    counted[0] = static_cast<int>(length);
    std::memcpy(&counted[1], path, length);
    return LFD_load_font_definition_file(where, counted.data(), isPartOpen);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static prefbase::fuzz::MemoryFile file;
    prefbase::fuzz::register_symbols();
    file.write(data + 1, size - 1);
    LFD_where_to_load_font_definition_t where = kDestinations[data[0] & 3];
    bool isPartOpen = (data[0] & 4) != 0;
    bool counted = (data[0] & 8) != 0;

    LFD_make_qk_dflt_line_font_def_current(false);
    lfd005();
    static lfdcom_s current;
    static cdfcmi_s defaults;
    current = lfdcom;
    defaults = cdfcmi;
    int status = counted ? load_counted(where, file.path(), isPartOpen)
                         : LFD_load_font_definition_file(where, file.path(), isPartOpen);
    bool changed = std::memcmp(&current, &lfdcom, sizeof lfdcom) != 0 ||
                   std::memcmp(&defaults, &cdfcmi, sizeof cdfcmi) != 0;
    if (status != LFD_success || where == LFD_validate_only)
        require(!changed, "a load that stored nothing changed a definition");
    if (status == LFD_success && where == LFD_load_to_default_definition)
        require(std::memcmp(&current, &lfdcom, sizeof lfdcom) == 0,
                "loading the default changed the current");
    if (where == 0)
        require(status != LFD_success, "an undefined destination succeeded");
    return 0;
}
