// prefbase man: the manual page prefbase(1) in roff, made from the same
// texts as the help (the application's and every command's description,
// arguments and options), with the sections a manual page has beside them:
// exit status, environment (the defaults file table of the library), files,
// the line-font file format, examples and related pages.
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
        // Each input character is mapped on its own, so the escapes added here are never escaped
        // again; "a-b|c" becomes "a\-b|\:c". An input backslash becomes \e because a bare one
        // would begin a roff escape.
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
    // Only the first character of the whole result is checked. A leading "." or "'" would make
    // roff read the line as a request, and the zero-width \& before it keeps it as text. Empty
    // text stays empty.
    if (!out.empty() && (out[0] == '.' || out[0] == '\''))
        out.insert(0, "\\&");
    return out;
}

// The text is escaped before the font switch is added, so the \f escapes themselves are kept. \fR
// returns to roman rather than to the previous font, so these two do not nest.
std::string bold(const std::string& text) { return "\\fB" + roff(text) + "\\fR"; }
std::string italic(const std::string& text) { return "\\fI" + roff(text) + "\\fR"; }

// What an option's value is called: its choices, or the kind of word.
std::string value_label(const CLI::Option& option)
{
    // For a choice option the label is its choices joined by bars, for example "text|json". The
    // bars are left unescaped here because italic() later passes them through roff, which lets a
    // line break after each one.
    ValueShape shape = value_shape(option);
    if (shape.kind == ValueKind::Choice) {
        std::string label;
        for (const std::string& choice : shape.choices)
            label += (label.empty() ? "" : "|") + choice;
        return label;
    }
    // Otherwise the label is the type name after its last colon. When there is no colon, rfind
    // gives npos and npos + 1 wraps to 0, so the whole name is kept. An empty name, or one ending
    // in ':', gives "VALUE".
    std::string type = option.get_type_name();
    std::string last = type.substr(type.rfind(':') + 1);
    return last.empty() ? "VALUE" : last;
}

// This is the term of an option's tagged paragraph: every spelling in bold, separated by commas,
// then the italic value label if the option takes a value.
std::string option_names(const CLI::Option& option)
{
    std::string names;
    for (const std::string& name : spellings(option))
        names += (names.empty() ? "" : ", ") + bold(name);
    if (takes_value(option))
        names += " " + italic(value_label(option));
    return names;
}

// A positional that takes more than one item gets "...", and an optional one is bracketed, so an
// optional FILE taking many items reads "[FILE...]" with FILE in italics.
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
    // Only the first spelling of each named option is shown, and the help option is left out.
    // Required options stand bare and the rest are bracketed. Positionals follow them, then
    // COMMAND when the command has visible subcommands.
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
    // Each command becomes a subsection headed by its synopsis, with a tagged paragraph per
    // argument and per option. Through the recursion below, nested commands follow their parent at
    // the same .SS level, depth first.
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
    // The library fills one entry per defaults file. kStandardFileNames is indexed by the same i,
    // so the file name shown beside each variable is the one at that position.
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
    // The standard file names, joined by commas, make the text of the first entry. The three
    // completion paths share one description: .PD 0 removes the space between their tags, and .PD
    // restores it.
    std::string names;
    for (const char* name : kStandardFileNames)
        names += (names.empty() ? "" : ", ") + bold(name);
    std::printf(".SH FILES\n"
                ".TP\n%s\n"
                "The seven defaults files of a site: %s. %s, %s, %s and %s change a file under the file's "
                "update lock (a lock on the file itself, met through every name of it; no lock file is made), so "
                "that concurrent updates keep each other's changes.\n"
                ".TP\n%s\n.PD 0\n.TP\n%s\n.TP\n%s\n.PD\n"
                "Shell completion for bash, zsh and fish, as %s writes it.\n",
                italic("DIR/*.dft").c_str(), names.c_str(), bold("set").c_str(), bold("unset").c_str(),
                bold("settings set").c_str(), bold("edit").c_str(),
                roff("share/bash-completion/completions/prefbase").c_str(),
                roff("share/zsh/site-functions/_prefbase").c_str(),
                roff("share/fish/vendor_completions.d/prefbase.fish").c_str(), bold("prefbase completion").c_str());
}

