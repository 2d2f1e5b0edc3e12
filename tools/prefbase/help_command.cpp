// prefbase help [COMMAND...]: the help of the tool or of one of its
// (sub)commands, which may be named by unique prefixes as on the command
// line ("help fonts ch"). Every help, also the usage shown after a usage
// error, is wrapped at the terminal's width.
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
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

// Help for a pipe or a file keeps to the width of a classic terminal.
constexpr size_t kWidthWithoutTerminal = 80;
// Room for a description however narrow the terminal: it is the words that
// count, not the column.
constexpr size_t kNarrowestDescription = 20;

// COLUMNS when set (the user's word wins, as for ls and git), else the
// terminal's width, else 80.
size_t terminal_width()
{
    if (const char* columns = std::getenv("COLUMNS")) {
        char* end = nullptr;
        long width = std::strtol(columns, &end, 10);
        if (end != columns && *end == '\0' && width > 0)
            return static_cast<size_t>(width);
    }
    struct winsize size {};
    if (isatty(STDOUT_FILENO) && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return kWidthWithoutTerminal;
}

// The text with its lines broken at blanks to at most `width` characters;
// a word longer than that stands on a line of its own. Line ends the text
// holds are kept.
std::string wrapped(const std::string& text, size_t width)
{
    std::string result;
    std::istringstream paragraphs(text);
    bool firstParagraph = true;
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        if (!firstParagraph)
            result += '\n';
        firstParagraph = false;
        std::istringstream words(paragraph);
        size_t lineLength = 0;
        for (std::string word; words >> word;) {
            if (lineLength > 0 && lineLength + 1 + word.size() > width) {
                result += '\n';
                lineLength = 0;
            } else if (lineLength > 0) {
                result += ' ';
                ++lineLength;
            }
            result += word;
            lineLength += word.size();
        }
    }
    return result;
}

// An option's names and value, as "--type TEXT:{FINTEGER,FREAL,...}", broken
// after commas (or at blanks) to lines of at most `width` characters after
// the two blanks the help indents it by; a line goes on further in.
std::string option_column(const std::string& text, size_t width)
{
    constexpr size_t kIndent = 2;
    const std::string goingOn = "\n" + std::string(kIndent + 4, ' ');
    std::string result;
    size_t lineLength = kIndent;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find_first_of(", ", start + 1);
        end = end == std::string::npos ? text.size() : end + (text[end] == ',');
        std::string piece = text.substr(start, end - start);
        if (lineLength > kIndent && lineLength + piece.size() > width) {
            if (piece.front() == ' ')
                piece.erase(0, 1);
            result += goingOn;
            lineLength = goingOn.size() - 1;
        }
        result += piece;
        lineLength += piece.size();
        start = end;
    }
    return result;
}

// CLI11's formatter, with descriptions wrapped to the width left beside the
// names' column and the command's own description to the whole width.
class WrappingFormatter : public CLI::Formatter {
public:
    explicit WrappingFormatter(size_t width) : width_(width) {}

    std::string make_option(const CLI::Option* option, bool isPositional) const override
    {
        std::stringstream out;
        CLI::detail::format_help(
            out, option_column(make_option_name(option, isPositional) + make_option_opts(option), width_),
            make_option_desc(option), column_width_);
        return out.str();
    }

    std::string make_option_desc(const CLI::Option* option) const override
    {
        return wrapped(option->get_description(), description_width());
    }

    std::string make_subcommand(const CLI::App* sub) const override
    {
        std::stringstream out;
        CLI::detail::format_help(out, sub->get_display_name(true), wrapped(sub->get_description(), description_width()),
                                 column_width_);
        return out.str();
    }

    std::string make_description(const CLI::App* app) const override
    {
        std::string description = CLI::Formatter::make_description(app);
        return description.empty() ? description : wrapped(description, width_) + "\n";
    }

    std::string make_footer(const CLI::App* app) const override
    {
        std::string footer = CLI::Formatter::make_footer(app);
        return footer.empty() ? footer : wrapped(footer, width_) + "\n";
    }

private:
    size_t description_width() const
    {
        return std::max(width_ > column_width_ ? width_ - column_width_ : 0, kNarrowestDescription);
    }

    size_t width_;
};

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

void wrap_help_at_terminal_width(CLI::App& app)
{
    app.formatter(std::make_shared<WrappingFormatter>(terminal_width()));
}

void add_help_command(CLI::App& app, int& status)
{
    auto words = std::make_shared<std::vector<std::string>>();
    auto* help = app.add_subcommand("help", "Print the help of the tool, or of a command (prefixes do: help fonts ch)");
    help->add_option("COMMAND", *words, "the command and its subcommands, e.g. fonts check");
    help->callback([&app, words, &status] { status = print_help(app, *words); });
}

} // namespace prefbase::tool
