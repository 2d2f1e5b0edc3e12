// Editing one entry of a defaults file in place: the entry's lines change,
// every other byte of the file stays. An edit whose text the library's
// reader would not read back as intended (the entry with its new value,
// every other entry as it was) is refused, and nothing changes.
#ifndef PREFBASE_TOOL_DEFAULTS_EDITOR_H
#define PREFBASE_TOOL_DEFAULTS_EDITOR_H

#include <string>
#include <vector>

namespace prefbase::tool {

// A line the edit removes or writes, with its number in the file before or
// after the edit; without its line end.
struct EditedLine {
    int line = 0;
    std::string text;
};

struct DefaultsEdit {
    std::string text;                // the file after the edit
    std::vector<EditedLine> removed; // lines as they were
    std::vector<EditedLine> written; // lines as they are now
    std::vector<int> otherSettings;  // lines of earlier settings of the name, left as they are
    std::string refusal;             // why the edit cannot be made exactly; empty when it can
    bool changed() const { return refusal.empty() && text_changed; }
    bool text_changed = false;
};

// Sets `name` to `value`: the last entry of the name (the one in effect)
// gets the value, keeping its indentation and a comment after it; a name the
// file does not set is appended. Backslashes are escaped; a value that no
// defaults file can carry (a "!", blanks or line ends at its ends) is
// refused with the reason.
DefaultsEdit set_entry(const std::string& text, const std::string& name, const std::string& value);

// Removes every entry of `name`; a name the file does not set changes
// nothing.
DefaultsEdit unset_entry(const std::string& text, const std::string& name);

} // namespace prefbase::tool

#endif // PREFBASE_TOOL_DEFAULTS_EDITOR_H
