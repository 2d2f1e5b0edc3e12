// The translator settings store: the lines of a settings file as records in
// file order, read and written through the platform's text-line files.
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "prefbase/dataexchange/trans_setting_internal.h"
#include "prefbase/files/regular_file.h"
#include "prefbase/files/replacement_file.h"
#include "prefbase/files/update_lock.h"
#include "prefbase/platform/solra.h"
#include "prefbase/trans_setting.h"

namespace prefbase::dataexchange {
namespace {

constexpr char kItemSeparator = TRANS_SETTING_ITEM_SEPARATOR;

// Keys whose values are texts: the walk hands their commas out as they are.
constexpr std::array<std::string_view, 16> kTextKeys = {
    "ENTER_START_SECTION", "AUTHOR",          "COMPANY",        "ID_FOR_REC",         "Author",
    "Organization",        "Authorization",   "Description",    "QKI_SEARCH_DIRS",    "COMMENTS",
    "QKI_LAYERE_MASK",     "QKI_LAYERD_MASK", "QKI_LAYER_MASK", "IG2QK_ENABLE_LAYER", "IG2QK_DISABLE_LAYER",
    "IG2QK_LAYER_MASK",
};

// Keys whose continuation lines are list items: the joint is marked.
constexpr std::array<std::string_view, 3> kJointMarkedKeys = {"ENTER_START_SECTION", "QKI_SEARCH_DIRS", "COMMENTS"};

// A file starting with this is another kind of file and holds no settings.
constexpr std::string_view kForeignHeader = "QKII/";

// The records, ending with an empty one that takes the next added entry.
std::optional<std::vector<SettingRecord>> g_records;

// A change made to the store since it was read, by the exact key of the
// entry it changed, to be made again on the file as it is when the store is
// written back to it.
struct StoreChange {
    std::string key;
    std::optional<std::string> value; // none: the entry was deleted
};
// The file the store was read from (by its identity) and the changes since.
std::optional<std::string> g_source;
std::vector<StoreChange> g_changes;
// Where the walk goes on: the record after the last one handed out.
std::optional<size_t> g_position;
unsigned int g_igesClassId = 0;

bool valid_path(const char* path, int& type)
{
    return CFI_get_file_type(path, &type) == 0 && CFI_validate_file_specification(path, type) == 0;
}

// False for an empty file and for one that starts with the foreign header.
bool holds_settings_lines(const char* path)
{
    FILE* stream = QKS::System::SYSS_fopen(path, "r");
    if (stream == nullptr)
        return true; // the open that follows decides
    char head[kForeignHeader.size()];
    size_t count = std::fread(head, 1, sizeof head, stream);
    std::fclose(stream);
    return count != 0 && std::string_view(head, count) != kForeignHeader;
}

void turn_separators_into_commas(std::string& value) { std::replace(value.begin(), value.end(), kItemSeparator, ','); }

// A value whose last character other than a blank is ',' or '&' goes on in
// the next line; ',' stays in the value, '&' and what follows it do not.
void apply_continuation_rule(SettingRecord& record)
{
    std::string& value = *record.value;
    size_t last = value.find_last_not_of(' ');
    if (last == std::string::npos)
        return;
    if (value[last] == ',') {
        record.continuation = ',';
        value.resize(last + 1);
    } else if (value[last] == '&') {
        record.continuation = '&';
        value.resize(last);
    }
}

// Key, value and comment of one line. Only a '=' or ':' before the first '!'
// ends a key: "! a=b" is a comment. A continuation line has no key. A line
// that is neither an entry nor a continuation has a value only when text
// stands before its '!' ("x ,!c"), so a comment reads back as it was.
void fill_record(SettingRecord& record, std::string_view line, bool continuation)
{
    size_t bang = line.find('!');
    size_t valueStart = 0;
    if (!continuation) {
        size_t separator = line.substr(0, bang).find_first_of("=:");
        if (separator != std::string_view::npos) {
            record.key = std::string(line.substr(0, separator));
            valueStart = separator + 1;
        }
    }
    if (bang != std::string_view::npos) {
        if (record.key || continuation || bang > 0)
            record.value = std::string(line.substr(valueStart, bang - valueStart));
        record.comment = std::string(line.substr(bang + 1));
    } else if (record.key || continuation) {
        record.value = std::string(line.substr(valueStart));
    } else {
        record.comment = std::string(line);
    }
}

// A continuation record with an empty value and an empty comment: written as
// "!", it ends a continued value without adding to it.
SettingRecord end_of_value()
{
    SettingRecord record;
    record.value = "";
    record.comment = "";
    return record;
}

// A value that is not continued but ends in ',' or '&' (set whole, or read
// with a code 3 that became ',') would continue into the next line once
// written: it is marked as continued with '&' and followed by an end line.
void end_value_at(std::vector<SettingRecord>& records, size_t index)
{
    const SettingRecord& record = records[index];
    if (!record.value || record.continued())
        return;
    size_t last = record.value->find_last_not_of(' ');
    if (last == std::string::npos || ((*record.value)[last] != ',' && (*record.value)[last] != '&'))
        return;
    records[index].continuation = '&';
    records.insert(records.begin() + static_cast<std::ptrdiff_t>(index) + 1, end_of_value());
}

void add_line(std::vector<SettingRecord>& records, std::string_view line)
{
    bool continuation = records.size() >= 2 && records[records.size() - 2].continued();
    size_t index = records.size() - 1;
    SettingRecord& record = records.back();
    fill_record(record, line, continuation);
    if (record.value) {
        // The continuation rule sees the line as it is: a code 3 at its end
        // is no ','.
        apply_continuation_rule(record);
        turn_separators_into_commas(*record.value);
    }
    records.emplace_back();
    end_value_at(records, index);
}

// The line without the carriage returns that end it: settings files also
// come from a platform whose text files end their lines in CR LF.
std::string_view without_line_end_returns(std::string_view line)
{
    while (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// True when the whole file was read.
bool read_records(int handle, std::vector<SettingRecord>& records)
{
    for (;;) {
        char* text = nullptr;
        int status = CFI_read_iti_line(handle, &text);
        if (status != 0)
            return status == 1;
        std::string_view line = without_line_end_returns(text);
        if (!line.empty())
            add_line(records, line);
        SM_free(text);
    }
}

// Reads the settings file at `path` into `records` (which hold one empty
// record): 0, or -3 for a path that is no valid file specification, -1 when
// it does not open (`records` untouched), -2 when it was not read to its end
// or did not close.
int read_store_file(const char* path, std::vector<SettingRecord>& records)
{
    int type = 0;
    if (!valid_path(path, type))
        return -3;
    // Only a regular file is opened: a FIFO would block the reader.
    if (prefbase::files::regular_file_error(path) != 0)
        return -1;
    bool parse = holds_settings_lines(path);
    int handle = -1;
    CFI_open_iti_text(path, CFI_ITI_READ, type, &handle);
    if (handle < 0)
        return -1;
    bool complete = !parse || read_records(handle, records);
    int status = 0;
    fm1400(&handle, &status);
    return (complete && status == 0) ? 0 : -2;
}

std::string_view without_trailing_blanks(std::string_view text)
{
    size_t end = text.find_last_not_of(' ');
    return text.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

// The entry that `key` names: the first record whose key, trailing blanks
// aside, is `key` itself; without one, the first whose key contains `key`
// (callers look entries up by a part of their key).
std::optional<size_t> find_entry(std::string_view key)
{
    const std::vector<SettingRecord>& records = *g_records;
    std::optional<size_t> containing;
    for (size_t i = 0; i < records.size(); ++i) {
        if (!records[i].key)
            continue;
        std::string_view recordKey = *records[i].key;
        if (without_trailing_blanks(recordKey) == key)
            return i;
        if (!containing && recordKey.find(key) != std::string_view::npos)
            containing = i;
    }
    return containing;
}

bool contains_any(std::string_view text, const auto& words)
{
    return std::any_of(words.begin(), words.end(),
                       [text](std::string_view word) { return text.find(word) != std::string_view::npos; });
}

// The value of the entry at `index` joined over its continuation records.
std::string joined_value(size_t index, std::string_view searchedKey)
{
    const std::vector<SettingRecord>& records = *g_records;
    bool markJoints = contains_any(searchedKey, kJointMarkedKeys);
    std::string result = *records[index].value;
    for (size_t i = index; records[i].continued() && i + 1 < records.size();) {
        const SettingRecord& next = records[++i];
        if (!next.value || next.value->empty())
            continue;
        if (markJoints) {
            size_t comma = result.rfind(',');
            if (comma != std::string::npos)
                result[comma] = kItemSeparator;
        }
        result += *next.value;
    }
    return result;
}

// Empties the continuation records of the entry at `index`.
void clear_continuation_records(size_t index)
{
    std::vector<SettingRecord>& records = *g_records;
    bool continued = records[index].continued();
    for (size_t i = index + 1; continued && i < records.size(); ++i) {
        continued = records[i].continued();
        records[i] = SettingRecord{};
    }
}

void set_whole_value(size_t index, const std::string& value)
{
    clear_continuation_records(index);
    SettingRecord& record = (*g_records)[index];
    record.value = value;
    record.continuation = '\0';
    end_value_at(*g_records, index);
}

// Whether the last record that produces a line goes on in the next one.
bool last_line_continued()
{
    const std::vector<SettingRecord>& records = *g_records;
    for (size_t i = records.size() - 1; i-- > 0;)
        if (!records[i].empty())
            return records[i].continued();
    return false;
}

void append_entry(const char* key, const std::string& value)
{
    std::vector<SettingRecord>& records = *g_records;
    if (last_line_continued()) {
        // A file that ended in a continued line: end it, so the new entry
        // does not read back as part of that value.
        records.back() = end_of_value();
        records.emplace_back();
    }
    size_t index = records.size() - 1;
    records[index].key = key;
    records[index].value = value;
    records[index].continuation = '\0';
    records.emplace_back();
    end_value_at(records, index);
}

bool can_hold_key(std::string_view key) { return key.find_first_of("=:!\r\n") == std::string_view::npos; }

bool can_hold_value(std::string_view value) { return value.find_first_of("!\r\n") == std::string_view::npos; }

// The line of a record, or nothing for a record that has nothing to write.
std::optional<std::string> line_of(const SettingRecord& record)
{
    std::string line;
    if (record.key)
        line += *record.key + '=';
    if (record.value)
        line += *record.value;
    if (record.continuation == '&')
        line += '&';
    if (record.comment)
        line += '!' + *record.comment;
    if (line.empty())
        return std::nullopt;
    return line;
}

// The file text of the store: its lines in order, each ending in '\n'.
std::string store_text()
{
    std::string text;
    if (!g_records)
        return text;
    for (const SettingRecord& record : *g_records) {
        std::optional<std::string> line = line_of(record);
        if (!line)
            continue;
        // A first line starting like a foreign file would hide every line.
        if (text.empty() && line->starts_with(kForeignHeader))
            text += "!\n";
        text += *line + '\n';
    }
    return text;
}

// The entry whose key is exactly `key`.
std::optional<size_t> find_exact_entry(std::string_view key)
{
    const std::vector<SettingRecord>& records = *g_records;
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i].key && *records[i].key == key)
            return i;
    return std::nullopt;
}

void delete_entry(size_t index)
{
    clear_continuation_records(index);
    (*g_records)[index] = SettingRecord{};
}

// Makes a change again on the store: the entry of its key is set or
// deleted; a set entry that is gone is added at the end.
void make_change(const StoreChange& change)
{
    std::optional<size_t> index = find_exact_entry(change.key);
    if (!change.value) {
        if (index)
            delete_entry(*index);
    } else if (index) {
        set_whole_value(*index, *change.value);
    } else {
        append_entry(change.key.c_str(), *change.value);
    }
}

// The store becomes the file at `path` as it is now, another process may
// have changed it since it was read, with this process's changes made again.
// A file that cannot be read now leaves the store as it is.
void apply_changes_to_current_file(const char* path)
{
    std::vector<SettingRecord> current(1);
    int status = read_store_file(path, current);
    if (status != 0)
        return;
    g_records = std::move(current);
    g_position.reset();
    for (const StoreChange& change : g_changes)
        make_change(change);
}

void trim_trailing_blanks(std::string& text) { text.erase(text.find_last_not_of(' ') + 1); }

// The value as the walk hands it out.
std::string walked_value(const std::string& key, std::string value)
{
    if (std::find(kTextKeys.begin(), kTextKeys.end(), key) == kTextKeys.end())
        std::replace(value.begin(), value.end(), ',', kItemSeparator);
    trim_trailing_blanks(value);
    size_t first = value.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : value.substr(first);
}

} // namespace

const std::vector<SettingRecord>* setting_records() { return g_records ? &*g_records : nullptr; }

} // namespace prefbase::dataexchange

using namespace prefbase::dataexchange;

extern "C" {

int TRANS_setting_readsettingfile(const char* path)
{
    std::vector<SettingRecord> records(1);
    int status = read_store_file(path, records);
    if (status == -1 || status == -3)
        return status;
    g_records = std::move(records);
    g_position.reset();
    g_source = prefbase::files::file_identity(path);
    g_changes.clear();
    return status;
}

int TRANS_setting_writesettingfile(const char* path)
{
    int type = 0;
    if (!valid_path(path, type))
        return -3;
    prefbase::files::UpdateLock lock(path);
    if (lock.error() == EISDIR) // a directory in the way: nothing can be put in place
        return -2;
    if (lock.error() != 0)
        return -1;
    bool toSource = g_source && *g_source == prefbase::files::file_identity(path);
    if (toSource)
        apply_changes_to_current_file(path);
    if (prefbase::files::write_whole_file(path, store_text()) != 0)
        return -2;
    if (toSource)
        g_changes.clear();
    return 0;
}

int TRANS_setting_getsetting(const char* key, char** value)
{
    if (key == nullptr || !g_records)
        return 1;
    std::optional<size_t> index = find_entry(key);
    if (!index)
        return 1;
    if ((*g_records)[*index].value && value != nullptr)
        *value = SM_string_copy(joined_value(*index, key).c_str());
    return 0;
}

int TRANS_setting_updatesetting(const char* key, const char* value)
{
    if (key == nullptr || value == nullptr || !can_hold_key(key) || !can_hold_value(value))
        return -3;
    if (!g_records)
        g_records.emplace(1);
    std::string text = value;
    turn_separators_into_commas(text);
    if (std::optional<size_t> index = find_entry(key)) {
        g_changes.push_back({*(*g_records)[*index].key, text});
        set_whole_value(*index, text);
        return 0;
    }
    g_changes.push_back({key, text});
    append_entry(key, text);
    return 1;
}

int TRANS_setting_deletesetting(const char* key)
{
    if (key == nullptr || !g_records)
        return 1;
    std::optional<size_t> index = find_entry(key);
    if (!index)
        return 1;
    g_changes.push_back({*(*g_records)[*index].key, std::nullopt});
    delete_entry(*index);
    return 0;
}

int TRANS_setting_getnextitem(int next, char** key, char** value)
{
    if (!g_records || key == nullptr || value == nullptr) {
        g_position.reset();
        return -1;
    }
    const std::vector<SettingRecord>& records = *g_records;
    size_t i = next == 0 ? 0 : g_position.value_or(records.size());
    while (i < records.size() && !records[i].key)
        ++i;
    if (i >= records.size()) {
        g_position.reset();
        return -1;
    }
    // The value of this record: a lookup by its key could find another one
    // whose key contains it.
    std::string entryKey = *records[i].key;
    std::string entryValue = records[i].value ? joined_value(i, entryKey) : std::string();
    trim_trailing_blanks(entryKey);
    *key = SM_string_copy(entryKey.c_str());
    *value = SM_string_copy(walked_value(entryKey, entryValue).c_str());
    g_position = i + 1;
    return 0;
}

void TRANS_setting_cleanupsetting(void)
{
    g_records.reset();
    g_position.reset();
    g_source.reset();
    g_changes.clear();
}

void TRANS_set_iges_udobj_classid(unsigned int id) { g_igesClassId = id; }

unsigned int TRANS_get_iges_udobj_classid(void) { return g_igesClassId; }

} // extern "C"