// As the library's loader reads a line-font definition file.
void print_line_font_files()
{
    // This text is already roff and is not passed through roff(), hence "2\\-7." written by hand.
    // Only the filled-in words are escaped, so the backslash and bar in the list of forbidden
    // characters print as themselves.
    std::printf(
        ".SH \"LINE-FONT FILES\"\n"
        "A line-font definition file (%s, %s, and the file the default %s names) defines the six definable "
        "line fonts 2 to 7 in seven lines; every line is read whole, up to its line end (a carriage return before "
        "it is dropped) or a NUL byte:\n"
        ".IP 1. 4\n"
        "A header, read and ignored whatever it holds (also when it looks like a font line).\n"
        ".IP 2\\-7. 4\n"
        "The fonts dashed, phantom, centerline, dotted, long dashed and dotted dashed, in this order, each as\n"
        ".RS\n.EX\n"
        "NAME \"PATTERN\" FLAG\n"
        ".EE\n.RE\n"
        ".IP\n"
        "%s is everything before the first double quote, without the blanks that end it: 1 to 30 characters, "
        "stored in upper case, not starting with a blank, none of them a control character or one of %s. %s is "
        "everything between the "
        "first two double quotes: 1 to 132 characters, read left to right as runs: blanks are a space, %s a "
        "dash and %s a dot, each character one unit long; decimal digits before a run make its first "
        "character that many units long (%s is a dash of 6 units); %s is a symbol of the host's symbol font, "
        "1 to 8 characters; nothing else may appear (no tab). A pattern must make at least two elements unless it "
        "holds a symbol, and must not "
        "end with a count greater than 1. %s is the first character after the closing quote and any blanks: %s or %s "
        "in "
        "either case; the rest of the line is ignored.\n"
        ".IP 8. 4\n"
        "Nothing after line 7 is read.\n"
        ".PP\n"
        "There are no comments, blank lines or keywords. A file of fewer than seven lines, or with any line that "
        "is not a valid font line, loads nothing: every line is checked before any is taken. %s names the first "
        "line that fails and why.\n",
        bold("prefbase fonts check").c_str(), bold("prefbase fonts show").c_str(),
        bold("QK_defaultFontDefinition_WIN").c_str(), italic("NAME").c_str(), roff("! @ * ? \" : < > ` | \\").c_str(),
        italic("PATTERN").c_str(), bold("-").c_str(), bold(".").c_str(), bold("6-").c_str(), bold("<NAME>").c_str(),
        italic("FLAG").c_str(), bold("Y").c_str(), bold("N").c_str(), bold("prefbase fonts check").c_str());
}

void print_examples()
{
    struct Example {
        const char* what;
        const char* command;
    };
    // Both strings are printed as written, not through roff(), so the commands spell their dashes
    // as \-. A newline inside a command starts a second line in the same example block.
    const Example examples[] = {
        {"Check a site as a CI job does: exit 1 on any warning or finding.",
         "prefbase validate \\-\\-strict \\-\\-defaults site"},
        {"Print the value a site gives a default, as a file carries it.",
         "prefbase get \\-\\-value Drafting_arrowSize \\-\\-defaults site"},
        {"Change one entry in place, and remove another.",
         "prefbase set site/main.dft Drafting_arrowSize_MU 4\nprefbase unset site/main.dft Model_HoleTipAngle"},
        {"Compare two sites, or two defaults files.",
         "prefbase diff site\\-a site\\-b\nprefbase diff old/main.dft site/main.dft"},
        {"Read entries from a pipe.", "sed \\-n 1,20p site/main.dft | prefbase pairs \\-"},
        {"Check a line-font definition file.", "prefbase fonts check site/fonts.fnt"},
        {"Complete prefbase command lines in bash.", "source <(prefbase completion bash)"},
    };
    std::printf(".SH EXAMPLES\n");
    for (const Example& example : examples)
        std::printf("%s\n.PP\n.RS\n.EX\n%s\n.EE\n.RE\n.PP\n", example.what, example.command);
}

void print_see_also()
{
    std::printf(".SH \"SEE ALSO\"\n"
                ".BR git\\-config (1),\n.BR visudo (8),\n.BR man (1),\n.BR bash (1),\n.BR zsh (1),\n"
                ".BR fish (1)\n"
                ".PP\n"
                "The README of prefbase, and the library's headers: %s for the catalogue and the reader, %s for "
                "line fonts, %s for how files are written.\n",
                bold("prefbase/catalogue_view.h").c_str(), bold("prefbase/linefont.h").c_str(),
                bold("prefbase/safe_file.h").c_str());
}

void print_page(const CLI::App& root)
{
    // The root description begins with the tool's name and ": ", which the NAME line already
    // gives. rfind at position 0 is a starts-with test, so the prefix is cut only when the text
    // begins with it.
    std::string summary = root.get_description();
    if (std::string prefix = root.get_name() + ": "; summary.rfind(prefix, 0) == 0)
        summary.erase(0, prefix.size());
    // The date field of .TH is left empty, and the version comes from the build macro.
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
    // Only visible subcommands are listed, in the order the tree returns them, each with its own
    // subcommands under it.
    for (const CLI::App* sub : visible_subcommands(root))
        print_command(*sub);
    std::printf(".SH OPTIONS\n");
    // Unlike print_command, this loop skips no option.
    for (const CLI::Option* option : named_options(root))
        std::printf(".TP\n%s\n%s\n", option_names(*option).c_str(), roff(option->get_description()).c_str());
    std::printf(".SH \"EXIT STATUS\"\n"
                ".TP\n.B 0\nSuccess: the files are OK, the answer was found.\n"
                ".TP\n.B 1\nWarnings, a name or file that was not found, an answer that differs or is refused.\n"
                ".TP\n.B 2\nAn error: bad usage, a file that cannot be read or written, a failed start-up.\n");
    // These sections follow EXIT STATUS in the fixed order that the page prints them.
    print_environment();
    print_files();
    print_line_font_files();
    print_examples();
    print_see_also();
}

} // namespace

void add_man_command(CLI::App& app, int& status)
{
    // The page is built when the callback runs, during parsing. So it describes every command
    // added to app before parse, including those added after man.
    auto* man = app.add_subcommand("man", "Print the manual page prefbase(1) in roff (man -l - reads it)");
    // app and status are captured by reference, so both must outlive parsing, as main's locals do.
    // The page is printed for the root app, not for this subcommand, and the shared status is set
    // to success.
    man->callback([&app, &status] {
        print_page(app);
        status = kExitOk;
    });
}

} // namespace prefbase::tool
