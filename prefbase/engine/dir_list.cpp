/*
 * Turns a list text into its items and, for directory lists, into expanded directories.
 * split_items cuts the text at blanks outside double quotes. directory_items and
 * normalise_directories both start from those items and send each through ENV_expand_name, after
 * protect_dollars has doubled every dollar sign that does not open "${". directory_items keeps an
 * item whose expansion fails, flagged, while normalise_directories drops it and joins the rest
 * with single blanks.
 */
#include "prefbase/engine/dir_list.h"

#include <cctype>

#include "prefbase/platform/solra.h"

namespace prefbase::engine {
namespace {

bool is_blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Only ${NAME} is a reference: every other dollar sign is doubled so that
// the expansion keeps it as a literal.
std::string protect_dollars(const std::string& item)
{
    std::string protectedItem;
    for (size_t i = 0; i < item.size(); ++i) {
        // "a$b${X}" becomes "a$$b${X}", and a trailing "$" becomes "$$".
        protectedItem += item[i];
        if (item[i] == '$' && (i + 1 == item.size() || item[i + 1] != '{'))
            protectedItem += '$';
    }
    return protectedItem;
}

// The expansion of `item`, or false when a reference cannot be expanded.
bool expand(const std::string& item, std::string& expanded)
{
    char* text = ENV_expand_name(protect_dollars(item).c_str());
    if (text == nullptr)
        return false;
    expanded = text;
    SM_free(text);
    return true;
}

} // namespace

std::vector<std::string> split_items(const char* text)
{
    std::vector<std::string> items;
    if (text == nullptr)
        return items;
    const char* p = text;
    while (true) {
        while (*p && is_blank(*p))
            ++p;
        if (*p == '\0')
            break;
        const char* start = p;
        bool quoted = false;
        // Blanks inside quotes stay in the item, so `a "b c" d` gives three items; an unclosed
        // quote runs to the end of the text.
        for (; *p && (quoted || !is_blank(*p)); ++p)
            if (*p == '"')
                quoted = !quoted;
        items.emplace_back(start, p);
        if (*p)
            ++p;
    }
    return items;
}

std::vector<DirectoryItem> directory_items(const char* text)
{
    std::vector<DirectoryItem> items;
    for (std::string item : split_items(text)) {
        // Only a pair of quotes enclosing the whole item is removed; `""` alone yields no item at
        // all.
        if (item.size() >= 2 && item.front() == '"' && item.back() == '"') {
            if (item.size() == 2)
                continue;
            item = item.substr(1, item.size() - 2);
        }
        DirectoryItem entry;
        entry.expanded = expand(item, entry.text);
        // On failure the item is kept as written, without its outer quotes, and expanded is false.
        if (!entry.expanded)
            entry.text = item;
        items.push_back(std::move(entry));
    }
    return items;
}

std::string normalise_directories(const char* text)
{
    std::string joined;
    for (const std::string& item : split_items(text)) {
        std::string expanded;
        // The raw item, outer quotes included, is expanded; an item whose expansion fails is left
        // out.
        if (!expand(item, expanded))
            continue;
        // Every quote is stripped and one pair put around the whole, so `x"y z"` is recorded as
        // `"xy z"`.
        if (expanded.find('"') != std::string::npos) {
            std::string bare;
            for (char c : expanded)
                if (c != '"')
                    bare += c;
            expanded = '"' + bare + '"';
        }
        if (!joined.empty())
            joined += ' ';
        joined += expanded;
    }
    return joined;
}

} // namespace prefbase::engine
