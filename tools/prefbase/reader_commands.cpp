// prefbase pairs FILE: the (name, value, line) triples the library reads
// from one defaults file.
#include <cstdio>
#include <memory>
#include <string>

#include "prefbase/defaults_file.h"
#include "tools/prefbase/commands.h"

namespace prefbase::tool {
namespace {

int print_pairs(const std::string& path)
{
    FILE* stream = nullptr;
    if (!cdUIopenDatabase(path.c_str(), &stream)) {
        std::fprintf(stderr, "prefbase: cannot open %s\n", path.c_str());
        return kExitError;
    }
    char* name = nullptr;
    char* value = nullptr;
    while (cdUIgetNameValue(stream, &name, &value))
        std::printf("%d\t%s\t%s\n", cdUIgetLineNumber(), name, value);
    cdUIcloseDatabase(stream);
    return kExitOk;
}

} // namespace

void add_reader_commands(CLI::App& app, int& status)
{
    auto* pairs = app.add_subcommand("pairs", "Print the line, name and value of every entry of a defaults file");
    auto path = std::make_shared<std::string>();
    pairs->add_option("FILE", *path, "defaults file")->required();
    pairs->callback([path, &status] { status = print_pairs(*path); });
}

} // namespace prefbase::tool
