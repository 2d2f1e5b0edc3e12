// Reader throughput: the generated 10 MB defaults file read pair by pair,
// by the engine's reader, by inih, and by the floor (fread + memchr).
#include <benchmark/benchmark.h>
#include <ini.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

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

// One reading pair by pair with the engine's reader; false when the file
// cannot be opened.
bool read_with_prefbase(const char* path, Tally& tally)
{
    tally = {};
    FILE* stream = nullptr;
    if (!cdUIopenDatabase(path, &stream))
        return false;
    char* name = nullptr;
    char* value = nullptr;
    while (cdUIgetNameValue(stream, &name, &value))
        tally.add(name, value);
    cdUIcloseDatabase(stream);
    return true;
}

void reader_prefbase(benchmark::State& state)
{
    const char* path = reader_file().c_str();
    Tally tally;
    for (auto _ : state) {
        if (!read_with_prefbase(path, tally)) {
            state.SkipWithError("cannot open the file");
            return;
        }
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

// The floor: the whole file with one fread, split with memchr.
void read_floor(const char* path, std::string& buffer, Tally& tally)
{
    tally = {};
    read_whole_file(path, buffer);
    split_pairs(buffer, [&](std::string_view name, std::string_view value) {
        ++tally.pairs;
        tally.bytes += static_cast<unsigned char>(name.empty() ? 0 : name[0]) +
                       static_cast<unsigned char>(value.empty() ? 0 : value[0]);
    });
}

// The reader and the floor in turn, each iteration reading the file once
// with each (which goes first alternates): on a shared machine the speed of
// the processor moves from second to second, and the ratio of two
// benchmarks run one after the other moves with it. Each side's processor
// time per reading is a counter.
void reader_against_floor(benchmark::State& state)
{
    const char* path = reader_file().c_str();
    Tally ours, theirs;
    std::string buffer;
    double oursSeconds = 0, floorSeconds = 0;
    bool oursFirst = true;
    for (auto _ : state) {
        for (int turn = 0; turn < 2; ++turn) {
            bool oursNow = (turn == 0) == oursFirst;
            double start = cpu_seconds();
            if (oursNow && !read_with_prefbase(path, ours)) {
                state.SkipWithError("cannot open the file");
                return;
            }
            if (!oursNow)
                read_floor(path, buffer, theirs);
            (oursNow ? oursSeconds : floorSeconds) += cpu_seconds() - start;
        }
        oursFirst = !oursFirst;
    }
    benchmark::DoNotOptimize(ours.bytes + theirs.bytes);
    double iterations = static_cast<double>(state.iterations());
    state.counters["prefbase_s"] = oursSeconds / iterations;
    state.counters["floor_s"] = floorSeconds / iterations;
    state.counters["pairs"] = static_cast<double>(ours.pairs);
}

} // namespace

namespace prefbase::bench {

void register_reader_benchmarks()
{
    benchmark::RegisterBenchmark("reader/prefbase", reader_prefbase)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("reader/inih", reader_inih)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("reader/against_floor", reader_against_floor)->Unit(benchmark::kMillisecond);
}

} // namespace prefbase::bench
