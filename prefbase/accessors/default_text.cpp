// Sizing buffers for text queries of defaults.
#include "prefbase/accessors/default_text.h"

#include <algorithm>
#include <cstring>

#include "prefbase/defaults.h"
#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/engine/engine_internal.h"
#include "prefbase/platform/solra.h"
#include "prefbase/platform/vessa.h"

namespace prefbase::accessors {
namespace {

// Length of the longest text the query of exactly `fullName` may copy.
size_t longest_text(const std::string& fullName)
{
    if (PMAN_is_enabled()) {
        char* text = PMAN_ask_string(fullName.c_str());
        size_t length = text ? std::strlen(text) : 0;
        SM_free(text);
        return length;
    }
    const CD_definition_s* definition = engine::find_default(fullName).definition;
    if (!definition)
        return 0;
    size_t builtIn = definition->defaultValue ? std::strlen(definition->defaultValue) : 0;
    return std::max(std::strlen(engine::current_value(*definition)), builtIn);
}

} // namespace

size_t text_room(const std::string& name)
{
    if (!engine::engine_loaded())
        cd_ui_initialize();
    size_t longest = 0;
    for (const char* suffix : {"", "_EU", "_MU"})
        longest = std::max(longest, longest_text(name + suffix));
    return longest + 1;
}

} // namespace prefbase::accessors
