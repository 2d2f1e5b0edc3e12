// Runs the benchmarks in their required order and ends with a table of the
// ratios against the peers and the goals they are held to.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "bench/bench_data.h"

namespace {

// Keeps what the table needs while the console shows every run as usual.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Called by the library for each benchmark's runs; after the usual console output it records
    // seconds per iteration under the function name and each counter under "name:counter".
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            // With repetitions the median stands for the benchmark: load
            // from other processes comes in spikes.
            bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // Iteration runs and median aggregates are kept; mean, deviation and other aggregates
            // are dropped.
            if (run.run_type != Run::RT_Iteration && !median)
                continue;
            // Processor seconds per iteration (the start-up children and the
            // lint runs time their own processor time manually): on a busy
            // machine wall time mostly measures the other processes. The
            // language server's latency is wall time, timed manually too.
            const std::string& function = run.run_name.function_name;
            bool manual =
                function.rfind("startup/", 0) == 0 || function.rfind("lint/", 0) == 0 || function.rfind("lsp/", 0) == 0;
            // Manually timed benchmarks report through SetIterationTime, which lands in the
            // real-time total; the rest are read as processor time.
            double accumulated = manual ? run.real_accumulated_time : run.cpu_accumulated_time;
            double seconds = accumulated / static_cast<double>(run.iterations);
            const std::string& name = run.run_name.function_name;
            // A median always overwrites; once one is stored for a name, later iteration runs no
            // longer do. With three repetitions, the third repetition's time stands until the
            // median replaces it.
            if (median || medians_.count(name) == 0)
                seconds_[name] = seconds;
            if (median)
                medians_.insert(name);
            // Counters follow the same rule as the seconds.
            for (const auto& [counterName, counter] : run.counters)
                if (median || medians_.count(name) == 0)
                    counters_[name + ":" + counterName] = counter.value;
        }
    }

    bool has(const std::string& name) const { return seconds_.count(name) != 0; }
    double seconds(const std::string& name) const { return seconds_.at(name); }
    // Returns -1 for a missing counter, which print_table treats as "not measured".
    double counter(const std::string& name) const
    {
        auto found = counters_.find(name);
        return found == counters_.end() ? -1 : found->second;
    }

private:
    // Seconds per iteration by benchmark function name.
    std::map<std::string, double> seconds_;
    // Names whose median has already been stored.
    std::set<std::string> medians_;
    // Counter values keyed "function:counter".
    std::map<std::string, double> counters_;
};

// The goals each measurement is held to.
constexpr double kReaderOverInih = 1.5;    // times inih's throughput
constexpr double kReaderOfFloor = 0.9;     // of the splitting floor's throughput
constexpr double kStartupOfMap = 0.8;      // of reading the files into a map
constexpr double kPerDefaultGrowth = 1.0;  // flat: all defaults cost no more each than one module's
// An absolute limit in seconds, not a ratio.
constexpr double kUndeclaredSeconds = 1.0; // 100,000 undeclared names
constexpr double kQueriesOfMap = 0.6;      // of map lookups plus conversion
constexpr double kStartupExtraKiB = 1536;  // peak resident memory that start-up adds
constexpr double kLintSeconds = 1.0;       // lint of 2,000 names
// Seconds: 50 ms.
constexpr double kLspChangeSeconds = 0.05; // diagnostics after a change to a 5,000-line file

void row(const char* measurement, const std::string& ours, const std::string& peer, double ratio, const char* goal,
         bool met)
{
    std::printf("| %-22s | %-16s | %-18s | %6.2f | %-8s | %-4s |\n", measurement, ours.c_str(), peer.c_str(), ratio,
                goal, met ? "met" : "MISS");
}

