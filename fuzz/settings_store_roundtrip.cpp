// Fuzz target: a settings store built from arbitrary keys and values (the
// input split at NUL bytes into key, value, key, value, ...; a key starting
// with '-' deletes the entry of the rest) and written over an existing file.
// Every update a settings line can hold is taken; the others are refused
// (-3) and change nothing. The written file reads back as the store: the
// same entries in the same order, every value as it was set.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "prefbase/dataexchange/trans_setting_internal.h"
#include "prefbase/platform/solra.h"
#include "prefbase/trans_setting.h"

namespace {

using prefbase::dataexchange::setting_records;
using prefbase::fuzz::contents;
using prefbase::fuzz::overwrite;
using prefbase::fuzz::require;

constexpr std::string_view kPreviousText = "Previous=contents\n";

using Walked = std::vector<std::tuple<int, std::string, std::string>>;

Walked walk()
{
    Walked items;
    char* key = nullptr;
    char* value = nullptr;
    for (int next = 0, status; (status = TRANS_setting_getnextitem(next, &key, &value)) != -1; next = 1) {
        items.emplace_back(status, key, value);
        SM_free(key);
        SM_free(value);
    }
    return items;
}

std::string got(const std::string& key)
{
    char* value = nullptr;
    int status = TRANS_setting_getsetting(key.c_str(), &value);
    std::string text = status == 0 && value ? value : "(status " + std::to_string(status) + ")";
    SM_free(value);
    return text;
}

std::string next_text(std::string_view& input)
{
    size_t end = std::min(input.find('\0'), input.size());
    std::string text(input.substr(0, end));
    input.remove_prefix(std::min(end + 1, input.size()));
    return text;
}

bool line_can_hold(const std::string& key, const std::string& value)
{
    return key.find_first_of("=:!\r\n") == std::string::npos && value.find_first_of("!\r\n") == std::string::npos;
}

// Applies the input's updates and deletions; every update the store takes
// must be got back exactly (item separators as ',').
void apply(std::string_view input)
{
    while (!input.empty()) {
        std::string key = next_text(input);
        if (key.starts_with('-')) {
            TRANS_setting_deletesetting(key.c_str() + 1);
            continue;
        }
        std::string value = next_text(input);
        if (!line_can_hold(key, value)) {
            std::vector<prefbase::dataexchange::SettingRecord> before = *setting_records();
            int status = TRANS_setting_updatesetting(key.c_str(), value.c_str());
            require(status == -3 && *setting_records() == before, "a refused update changes nothing");
            continue;
        }
        int status = TRANS_setting_updatesetting(key.c_str(), value.c_str());
        require(status == 0 || status == 1, "an update a line can hold is taken");
        std::replace(value.begin(), value.end(), TRANS_SETTING_ITEM_SEPARATOR, ',');
        require(got(key) == value, "the value got is the value set");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static prefbase::fuzz::WorkDirectory work;
    static const std::string file = work.file("settings.set");
    static const std::string copy = work.file("copy.set");

    TRANS_setting_cleanupsetting();
    require(TRANS_setting_updatesetting("First", "1") == 1, "a store starts");
    apply({reinterpret_cast<const char*>(data), size});
    Walked before = walk();
    std::map<std::string, std::string> values;
    for (const auto& [status, key, value] : before)
        values.emplace(key, got(key));

    overwrite(file, kPreviousText);
    int status = TRANS_setting_writesettingfile(file.c_str());
    if (status != 0) {
        require(contents(file) == kPreviousText, "a failed write leaves the file");
        return 0;
    }
    require(TRANS_setting_readsettingfile(file.c_str()) == 0, "the written file reads");
    require(walk() == before, "the written file walks as the store did");
    for (const auto& [key, value] : values)
        require(got(key) == value, "every entry reads back as it was got");
    require(TRANS_setting_writesettingfile(copy.c_str()) == 0, "the store read back is written");
    require(contents(copy) == contents(file), "writing what was read back gives the same file");
    TRANS_setting_cleanupsetting();
    return 0;
}
