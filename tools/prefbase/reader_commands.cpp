// prefbase pairs FILE: the (name, value, line) triples the library reads
// from one defaults file; "-" reads standard input, as cat does.
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "commands.h"
#include "input_files.h"
#include "printable.h"
#include "template_text.h"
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
// line. Windows editors begin a file with a byte-order mark, which the
// reader skips byte by byte as text that starts no entry; it is told as
// what it is.
struct DroppedNotes {
    int lastLine = 0;
    size_t markBytes = 0; // of the byte-order mark, met so far at the file's start
};

bool note_byte_order_mark(const prefbase_dropped_s* dropped, DroppedNotes& notes)
{
    if (dropped->kind != PREFBASE_DROPPED_CHARACTER || dropped->line != 1 || notes.markBytes == kByteOrderMark.size() ||
        dropped->text[0] != kByteOrderMark[notes.markBytes])
        return false;
    if (++notes.markBytes == kByteOrderMark.size())
        std::fprintf(stderr,
                     "prefbase: line 1: the file begins with a UTF-8 byte-order mark, which the reader skips\n");
    return true;
}

void note_dropped(const prefbase_dropped_s* dropped, void* context)
{
    auto& notes = *static_cast<DroppedNotes*>(context);
    if (note_byte_order_mark(dropped, notes) || dropped->line == notes.lastLine)
        return;
    notes.lastLine = dropped->line;
    std::fprintf(stderr, "prefbase: line %d: the reader drops %s\n", dropped->line,
                 dropped->kind == PREFBASE_DROPPED_NAME ? "a name without a colon" : "text that starts no entry");
}

std::string read_standard_input()
{
    std::string text;
    char buffer[65536];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;)
        text.append(buffer, got);
    if (std::ferror(stdin))
        throw std::runtime_error("standard input: cannot be read");
    return text;
}

int print_pairs(const std::string& path)
{
    DroppedNotes notes;
    int result = PREFBASE_OK;
    if (path == "-") {
        std::string text = read_standard_input();
        result = prefbase_scan_text(text.data(), text.size(), print_pair, note_dropped, &notes);
    } else {
        require_readable_file(path);
        result = prefbase_scan_file(path.c_str(), print_pair, note_dropped, &notes);
    }
    if (result != PREFBASE_OK) {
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
    pairs->add_option("FILE", *path, "defaults file, or - for standard input (./- for a file named -)")->required();
    pairs->callback([path, &status] { status = print_pairs(*path); });
}

} // namespace prefbase::tool
