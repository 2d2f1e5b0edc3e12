// prefbase pairs FILE: the (name, value, line) triples the library reads
// from one defaults file.
#include <cstdio>
#include <memory>
#include <string>

#include "commands.h"
#include "input_files.h"
#include "printable.h"
#include "prefbase/catalogue_view.h"

namespace prefbase::tool {
namespace {

// Escaped, a name or value neither acts on a terminal nor holds a tab that
// would shift the columns.
void print_pair(const prefbase_entry_s* entry, void*)
{
    std::printf("%d\t%s\t%s\n", entry->line, printable(entry->name).c_str(), printable(entry->value).c_str());
}

// What the reader drops goes beside the pairs, on standard error, once a
// line.
void note_dropped(const prefbase_dropped_s* dropped, void* context)
{
    int& lastLine = *static_cast<int*>(context);
    if (dropped->line == lastLine)
        return;
    lastLine = dropped->line;
    std::fprintf(stderr, "prefbase: line %d: the reader drops %s\n", dropped->line,
                 dropped->kind == PREFBASE_DROPPED_NAME ? "a name without a colon" : "text that starts no entry");
}

int print_pairs(const std::string& path)
{
    require_readable_file(path);
    int lastLine = 0;
    if (prefbase_scan_file(path.c_str(), print_pair, note_dropped, &lastLine) != PREFBASE_OK) {
        std::fprintf(stderr, "prefbase: %s\n", prefbase_error_message());
        return kExitError;
    }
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
