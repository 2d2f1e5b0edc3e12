// Fuzz target: the defaults-file reader on arbitrary bytes. Every pair it
// yields must keep the reader's promises to the loader: names of at most 80
// characters drawn from letters, digits, "_" and "-"; values without
// trailing white space, line breaks or comment marks; line numbers that
// never go back and never pass the file's last line. The reader takes
// plain lines whole; read again a character at a time, the file must give
// the same pairs, lines and dropped text.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"
#include "prefbase/defaults_file.h"
#include "prefbase/engine/reader_internal.h"

namespace {

using prefbase::fuzz::require;

bool is_name_character(unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; }

void check_name(const char* name)
{
    size_t length = std::strlen(name);
    require(length <= 80, "name longer than 80 characters");
    for (size_t i = 0; i < length; ++i)
        require(is_name_character(static_cast<unsigned char>(name[i])), "name character outside [A-Za-z0-9_-]");
}

void check_value(const char* value)
{
    size_t length = std::strlen(value);
    if (length > 0)
        require(!std::isspace(static_cast<unsigned char>(value[length - 1])), "value ends in white space");
    require(std::strpbrk(value, "\r\n!") == nullptr, "value holds a line break or a comment mark");
}

// Everything one reading of the file yields, in order, as text.
void note_dropped(const prefbase::engine::DroppedText& dropped, void* context)
{
    auto& seen = *static_cast<std::string*>(context);
    seen += "dropped " + std::to_string(static_cast<int>(dropped.kind)) + " " + std::to_string(dropped.line) + " " +
            dropped.text + "\n";
}

// Reads the file through, checking each pair; gives what it read.
std::string read_through(const char* path, size_t size, int lastLine)
{
    std::string seen;
    prefbase::engine::set_dropped_text_observer(note_dropped, &seen);
    FILE* stream = nullptr;
    require(cdUIopenDatabase(path, &stream), "the file does not open");
    char* name = nullptr;
    char* value = nullptr;
    int previousLine = 1;
    size_t pairs = 0;
    while (cdUIgetNameValue(stream, &name, &value)) {
        // Every pair takes at least one byte of the file.
        require(++pairs <= size, "more pairs than bytes");
        check_name(name);
        check_value(value);
        int line = cdUIgetLineNumber();
        require(line >= previousLine, "line number went back");
        require(line <= lastLine, "line number past the last line");
        previousLine = line;
        seen += std::to_string(line) + " " + name + ": " + value + "\n";
    }
    require(*name == '\0' && *value == '\0', "no pair, but texts not empty");
    cdUIcloseDatabase(stream);
    prefbase::engine::set_dropped_text_observer(nullptr, nullptr);
    return seen;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static prefbase::fuzz::MemoryFile file;
    file.write(data, size);
    int lastLine = 1 + static_cast<int>(std::count(data, data + size, '\n'));

    prefbase::engine::read_plain_lines_whole(true);
    std::string whole = read_through(file.path(), size, lastLine);
    prefbase::engine::read_plain_lines_whole(false);
    std::string characters = read_through(file.path(), size, lastLine);
    prefbase::engine::read_plain_lines_whole(true);
    require(whole == characters, "plain lines taken whole read differently");
    return 0;
}
