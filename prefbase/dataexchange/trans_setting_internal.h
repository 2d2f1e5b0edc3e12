// The translator settings store: its records, in file order.
#ifndef PREFBASE_DATAEXCHANGE_TRANS_SETTING_INTERNAL_H
#define PREFBASE_DATAEXCHANGE_TRANS_SETTING_INTERNAL_H

#include <optional>
#include <string>
#include <vector>

namespace prefbase::dataexchange {

// One line of a settings file. Comment and continuation lines have no key;
// deleted entries and the last record (which takes the next added entry)
// have nothing at all and produce no line.
struct SettingRecord {
    std::optional<std::string> key;
    std::optional<std::string> value;
    std::optional<std::string> comment; // the text after '!'
    // ',' or '&' when the value goes on in the next record: the mark that
    // ended the line (',' stays in the value, '&' is written back after it).
    char continuation = '\0';

    bool continued() const { return continuation != '\0'; }
    bool empty() const { return !key && !value && !comment; }
    bool operator==(const SettingRecord&) const = default;
};

// The records of the store, or null when there is none.
const std::vector<SettingRecord>* setting_records();

} // namespace prefbase::dataexchange

#endif // PREFBASE_DATAEXCHANGE_TRANS_SETTING_INTERNAL_H
