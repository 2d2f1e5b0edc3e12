// prefbase lsp: the language server for editors, on standard input and
// output. The checks are those of `validate --strict` and `describe`, run
// on a staged copy of the site in a child process each.
#include <csignal>
#include <iostream>

#include "commands.h"
#include "engine_tool.h"
#include "lsp_command.h"
#include "lsp_server.h"

namespace prefbase::tool {
namespace {

// How long one run of the checks may take before it is given up: a site
// of the largest files is read in well under a second.
constexpr int kCheckMilliseconds = 10000;

lsp::Checks child_process_checks()
{
    lsp::Checks checks;
    checks.check = [](const lsp::StagedSite& staged) {
        return lsp::output_of_child(
            [&] {
                ValidateOptions options;
                options.site.directory = staged.directory();
                options.strict = true;
                options.format = "json";
                run_validate(options);
            },
            kCheckMilliseconds);
    };
    checks.describe = [](const lsp::StagedSite& staged, const std::string& name) {
        return lsp::output_of_child(
            [&] {
                SiteOptions site;
                site.directory = staged.directory();
                run_describe(site, name, "text");
            },
            kCheckMilliseconds);
    };
    return checks;
}

} // namespace

void add_lsp_command(CLI::App& app, int& status)
{
    auto* command = app.add_subcommand(
        "lsp", "Serve the Language Server Protocol on standard input and output, for editors: diagnostics of "
               "the strict validation while typing, completion, hover, definition, references, code actions, "
               "symbols and inlay hints for defaults files and their sites");
    command->callback([&status] {
        // The messages carry their own lengths; nothing else may reach
        // standard output, so the checks write into pipes of their own.
        std::ios::sync_with_stdio(false);
        // A client that goes away ends the session at the next write, as
        // the end of its input does, rather than by a signal.
        std::signal(SIGPIPE, SIG_IGN);
        status = lsp::serve(std::cin, std::cout, child_process_checks());
    });
}

} // namespace prefbase::tool
