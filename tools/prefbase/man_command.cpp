// prefbase man: the manual page prefbase(1) in roff, made from the same
// texts as the help (the application's and every command's description,
// arguments and options), with the sections a manual page has beside them:
// exit status, environment (the defaults file table of the library) and
// files.
#include <cstdio>
#include <string>
#include <vector>

#include "command_tree.h"
#include "commands.h"
#include "engine_tool.h"
#include "prefbase/defaults_file.h"

namespace prefbase::tool {
namespace {

// Text set in roff: a backslash is printed with \e, a minus (options are
// typed with it) with \-, a line may break after the bar between choices
// (\:), and a line may not begin with a control character.
std::string roff(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else if (c == '|')
            out += "|\\:";
        else if (c == '\n')
            out += "\n.br\n";
        else
            out += c;
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\''))
        out.insert(0, "\\&");
    return out;
}

std::string bold(const std::string& text) { return "\\fB" + roff(text) + "\\fR"; }
std::string italic(const std::string& text) { return "\\fI" + roff(text) + "\\fR"; }

// What an option's value is called: its choices, or the kind of word.
std::string value_label(const CLI::Option& option)
{
    ValueShape shape = value_shape(option);
    if (shape.kind == ValueKind::Choice) {
        std::string label;
        for (const std::string& choice : shape.choices)
            label += (label.empty() ? "" : "|") + choice;
        return label;
    }
    std::string type = option.get_type_name();
    std::string last = type.substr(type.rfind(':') + 1);
    return last.empty() ? "VALUE" : last;
}

std::string option_names(const CLI::Option& option)
{
    std::string names;
    for (const std::string& name : spellings(option))
        names += (names.empty() ? "" : ", ") + bold(name);
    if (takes_value(option))
        names += " " + italic(value_label(option));
    return names;
}

std::string argument_label(const CLI::Option& positional)
{
    std::string label = positional.get_name(true);
    if (positional.get_items_expected_max() > 1)
        label += "...";
    return positional.get_required() ? italic(label) : "[" + italic(label) + "]";
}

// "prefbase get [--value] [--type TYPE] NAME"
std::string synopsis(const CLI::App& command)
{
    std::string line = bold(command_path(command));
    for (const CLI::Option* option : named_options(command)) {
        if (option == command.get_help_ptr())
            continue;
        std::string name = bold(spellings(*option).front());
        std::string value = takes_value(*option) ? " " + italic(value_label(*option)) : "";
        line += option->get_required() ? " " + name + value : " [" + name + value + "]";
    }
    for (const CLI::Option* positional : positionals(command))
        line += " " + argument_label(*positional);
    if (!visible_subcommands(command).empty())
        line += " " + italic("COMMAND");
    return line;
}

void print_command(const CLI::App& command)
{
    std::printf(".SS %s\n", synopsis(command).c_str());
    std::printf("%s\n", roff(command.get_description()).c_str());
    for (const CLI::Option* positional : positionals(command))
        std::printf(".TP\n%s\n%s\n", italic(positional->get_name(true)).c_str(),
                    roff(positional->get_description()).c_str());
    for (const CLI::Option* option : named_options(command))
        if (option != command.get_help_ptr())
            std::printf(".TP\n%s\n%s\n", option_names(*option).c_str(), roff(option->get_description()).c_str());
    for (const CLI::App* sub : visible_subcommands(command))
        print_command(*sub);
}

void print_environment()
{
    CD_default_file_s files[CD_DEFAULT_FILE_COUNT];
    cdUIgetDefaultFileInfo(files);
    std::printf(".SH ENVIRONMENT\n"
                "Without %s, seven variables name the defaults files, which are read in this order (a later file "
                "overrides an earlier one). All seven must name readable files.\n",
                bold("--defaults").c_str());
    for (int i = 0; i < CD_DEFAULT_FILE_COUNT; ++i)
        std::printf(".TP\n%s\n%s (%s in a %s directory)\n", bold(files[i].envVariable).c_str(),
                    roff(files[i].description).c_str(), bold(kStandardFileNames[i]).c_str(),
                    bold("--defaults").c_str());
}

