// prefbase fonts show [FILE] --svg OUT: each line font of a definition file
// (or the built-in fonts) drawn as a line sample from the library's element
// tables.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "prefbase/linefont.h"
#include "prefbase/platform/solra.h"
#include "commands.h"
#include "input_files.h"
#include "linefont_drawing.h"
#include "printable.h"

namespace prefbase::tool {
namespace {

struct ShowOptions {
    std::string file;
    std::string svg;
};

// A path of "-" sends the bytes to standard output unchanged; any other path is truncated and
// rewritten, and a failure throws with the errno text.
void write_svg(const std::string& path, const std::string& svg)
{
    if (path == "-") {
        std::fwrite(svg.data(), 1, svg.size(), stdout);
        return;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << svg;
    // Closing before the check makes a failed final flush count as a write failure too.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
}

int run_show(const ShowOptions& options)
{
    // Both paths are checked before anything is loaded or written, so a bad path stops the command
    // early.
    if (!options.file.empty())
        require_readable_file(options.file);
    if (options.svg != "-")
        require_writable_place(options.svg);
    std::vector<FontSample> fonts;
    std::string title;
    if (options.file.empty()) {
        fonts = built_in_fonts();
        title = "Built-in line fonts";
    } else {
        register_unverified_symbols();
        int status = LFD_load_font_definition_file(LFD_load_to_current_definition, options.file.c_str(), false);
        // These two statuses mean the file's content is at fault, so the exit is a warning and
        // points to fonts check, which names the failing line; any other failure is a read error.
        if (status == LFD_invalid_data || status == LFD_symbol_not_found) {
            std::fprintf(stderr, "prefbase: %s: %s (%d); prefbase fonts check %s names the line\n",
                         options.file.c_str(), prefbase_linefont_status_name(status), status, options.file.c_str());
            return kExitWarnings;
        }
        if (status != LFD_success) {
            std::fprintf(stderr, "prefbase: cannot read %s: %s\n", options.file.c_str(), ERROR_decode(status));
            return kExitError;
        }
        // The fonts come from the current definition that the load just filled.
        fonts = current_definition_fonts();
        title = "Line fonts of " + std::filesystem::path(options.file).filename().string();
    }
    write_svg(options.svg, fonts_svg_document(fonts, title));
    // The summary is printed only when the SVG goes to a file, so that with "-" standard output
    // holds the SVG alone.
    if (options.svg != "-")
        for (const FontSample& font : fonts)
            std::printf("font %d %s: %s\n", font.lineFont, printable(font.name).c_str(), elements_text(font).c_str());
    return kExitOk;
}

} // namespace

void add_fonts_show_command(CLI::App& app, int& status)
{
    // The "fonts" command must already be added to the app before this runs.
    CLI::App* fonts = app.get_subcommand("fonts");
    // The shared pointer keeps the option storage alive for the callback after this function
    // returns.
    auto options = std::make_shared<ShowOptions>();
    auto* show = fonts->add_subcommand(
        "show", "Draw each font of a line-font definition file (the built-in fonts without FILE) as a line sample "
                "in an SVG file: dashes, blanks and dots at their lengths, symbols as labelled boxes (exit 1: the "
                "file does not load)");
    show->add_option("FILE", options->file, "line-font definition file (default: the built-in fonts)");
    show->add_option("--svg", options->svg, "SVG file to write, - for standard output")->required()->type_name("OUT");
    show->callback([options, &status] { status = run_show(*options); });
}

} // namespace prefbase::tool
