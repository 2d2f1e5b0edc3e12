// prefbase lint: names that the defaults files set but no table declares.
// The engine keeps them in the New module and the validation report never
// shows them, so a misspelt name silently leaves its default unset.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "prefbase/engine/catalogue_internal.h"
#include "tools/prefbase/commands.h"
#include "tools/prefbase/engine_tool.h"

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

// Up to three declared names closest to `name`; names further away than a
// third of its length (two edits at least) are no likely meaning of it.
std::vector<std::string> suggestions(const std::string& name, const std::vector<Declared>& declared)
{
    size_t limit = std::max<size_t>(2, name.size() / 3);
    std::vector<std::pair<size_t, std::string>> close;
    for (const Declared& entry : declared)
        if (size_t distance = edit_distance(name, entry.fullName); distance <= limit)
            close.emplace_back(distance, entry.fullName);
    std::sort(close.begin(), close.end());
    std::vector<std::string> names;
    for (size_t i = 0; i < close.size() && i < kSuggestionCount; ++i)
        names.push_back(close[i].second);
    return names;
}

std::string joined(const std::vector<std::string>& names)
{
    std::string text;
    for (size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    return text;
}

void report(const Setting& setting, const std::vector<Declared>& declared)
{
    std::string where = setting.path + ":" + std::to_string(setting.line) + ": ";
    if (setting.name.empty()) {
        std::printf("%san entry without a name (a blank before the colon?)\n", where.c_str());
        return;
    }
    std::vector<std::string> close = suggestions(setting.name, declared);
    std::printf("%s%s is declared by no table%s%s\n", where.c_str(), setting.name.c_str(),
                close.empty() ? "" : "; did you mean ", close.empty() ? "" : (joined(close) + "?").c_str());
}

} // namespace

int run_lint(const std::string& directory)
{
    start_engine(directory);
    std::vector<Declared> declared = declared_defaults({});
    int undeclared = 0;
    for_each_setting([&](const Setting& setting) {
        if (engine::find_default(setting.name).module != engine::kNewModule)
            return;
        report(setting, declared);
        ++undeclared;
    });
    if (undeclared == 0)
        std::printf("Every name that the files set is declared.\n");
    else
        std::printf("%d %s declared by no table.\n", undeclared,
                    undeclared == 1 ? "entry sets a name" : "entries set names");
    return undeclared == 0 ? kExitOk : kExitWarnings;
}

} // namespace prefbase::tool
