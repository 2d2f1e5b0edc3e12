// prefbase fonts check FILE: whether a line-font definition file loads, with
// each font's name, pattern and elements, or the first line that fails.
#include <cstdio>
#include <memory>
#include <string>

#include "prefbase/linefont.h"
#include "prefbase/platform/solra.h"
#include "commands.h"

namespace prefbase::tool {
namespace {

constexpr int kHeaderLines = 1;

// A text of the platform's allocator, released with it.
struct PlatformFree {
    void operator()(char* text) const { SM_free(text); }
};
using Text = std::unique_ptr<char, PlatformFree>;

// No part is open in the tool, so a symbol cannot be verified: the lookup
// finds none and the library keeps each symbol with factor 1 and tag 0.
bool no_symbols(const LFD_symbol_name_s*, const LFD_text256_s*, bool, uint32_t*, double*) { return false; }

class DefinitionFile {
public:
    ~DefinitionFile()
    {
        if (handle_)
            CFI_close_file(&handle_, 0);
    }
    int open(const std::string& path) { return CFI_open_file(path.c_str(), 1, 88, 2, &handle_); }
    int read(Text& line)
    {
        char* text = nullptr;
        int code = CFI_read_line(handle_, &text);
        line.reset(text);
        return code;
    }

private:
    CFI_file_s* handle_ = nullptr;
};

// Checks every line as the loader will; prints the first that fails.
int check_lines(const std::string& path)
{
    DefinitionFile file;
    if (int code = file.open(path); code != 0) {
        std::fprintf(stderr, "prefbase: cannot open %s: %s\n", path.c_str(), ERROR_decode(code));
        return kExitError;
    }
    Text line;
    for (int number = 1; number <= kHeaderLines + FONT_NUM_DEFINABLE; ++number) {
        if (int code = file.read(line); code != 0) {
            std::printf("%s:%d: missing line: %s [%d]\n", path.c_str(), number, ERROR_decode(code), code);
            return kExitWarnings;
        }
        if (number <= kHeaderLines)
            continue;
        std::string shown = line.get();
        char name[LFD_MAX_NAME_LENGTH + 1];
        char pattern[LFD_MAX_ELEMENTS + 1];
        bool flag = false;
        LFD_status_t status = LFD_decompose_line_font_and_validate(line.get(), false, name, pattern, &flag);
        if (status != LFD_success) {
            std::printf("%s:%d: %s (%d): %s\n", path.c_str(), number, prefbase_linefont_status_name(status), status,
                        shown.c_str());
            return kExitWarnings;
        }
    }
    return kExitOk;
}

void print_font(int font)
{
    int line_font = font + 2;
    std::printf("font %d: %.*s\n", line_font, lfdcom.font_name_length[line_font - 1],
                lfdcom.font_name[line_font - 1]);
    std::printf("  pattern: \"%.*s\"\n", lfdcom.font_pattern_length[font], lfdcom.font_pattern[font]);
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
        "failing line with its status (exit 0 or 1). Symbols are checked for their form only.");
    auto path = std::make_shared<std::string>();
    check->add_option("FILE", *path, "line-font definition file")->required();
    check->callback([path, &status] { status = check_fonts(*path); });
}

} // namespace prefbase::tool
