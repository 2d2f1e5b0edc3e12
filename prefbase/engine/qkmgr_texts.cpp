// The saved data-manager texts: copies of the QKMGR slots, without the
// quotes a defaults file may put around them.
#include <algorithm>
#include <cstdint>
#include <string>

#include "prefbase/defaults.h"
#include "prefbase/modules/qkmgr_block.h"
#include "prefbase/platform/solra.h"

namespace {

char* g_savedTexts[CDUI_QKMGR_TEXT_COUNT] = {};

bool valid_index(int index) { return index >= 0 && index < CDUI_QKMGR_TEXT_COUNT; }

// A slot's text, by its length: loading an empty value sets the length to 0
// and leaves the characters of an earlier value in the buffer. A length
// outside the slot is taken as the nearest one inside.
std::string slot_text(int slot)
{
    using prefbase::modules::kQkmgrSlotSize;
    const auto& block = prefbase::modules::qkmgr_block;
    int32_t length = std::clamp(block.lengths[slot], int32_t{0}, int32_t{kQkmgrSlotSize});
    return std::string(block.buffers[slot], static_cast<size_t>(length));
}

std::string without_quotes(const std::string& text)
{
    if (text.empty() || text.front() != '"')
        return text;
    if (text.size() < 2)
        return {};
    return text.substr(1, text.size() - 2);
}

} // namespace

extern "C" {

PREFBASE_API void cdUIremoveQuotesAndSave(void)
{
    for (int i = 0; i < CDUI_QKMGR_TEXT_COUNT; ++i)
        cdUIqkmgrSetDefault(i, without_quotes(slot_text(i)).c_str());
}

// Indexes outside 0..71 are refused: they would reach past the table.
PREFBASE_API const char* cdUIqkmgrGetDefault(int index)
{
    return valid_index(index) ? g_savedTexts[index] : nullptr;
}

PREFBASE_API void cdUIqkmgrSetDefault(int index, const char* text)
{
    if (!valid_index(index))
        return;
    // Copied before the old text goes: `text` may be the old text itself.
    char* copy = text ? SM_string_copy_persistent(text) : nullptr;
    SM_free(g_savedTexts[index]);
    g_savedTexts[index] = copy;
}

} // extern "C"
