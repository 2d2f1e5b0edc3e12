// prefbase: checks and explores customer defaults files.
#include <cstdio>
#include <exception>

#include "prefbase/platform/solra.h"
#include "tools/prefbase/commands.h"

int main(int argc, char** argv)
{
    using namespace prefbase::tool;
    CLI::App app{"prefbase: check and explore customer defaults files"};
    app.require_subcommand(1);
    int status = kExitOk;
    add_reader_commands(app, status);
    add_engine_commands(app, status);
    try {
        app.parse(argc, argv);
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
