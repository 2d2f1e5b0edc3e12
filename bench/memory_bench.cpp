// Memory: peak resident set of a process that starts the engine with the
// seven start-up files, against a process of the same program that does
// nothing. Both are this program, started again with --child=.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/bench_data.h"
#include "prefbase/defaults.h"

namespace {

using namespace prefbase::bench;

// This program's path, to start it again.
std::string self_path()
{
    char path[4096];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
}

// Peak resident set of one child, in KiB, as the child reports it (its
// VmHWM, which counts from its own start); negative when it failed.
long child_peak_kib(const char* mode)
{
    std::string command = self_path();
    command.insert(0, 1, '\'').append("' --child=").append(mode);
    FILE* child = popen(command.c_str(), "r");
    if (child == nullptr)
        return -1;
    long kib = -1;
    if (std::fscanf(child, "%ld", &kib) != 1)
        kib = -1;
    return pclose(child) == 0 ? kib : -1;
}

// VmHWM of this process, in KiB.
long own_peak_kib()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

void memory_startup(benchmark::State& state)
{
    prepare_startup_files();
    long engine = -1;
    long empty = -1;
    for (auto _ : state) {
        // The smallest of a few runs: the peak of each child varies a little.
        for (int run = 0; run < 5; ++run) {
            long engineRun = child_peak_kib("engine");
            long emptyRun = child_peak_kib("empty");
            if (engineRun < 0 || emptyRun < 0) {
                state.SkipWithError("a child failed");
                return;
            }
            engine = engine < 0 ? engineRun : std::min(engine, engineRun);
            empty = empty < 0 ? emptyRun : std::min(empty, emptyRun);
        }
    }
    state.counters["engine_KiB"] = static_cast<double>(engine);
    state.counters["empty_KiB"] = static_cast<double>(empty);
    state.counters["extra_KiB"] = static_cast<double>(engine - empty);
}

} // namespace

namespace prefbase::bench {

int run_child(const std::string& mode)
{
    if (mode == "engine") {
        try {
            cd_ui_initialize();
        } catch (...) {
            return 1;
        }
    } else if (mode != "empty") {
        return 2;
    }
    std::printf("%ld\n", own_peak_kib());
    return 0;
}

void register_memory_benchmarks()
{
    benchmark::RegisterBenchmark("memory/startup", memory_startup)->Iterations(1)->Unit(benchmark::kMillisecond);
}

} // namespace prefbase::bench
