// Full start-up: cd_ui_initialize with seven files that set every declared
// default once, against reading the same seven files into an unordered_map
// with the floor splitter. The engine starts once per process, so every
// iteration runs in a fresh child and only the work itself is timed there.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <unordered_map>

#include "bench/bench_data.h"
#include "prefbase/defaults.h"
#include "prefbase/engine/engine_internal.h"

namespace {

using namespace prefbase::bench;

// Processor seconds that `work` took in a fresh child process; negative when
// it failed.
template <typename Work> double seconds_in_child(Work work)
{
    int channel[2];
    if (pipe(channel) != 0)
        return -1;
    pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        double start = cpu_seconds();
        bool worked = work();
        double seconds = cpu_seconds() - start;
        if (!worked)
            seconds = -1;
        ssize_t written = write(channel[1], &seconds, sizeof seconds);
        std::_Exit(written == sizeof seconds ? 0 : 1);
    }
    close(channel[1]);
    double seconds = -1;
    if (read(channel[0], &seconds, sizeof seconds) != sizeof seconds)
        seconds = -1;
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return seconds;
}

bool start_engine()
{
    try {
        cd_ui_initialize();
        return true;
    } catch (...) {
        return false;
    }
}

bool read_into_map()
{
    std::unordered_map<std::string, std::string> defaults;
    std::string buffer;
    for (const char* variable : kDefaultsVariables) {
        read_whole_file(std::getenv(variable), buffer);
        split_pairs(buffer, [&](std::string_view name, std::string_view value) {
            defaults.insert_or_assign(std::string(name), std::string(value));
        });
    }
    benchmark::DoNotOptimize(defaults.size());
    return !defaults.empty();
}

template <typename Work> void run_in_children(benchmark::State& state, Work work)
{
    prepare_startup_files();
    if (prefbase::engine::engine_loaded()) {
        state.SkipWithError("the engine already started in this process");
        return;
    }
    for (auto _ : state) {
        double seconds = seconds_in_child(work);
        if (seconds < 0) {
            state.SkipWithError("the child failed");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

// The same start-up over the Drafting module alone, with files that set
// only its defaults: divided by the number of defaults, the two show whether
// start-up grows in step with the catalogue.
bool start_drafting_engine()
{
    restrict_to_drafting();
    use_startup_files(Catalogue::DraftingOnly);
    return start_engine();
}

// Start-up over files that set 100,000 names no table declares (and no
// declared default): what a site's own settings cost when they run into the
// tens of thousands.
constexpr int kUndeclaredNames = 100000;

bool start_undeclared_engine()
{
    use_undeclared_files(kUndeclaredNames);
    return start_engine();
}

// Start-up and the map in turn, a child of each per iteration (which goes
// first alternates): on a shared machine the speed of the processor moves
// from second to second, and the ratio of two benchmarks run one after the
// other moves with it. Each side's processor seconds per start are
// counters; the iteration's time is their sum.
void startup_against_map(benchmark::State& state)
{
    prepare_startup_files();
    if (prefbase::engine::engine_loaded()) {
        state.SkipWithError("the engine already started in this process");
        return;
    }
    double engineSeconds = 0, mapSeconds = 0;
    bool engineFirst = true;
    for (auto _ : state) {
        double first = seconds_in_child(engineFirst ? start_engine : read_into_map);
        double second = seconds_in_child(engineFirst ? read_into_map : start_engine);
        if (first < 0 || second < 0) {
            state.SkipWithError("a child failed");
            return;
        }
        engineSeconds += engineFirst ? first : second;
        mapSeconds += engineFirst ? second : first;
        state.SetIterationTime(first + second);
        engineFirst = !engineFirst;
    }
    double iterations = static_cast<double>(state.iterations());
    state.counters["prefbase_s"] = engineSeconds / iterations;
    state.counters["map_s"] = mapSeconds / iterations;
    state.counters["defaults"] = declared_defaults(Catalogue::Full);
}
void startup_drafting(benchmark::State& state)
{
    run_in_children(state, start_drafting_engine);
    state.counters["defaults"] = declared_defaults(Catalogue::DraftingOnly);
}

void startup_undeclared(benchmark::State& state)
{
    // Written here, not in each child.
    use_undeclared_files(kUndeclaredNames);
    use_startup_files(Catalogue::Full);
    run_in_children(state, start_undeclared_engine);
    state.counters["names"] = kUndeclaredNames;
}

} // namespace

namespace prefbase::bench {

void register_startup_benchmarks()
{
    for (auto* benchmark : {benchmark::RegisterBenchmark("startup/against_map", startup_against_map),
                            benchmark::RegisterBenchmark("startup/drafting_only", startup_drafting)})
        benchmark->UseManualTime()->Iterations(400)->Unit(benchmark::kMicrosecond);
    // A few runs: each takes a good part of a second.
    benchmark::RegisterBenchmark("startup/undeclared_100k", startup_undeclared)
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
}

} // namespace prefbase::bench
