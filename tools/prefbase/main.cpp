// prefbase: checks and explores customer defaults files.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "prefbase/platform/solra.h"
#include "command_tree.h"
#include "commands.h"
#include "lsp_command.h"

int main(int argc, char** argv)
{
    using namespace prefbase::tool;
    CLI::App app{"prefbase: check and explore customer defaults files", "prefbase"};
    wrap_help_at_terminal_width(app); // before the subcommands, which take its formatter
    app.require_subcommand(1);
    app.set_version_flag("--version", "prefbase " PREFBASE_VERSION);
    // Bad usage shows the usage of the command that was meant, on standard error.
    // The message in the tool's words (no parser class names), then the
    // usage of the command that was meant.
    app.failure_message([](const CLI::App* failed, const CLI::Error& error) {
        return std::string("prefbase: ") + error.what() + "\n" + failed->help();
    });
    int status = kExitOk;
    add_reader_commands(app, status);
    add_engine_commands(app, status);
    add_edit_commands(app, status);
    add_visual_edit_command(app, status);
    add_settings_commands(app, status);
    add_fonts_commands(app, status);
    add_fonts_show_command(app, status);
    add_reference_commands(app, status);
    add_lsp_command(app, status);
    add_help_command(app, status);
    add_completion_commands(app, status);
    add_man_command(app, status);
    try {
        // A command may be shortened to a prefix no other command shares.
        std::vector<std::string> words = expand_command_prefixes(app, {argv + 1, argv + argc});
        words.insert(words.begin(), argv[0]);
        std::vector<const char*> expanded;
        for (const std::string& word : words)
            expanded.push_back(word.c_str());
        app.parse(static_cast<int>(expanded.size()), expanded.data());
    } catch (const CLI::ParseError& error) {
        int code = app.exit(error);
        return code == 0 ? kExitOk : kExitError;
    } catch (const QKS::Error::Exception& error) {
        std::fprintf(stderr, "prefbase: %s\n", error.what());
        return kExitError;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "prefbase: %s\n", error.what());
        return kExitError;
    }
    return status;
}
