// prefbase settings show|set: the translator settings files (".def") and the
// settings store files, shown and changed through the library.
//
// People edit these files by hand, so "set" changes the one entry asked for
// and nothing else: the file is edited as text (comments, order and lines
// the formats skip stay byte for byte), the key is matched exactly, and the
// edited text is read back through the library before it replaces the file,
// under the file's update lock. An edit that would not read back as the old
// entries with only that value changed is refused, and the file is left.
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "commands.h"
#include "file_update.h"
#include "input_files.h"
#include "prefbase/dexui.h"
#include "prefbase/platform/solra.h"
#include "prefbase/safe_file.h"
#include "prefbase/trans_setting.h"

namespace prefbase::tool {
namespace {

// A store whose first line starts like this is another kind of file, and
// holds no settings.
constexpr std::string_view kForeignHeader = "QKII/";

// The tool reads every translator settings file into the table of this
// code, and an edited text into the other one to compare them.
constexpr int kToolCode = DEXUI_IGES_IMPORT;
constexpr int kEditedCode = DEXUI_QKTO2D;

enum class Format { SettingsFile, Store, Unknown };

struct SettingsArguments {
    std::string file;
    std::string key;
    std::string value;
    bool store = false;
    int waitSeconds = kDefaultLockWaitSeconds;
};

bool has_def_extension(const std::string& path)
{
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".def";
}

Format format_of(const SettingsArguments& arguments)
{
    if (arguments.store)
        return Format::Store;
    return has_def_extension(arguments.file) ? Format::SettingsFile : Format::Unknown;
}

int fail(const std::string& message)
{
    std::fprintf(stderr, "prefbase: %s\n", message.c_str());
    return kExitError;
}

int unknown_format(const std::string& path)
{
    return fail("cannot tell the format of " + path +
                ": translator settings files end in .def; give --store for a settings store file");
}

bool exists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

std::optional<std::string> file_text(const std::string& path)
{
    errno = 0;
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (stream.bad())
        return std::nullopt;
    return text;
}

// A scratch file in a directory of its own in the temporary directory, both
// removed with this object. Interrupts (SIGINT, SIGTERM, SIGHUP, SIGQUIT)
// are held back while it exists and take effect once it is gone, so no way
// out of the tool but SIGKILL leaves it behind. The tool never waits for
// another process while it holds one.
class ScratchFile {
public:
    ScratchFile()
    {
        std::error_code error;
        std::string pattern = (std::filesystem::temp_directory_path(error) / "prefbase-settings-XXXXXX").string();
        if (error || mkdtemp(pattern.data()) == nullptr) {
            error_ = error ? error.value() : errno;
            return;
        }
        directory_ = pattern;
        path_ = directory_ + "/scratch.def";
    }
    ~ScratchFile()
    {
        std::error_code ignored;
        if (!directory_.empty())
            std::filesystem::remove_all(directory_, ignored);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    std::string& path() { return path_; }
    // Writes the whole file: true, or false with failure() saying why.
    bool write(const std::string& text)
    {
        if (path_.empty())
            return false;
        error_ = SAFEFILE_write(path_.c_str(), text.data(), text.size());
        return error_ == 0;
    }
    // Why the file could not be made or written, as a phrase.
    std::string failure() const
    {
        return "no scratch copy could be written in the temporary directory (" +
               std::string(std::strerror(error_ != 0 ? error_ : EIO)) + ")";
    }

private:
    InterruptsHeld held_; // first made, last gone
    std::string directory_;
    std::string path_;
    int error_ = 0;
};

// ---- Text edits -------------------------------------------------------------

// One line of a file: its text without the newline, and whether one ends it.
struct Line {
    std::string text;
    bool newline = true;
};

std::vector<Line> lines_of(const std::string& text)
{
    std::vector<Line> lines;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back({text.substr(start), false});
            break;
        }
        lines.push_back({text.substr(start, end - start), true});
        start = end + 1;
    }
    return lines;
}

std::string text_of(const std::vector<Line>& lines)
{
    std::string text;
    for (const Line& line : lines)
        text += line.text + (line.newline ? "\n" : "");
    return text;
}

// The line without the carriage returns of a CR LF line end.
std::string_view without_line_end(std::string_view text)
{
    while (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    return text;
}

// A new line for the end of `lines`: it ends like the file's last line (CR
// LF or LF), and the last line gets the newline it may lack.
Line appended_line(std::vector<Line>& lines, const std::string& text)
{
    bool crlf = !lines.empty() && lines.back().text.ends_with('\r');
    if (!lines.empty())
        lines.back().newline = true;
    return {text + (crlf ? "\r" : ""), true};
}

// What "set" did, for the user: the line as it was and as it is.
struct Edit {
    size_t lineNumber = 0; // from 1
    std::optional<std::string> before;
    std::string after;
};

void report(const std::string& path, const std::string& key, const Edit& edit)
{
    auto shown = [](const std::string& line) { return std::string(without_line_end(line)); };
    if (edit.before) {
        std::printf("changed %s in %s, line %zu\n  before: %s\n  after:  %s\n", key.c_str(), path.c_str(),
                    edit.lineNumber, shown(*edit.before).c_str(), shown(edit.after).c_str());
    } else {
        std::printf("added %s to %s, line %zu\n  after:  %s\n", key.c_str(), path.c_str(), edit.lineNumber,
                    shown(edit.after).c_str());
    }
}

// Writes the edited text safely; the caller holds the update lock. On a
// failure, says what became of the file.
int replace_file(const std::string& path, const std::string& text)
{
    int state = SAFEFILE_UNCHANGED;
    int error = write_holding_interrupts(path, text, &state);
    if (error == 0)
        return kExitOk;
    return fail("cannot write " + path + ": " + std::strerror(error) + "; " + what_became_of_it(state, path));
}

bool holds_line_break(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

bool is_blank(char c) { return c == ' ' || c == '\t'; }

bool has_blank_end(const std::string& text)
{
    return !text.empty() && (is_blank(text.front()) || is_blank(text.back()));
}

// ---- Translator settings files -------------------------------------------

// The text the library writes for the table of `code`: one "key =value"
// line per entry in key order, so two tables hold the same entries exactly
// when their texts are the same. Nothing when no scratch copy could be
// written (`why` says why).
std::optional<std::string> table_text(int code, std::string& why)
{
    // A line the library never writes (no key starts with '#'): still
    // there, it shows that the library could not write the table.
    static const std::string kUnwritten = "# not written\n";
    ScratchFile scratch;
    if (!scratch.write(kUnwritten)) {
        why = scratch.failure();
        return std::nullopt;
    }
    DexUI_WriteSettingsFile(code, scratch.path().data());
    std::optional<std::string> text = file_text(scratch.path());
    if (!text || *text == kUnwritten) {
        why = "the library could not write its table to a scratch copy in the temporary directory";
        return std::nullopt;
    }
    return text;
}

int show_settings_file(std::string path)
{
    if (DexUI_ReadSettingsFile(path.data(), kToolCode) != 0)
        return fail("cannot read " + path);
    std::string why;
    std::optional<std::string> text = table_text(kToolCode, why);
    if (!text)
        return fail("cannot list the entries of " + path + ": " + why);
    for (const Line& line : lines_of(*text)) {
        size_t equals = line.text.find(" =");
        if (equals != std::string::npos)
            std::printf("%s\t%s\n", line.text.substr(0, equals).c_str(), line.text.substr(equals + 2).c_str());
    }
    return kExitOk;
}

// Why a settings file cannot hold the entry exactly; empty when it can.
std::string refusal_for_settings_file(const std::string& key, const std::string& value)
{
    if (key.empty())
        return "no key given";
    if (key.find('=') != std::string::npos || holds_line_break(key) || key.starts_with('#') || key.starts_with('!') ||
        has_blank_end(key))
        return "a key of a translator settings file holds no '=' or line break, starts with no '#' or '!', "
               "and neither starts nor ends with a blank or tab";
    if (holds_line_break(value) || has_blank_end(value))
        return "a value of a translator settings file holds no line break and neither starts nor ends with a "
               "blank or tab";
    return {};
}

// Where the value of an entry line stands: the trimmed text after the first
// '=' (an empty value: just after the blanks that follow the '=').
struct ValueSpan {
    size_t start;
    size_t end;
};

// The key of a line as the reader takes it, with where its value stands;
// nothing for a line that is no entry.
std::optional<std::pair<std::string, ValueSpan>> settings_entry(const std::string& text)
{
    std::string_view line(text.c_str()); // the reader stops at a NUL byte
    line = without_line_end(line);
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#' || line[first] == '!')
        return std::nullopt;
    size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    std::string key(line.substr(0, equals));
    DexUI_StripWhiteSpace(key);
    size_t start = line.find_first_not_of(" \t", equals + 1);
    if (start == std::string_view::npos)
        return std::make_pair(key, ValueSpan{line.size(), line.size()});
    size_t end = line.find_last_not_of(" \t\r") + 1;
    return std::make_pair(key, ValueSpan{start, end});
}

// Sets the value on the line that defines `key` (the last, which the reader
// keeps), or appends "key = value".
Edit edit_settings_lines(std::vector<Line>& lines, const std::string& key, const std::string& value)
{
    for (size_t i = lines.size(); i-- > 0;) {
        auto entry = settings_entry(lines[i].text);
        if (!entry || entry->first != key)
            continue;
        Edit edit{i + 1, lines[i].text, {}};
        const ValueSpan& span = entry->second;
        lines[i].text.replace(span.start, span.end - span.start, value);
        edit.after = lines[i].text;
        return edit;
    }
    lines.push_back(appended_line(lines, key + " = " + value));
    return {lines.size(), std::nullopt, lines.back().text};
}

// Whether `edited` reads as the table of the original file with `key` set
// to `value`, and nothing else changed. Nothing when that could not be
// found out (`why` says why).
std::optional<bool> reads_as_intended(const std::string& edited, std::string key, const std::string& value,
                                      std::string& why)
{
    ScratchFile scratch;
    if (!scratch.write(edited)) {
        why = scratch.failure();
        return std::nullopt;
    }
    if (DexUI_ReadSettingsFile(scratch.path().data(), kEditedCode) != 0)
        return false;
    DexUI_ModifyValueInSettingsTable(kToolCode, key.data(), value.c_str());
    std::optional<std::string> intended = table_text(kToolCode, why);
    std::optional<std::string> read = intended ? table_text(kEditedCode, why) : std::nullopt;
    if (!intended || !read)
        return std::nullopt;
    return intended == read;
}

// The refusal of an edit that does not read back as intended, or the
// reason it could not be checked.
int unchecked_or_refused(const std::optional<bool>& readsBack, const std::string& why, const std::string& key,
                         const std::string& path)
{
    if (!readsBack)
        return fail("cannot set " + key + " in " + path + ": " + why + "; " +
                    what_became_of_it(SAFEFILE_UNCHANGED, path));
    return fail("cannot set " + key + " in " + path + " exactly: the edited line would not read back " +
                "as that entry alone; " + what_became_of_it(SAFEFILE_UNCHANGED, path));
}

int set_in_settings_file(std::string path, const std::string& key, const std::string& value, int waitSeconds)
{
    if (std::string refusal = refusal_for_settings_file(key, value); !refusal.empty())
        return fail(refusal);
    FileUpdateLock lock(path, waitSeconds);
    std::optional<std::string> old;
    if (exists(path)) {
        old = file_text(path);
        if (!old)
            return fail("cannot read " + path + ": " + std::strerror(errno != 0 ? errno : EIO));
        if (DexUI_ReadSettingsFile(path.data(), kToolCode) != 0)
            return fail("cannot read " + path);
    }
    std::vector<Line> lines = lines_of(old.value_or(""));
    Edit edit = edit_settings_lines(lines, key, value);
    std::string edited = text_of(lines);
    std::string why;
    if (std::optional<bool> readsBack = reads_as_intended(edited, key, value, why); readsBack != true)
        return unchecked_or_refused(readsBack, why, key, path);
    if (int status = replace_file(path, edited); status != kExitOk)
        return status;
    report(path, key, edit);
    return kExitOk;
}

// ---- Settings store files -------------------------------------------------

// Item separators are shown as the commas they stand for in the file.
std::string shown(const char* value)
{
    std::string text = value ? value : "";
    std::replace(text.begin(), text.end(), TRANS_SETTING_ITEM_SEPARATOR, ',');
    return text;
}

using StoreEntries = std::vector<std::pair<std::string, std::string>>;

// The entries of the store as the walk hands them out.
StoreEntries walked_entries()
{
    StoreEntries entries;
    char* key = nullptr;
    char* value = nullptr;
    for (int next = 0; TRANS_setting_getnextitem(next, &key, &value) != -1; next = 1) {
        entries.emplace_back(key, shown(value));
        SM_free(key);
        SM_free(value);
    }
    return entries;
}

int show_store(const std::string& path)
{
    int status = TRANS_setting_readsettingfile(path.c_str());
    if (status != 0)
        return fail("cannot read " + path + " (status " + std::to_string(status) + ")");
    for (const auto& [key, value] : walked_entries())
        std::printf("%s\t%s\n", key.c_str(), value.c_str());
    TRANS_setting_cleanupsetting();
    return kExitOk;
}

std::string refusal_for_store(const std::string& key, const std::string& value)
{
    if (key.empty())
        return "no key given";
    if (key.find_first_of("=:!\r\n") != std::string::npos || key.back() == ' ')
        return "a key of a settings store holds no '=', ':', '!' or line break and ends with no blank";
    if (value.find_first_of("!\r\n") != std::string::npos)
        return "a value of a settings store holds no '!' or line break";
    return {};
}

// The value as a store holds it: a code 3 (the item separator) is written
// as the ',' it stands for, as the library writes it.
std::string stored_form(std::string value)
{
    std::replace(value.begin(), value.end(), TRANS_SETTING_ITEM_SEPARATOR, ',');
    return value;
}

// Whether a value, written as it is, would go on in the next line: its last
// character other than a blank is ',' or '&'.
bool would_go_on(const std::string& value)
{
    size_t last = value.find_last_not_of(' ');
    return last != std::string::npos && (value[last] == ',' || value[last] == '&');
}

// The value's text in its line, as the library writes it: one that would go
// on is marked with a trailing '&' (which the reader drops) and followed by
// an end line "!".
std::string value_text(const std::string& value) { return would_go_on(value) ? value + "&" : value; }

// The end line "!", ending like `line`: it ends a continued value without
// adding to it.
Line end_line_like(const Line& line) { return {line.text.ends_with('\r') ? "!\r" : "!", true}; }

// The lines of a store as the reader sees them: which line starts each
// entry, under what key, and how many continuation lines follow it.
struct StoreLine {
    std::optional<std::string> key;
    size_t valueStart = 0; // after the '=' or ':'
    size_t valueEnd = 0;   // at the '!' or the end
    bool continued = false;
};

// One line by the store's line rule, given whether the line before went on.
StoreLine store_line(std::string_view text, bool continuation)
{
    StoreLine line;
    size_t bang = text.find('!');
    line.valueEnd = bang == std::string_view::npos ? text.size() : bang;
    if (!continuation) {
        size_t separator = text.substr(0, line.valueEnd).find_first_of("=:");
        if (separator != std::string_view::npos) {
            line.key = std::string(text.substr(0, separator));
            line.valueStart = separator + 1;
        }
    }
    bool hasValue = line.key || continuation || bang != std::string_view::npos;
    std::string_view value = text.substr(line.valueStart, line.valueEnd - line.valueStart);
    size_t last = value.find_last_not_of(' ');
    line.continued = hasValue && last != std::string_view::npos && (value[last] == ',' || value[last] == '&');
    return line;
}

std::string without_trailing_blanks(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The line that starts the first entry whose key, trailing blanks aside,
// is `key`, and the number of lines up to the last one its value runs over;
// nothing when no entry has it. Empty lines are skipped, as the reader skips
// them.
std::optional<std::pair<size_t, size_t>> store_entry_lines(const std::vector<Line>& lines, const std::string& key)
{
    std::optional<size_t> found;
    size_t last = 0;
    bool continued = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view text = without_line_end(std::string_view(lines[i].text.c_str()));
        if (text.empty())
            continue;
        if (found && !continued)
            break;
        StoreLine line = store_line(text, continued);
        if (!found && line.key && without_trailing_blanks(*line.key) == key)
            found = i;
        last = i;
        continued = line.continued;
    }
    if (found)
        return std::make_pair(*found, last - *found + 1);
    return std::nullopt;
}

// Whether the store's last line that is not empty goes on in the next one.
bool ends_continued(const std::vector<Line>& lines)
{
    bool continued = false;
    for (const Line& line : lines) {
        std::string_view text = without_line_end(std::string_view(line.text.c_str()));
        if (!text.empty())
            continued = store_line(text, continued).continued;
    }
    return continued;
}

bool holds_a_line(const std::vector<Line>& lines)
{
    return std::any_of(lines.begin(), lines.end(),
                       [](const Line& line) { return !without_line_end(std::string_view(line.text.c_str())).empty(); });
}

// Appends "key=value" as the library appends an entry: after an end line
// "!" when the last line goes on (else the new line would join that value),
// and after one when the new line would be the first and start like a
// foreign file ("QKII/"), which would hide every line.
Edit append_store_entry(std::vector<Line>& lines, const std::string& key, const std::string& value)
{
    if (ends_continued(lines) || (!holds_a_line(lines) && key.starts_with(kForeignHeader)))
        lines.push_back(appended_line(lines, "!"));
    lines.push_back(appended_line(lines, key + "=" + value_text(value)));
    Edit edit{lines.size(), std::nullopt, lines.back().text};
    if (would_go_on(value))
        lines.push_back(end_line_like(lines.back()));
    return edit;
}

// Sets the value of the entry `key` in place, keeping its key as written,
// its separator and its comment; its continuation lines go, since the value
// is set whole. Appends the entry when no entry has the key. A value that
// would go on is written in the library's form (see value_text).
Edit edit_store_lines(std::vector<Line>& lines, const std::string& key, const std::string& value)
{
    auto entry = store_entry_lines(lines, key);
    if (!entry)
        return append_store_entry(lines, key, value);
    auto [first, count] = *entry;
    Line& line = lines[first];
    Edit edit{first + 1, line.text, {}};
    StoreLine parsed = store_line(without_line_end(std::string_view(line.text.c_str())), false);
    line.text.replace(parsed.valueStart, parsed.valueEnd - parsed.valueStart, value_text(value));
    edit.after = line.text;
    auto next = lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(first + 1),
                            lines.begin() + static_cast<std::ptrdiff_t>(first + count));
    if (would_go_on(value))
        lines.insert(next, end_line_like(lines[first]));
    return edit;
}

std::optional<std::string> stored_value(const std::string& key)
{
    char* value = nullptr;
    if (TRANS_setting_getsetting(key.c_str(), &value) != 0)
        return std::nullopt;
    std::string text = value ? value : "";
    SM_free(value);
    return text;
}

// Whether `edited` reads as the `old` entries with the one of `key` (or a
// new one at the end) holding `value`, and nothing else changed. Nothing
// when that could not be found out (`why` says why).
std::optional<bool> store_reads_as_intended(const std::string& edited, const StoreEntries& old, const std::string& key,
                                            const std::string& value, std::string& why)
{
    ScratchFile scratch;
    if (!scratch.write(edited)) {
        why = scratch.failure();
        return std::nullopt;
    }
    if (TRANS_setting_readsettingfile(scratch.path().c_str()) != 0)
        return false;
    StoreEntries now = walked_entries();
    bool valueSet = stored_value(key) == value;
    TRANS_setting_cleanupsetting();
    auto at = std::find_if(old.begin(), old.end(), [&](const auto& entry) { return entry.first == key; });
    size_t changed = static_cast<size_t>(at - old.begin());
    size_t expectedSize = at == old.end() ? old.size() + 1 : old.size();
    if (!valueSet || now.size() != expectedSize || now[changed].first != key)
        return false;
    for (size_t i = 0; i < old.size(); ++i)
        if (i != changed && now[i] != old[i])
            return false;
    return true;
}

int set_in_store(const std::string& path, const std::string& key, const std::string& value, int waitSeconds)
{
    if (std::string refusal = refusal_for_store(key, value); !refusal.empty())
        return fail(refusal);
    FileUpdateLock lock(path, waitSeconds);
    std::optional<std::string> old;
    StoreEntries entries;
    if (exists(path)) {
        old = file_text(path);
        int status = TRANS_setting_readsettingfile(path.c_str());
        if (!old || status != 0)
            return fail("cannot read " + path + " (status " + std::to_string(status) + ")");
        entries = walked_entries();
        TRANS_setting_cleanupsetting();
    }
    std::string stored = stored_form(value);
    std::vector<Line> lines = lines_of(old.value_or(""));
    Edit edit = edit_store_lines(lines, key, stored);
    std::string edited = text_of(lines);
    std::string why;
    if (std::optional<bool> readsBack = store_reads_as_intended(edited, entries, key, stored, why); readsBack != true)
        return unchecked_or_refused(readsBack, why, key, path);
    if (stored != value)
        std::fprintf(stderr,
                     "prefbase: note: a store writes code 3 (the item separator) as ','; %s reads back as \"%s\"\n",
                     key.c_str(), stored.c_str());
    if (int status = replace_file(path, edited); status != kExitOk)
        return status;
    report(path, key, edit);
    return kExitOk;
}

int show(const SettingsArguments& arguments)
{
    require_readable_file(arguments.file);
    switch (format_of(arguments)) {
    case Format::SettingsFile:
        return show_settings_file(arguments.file);
    case Format::Store:
        return show_store(arguments.file);
    case Format::Unknown:
        break;
    }
    return unknown_format(arguments.file);
}

int set(const SettingsArguments& arguments)
{
    require_updatable_file(arguments.file);
    switch (format_of(arguments)) {
    case Format::SettingsFile:
        return set_in_settings_file(arguments.file, arguments.key, arguments.value, arguments.waitSeconds);
    case Format::Store:
        return set_in_store(arguments.file, arguments.key, arguments.value, arguments.waitSeconds);
    case Format::Unknown:
        break;
    }
    return unknown_format(arguments.file);
}

void add_store_flag(CLI::App* command, SettingsArguments& arguments)
{
    command->add_flag("--store", arguments.store,
                      "FILE is a settings store file (key=value lines, '!' comments, continuation lines); "
                      "without it FILE must be a translator settings file ending in .def");
}

} // namespace

void add_settings_commands(CLI::App& app, int& status)
{
    auto* settings = app.add_subcommand("settings", "Show or change a translator settings file or settings store");
    settings->require_subcommand(1);
    auto arguments = std::make_shared<SettingsArguments>();

    auto* showCommand = settings->add_subcommand("show", "Print the entries of FILE, one 'key<TAB>value' line "
                                                         "each, in the order the library keeps them");
    showCommand->add_option("FILE", arguments->file, "settings file")->required();
    add_store_flag(showCommand, *arguments);
    showCommand->callback([arguments, &status] { status = show(*arguments); });

    auto* setCommand = settings->add_subcommand(
        "set", "Set KEY to VALUE in FILE (creating it when missing) and print the line before and after. "
               "Only the entry whose key is exactly KEY changes (in a store the first such entry, its "
               "continuation lines replaced; in a .def file the line that defines it); a missing KEY is "
               "added at the end. Comments, order and every other line stay as they are. A store gets the "
               "library's forms: a value ending in ',' or '&' is written with a trailing '&' and an end line "
               "'!', a key added after a value that goes on gets an end line '!' before it, and a code 3 is "
               "written as ',' (said before writing). An edit that would not read back exactly is refused "
               "(exit 2) and FILE is left as it was");
    setCommand->add_option("FILE", arguments->file, "settings file")->required();
    setCommand->add_option("KEY", arguments->key, "key of the entry")->required();
    setCommand->add_option("VALUE", arguments->value, "new value")->required();
    add_store_flag(setCommand, *arguments);
    add_wait_option(setCommand, arguments->waitSeconds);
    setCommand->callback([arguments, &status] { status = set(*arguments); });
}

} // namespace prefbase::tool
