// prefbase help [COMMAND...]: the help of the tool or of one of its
// (sub)commands, which may be named by unique prefixes as on the command
// line ("help fonts ch").
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "command_tree.h"
#include "commands.h"

namespace prefbase::tool {
namespace {

std::string subcommand_names(const CLI::App& command)
{
    std::string names;
    for (const CLI::App* sub : visible_subcommands(command))
        names += (names.empty() ? "" : ", ") + sub->get_name();
    return names;
}

int print_help(const CLI::App& root, const std::vector<std::string>& words)
{
    const CLI::App* command = &root;
    for (const std::string& word : words) {
        const CLI::App* sub = find_subcommand(*command, word);
        if (sub == nullptr) {
            std::string known = subcommand_names(*command);
            std::fprintf(stderr, "prefbase: help: %s has no command \"%s\"%s\n", command_path(*command).c_str(),
                         word.c_str(), known.empty() ? "" : (" (its commands: " + known + ")").c_str());
            return kExitError;
        }
        command = sub;
    }
    // The formatter, not App::help, which would show the help of the
    // command that runs (this one) instead.
    std::fputs(command->get_formatter()->make_help(command, command_path(*command), CLI::AppFormatMode::Normal).c_str(),
               stdout);
    return kExitOk;
}

} // namespace

void add_help_command(CLI::App& app, int& status)
{
    auto words = std::make_shared<std::vector<std::string>>();
    auto* help = app.add_subcommand("help", "Print the help of the tool, or of a command (prefixes do: help fonts ch)");
    help->add_option("COMMAND", *words, "the command and its subcommands, e.g. fonts check");
    help->callback([&app, words, &status] { status = print_help(app, *words); });
}

} // namespace prefbase::tool
