// prefbase lsp: the language server, as a subcommand of the tool.
#ifndef PREFBASE_TOOL_LSP_COMMAND_H
#define PREFBASE_TOOL_LSP_COMMAND_H

#include <CLI/CLI.hpp>

namespace prefbase::tool {

// Adds "lsp"; before the commands that walk the others (help, completion,
// man).
void add_lsp_command(CLI::App& app, int& status);

} // namespace prefbase::tool

#endif // PREFBASE_TOOL_LSP_COMMAND_H
