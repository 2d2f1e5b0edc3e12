// What the engine subcommands of the prefbase tool share: starting the
// engine as a CAD process does, walking the catalogue, and finding where
// the defaults files set a name.
#ifndef PREFBASE_TOOL_ENGINE_TOOL_H
#define PREFBASE_TOOL_ENGINE_TOOL_H

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include <CLI/CLI.hpp>

#include "prefbase/catalogue.h"

namespace prefbase::tool {

// ---- Starting the engine ----------------------------------------------------

// The standard names of the seven defaults files inside a --defaults
// directory, in the order of the defaults file table.
extern const char* const kStandardFileNames[7];

// A start-up failure, told in one line that names the file, its description
// and its environment variable.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Adds --defaults DIR to a subcommand that starts the engine.
void add_defaults_option(CLI::App* command, std::string& directory);

// Whether defaults files are named: by DIR, or by one of the seven
// variables at least.
bool names_defaults_files(const std::string& directory);

// Points each of the seven variables that is not set at DIR/<standard name>
// (nothing when `directory` is empty), then starts the engine exactly as a
// CAD process does. Throws StartupError when a defaults file stops it.
void start_engine(const std::string& directory);

// ---- The catalogue ----------------------------------------------------------

// A declared default with its full name ("Module_name").
struct Declared {
    const CD_module_s* module = nullptr;
    CD_definition_s* definition = nullptr;
    std::string fullName;
};

// Builds the tables when they are not built yet.
void build_tables();

// Names of the modules that declare defaults (every module but New), in
// catalogue order.
std::vector<std::string> declaring_module_names();

// The declared defaults of the named modules (all when `modules` is empty),
// module by module in catalogue order, each in its table order.
std::vector<Declared> declared_defaults(const std::vector<std::string>& modules);

// The current value text of a descriptor and its built-in text ("" for none).
std::string current_text(const CD_definition_s& definition);
std::string built_in_text(const CD_definition_s& definition);

// Whether the value text `value` loads something other than what the
// built-in value loads. Values compare as they load ("3.1750" as "3.175", a
// keyword in other case by its code, a text cut to its target's capacity);
// a value that does not convert, or an empty one, loads the built-in value
// and so is no change.
bool differs_from_built_in(const CD_definition_s& definition, const std::string& value);

// "; did you mean A, B or C?" with the declared names closest to `name`
// (ignoring case), or "" when none is close.
std::string did_you_mean(const std::string& name, const std::vector<Declared>& declared);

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
void for_each_setting(const std::function<void(const Setting&)>& visit);

// The last entry that set `fullName`: the one whose value the engine holds.
std::optional<Setting> last_setting(const std::string& fullName);

// The last entry of every name the files set, in one pass over the files.
std::unordered_map<std::string, Setting> last_settings();

// "PATH, line N" of a setting.
std::string describe_origin(const Setting& setting);

// ---- Subcommands ------------------------------------------------------------

struct ValidateOptions {
    std::string directory;
    bool all = false;
    std::string format = "text";
};
int run_validate(const ValidateOptions& options);

struct GetOptions {
    std::string directory;
    std::string name;
    std::optional<int> type;
    int unitRule = 0;
};
int run_get(const GetOptions& options);
// Parses a type given on the command line: the enumerator with or without
// its "QK_" prefix, or the display name, ignoring case. -1 when unknown.
int parse_type_name(const std::string& text);

int run_describe(const std::string& directory, const std::string& name);
int run_list(const std::vector<std::string>& modules);

struct TemplateOptions {
    std::vector<std::string> modules;
    std::string output;
};
int run_template(const TemplateOptions& options);

int run_lint(const std::string& directory);

struct ChangedOptions {
    std::string directory;
    std::string format = "text";
};
int run_changed(const ChangedOptions& options);

} // namespace prefbase::tool

#endif // PREFBASE_TOOL_ENGINE_TOOL_H
