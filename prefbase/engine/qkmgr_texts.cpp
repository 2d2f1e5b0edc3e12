// The saved data-manager texts: copies of the QKMGR slots, without the
// quotes a defaults file may put around them.
#include <cstring>
#include <string>

#include "prefbase/defaults.h"
#include "prefbase/modules/qkmgr_block.h"
#include "prefbase/platform/solra.h"

namespace {

char* g_savedTexts[CDUI_QKMGR_TEXT_COUNT] = {};

bool valid_index(int index) { return index >= 0 && index < CDUI_QKMGR_TEXT_COUNT; }

// A slot's text; a text that fills the slot has no terminator, so the slot
// is read up to its size at most.
std::string slot_text(int slot)
{
    const auto& slots = prefbase::modules::qkmgr_slots();
    const char* buffer = slots.buffers[slot];
    return std::string(buffer, strnlen(buffer, prefbase::modules::kQkmgrSlotSize));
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
    SM_free(g_savedTexts[index]);
    g_savedTexts[index] = text ? SM_string_copy_persistent(text) : nullptr;
}

} // extern "C"
