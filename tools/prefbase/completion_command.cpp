// prefbase completion bash|zsh|fish: the script that makes the shell
// complete prefbase command lines. The scripts are thin: on every Tab they
// ask the hidden `prefbase __complete -- WORD... CURRENT` what fits, and it
// answers from the CLI11 application and the catalogue of the very binary
// that is run, so commands, options, choices, modules and default names are
// never out of date. A value after `set FILE NAME` completes from that
// default's keywords, a name after `unset FILE` from the names FILE sets;
// names and keywords complete in any case, as the library matches them.
//
// The answer's first line says what to complete: "words" (the lines after
// it, each "word<TAB>description"), "files" or "dirs" (the shell's own file
// name completion).
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "command_tree.h"
#include "commands.h"
#include "engine_tool.h"
#include "input_files.h"
#include "prefbase/defaults_file.h"

namespace prefbase::tool {
namespace {

constexpr size_t kDescriptionWidth = 60;

struct Candidates {
    std::string directive = "words";
    std::vector<std::pair<std::string, std::string>> words; // word, description
};

bool starts_with(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

bool starts_with_ignoring_case(const std::string& text, const std::string& prefix)
{
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

bool same_ignoring_case(const std::string& text, const std::string& other)
{
    return text.size() == other.size() && starts_with_ignoring_case(text, other);
}

// A choice as the typed prefix spells it: the choices are taken in any
// case, and a word typed in small letters goes on in small letters.
std::string in_case_of(const std::string& typed, std::string choice)
{
    if (starts_with(choice, typed))
        return choice;
    bool small = std::none_of(typed.begin(), typed.end(), [](unsigned char c) { return std::isupper(c); });
    for (char& c : choice)
        c = static_cast<char>(small ? std::tolower(static_cast<unsigned char>(c))
                                    : std::toupper(static_cast<unsigned char>(c)));
    return choice;
}

// The first clause of a help text, short enough for a completion menu.
std::string short_description(const std::string& text)
{
    std::string clause = text.substr(0, text.find_first_of(";:("));
    while (!clause.empty() && clause.back() == ' ')
        clause.pop_back();
    if (clause.size() <= kDescriptionWidth)
        return clause;
    size_t cut = clause.rfind(' ', kDescriptionWidth - 3);
    return clause.substr(0, cut == std::string::npos ? kDescriptionWidth - 3 : cut) + "...";
}

// Default names, and the bare name of a default declared only as _EU/_MU
// twins, which `get` answers with the twin of the site's units.
std::vector<std::pair<std::string, std::string>> default_names(const std::string& prefix)
{
    std::set<std::string> declared;
    for (Declared entry : declared_defaults())
        declared.insert(entry->full_name);
    // A name may be declared by more than one module; it is offered once.
    std::set<std::string> offered;
    std::vector<std::pair<std::string, std::string>> names;
    auto offer = [&](const std::string& name, const std::string& description) {
        if (starts_with_ignoring_case(name, prefix) && offered.insert(name).second)
            names.emplace_back(name, description);
    };
    for (Declared entry : declared_defaults()) {
        std::string name = entry->full_name;
        offer(name, type_name(entry->type));
        bool twin = name.size() > 3 && (name.ends_with("_EU") || name.ends_with("_MU"));
        if (std::string stem = name.substr(0, name.size() - 3); twin && !declared.count(stem))
            offer(stem, "the _EU or _MU twin by the site's units");
    }
    return names;
}

// The declared default of that name in any case, as a file may spell it.
Declared default_named(const std::string& name)
{
    if (Declared exact = prefbase_find_default(name.c_str()))
        return exact;
    for (Declared entry : declared_defaults())
        if (same_ignoring_case(entry->full_name, name))
            return entry;
    return nullptr;
}

// The keywords of the default, each with its code ("on" and "off" of a
// logical one); none for a type that takes no keyword.
std::vector<std::pair<std::string, std::string>> keyword_words(const std::string& name, const std::string& prefix)
{
    std::vector<std::pair<std::string, std::string>> words;
    Declared entry = default_named(name);
    for (const CD_keyword_s* keyword = entry ? entry->keywords : nullptr; keyword && keyword->keyword; ++keyword) {
        if (!starts_with_ignoring_case(keyword->keyword, prefix))
            continue;
        bool builtIn = same_ignoring_case(entry->built_in, keyword->keyword);
        words.emplace_back(keyword->keyword, std::to_string(keyword->value) + (builtIn ? ", built-in" : ""));
    }
    return words;
}

struct NamesOfFile {
    const std::string* prefix;
    std::set<std::string> seen;
    std::vector<std::pair<std::string, std::string>> words;
};

void offer_name_of_file(const prefbase_entry_s* entry, void* context)
{
    auto& names = *static_cast<NamesOfFile*>(context);
    std::string name = entry->name;
    if (!name.empty() && starts_with_ignoring_case(name, *names.prefix) && names.seen.insert(name).second)
        names.words.emplace_back(name, "line " + std::to_string(entry->line));
}

// The names a defaults file sets, in file order; none when it cannot be
// read (a FIFO is not opened: a Tab must never hang).
std::vector<std::pair<std::string, std::string>> names_set_in(const std::string& path, const std::string& prefix)
{
    NamesOfFile names{&prefix, {}, {}};
    if (unreadable_reason(path).empty())
        prefbase_scan_file(path.c_str(), offer_name_of_file, nullptr, &names);
    return names.words;
}

// The word typed for the command's first positional of that kind (the
// commands that ask take one word for each positional).
std::string argument_of_kind(const CLI::App& command, ValueKind kind, const std::vector<std::string>& arguments)
{
    std::vector<const CLI::Option*> taken = positionals(command);
    for (size_t i = 0; i < taken.size() && i < arguments.size(); ++i)
        if (value_shape(*taken[i]).kind == kind)
            return arguments[i];
    return {};
}

std::vector<std::pair<std::string, std::string>> subcommand_words(const CLI::App& command, const std::string& prefix)
{
    std::vector<std::pair<std::string, std::string>> words;
    for (const CLI::App* sub : visible_subcommands(command))
        if (starts_with(sub->get_name(), prefix))
            words.emplace_back(sub->get_name(), short_description(sub->get_description()));
    return words;
}

// The command that the words after `help` name so far.
const CLI::App& named_command(const CLI::App& root, const std::vector<std::string>& words)
{
    const CLI::App* command = &root;
    for (const std::string& word : words) {
        const CLI::App* sub = nullptr;
        try {
            sub = find_subcommand(*command, word);
        } catch (const AmbiguousCommand&) {
        }
        if (sub == nullptr)
            break;
        command = sub;
    }
    return *command;
}

// What may stand for `option` of `command`, given the command's positional
// words typed before it.
Candidates values_of(const CLI::Option& option, const std::string& current, const CLI::App& root,
                     const CLI::App& command, const std::vector<std::string>& arguments)
{
    Candidates candidates;
    ValueShape shape = value_shape(option);
    switch (shape.kind) {
    case ValueKind::Choice:
        for (const std::string& choice : shape.choices)
            if (starts_with_ignoring_case(choice, current))
                candidates.words.emplace_back(in_case_of(current, choice), "");
        break;
    case ValueKind::Module:
        for (const std::string& module : declaring_module_names())
            if (starts_with_ignoring_case(module, current))
                candidates.words.emplace_back(module, "module");
        break;
    case ValueKind::DefaultName:
        candidates.words = default_names(current);
        break;
    case ValueKind::NameSetInFile:
        candidates.words = names_set_in(argument_of_kind(command, ValueKind::File, arguments), current);
        break;
    case ValueKind::DefaultValue:
        candidates.words = keyword_words(argument_of_kind(command, ValueKind::DefaultName, arguments), current);
        break;
    case ValueKind::File:
        candidates.directive = "files";
        break;
    case ValueKind::Directory:
        candidates.directive = "dirs";
        break;
    case ValueKind::Command:
        candidates.words = subcommand_words(named_command(root, arguments), current);
        break;
    case ValueKind::Other:
        break;
    }
    return candidates;
}

// The positional argument that takes the next word after `taken` words.
const CLI::Option* positional_after(const CLI::App& command, size_t taken)
{
    for (const CLI::Option* option : positionals(command)) {
        size_t takes = static_cast<size_t>(std::max(option->get_items_expected_max(), 1));
        if (taken < takes)
            return option;
        taken -= takes;
    }
    return nullptr;
}

Candidates option_words(const CLI::App& command, const std::string& current)
{
    Candidates candidates;
    for (const CLI::Option* option : named_options(command))
        for (const std::string& name : spellings(*option))
            if (starts_with(name, current))
                candidates.words.emplace_back(name, short_description(option->get_description()));
    return candidates;
}

// The values of `--option=value`, each written whole with its option.
Candidates attached_values(const CLI::App& command, const std::string& current, const CLI::App& root,
                           const std::vector<std::string>& arguments)
{
    size_t equals = current.find('=');
    const CLI::Option* option = command.get_option_no_throw(current.substr(0, equals));
    if (option == nullptr || !takes_value(*option))
        return {};
    Candidates candidates = values_of(*option, current.substr(equals + 1), root, command, arguments);
    for (auto& [word, description] : candidates.words)
        word = current.substr(0, equals + 1) + word;
    return candidates;
}

// What may stand in the last of `words`, the others being typed already.
Candidates complete(const CLI::App& root, const std::vector<std::string>& words)
{
    const CLI::App* command = &root;
    const CLI::Option* valueOf = nullptr; // the option whose value the next word is
    std::vector<std::string> arguments;   // the current command's positional words
    bool positionalOnly = false;
    for (size_t i = 0; i + 1 < words.size(); ++i) {
        const std::string& word = words[i];
        if (valueOf != nullptr) {
            valueOf = nullptr;
            continue;
        }
        if (!positionalOnly && word == "--") {
            positionalOnly = true;
            continue;
        }
        if (!positionalOnly && word.size() > 1 && word[0] == '-') {
            const CLI::Option* option = command->get_option_no_throw(word);
            if (option != nullptr && takes_value(*option))
                valueOf = option;
            continue;
        }
        if (arguments.empty() && !visible_subcommands(*command).empty()) {
            const CLI::App* sub = nullptr;
            try {
                sub = find_subcommand(*command, word);
            } catch (const AmbiguousCommand&) {
            }
            if (sub != nullptr) {
                command = sub;
                continue;
            }
        }
        arguments.push_back(word);
    }
    const std::string current = words.empty() ? std::string() : words.back();
    if (valueOf != nullptr)
        return values_of(*valueOf, current, root, *command, arguments);
    if (!positionalOnly && starts_with(current, "--") && current.find('=') != std::string::npos)
        return attached_values(*command, current, root, arguments);
    if (!positionalOnly && starts_with(current, "-"))
        return option_words(*command, current);
    if (arguments.empty() && !visible_subcommands(*command).empty())
        return {"words", subcommand_words(*command, current)};
    if (const CLI::Option* positional = positional_after(*command, arguments.size()))
        return values_of(*positional, current, root, *command, arguments);
    return {};
}

void print_candidates(const Candidates& candidates)
{
    std::printf("%s\n", candidates.directive.c_str());
    for (const auto& [word, description] : candidates.words)
        std::printf("%s\t%s\n", word.c_str(), description.c_str());
}

// ---- The scripts ------------------------------------------------------------
// Each runs the prefbase that the command line names (a build tree's binary
// as well as the installed one), or the one on PATH.

const char* const kBashScript = R"(# bash completion for @P@; generated by `@P@ completion bash`.
_@F@()
{
    local cur=${COMP_WORDS[COMP_CWORD]} tool=${COMP_WORDS[0]}
    [[ $tool == "~/"* ]] && tool=$HOME/${tool#"~/"}
    [[ $tool == */* && -x $tool ]] || tool=@P@
    # The words as the command will get them: bash splits --format=j at
    # the "=" (COMP_WORDBREAKS), and hands over ~ and quotes as typed.
    local -a words=()
    local i word glue=0
    for ((i = 1; i <= COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if ((glue)); then
            words[-1]+=$word
            glue=0
            continue
        fi
        if [[ $word == = ]] && ((${#words[@]})) && [[ ${words[-1]} == -* ]]; then
            words[-1]+=$word
            glue=1
            continue
        fi
        [[ $word == "~" ]] && word=$HOME
        [[ $word == "~/"* ]] && word=$HOME/${word#"~/"}
        word=${word//\'/}
        word=${word//\"/}
        words+=("$word")
    done
    # Answers for a whole --option=value word; bash replaces only its part
    # after the "=".
    local joined=${words[-1]-}
    local before=${joined%"$cur"}
    [[ $before == "$joined" ]] && before=
    local -a answer
    mapfile -t answer < <("$tool" __complete -- "${words[@]}" 2>/dev/null)
    COMPREPLY=()
    case ${answer[0]-} in
    files)
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -f -- "$cur") ;;
    dirs)
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -d -- "$cur") ;;
    words)
        local line
        for line in "${answer[@]:1}"; do
            line=${line%%$'\t'*}
            COMPREPLY+=("${line#"$before"}")
        done ;;
    esac
}
complete -F _@F@ @P@
)";

const char* const kZshScript = R"(#compdef @P@
# zsh completion for @P@; generated by `@P@ completion zsh`.
_@F@() {
    local tool=${words[1]}
    [[ $tool == '~/'* ]] && tool=$HOME/${tool#'~/'}
    [[ $tool == */* && -x $tool ]] || tool=@P@
    local -a answer candidates
    answer=("${(@f)$("$tool" __complete -- "${(@)words[2,CURRENT]}" 2>/dev/null)}")
    case $answer[1] in
    files) _files ;;
    dirs) _files -/ ;;
    *)
        local line word
        for line in "${(@)answer[2,-1]}"; do
            word=${line%%$'\t'*}
            candidates+=("${word//:/\\:}:${line#*$'\t'}")
        done
        # Names and keywords complete in any case, as the library reads them.
        _describe -t values @P@ candidates -M 'm:{a-zA-Z}={A-Za-z}' ;;
    esac
}
if [[ $funcstack[1] == _@F@ ]]; then
    _@F@ "$@"
else
    compdef _@F@ @P@
fi
)";

const char* const kFishScript = R"(# fish completion for @P@; generated by `@P@ completion fish`.
function __@F@_complete
    set -l words (commandline -opc)
    set -l tool $words[1]
    if not string match -q -- '*/*' $tool; or not test -x $tool
        set tool @P@
    end
    set -l current (commandline -ct)
    set -l answer ($tool __complete -- $words[2..] $current 2>/dev/null)
    switch "$answer[1]"
        case files
            __fish_complete_path $current
        case dirs
            __fish_complete_directories $current
        case '*'
            printf '%s\n' $answer[2..]
    end
end
complete -c @P@ -f -a '(__@F@_complete)'
)";

