// What the engine subcommands of the prefbase tool share: choosing the
// seven defaults files and starting the engine on them, walking the
// catalogue, and telling where the files set a name. All of it through the
// library's public interface.
#ifndef PREFBASE_TOOL_ENGINE_TOOL_H
#define PREFBASE_TOOL_ENGINE_TOOL_H

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "prefbase/catalogue_view.h"
#include "prefbase/defaults_file.h"

namespace prefbase::tool {

// ---- The seven defaults files and starting the engine ----------------------

// The standard names of the seven defaults files inside a --defaults
// directory, in the order of the defaults file table.
extern const char* const kStandardFileNames[CD_DEFAULT_FILE_COUNT];

// A start-up failure, told in one line that names the file, its description
// and its environment variable.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where the tool takes the seven files from: a --defaults directory, which
// wins over the variables; with --env-overrides, a variable that is set
// names its file instead (and says so on standard error).
struct SiteOptions {
    std::string directory;
    bool directoryGiven = false; // an empty --defaults "" names no directory: refused, not ignored
    bool environmentOverrides = false;
};

// Adds --defaults DIR and --env-overrides to a subcommand that starts the
// engine.
void add_site_options(CLI::App* command, SiteOptions& options);

// One of the seven files as the engine reads it, and where its path came
// from: "--defaults" or the name of its variable.
struct DefaultsFile {
    int index = 0;
    std::string option;      // "-g", ...
    std::string description; // "Qorvex main defaults file", ...
    std::string variable;    // "QKII_DEFAULTS_FILE", ...
    std::string path;
    std::string source;
    bool overridden = false; // a variable named it although --defaults was given
};

// Throws UnusablePath when --defaults was given an empty text or a path
// that is no directory.
void require_named_directory(const SiteOptions& options);

// Whether defaults files are named: by a directory, or by a variable.
bool names_defaults_files(const SiteOptions& options);

// Chooses the seven files and starts the engine on them, exactly as a CAD
// process starts it; returns the files read. Throws StartupError when a
// file stops start-up.
std::vector<DefaultsFile> start_engine(const SiteOptions& options);

// ---- The catalogue ----------------------------------------------------------

using Declared = const prefbase_default_s*;

// Names of the modules that declare defaults, in catalogue order.
std::vector<std::string> declaring_module_names();

// The module of that name in any case ("drafting" is "Drafting"), or none.
std::optional<std::string> module_named(const std::string& name);

// A check for module arguments: any case, turned into the module's name.
// Give it with transform(): check() would keep the text as typed.
CLI::Validator module_name_check();

// The declared defaults of the named modules (all when `modules` is empty),
// module by module in catalogue order, each in declaration order.
std::vector<Declared> declared_defaults(const std::vector<std::string>& modules = {});

// The same in name order within each module, as the tables hold them and
// listings show them.
std::vector<Declared> declared_defaults_by_name(const std::vector<std::string>& modules = {});

// The full names of every declared default.
std::vector<std::string> declared_names();

// The names the library reads although no table declares them, that a
// search finds whether or not the files set them: the plot node and the
// plotter, where the library is built with the plot defaults of earlier
// releases.
std::vector<std::string> read_by_name_defaults();

// What the files set for a declared default.
prefbase_setting_s setting_of(Declared entry);

// What the files set for a name that no table declares; none when they do
// not set it.
std::optional<prefbase_setting_s> undeclared_setting(const std::string& fullName);

// "PATH, line N" of a setting; "line N" when no file set it.
std::string describe_place(const prefbase_place_s& place);
// "PATH:N" of a setting, as compilers and editors name a place.
std::string location(const prefbase_place_s& place);

// Whether the value text `value` loads something other than the built-in
// value. Values compare as they load ("3.1750" as "3.175", a keyword in
// other case by its code, a text cut to its target's capacity); a value
// that does not convert, or an empty one, loads the built-in value and so
// is no change; nor is the form the template writes for a built-in value
// that no defaults file can carry exactly.
bool differs_from_built_in(Declared entry, const std::string& value);

// Whether the files' text for a default is refused: it gives no value, so
// the built-in value loads instead, although the text means one. What a
// template writes for the built-in value (an empty text for an empty one
// included) is no refusal: the built-in value is what the file meant.
bool refuses(Declared entry, const std::string& text);
// Why loading gives `text` no value, by the conversion rule of its type:
// "not a number", "not a keyword of this default", ...
std::string refusal_of(Declared entry, const std::string& text);

// A number loading does not take whole: what loads, and why it is not
// what the text says ("3" and "',5' is ignored"; "inf" and "1e999 is beyond
// the range of a real").
struct PartialNumber {
    std::string loads;
    std::string why;
    std::string text() const; // "loads as 3; ',5' is ignored"
};
// None for a text loading uses whole, a text that is no number at all, and
// a type that is no number.
std::optional<PartialNumber> partial_number(Declared entry, const std::string& text);

// A text longer than the field loading copies it into: what the field
// receives.
struct CutText {
    std::string loads;
    int capacity = 0;
};
std::optional<CutText> cut_text(Declared entry, const std::string& text);

// Where loading writes a default, by block and offset ("acom +184", "library
// storage" for storage of its module's own); "" when it writes nothing.
std::string target_place(Declared entry);
// "BLOCK +OFFSET", or "library storage" for no block.
std::string block_place(const char* block, int offset);

// The text of a value as the report shows a type: "Freal", ...
std::string type_name(int type);

// "; did you mean A, B or C?" with the declared names closest to `name`
// (ignoring case), or "" when none is close.
std::string did_you_mean(const std::string& name);

// A real in its shortest form that reads back exactly ("3.175").
std::string shortest_real(double value);

// ---- Where the files set a name ---------------------------------------------

// One (name, value, line) entry of one of the seven defaults files.
struct Setting {
    int file = 0; // index into the defaults file table
    std::string path;
    std::string name;
    std::string value;
    int line = 0;
};

// Re-reads the seven files the engine was started with, in loading order,
// and hands every entry to `visit`.
void for_each_setting(const std::vector<DefaultsFile>& files, const std::function<void(const Setting&)>& visit);

// ---- Subcommands ------------------------------------------------------------

// `status`, once standard output is flushed; throws when it could not be
// written: a full disk or a closed pipe must not pass for a clean run.
int checked_output(int status);

// --format text|json, for a command that prints data.
void add_format_option(CLI::App* command, std::string& format);

// One of `keywords`, taken in any case and handed on as listed: for
// transform(), so that "JSON" reaches the command as "json".
CLI::Validator keyword_in_any_case(const std::vector<std::string>& keywords);

// Add "search" and "diff" to the application.
void add_search_command(CLI::App& app, int& status);
void add_diff_command(CLI::App& app, int& status);

struct ValidateOptions {
    SiteOptions site;
    bool all = false;
    bool strict = false;
    std::string format = "text";
};
int run_validate(const ValidateOptions& options);

struct GetOptions {
    SiteOptions site;
    std::string name;
    std::optional<int> type;
    int unitRule = 0;
    bool valueOnly = false;
    std::string format = "text";
};
int run_get(const GetOptions& options);
// Parses a type given on the command line: the enumerator with or without
// its "QK_" prefix, or the display name, ignoring case. -1 when unknown.
int parse_type_name(const std::string& text);
// A word for each type that parse_type_name takes and a shell needs no
// quotes for: the enumerators without "QK_" ("FREAL"), in enumerator order.
std::vector<std::string> type_words();

int run_describe(const SiteOptions& site, const std::string& name, const std::string& format);
int run_list(const std::vector<std::string>& modules, const std::string& format);

struct TemplateOptions {
    std::vector<std::string> modules;
    std::string output;
    bool force = false; // replace an --output file that prefbase template did not write
};
int run_template(const TemplateOptions& options);

int run_lint(const SiteOptions& site, const std::string& format);
int run_origins(const SiteOptions& site, const std::string& format);

struct ChangedOptions {
    SiteOptions site;
    std::string format = "text";
};
int run_changed(const ChangedOptions& options);

} // namespace prefbase::tool

#endif // PREFBASE_TOOL_ENGINE_TOOL_H
