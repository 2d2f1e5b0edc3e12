// The declared names closest to a name that is not one: for a misspelt name
// in a defaults file (lint) or on the command line (get, describe).
#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "engine_tool.h"

namespace prefbase::tool {
namespace {

constexpr size_t kSuggestionCount = 3;

// Edit distance ignoring case: a wrongly cased module is a likely mistake.
size_t edit_distance(const std::string& left, const std::string& right)
{
    std::vector<size_t> previous(right.size() + 1);
    std::vector<size_t> current(right.size() + 1);
    for (size_t j = 0; j <= right.size(); ++j)
        previous[j] = j;
    for (size_t i = 1; i <= left.size(); ++i) {
        current[0] = i;
        for (size_t j = 1; j <= right.size(); ++j) {
            bool same = std::tolower(static_cast<unsigned char>(left[i - 1])) ==
                        std::tolower(static_cast<unsigned char>(right[j - 1]));
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (same ? 0 : 1)});
        }
        std::swap(previous, current);
    }
    return previous[right.size()];
}

std::string joined(const std::vector<std::string>& names)
{
    std::string text;
    for (size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    return text;
}

// Up to three declared names closest to `name`; names further away than a
// third of its length (two edits at least) are no likely meaning of it.
std::vector<std::string> closest_names(const std::string& name, const std::vector<std::string>& declared)
{
    size_t limit = std::max<size_t>(2, name.size() / 3);
    std::vector<std::pair<size_t, std::string>> close;
    for (const std::string& candidate : declared)
        if (size_t distance = edit_distance(name, candidate); distance <= limit)
            close.emplace_back(distance, candidate);
    std::sort(close.begin(), close.end());
    std::vector<std::string> names;
    for (size_t i = 0; i < close.size() && i < kSuggestionCount; ++i)
        names.push_back(close[i].second);
    return names;
}

} // namespace

std::string did_you_mean(const std::string& name)
{
    static const std::vector<std::string> declared = declared_names();
    std::vector<std::string> close = closest_names(name, declared);
    return close.empty() ? std::string() : "; did you mean " + joined(close) + "?";
}

} // namespace prefbase::tool
