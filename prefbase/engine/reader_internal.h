// The defaults file table as the engine's loader sees it.
#ifndef PREFBASE_ENGINE_READER_INTERNAL_H
#define PREFBASE_ENGINE_READER_INTERNAL_H

#include <cstdint>
#include <cstdio>
#include <memory>

#include "prefbase/defaults_file.h"

namespace prefbase::engine {

// The seven records, in loading order.
CD_default_file_s* default_files();

// Opens a defaults file for reading without blocking on it: null, with
// errno set, when it cannot be opened or is no regular file (a directory
// gives EISDIR; a FIFO, a device or a socket EINVAL). Raises
// SOLRA_ERROR_NO_MEMORY when memory for the stream is missing.
FILE* open_defaults_file(const char* path);

// Whether the reader takes a plain "name: value" line whole before the
// state machine reads it a character at a time (on unless told otherwise).
// Both ways give the same pairs, lines and dropped text; the fuzz target and
// the tests compare them.
void read_plain_lines_whole(bool whole);

// What the reader drops without a pair: a name whose line (or the file)
// ended without a colon, or a character that can start no entry.
struct DroppedText {
    enum class Kind { Name, Character };
    Kind kind;
    int line;
    const char* text; // the name, or the one character
};
using DroppedTextObserver = void (*)(const DroppedText& dropped, void* context);
// Told what the legacy cursor (cdUIgetNameValue) drops from now on; null
// tells nothing.
void set_dropped_text_observer(DroppedTextObserver observer, void* context);

struct ReaderState;

// Reads the pairs of one stream with a state of its own, so that reads may
// nest (a scan started from a callback of another) and none disturbs the
// legacy cursor. Owns the stream and closes it.
class PairReader {
public:
    explicit PairReader(FILE* stream, DroppedTextObserver observer = nullptr, void* context = nullptr);
    ~PairReader();
    PairReader(const PairReader&) = delete;
    PairReader& operator=(const PairReader&) = delete;

    // The next pair; false at the end of the stream. The texts stay valid
    // until the next call. Raises CDUI_ERROR_DEFAULTS_FILE when the stream
    // fails to read.
    bool next(char** name, char** value);
    // The line of the last pair's colon (INT_MAX past it).
    int line() const;
    // Lets a test start the count near its limit.
    void start_counting_at(int64_t line);

private:
    std::unique_ptr<ReaderState> state_;
    FILE* stream_;
};

} // namespace prefbase::engine

#endif // PREFBASE_ENGINE_READER_INTERNAL_H
