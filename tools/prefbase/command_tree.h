// The tool's commands as a tree read from the CLI11 application at run
// time: what completion, the manual page, `help` and prefix matching walk.
// Nothing here lists the commands by hand, so a command added anywhere
// appears in all of them.
#ifndef PREFBASE_TOOL_COMMAND_TREE_H
#define PREFBASE_TOOL_COMMAND_TREE_H

#include <stdexcept>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace prefbase::tool {

// The subcommands a user sees (a subcommand in no group is hidden).
std::vector<const CLI::App*> visible_subcommands(const CLI::App& command);

// The subcommand that `word` names: its exact name (hidden ones included),
// else the one visible subcommand whose name starts with it. Null when none
// does; throws AmbiguousCommand when several do.
const CLI::App* find_subcommand(const CLI::App& command, const std::string& word);

class AmbiguousCommand : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "prefbase fonts check": the command's full name.
std::string command_path(const CLI::App& command);

// The positional arguments, in the order they take words.
std::vector<const CLI::Option*> positionals(const CLI::App& command);
// The named options (--format, -o, the help flag...).
std::vector<const CLI::Option*> named_options(const CLI::App& command);
// Whether the option takes a value (a flag takes none).
bool takes_value(const CLI::Option& option);
// "--output, -o": the option's names as a user types them.
std::vector<std::string> spellings(const CLI::Option& option);

// What kind of word an argument or option value is, read from its type name
// (the option's, or one given to a positional) and then from a positional's
// own name: MODULE, NAME, FILE, PATH (a file or a directory), DIR, COMMAND,
// VALUE (a value of the default the command's NAME names), SET_NAME (a name
// that the command's FILE sets); and from its validators (a fixed set of
// choices).
enum class ValueKind { Other, Choice, Module, DefaultName, NameSetInFile, DefaultValue, File, Directory, Command };
struct ValueShape {
    ValueKind kind = ValueKind::Other;
    std::vector<std::string> choices; // for Choice
};
ValueShape value_shape(const CLI::Option& option);

// The argument words with every subcommand word that is a unique prefix
// replaced by the full name ("val" -> "validate", "fonts ch" -> "fonts
// check"). Throws AmbiguousCommand for a prefix of several.
std::vector<std::string> expand_command_prefixes(const CLI::App& root, std::vector<std::string> words);

} // namespace prefbase::tool

#endif // PREFBASE_TOOL_COMMAND_TREE_H
