// prefbase set FILE NAME VALUE and prefbase unset FILE NAME: one entry of a
// defaults file changed in place, checked against the catalogue first, and
// written so that a failed write leaves the old file whole. The change is
// shown as the lines before and after.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "commands.h"
#include "defaults_editor.h"
#include "engine_tool.h"
#include "file_update.h"
#include "input_files.h"
#include "prefbase/catalogue_view.h"
#include "prefbase/safe_file.h"
#include "template_text.h"

namespace prefbase::tool {
namespace {

struct EditOptions {
    std::string file;
    std::string name;
    std::string value;
    bool force = false;
    int waitSeconds = kDefaultLockWaitSeconds;
};

// A refusal the user may overrule with --force, or an error that stops the
// edit whatever is asked.
class Refused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Why the catalogue refuses `value` for `name`; empty when it takes it.
std::string catalogue_refusal(const std::string& name, const std::string& value)
{
    Declared entry = prefbase_find_default(name.c_str());
    if (entry == nullptr) {
        if (prefbase_read_by_name(name.c_str()))
            return {};
        return "declared by no table" + did_you_mean(name);
    }
    if (refuses(entry, value))
        return "\"" + value + "\" gives no " + type_name(entry->type) + " (" + refusal_of(entry, value) +
               "): the built-in value \"" + entry->built_in + "\" would load instead";
    if (std::optional<PartialNumber> partial = partial_number(entry, value))
        return "\"" + value + "\" " + partial->text();
    if (std::optional<CutText> cut = cut_text(entry, value))
        return "the value has " + std::to_string(value.size()) + " characters, its field takes " +
               std::to_string(cut->capacity) + ": it would load as \"" + cut->loads + "\"";
    std::vector<std::string> problems;
    prefbase_check_value(
        entry, value.c_str(),
        [](const char* problem, void* context) { static_cast<std::vector<std::string>*>(context)->push_back(problem); },
        &problems, nullptr);
    std::string why;
    for (const std::string& problem : problems)
        why += (why.empty() ? "" : "; ") + problem;
    return why;
}

// The file's text; empty for a file that is not there yet, which `set`
// creates.
std::string read_text(const std::string& path, bool mayBeMissing)
{
    FILE* stream = std::fopen(path.c_str(), "rb");
    if (stream == nullptr) {
        if (errno == ENOENT && mayBeMissing)
            return {};
        throw std::runtime_error(path + ": " + std::strerror(errno));
    }
    std::string text;
    char block[65536];
    size_t read = 0;
    while ((read = std::fread(block, 1, sizeof block, stream)) > 0)
        text.append(block, read);
    bool failed = std::ferror(stream) != 0;
    int error = errno;
    std::fclose(stream);
    if (failed) // a directory, for one
        throw std::runtime_error(path + ": " + std::strerror(error));
    return text;
}

void show_change(const std::string& path, const DefaultsEdit& edit)
{
    for (const EditedLine& line : edit.removed)
        std::printf("%s:%d: - %s\n", path.c_str(), line.line, line.text.c_str());
    for (const EditedLine& line : edit.written)
        std::printf("%s:%d: + %s\n", path.c_str(), line.line, line.text.c_str());
    for (int line : edit.otherSettings)
        std::printf("%s:%d: an earlier setting of the name, overridden as before\n", path.c_str(), line);
}

// Reads, edits and writes the file under its update lock, so that another
// prefbase (or a library writer) updating the file at the same time, through
// whatever name, does not lose this change or have its own lost.
int apply(const std::string& path, bool mayBeMissing, int waitSeconds,
          const std::function<DefaultsEdit(const std::string&)>& editing)
{
    FileUpdateLock lock(path, waitSeconds);
    std::string before = read_text(path, mayBeMissing);
    DefaultsEdit edit = editing(before);
    if (!edit.refusal.empty()) {
        std::fprintf(stderr, "prefbase: %s: %s; the file is unchanged\n", path.c_str(), edit.refusal.c_str());
        return kExitError;
    }
    if (!edit.text_changed) {
        std::printf("%s: unchanged\n", path.c_str());
        return kExitOk;
    }
    int state = SAFEFILE_UNCHANGED;
    if (int error = write_holding_interrupts(path, edit.text, &state); error != 0) {
        std::fprintf(stderr, "prefbase: cannot write %s: %s; %s\n", path.c_str(), std::strerror(error),
                     what_became_of_it(state, path));
        return kExitError;
    }
    show_change(path, edit);
    return kExitOk;
}

int run_set(const EditOptions& options)
{
    require_updatable_file(options.file);
    // What no defaults file can carry is refused before the catalogue is
    // asked: --force could not write it either.
    if (std::string why = unreadable_because(options.name, options.value); !why.empty()) {
        std::fprintf(stderr, "prefbase: %s: %s; the file is unchanged\n", options.file.c_str(), why.c_str());
        return kExitError;
    }
    if (std::string why = catalogue_refusal(options.name, options.value); !why.empty()) {
        if (!options.force) {
            std::fprintf(stderr, "prefbase: %s: %s; the file is unchanged (--force writes it anyway)\n",
                         options.name.c_str(), why.c_str());
            return kExitWarnings;
        }
        std::fprintf(stderr, "prefbase: %s: writing it as asked, although %s\n", options.name.c_str(), why.c_str());
    }
    return apply(options.file, true, options.waitSeconds,
                 [&](const std::string& text) { return set_entry(text, options.name, options.value); });
}

int run_unset(const EditOptions& options)
{
    require_readable_file(options.file);
    return apply(options.file, false, options.waitSeconds, [&](const std::string& text) {
        DefaultsEdit edit = unset_entry(text, options.name);
        if (edit.refusal.empty() && !edit.text_changed)
            std::printf("%s does not set %s\n", options.file.c_str(), options.name.c_str());
        return edit;
    });
}

} // namespace

void add_edit_commands(CLI::App& app, int& status)
{
    auto options = std::make_shared<EditOptions>();
    auto* set = app.add_subcommand(
        "set", "Set one default in a defaults file, in place: the entry in effect gets the "
               "value (a name the file does not set is appended), every other line stays "
               "byte for byte (exit 1: the catalogue refuses the value, 2: a value no file can carry, or an error)");
    set->add_option("FILE", options->file, "defaults file (created when missing)")->required();
    set->add_option("NAME", options->name, "full name of the default")->required();
    set->add_option("VALUE", options->value, "the value, as it should read back")->required();
    set->add_flag("--force", options->force,
                  "write a value the catalogue refuses (an undeclared name, a value that "
                  "does not convert or fails its test)");
    add_wait_option(set, options->waitSeconds);
    set->callback([options, &status] { status = run_set(*options); });

    auto* unset = app.add_subcommand(
        "unset", "Remove every entry of one default from a defaults file; every other line stays byte for byte");
    unset->add_option("FILE", options->file, "defaults file")->required();
    unset->add_option("NAME", options->name, "full name of the default")->required()->type_name("SET_NAME");
    add_wait_option(unset, options->waitSeconds);
    unset->callback([options, &status] { status = run_unset(*options); });
}

} // namespace prefbase::tool