// snprintf truncates anything longer than 63 characters.
std::string format(const char* pattern, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// Prints each row only when its benchmarks reported; rows read either run times or the counters
// the benchmarks set.
void print_table(const RatioReporter& results)
{
    std::printf("\n| %-22s | %-16s | %-18s | %6s | %-8s | %-4s |\n", "measurement", "prefbase", "peer", "ratio", "goal",
                "");
    std::printf("|%s|%s|%s|%s|%s|%s|\n", std::string(24, '-').c_str(), std::string(18, '-').c_str(),
                std::string(20, '-').c_str(), std::string(8, '-').c_str(), std::string(10, '-').c_str(),
                std::string(6, '-').c_str());
    if (results.has("reader/prefbase") && results.has("reader/inih")) {
        // The reader file is taken as 10 megabytes: 0.02 s per read gives 500 MB/s.
        double megabytes = 10.0;
        double ours = results.seconds("reader/prefbase");
        double inih = results.seconds("reader/inih");
        // Ratio of inih's time to ours, so above 1 means ours is faster: 0.03 s against 0.02 s
        // gives 1.5, which meets the goal.
        row("reader throughput", format("%.0f MB/s", megabytes / ours), format("inih %.0f MB/s", megabytes / inih),
            inih / ours, ">= 1.5", inih / ours >= kReaderOverInih);
    }
    if (results.has("reader/against_floor")) {
        double megabytes = 10.0;
        // Per-read seconds of the reader and the floor, measured alternately in one benchmark.
        double ours = results.counter("reader/against_floor:prefbase_s");
        double floor = results.counter("reader/against_floor:floor_s");
        row("  (floor)", format("%.0f MB/s", megabytes / ours), format("floor %.0f MB/s", megabytes / floor),
            floor / ours, ">= 0.9", floor / ours >= kReaderOfFloor);
        std::printf("(the reader and the floor in turn, file by file)\n");
    }
    // Tested above zero because a missing counter reads as -1.
    double startup = results.counter("startup/against_map:prefbase_s");
    if (startup > 0) {
        double map = results.counter("startup/against_map:map_s");
        row("full start-up", format("%.0f us", startup * 1e6), format("map %.0f us", map * 1e6), startup / map,
            "<= 0.8", startup / map <= kStartupOfMap);
        std::printf("(start-up and the map in turn, child by child)\n");
    }
    if (results.has("startup/drafting_only") && startup > 0) {
        // Seconds per default: 0.002 s over 2,000 defaults is 1,000 ns each.
        double drafting = results.seconds("startup/drafting_only") / results.counter("startup/drafting_only:defaults");
        // Uses the start-up time from the against_map counters, divided by its own defaults
        // counter.
        double full = startup / results.counter("startup/against_map:defaults");
        row("start-up per default", format("full %.0f ns", full * 1e9), format("Drafting %.0f ns", drafting * 1e9),
            full / drafting, "<= 1", full / drafting <= kPerDefaultGrowth);
        std::printf("(start-up over %.0f defaults against the Drafting module's %.0f)\n",
                    results.counter("startup/against_map:defaults"), results.counter("startup/drafting_only:defaults"));
    }
    if (results.has("startup/undeclared_100k") && startup > 0) {
        double ours = results.seconds("startup/undeclared_100k");
        // The ratio to declared start-up is only shown; the goal is the absolute time.
        row("start-up with 100,000 undeclared names", format("%.0f ms", ours * 1e3),
            format("declared %.0f ms", startup * 1e3), ours / startup, "< 1 s", ours < kUndeclaredSeconds);
        std::printf("(start-up with 100,000 names that no table declares, against start-up with every declared "
                    "default set once)\n");
    }
    double query = results.counter("query/against_map:prefbase_s");
    if (query > 0) {
        double map = results.counter("query/against_map:map_s");
        row("typed queries", format("%.0f ns/query", query * 1e9), format("map %.0f ns/query", map * 1e9),
            query / map, "<= 0.6", query / map <= kQueriesOfMap);
        std::printf("(cdUIgetDefault and the map in turn, a run of the mix each)\n");
    }
    double extra = results.counter("memory/startup:extra_KiB");
    // Zero extra memory is a valid result, so only the -1 of a missing counter is excluded.
    if (extra >= 0) {
        double empty = results.counter("memory/startup:empty_KiB");
        double engine = results.counter("memory/startup:engine_KiB");
        // The ratio shown is engine over empty; met compares only the added KiB with the goal.
        row("peak RSS of start-up", format("%.0f KiB", engine), format("empty %.0f KiB", empty), engine / empty,
            "+1.5 MB", extra <= kStartupExtraKiB);
        std::printf("(start-up adds %.0f KiB of peak resident memory)\n", extra);
    }
    if (results.has("lint/prefbase") && results.has("lint/all_pairs")) {
        double ours = results.seconds("lint/prefbase");
        double allPairs = results.seconds("lint/all_pairs");
        // All-pairs time over ours, so the ratio is how many times faster the tool is.
        row("lint, 2000 names", format("%.0f ms", ours * 1e3), format("all pairs %.0f ms", allPairs * 1e3),
            allPairs / ours, "< 1 s", ours < kLintSeconds);
        std::printf("(prefbase lint, the whole run, against every name compared with every declared name by full "
                    "edit distance, measured on 40 names: times faster)\n");
    }
    if (results.has("lsp/diagnostics") && results.has("lsp/validate_run")) {
        double ours = results.seconds("lsp/diagnostics");
        double validate = results.seconds("lsp/validate_run");
        // Ours over validate: below 1 means diagnostics arrive sooner than a validate run
        // finishes.
        row("lsp, 5000-line change", format("%.0f ms", ours * 1e3), format("validate %.0f ms", validate * 1e3),
            ours / validate, "<= 50 ms", ours <= kLspChangeSeconds);
        std::printf("(diagnostics published after a change to a 5,000-line file, wall time, against a run of "
                    "prefbase validate --strict over the same site)\n");
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Child runs are recognized before the library parses the arguments; substr(8) drops the
    // "--child=" prefix.
    if (argc == 2 && std::string(argv[1]).rfind("--child=", 0) == 0)
        return prefbase::bench::run_child(std::string(argv[1]).substr(8));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Registration order is run order: start-up must run before the queries start the engine in
    // this process.
    prefbase::bench::register_reader_benchmarks();
    prefbase::bench::register_startup_benchmarks();
    prefbase::bench::register_query_benchmarks();
    prefbase::bench::register_memory_benchmarks();
    prefbase::bench::register_lint_benchmarks();
    prefbase::bench::register_lsp_benchmarks();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Printed after every benchmark has run, from what the reporter kept.
    print_table(reporter);
    benchmark::Shutdown();
    return 0;
}
