// Fuzz target: arbitrary bytes as a settings store file. The file is read,
// every entry is walked and got, the store is written and read back: the
// second read must give the same entries, and writing it again the same
// bytes. Then an entry is updated with a value taken from the input, and
// the value got back must be exactly the one set, before and after a write
// and a read.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "prefbase/dataexchange/trans_setting_internal.h"
#include "prefbase/platform/solra.h"
#include "prefbase/trans_setting.h"

namespace {

using prefbase::dataexchange::setting_records;
using prefbase::fuzz::require;

// Status and text of TRANS_setting_getsetting for one key.
using Got = std::pair<int, std::string>;
// What the walk hands out, and what getting each record's key gives.
struct Entries {
    std::vector<std::tuple<int, std::string, std::string>> walked;
    std::vector<Got> got;
    bool operator==(const Entries&) const = default;
};


Got get(const std::string& key)
{
    char* value = nullptr;
    int status = TRANS_setting_getsetting(key.c_str(), &value);
    Got got{status, value ? value : "(none)"};
    SM_free(value);
    return got;
}

Entries entries()
{
    Entries all;
    char* key = nullptr;
    char* value = nullptr;
    for (int next = 0, status; (status = TRANS_setting_getnextitem(next, &key, &value)) != -1; next = 1) {
        require(key != nullptr && value != nullptr, "the walk hands out a key and a value");
        all.walked.emplace_back(status, key, value);
        SM_free(key);
        SM_free(value);
    }
    for (const auto& record : *setting_records())
        if (record.key)
            all.got.push_back(get(*record.key));
    return all;
}

std::string contents(const std::string& path)
{
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void write_and_read(const std::string& path)
{
    require(TRANS_setting_writesettingfile(path.c_str()) == 0, "the store is written");
    require(TRANS_setting_readsettingfile(path.c_str()) == 0, "the written file reads");
}

// The first line of the input (up to 60 bytes, ending at a NUL byte) as the
// value of the first entry, or of a new one.
void check_update(const uint8_t* data, size_t size, const std::string& path)
{
    std::string value(reinterpret_cast<const char*>(data), std::min<size_t>(size, 60));
    value = value.substr(0, value.find_first_of('\0'));
    value = value.substr(0, value.find('\n'));
    const auto& records = *setting_records();
    auto keyed =
        std::find_if(records.begin(), records.end(), [](const auto& r) { return r.key.has_value(); });
    std::string key = keyed != records.end() ? *keyed->key : "FUZZ_NEW";
    int status = TRANS_setting_updatesetting(key.c_str(), value.c_str());
    if (status == -3) {
        require(value.find_first_of("!\r") != std::string::npos || key.find('\r') != std::string::npos,
                "only what a line cannot hold is refused");
        return;
    }
    std::string expected = value;
    std::replace(expected.begin(), expected.end(), TRANS_SETTING_ITEM_SEPARATOR, ',');
    require(get(key) == Got{0, expected}, "the value got is the value set");
    write_and_read(path);
    require(get(key) == Got{0, expected}, "the value set reads back after a write");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static prefbase::fuzz::MemoryFile input;
    static prefbase::fuzz::WorkDirectory work;
    static const std::string once = work.file("once.set");
    static const std::string twice = work.file("twice.set");
    input.write(data, size);

    require(TRANS_setting_readsettingfile(input.path()) == 0, "the input reads");
    Entries first = entries();
    write_and_read(once);
    require(entries() == first, "the second read gives the same entries");
    require(TRANS_setting_writesettingfile(twice.c_str()) == 0, "the store is written again");
    require(contents(twice) == contents(once), "writing what was read back gives the same file");

    check_update(data, size, once);
    TRANS_setting_cleanupsetting();
    return 0;
}
