// Data the benchmarks share: generated defaults files, the peer's line
// splitter, and the ratio table that main prints at the end.
#ifndef PREFBASE_BENCH_DATA_H
#define PREFBASE_BENCH_DATA_H

#include <cstddef>
#include <string>
#include <string_view>

namespace prefbase::bench {

// The environment variables of the seven defaults files, in loading order.
inline const char* const kDefaultsVariables[7] = {"QKII_DEFAULTS_FILE",          "QKII_MODELING_DEFAULTS_FILE",
                                                  "QKII_CAM_DEFAULTS_FILE",      "QKII_SMD_DEFAULTS_FILE",
                                                  "QKII_BODYDES_DEFAULTS_FILE",  "QKII_DIE_DEFAULTS_FILE",
                                                  "QKII_CAEMOTION_DEFAULTS_FILE"};

// The directory that holds every generated file; removed at exit.
const std::string& scratch_dir();

// A defaults file of about `bytes` bytes of "name: value" lines that read
// the same as an INI file (no comments, lines under 200 characters).
const std::string& reader_file();

// The catalogues that start-up is measured over: every module, or only the
// Drafting module (the rest declared empty), to show how start-up grows with
// the number of declared defaults.
enum class Catalogue { Full, DraftingOnly };

// Seven defaults files that together set every default of each catalogue
// once, and the environment variables pointing at the full catalogue's files.
// Generated in a child process so that this process starts with the engine
// untouched.
void prepare_startup_files();

// Points the seven environment variables at the files of `catalogue`.
void use_startup_files(Catalogue catalogue);

// Points the seven environment variables at files that set `names` names no
// table declares (a tenth of them twice, in a later file), in shuffled
// order; written on first use.
void use_undeclared_files(int names);

// How many defaults `catalogue` declares (known after prepare_startup_files).
int declared_defaults(Catalogue catalogue);

// Empties every module of the catalogue but New and Drafting, before the
// engine builds its tables; for a child process that measures start-up.
void restrict_to_drafting();

// The floor of reading defaults: the whole file with fread, lines split
// with memchr, each "name: value" line handed to `pair`.
template <typename Pair> void split_pairs(std::string_view text, Pair&& pair);

// Whole file into `buffer` with one fread.
void read_whole_file(const char* path, std::string& buffer);

// Processor seconds of this process: other processes on a busy machine do
// not count, and every peer is measured the same way.
double cpu_seconds();

// The four measurements, registered in the order they must run: start-up
// needs a process whose engine has not started, the queries start it.
void register_reader_benchmarks();
void register_startup_benchmarks();
void register_query_benchmarks();
void register_memory_benchmarks();
void register_lint_benchmarks();
void register_lsp_benchmarks();

// Run as `prefbase_bench --child=engine|empty` by the memory measurement: a
// process that starts the engine, or one that does nothing.
int run_child(const std::string& mode);

} // namespace prefbase::bench

// ---- implementation of the template ----------------------------------------
#include <cstring>

namespace prefbase::bench {

inline std::string_view trimmed(const char* begin, const char* end)
{
    while (begin < end && (*begin == ' ' || *begin == '\t'))
        ++begin;
    while (end > begin && (end[-1] == ' ' || end[-1] == '\t' || end[-1] == '\r'))
        --end;
    return {begin, static_cast<size_t>(end - begin)};
}

template <typename Pair> void split_pairs(std::string_view text, Pair&& pair)
{
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        const char* lineEnd = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        if (lineEnd == nullptr)
            lineEnd = end;
        if (const auto* colon = static_cast<const char*>(std::memchr(p, ':', static_cast<size_t>(lineEnd - p))))
            pair(trimmed(p, colon), trimmed(colon + 1, lineEnd));
        p = lineEnd + 1;
    }
}

} // namespace prefbase::bench

#endif // PREFBASE_BENCH_DATA_H
