// prefbase fonts check FILE: whether a line-font definition file loads, with
// each font's name, pattern and elements, or the first line that fails.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "prefbase/linefont.h"
#include "prefbase/platform/solra.h"
#include "commands.h"
#include "input_files.h"
#include "printable.h"

namespace prefbase::tool {
namespace {

constexpr int kHeaderLines = 1;

// No part is open in the tool, so a symbol cannot be verified: the lookup
// finds none and the library keeps each symbol with factor 1 and tag 0.
bool no_symbols(const LFD_symbol_name_s*, const LFD_text256_s*, bool, uint32_t*, double*) { return false; }

// The lines of a definition file as the loader reads them: split at line
// feeds, a carriage return before one dropped, no line after the last feed.
std::vector<std::string> file_lines(const std::string& bytes)
{
    std::vector<std::string> lines;
    for (size_t start = 0; start < bytes.size();) {
        size_t end = bytes.find('\n', start);
        std::string line = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = end == std::string::npos ? bytes.size() : end + 1;
    }
    return lines;
}

// The column at which the byte `position` (1-based) of `line` shows once the
// line is escaped, counting characters.
size_t shown_column(const std::string& line, int position)
{
    std::string before = printable(line.substr(0, static_cast<size_t>(position - 1)));
    size_t column = 1;
    for (unsigned char byte : before)
        column += (byte & 0xC0) != 0x80;
    return column;
}

// "FILE:LINE:COLUMN: reason (status)", the line escaped, a caret under the
// fault; and whether the loader reads the line only up to a NUL byte.
void print_failure(const std::string& path, int number, const std::string& line, LFD_status_t status,
                   const char* reason, int position)
{
    std::string where = path + ":" + std::to_string(number) + ":";
    if (position > 0)
        where += std::to_string(shown_column(line, position)) + ":";
    std::printf("%s %s (%s)\n", where.c_str(), printable(reason).c_str(), prefbase_linefont_status_name(status));
    std::printf("    %s\n", printable(line).c_str());
    if (position > 0)
        std::printf("    %*s^\n", static_cast<int>(shown_column(line, position) - 1), "");
    if (size_t nul = line.find('\0'); nul != std::string::npos)
        std::printf("%s:%d:%zu: the loader reads the line only up to this NUL byte\n", path.c_str(), number,
                    shown_column(line, static_cast<int>(nul) + 1));
}

// Checks every line as the loader will; prints the first that fails and why.
int check_lines(const std::string& path)
{
    std::vector<std::string> lines = file_lines(read_whole_file(path));
    const int needed = kHeaderLines + FONT_NUM_DEFINABLE;
    if (static_cast<int>(lines.size()) < needed) {
        std::printf("%s:%zu: missing line: a header line and %d font lines are needed, the file has %zu lines\n",
                    path.c_str(), lines.size() + 1, FONT_NUM_DEFINABLE, lines.size());
        return kExitWarnings;
    }
    for (int number = kHeaderLines + 1; number <= needed; ++number) {
        const std::string& line = lines[static_cast<size_t>(number - 1)];
        char reason[PREFBASE_LINEFONT_REASON_SIZE];
        int position = 0;
        // The loader takes a line as a C text, so up to a NUL byte.
        LFD_status_t status = prefbase_linefont_check_line(line.c_str(), false, reason, sizeof reason, &position);
        if (status != LFD_success) {
            print_failure(path, number, line, status, reason, position);
            return kExitWarnings;
        }
    }
    return kExitOk;
}

void print_font(int font)
{
    int line_font = font + 2;
    std::string name(lfdcom.font_name[line_font - 1], static_cast<size_t>(lfdcom.font_name_length[line_font - 1]));
    std::string pattern(lfdcom.font_pattern[font], static_cast<size_t>(lfdcom.font_pattern_length[font]));
    std::printf("font %d: %s\n", line_font, printable(name).c_str());
    std::printf("  pattern: \"%s\"\n", printable(pattern).c_str());
    std::printf("  flag: %s\n", lfdcom.font_flag[font] == 1 ? "Y" : "N");
    std::printf("  elements:");
    for (int i = 0; i < lfdcom.num_elements[font]; ++i)
        std::printf("%s %s %g", i ? "," : "", prefbase_linefont_element_name(lfdcom.element_type[font][i]),
                    lfdcom.magnitude[font][i]);
    std::printf("\n");
}

int check_fonts(const std::string& path)
{
    PREFBASE_frustrum_s hooks{no_symbols};
    PREFBASE_register_frustrum(&hooks);
    if (int status = check_lines(path); status != kExitOk)
        return status;
    if (int status = LFD_load_font_definition_file(LFD_load_to_current_definition, path.c_str(), false);
        status != LFD_success) {
        std::printf("%s: %s (%d)\n", path.c_str(), status < 3 ? prefbase_linefont_status_name(status) : ERROR_decode(status),
                    status);
        return kExitWarnings;
    }
    std::printf("%s: %d fonts\n", path.c_str(), FONT_NUM_DEFINABLE);
    for (int font = 0; font < FONT_NUM_DEFINABLE; ++font)
        print_font(font);
    return kExitOk;
}

} // namespace

void add_fonts_commands(CLI::App& app, int& status)
{
    auto* fonts = app.add_subcommand("fonts", "Line-font definition files");
    fonts->require_subcommand(1);
    auto* check = fonts->add_subcommand(
        "check",
        "Check a line-font definition file: print each font's name, pattern and elements, or the first "
        "failing line with what is wrong and where (exit 0 or 1). Symbols are checked for their form only.");
    auto path = std::make_shared<std::string>();
    check->add_option("FILE", *path, "line-font definition file")->required();
    check->callback([path, &status] { status = check_fonts(*path); });
}

} // namespace prefbase::tool