std::string replace_all(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

// The program name, and the name of the shell function, which a name with
// a dash or dot would not make.
std::string script_for(const std::string& shell, const std::string& program)
{
    std::string function = program;
    std::replace_if(
        function.begin(), function.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    std::string script = shell == "bash" ? kBashScript : shell == "zsh" ? kZshScript : kFishScript;
    return replace_all(replace_all(script, "@F@", function), "@P@", program);
}

} // namespace

void add_completion_commands(CLI::App& app, int& status)
{
    auto shell = std::make_shared<std::string>();
    auto* completion = app.add_subcommand(
        "completion", "Print the script that makes a shell complete prefbase command lines: bash (source it, or "
                      "install it as share/bash-completion/completions/prefbase), zsh (a file _prefbase in $fpath) "
                      "or fish (share/fish/vendor_completions.d/prefbase.fish)");
    completion->add_option("SHELL", *shell, "the shell")
        ->required()
        ->transform(keyword_in_any_case({"bash", "zsh", "fish"}));
    completion->callback([&app, shell, &status] {
        std::fputs(script_for(*shell, app.get_name()).c_str(), stdout);
        status = kExitOk;
    });

    // What the scripts call on every Tab; hidden (no group).
    auto words = std::make_shared<std::vector<std::string>>();
    auto* complete_command = app.add_subcommand("__complete", "What may stand in the last word of a command line");
    complete_command->group("");
    complete_command->add_option("WORDS", *words, "the words after the program name, the last one being completed");
    complete_command->callback([&app, words, &status] {
        std::vector<std::string> line = words->empty() ? std::vector<std::string>{""} : *words;
        print_candidates(complete(app, line));
        status = kExitOk;
    });
}

} // namespace prefbase::tool
