// Reader throughput: the generated 10 MB defaults file read pair by pair,
// by the engine's reader, by inih, and by the floor (fread + memchr).
#include <benchmark/benchmark.h>
#include <ini.h>

#include <cstdint>
#include <filesystem>

#include "bench/bench_data.h"
#include "prefbase/defaults_file.h"

namespace {

using namespace prefbase::bench;

// Each reader touches every pair the same way.
struct Tally {
    uint64_t pairs = 0;
    uint64_t bytes = 0;
    void add(const char* name, const char* value)
    {
        ++pairs;
        bytes += static_cast<unsigned char>(name[0]) + static_cast<unsigned char>(value[0]);
    }
};

void finish(benchmark::State& state, const Tally& tally)
{
    benchmark::DoNotOptimize(tally.bytes);
    state.counters["pairs"] = static_cast<double>(tally.pairs);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(std::filesystem::file_size(reader_file())));
}

void reader_prefbase(benchmark::State& state)
{
    const char* path = reader_file().c_str();
    Tally tally;
    for (auto _ : state) {
        tally = {};
        FILE* stream = nullptr;
        if (!cdUIopenDatabase(path, &stream)) {
            state.SkipWithError("cannot open the file");
            return;
        }
        char* name = nullptr;
        char* value = nullptr;
        while (cdUIgetNameValue(stream, &name, &value))
            tally.add(name, value);
        cdUIcloseDatabase(stream);
    }
    finish(state, tally);
}

int inih_pair(void* user, const char*, const char* name, const char* value)
{
    static_cast<Tally*>(user)->add(name, value);
    return 1;
}

void reader_inih(benchmark::State& state)
{
    const char* path = reader_file().c_str();
    Tally tally;
    for (auto _ : state) {
        tally = {};
        if (ini_parse(path, inih_pair, &tally) < 0) {
            state.SkipWithError("inih cannot open the file");
            return;
        }
    }
    finish(state, tally);
}

void reader_floor(benchmark::State& state)
{
    const char* path = reader_file().c_str();
    Tally tally;
    std::string buffer;
    for (auto _ : state) {
        tally = {};
        read_whole_file(path, buffer);
        split_pairs(buffer, [&](std::string_view name, std::string_view value) {
            ++tally.pairs;
            tally.bytes += static_cast<unsigned char>(name.empty() ? 0 : name[0]) +
                           static_cast<unsigned char>(value.empty() ? 0 : value[0]);
        });
    }
    finish(state, tally);
}

} // namespace

namespace prefbase::bench {

void register_reader_benchmarks()
{
    benchmark::RegisterBenchmark("reader/prefbase", reader_prefbase)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("reader/inih", reader_inih)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("reader/floor", reader_floor)->Unit(benchmark::kMillisecond);
}

} // namespace prefbase::bench
