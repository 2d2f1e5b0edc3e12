// Walking the CLI11 application: subcommands by name or prefix, arguments,
// options, and the kind of word each one takes.
#include "command_tree.h"

#include <algorithm>

namespace prefbase::tool {
namespace {

// Reads the shape of a CLI11 application at run time: which subcommand a word names, a command's
// positional arguments and named options, and what kind of word each of them takes.
// find_subcommand tries an exact name among all named subcommands, hidden ones included, before a
// prefix among the visible ones, and throws AmbiguousCommand when a prefix fits several.
// expand_command_prefixes walks the words from the root with it, stepping over option values so
// that they are never taken for commands. Nothing is kept between calls.
bool starts_with(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Empty parts are kept: "a,,b" gives "a", "", "b", and an empty text gives one empty part.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

// A set validator describes itself as "{a,b,c}".
std::vector<std::string> choices_of(const std::string& description)
{
    // A description not wrapped in braces gives no choices, so value_shape goes on to read the
    // word as a kind name.
    if (description.size() < 2 || description.front() != '{' || description.back() != '}')
        return {};
    return split(description.substr(1, description.size() - 2), ',');
}

// "DIR", and "DIR_A" for one of two.
bool named(const std::string& word, const std::string& kind) { return word == kind || word.rfind(kind + "_", 0) == 0; }

// Matches the whole word or its start followed by "_": "DIR_B" is a Directory, but "DIRS" and
// "SUBDIR" are Other.
ValueKind kind_named(const std::string& word)
{
    if (named(word, "MODULE"))
        return ValueKind::Module;
    if (named(word, "SET_NAME"))
        return ValueKind::NameSetInFile;
    if (named(word, "NAME"))
        return ValueKind::DefaultName;
    if (named(word, "VALUE"))
        return ValueKind::DefaultValue;
    if (named(word, "FILE") || named(word, "OUT") || named(word, "PATH"))
        return ValueKind::File;
    if (named(word, "DIR"))
        return ValueKind::Directory;
    if (named(word, "COMMAND"))
        return ValueKind::Command;
    return ValueKind::Other;
}

// Whether `word` is an option of `command` that takes its value from the
// next word ("--defaults DIR", not "--defaults=DIR" nor a flag).
bool takes_next_word(const CLI::App& command, const std::string& word)
{
    // A word holding "=" carries its own value, and a single "-" or a word not starting with "-"
    // is no option, so neither consumes the next word.
    if (word.size() < 2 || word[0] != '-' || word.find('=') != std::string::npos)
        return false;
    const CLI::Option* option = command.get_option_no_throw(word);
    return option != nullptr && takes_value(*option);
}

// Hidden ones included; option groups (subcommands without a name) not.
std::vector<const CLI::App*> all_subcommands(const CLI::App& command)
{
    return command.get_subcommands([](const CLI::App* sub) { return !sub->get_name().empty(); });
}

} // namespace

std::vector<const CLI::App*> visible_subcommands(const CLI::App& command)
{
    // Leaves out unnamed option groups and subcommands put in the empty group.
    return command.get_subcommands(
        [](const CLI::App* sub) { return !sub->get_name().empty() && !sub->get_group().empty(); });
}

const CLI::App* find_subcommand(const CLI::App& command, const std::string& word)
{
    // An exact name wins even when it also starts other names: "set" beside "settings" names
    // "set".
    std::vector<const CLI::App*> all = all_subcommands(command);
    for (const CLI::App* sub : all)
        if (sub->get_name() == word)
            return sub;
    // An empty word would start every visible name, so it names none instead of being ambiguous.
    if (word.empty())
        return nullptr;
    std::vector<const CLI::App*> candidates;
    for (const CLI::App* sub : visible_subcommands(command))
        if (starts_with(sub->get_name(), word))
            candidates.push_back(sub);
    if (candidates.size() > 1) {
        std::string names;
        for (const CLI::App* sub : candidates)
            names += (names.empty() ? "" : ", ") + sub->get_name();
        // "settings: ...": the tool's name starts the message already.
        std::string path = command_path(command);
        // The path without the tool's name: "prefbase fonts check" gives "fonts check: "; the root
        // gives no prefix.
        std::string where = command.get_parent() == nullptr ? "" : path.substr(path.find(' ') + 1) + ": ";
        throw AmbiguousCommand(where + "ambiguous command \"" + word + "\": " + names);
    }
    return candidates.empty() ? nullptr : candidates.front();
}

std::string command_path(const CLI::App& command)
{
    std::string path = command.get_name();
    // Prepends each parent's name while walking up, so the root's name comes first.
    for (const CLI::App* parent = command.get_parent(); parent != nullptr; parent = parent->get_parent())
        path = parent->get_name() + " " + path;
    return path;
}

std::vector<const CLI::Option*> positionals(const CLI::App& command)
{
    return command.get_options([](const CLI::Option* option) { return option->get_positional(); });
}

std::vector<const CLI::Option*> named_options(const CLI::App& command)
{
    return command.get_options(
        [](const CLI::Option* option) { return option->nonpositional() && !option->get_group().empty(); });
}

// A flag expects no value at all.
bool takes_value(const CLI::Option& option) { return option.get_expected_max() > 0 && option.get_type_size_max() > 0; }

std::vector<std::string> spellings(const CLI::Option& option)
{
    std::vector<std::string> names;
    // Long names are listed before short ones.
    for (const std::string& name : option.get_lnames())
        names.push_back("--" + name);
    for (const std::string& name : option.get_snames())
        names.push_back("-" + name);
    return names;
}

ValueShape value_shape(const CLI::Option& option)
{
    // A type name such as "MODULE:{a,b}" splits into words tried in turn, a positional's own name
    // last.
    std::vector<std::string> words = split(option.get_type_name(), ':');
    if (option.get_positional())
        words.push_back(option.get_name(true));
    ValueShape shape;
    for (const std::string& word : words) {
        // A set of choices returns at once, whatever kind an earlier word gave.
        if (std::vector<std::string> choices = choices_of(word); !choices.empty())
            return {ValueKind::Choice, choices};
        // A type name says more than the positional's own name.
        if (ValueKind kind = kind_named(word); kind != ValueKind::Other && shape.kind == ValueKind::Other)
            shape.kind = kind;
    }
    return shape;
}

std::vector<std::string> expand_command_prefixes(const CLI::App& root, std::vector<std::string> words)
{
    // Options are looked up on the subcommand reached so far, not on the root.
    const CLI::App* command = &root;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "--")
            break;
        if (word.size() > 1 && word[0] == '-') {
            // The option's value is skipped unexpanded: in "--defaults val", "val" stays as it is.
            if (takes_next_word(*command, word))
                ++i;
            continue;
        }
        // Past the subcommands, the words are the command's arguments.
        if (all_subcommands(*command).empty())
            break;
        const CLI::App* sub = find_subcommand(*command, word);
        if (sub == nullptr)
            break; // CLI11 tells what it expected
        // The word becomes the full name in place ("val" to "validate") and the walk goes on
        // inside that subcommand.
        words[i] = sub->get_name();
        command = sub;
    }
    return words;
}

} // namespace prefbase::tool
