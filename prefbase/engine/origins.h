// Where the values of the catalogue came from: the files the engine read,
// and for every descriptor the file and line of its first and of its last
// setting. Kept beside the descriptors, whose layout callers share.
#ifndef PREFBASE_ENGINE_ORIGINS_H
#define PREFBASE_ENGINE_ORIGINS_H

#include <cstdint>

#include "prefbase/catalogue.h"

namespace prefbase::engine {

// A file the engine read: its path (valid for the process) and, when it is
// one of the seven defaults files of the table, its position there (else -1).
struct Source {
    const char* path;
    int tableFile;
};

// One setting of a value: the source that set it (-1 for a value recorded
// by cdUIupdate outside any file) and the line.
struct Place {
    int32_t source = -1;
    int32_t line = 0;
};

struct Origin {
    Place first;
    Place last;
};

// While a file is read, every value it sets is recorded as set by it.
// `tableFile` is the file's position in the defaults file table, or -1 to
// find it by path among the table's paths.
class ReadingSource {
public:
    ReadingSource(const char* path, int tableFile);
    ~ReadingSource();
    ReadingSource(const ReadingSource&) = delete;
    ReadingSource& operator=(const ReadingSource&) = delete;

private:
    int previous_;
};

// The source of a start-up file: the table position that the next
// ReadingSource of that path takes. Start-up reads file i of the table.
class StartupFile {
public:
    explicit StartupFile(int tableFile);
    ~StartupFile();
    StartupFile(const StartupFile&) = delete;
    StartupFile& operator=(const StartupFile&) = delete;

private:
    int previous_;
};

// The source with that number; a null path for none.
Source source(int number);

// Records that the current source set `definition` of the module at
// catalogue position `module` on `line`; `first` tells whether this was its
// first setting.
void record_origin(int module, const CD_definition_s& definition, int line, bool first);

// The origin of a descriptor of the module at catalogue position `module`;
// both places empty when no file set it.
Origin origin_of(int module, const CD_definition_s& definition);

} // namespace prefbase::engine

#endif // PREFBASE_ENGINE_ORIGINS_H
