// The defaults file table as the engine's loader sees it.
#ifndef PREFBASE_ENGINE_READER_INTERNAL_H
#define PREFBASE_ENGINE_READER_INTERNAL_H

#include <cstdio>

#include "prefbase/defaults_file.h"

namespace prefbase::engine {

// The seven records, in loading order.
CD_default_file_s* default_files();

// Starts the reader on an open stream, as cdUIopenDatabase does on the file
// it opens: line 1, empty buffers. The stream is read with cdUIgetNameValue
// and closed with cdUIcloseDatabase.
void start_reading(FILE* stream);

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
// Told what the reader drops from now on; null tells nothing.
void set_dropped_text_observer(DroppedTextObserver observer, void* context);

} // namespace prefbase::engine

#endif // PREFBASE_ENGINE_READER_INTERNAL_H
