// The subcommands of the prefbase tool, one group per source file.
#ifndef PREFBASE_TOOL_COMMANDS_H
#define PREFBASE_TOOL_COMMANDS_H

#include <CLI/CLI.hpp>

namespace prefbase::tool {

// Exit statuses of the tool.
inline constexpr int kExitOk = 0;
inline constexpr int kExitWarnings = 1; // also: not found, not answered
inline constexpr int kExitError = 2;

// First: every help of the application, and of the subcommands added after
// it, wraps at the terminal's width (COLUMNS, else the terminal's, else 80).
void wrap_help_at_terminal_width(CLI::App& app);

// Each adds its subcommands to the application. A subcommand stores its
// exit status through the reference it is given when it runs.
void add_reader_commands(CLI::App& app, int& status);
void add_engine_commands(CLI::App& app, int& status);
void add_settings_commands(CLI::App& app, int& status);
void add_edit_commands(CLI::App& app, int& status);
// "edit": a file edited by hand on a checked copy.
void add_visual_edit_command(CLI::App& app, int& status);
void add_fonts_commands(CLI::App& app, int& status);
// After add_fonts_commands: adds "show" to the "fonts" subcommand.
void add_fonts_show_command(CLI::App& app, int& status);
void add_reference_commands(CLI::App& app, int& status);
// Last: these walk the commands added before them.
void add_help_command(CLI::App& app, int& status);
void add_completion_commands(CLI::App& app, int& status);
void add_man_command(CLI::App& app, int& status);

} // namespace prefbase::tool

#endif // PREFBASE_TOOL_COMMANDS_H
