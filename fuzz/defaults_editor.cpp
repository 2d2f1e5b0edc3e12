// Fuzz target: editing one entry of a defaults file. The input is a file's
// text, then (after a NUL byte) a name, then (after another) a value; the
// first byte chooses set or unset. An edit is either refused, leaving the
// text as it was, or made so that
// - every line outside the lines it reports as removed stays byte for byte,
//   in order, and the lines it reports as written are the new ones (an
//   appended entry leaves every byte before it);
// - a byte-order mark that begins the file stays first, outside the lines:
//   the first line may be removed and the mark remain;
// - the reader reads back the entries as they were, but for the edited name:
//   after a set, its last entry holds the value (or it comes last, appended);
//   after an unset, it is gone.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "prefbase/catalogue_view.h"
#include "tools/prefbase/defaults_editor.h"
#include "tools/prefbase/template_text.h"

namespace {

using prefbase::fuzz::require;
using prefbase::tool::kByteOrderMark;
using Entries = std::vector<std::pair<std::string, std::string>>;

Entries read(const std::string& text)
{
    Entries entries;
    prefbase_scan_text(
        text.data(), text.size(),
        [](const prefbase_entry_s* entry, void* context) {
            static_cast<Entries*>(context)->emplace_back(entry->name, entry->value);
        },
        nullptr, &entries);
    return entries;
}

// The lines without their line ends ("\n" or "\r\n"); a last line without
// one is whole. The editor may give such a line its line end.
std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t feed = text.find('\n', at);
        if (feed == std::string::npos) {
            lines.push_back(text.substr(at));
            break;
        }
        size_t end = feed > at && text[feed - 1] == '\r' ? feed - 1 : feed;
        lines.push_back(text.substr(at, end - at));
        at = feed + 1;
    }
    return lines;
}

// The lines of `before` outside `removed` are those of `after` outside
// `written`, in order. A mark that begins the file before the edit must
// begin it after; only then is it outside the lines on both sides. (A mark on a later line may
// come to be first when the lines before it go.)
void check_other_lines(const std::string& before, const std::string& after, const prefbase::tool::DefaultsEdit& edit)
{
    size_t mark = 0;
    if (before.starts_with(kByteOrderMark)) {
        require(after.starts_with(kByteOrderMark), "the byte-order mark was not kept first");
        mark = kByteOrderMark.size();
    }
    std::vector<std::string> kept, now;
    std::vector<std::string> old = lines_of(before.substr(mark)), edited = lines_of(after.substr(mark));
    auto listed = [](const std::vector<prefbase::tool::EditedLine>& lines, int line) {
        for (const auto& each : lines)
            if (each.line == line)
                return true;
        return false;
    };
    for (size_t i = 0; i < old.size(); ++i)
        if (!listed(edit.removed, static_cast<int>(i) + 1))
            kept.push_back(old[i]);
    for (size_t i = 0; i < edited.size(); ++i) {
        if (listed(edit.written, static_cast<int>(i) + 1)) {
            bool same = false;
            for (const auto& each : edit.written)
                same = same || (each.line == static_cast<int>(i) + 1 && each.text == edited[i]);
            require(same, "a written line is not the line reported");
            continue;
        }
        now.push_back(edited[i]);
    }
    require(kept == now, "a line outside the edit changed");
}

Entries expected_after_set(Entries entries, const std::string& name, const std::string& value)
{
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        if (entry->first == name) {
            entry->second = value;
            return entries;
        }
    entries.emplace_back(name, value);
    return entries;
}

Entries expected_after_unset(Entries entries, const std::string& name)
{
    std::erase_if(entries, [&](const auto& entry) { return entry.first == name; });
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    bool unset = data[0] & 1;
    std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    size_t first = input.find('\0');
    size_t second = first == std::string::npos ? std::string::npos : input.find('\0', first + 1);
    std::string text = input.substr(0, first);
    std::string name = first == std::string::npos ? "Drafting_arrowSize_EU" : input.substr(first + 1, second - first - 1);
    std::string value = second == std::string::npos ? "1" : input.substr(second + 1);

    prefbase::tool::DefaultsEdit edit = unset ? prefbase::tool::unset_entry(text, name)
                                              : prefbase::tool::set_entry(text, name, value);
    if (!edit.refusal.empty()) {
        require(edit.text == text && !edit.changed(), "a refused edit changed the text");
        return 0;
    }
    Entries before = read(text);
    Entries after = read(edit.text);
    require(after == (unset ? expected_after_unset(before, name) : expected_after_set(before, name, value)),
            "the edited text does not read back as intended");
    if (edit.changed() && edit.removed.empty())
        require(edit.text.compare(0, text.size(), text) == 0, "an appended entry changed the text before it");
    else if (edit.changed())
        check_other_lines(text, edit.text, edit);
    else
        require(edit.text == text, "an edit that changed nothing changed the text");
    return 0;
}