void print_files()
{
    std::string names;
    for (const char* name : kStandardFileNames)
        names += (names.empty() ? "" : ", ") + bold(name);
    std::printf(".SH FILES\n"
                ".TP\n%s\n"
                "The seven defaults files of a site: %s.\n"
                ".TP\n%s\n"
                "The update lock that %s, %s and %s hold while they change %s, so that concurrent updates keep "
                "each other's changes.\n"
                ".TP\n%s\n.PD 0\n.TP\n%s\n.TP\n%s\n.PD\n"
                "Shell completion for bash, zsh and fish, as %s writes it.\n",
                italic("DIR/*.dft").c_str(), names.c_str(), italic("FILE.lock").c_str(), bold("set").c_str(),
                bold("unset").c_str(), bold("settings set").c_str(), italic("FILE").c_str(),
                roff("share/bash-completion/completions/prefbase").c_str(),
                roff("share/zsh/site-functions/_prefbase").c_str(),
                roff("share/fish/vendor_completions.d/prefbase.fish").c_str(), bold("prefbase completion").c_str());
}

void print_page(const CLI::App& root)
{
    std::string summary = root.get_description();
    if (std::string prefix = root.get_name() + ": "; summary.rfind(prefix, 0) == 0)
        summary.erase(0, prefix.size());
    std::printf(".TH PREFBASE 1 \"\" \"prefbase %s\" \"User Commands\"\n", PREFBASE_VERSION);
    std::printf(".SH NAME\nprefbase \\- %s\n", roff(summary).c_str());
    std::printf(".SH SYNOPSIS\n%s %s [%s]\n.br\n%s %s [%s...]\n", bold("prefbase").c_str(), italic("COMMAND").c_str(),
                italic("ARGUMENTS").c_str(), bold("prefbase help").c_str(), italic("COMMAND").c_str(),
                italic("SUBCOMMAND").c_str());
    std::printf(
        ".SH DESCRIPTION\n"
        "%s checks and explores the customer defaults files of a CAD site: it validates them against the catalogue "
        "of declared defaults, answers what a default is and where its value comes from, lists and describes the "
        "catalogue, writes templates and a reference site, changes single entries in place, and checks line-font "
        "definition and translator settings files.\n"
        ".PP\n"
        "A command may be shortened to any prefix that no other command shares (%s for %s); an ambiguous prefix "
        "is an error that names the candidates. %s, or %s after any command, prints its help.\n",
        bold("prefbase").c_str(), bold("val").c_str(), bold("validate").c_str(), bold("prefbase help").c_str(),
        bold("--help").c_str());
    std::printf(".SH COMMANDS\n");
    for (const CLI::App* sub : visible_subcommands(root))
        print_command(*sub);
    std::printf(".SH OPTIONS\n");
    for (const CLI::Option* option : named_options(root))
        std::printf(".TP\n%s\n%s\n", option_names(*option).c_str(), roff(option->get_description()).c_str());
    std::printf(".SH \"EXIT STATUS\"\n"
                ".TP\n.B 0\nSuccess: the files are OK, the answer was found.\n"
                ".TP\n.B 1\nWarnings, a name or file that was not found, an answer that differs or is refused.\n"
                ".TP\n.B 2\nAn error: bad usage, a file that cannot be read or written, a failed start-up.\n");
    print_environment();
    print_files();
}

} // namespace

void add_man_command(CLI::App& app, int& status)
{
    auto* man = app.add_subcommand("man", "Print the manual page prefbase(1) in roff (man -l - reads it)");
    man->callback([&app, &status] {
        print_page(app);
        status = kExitOk;
    });
}

} // namespace prefbase::tool
