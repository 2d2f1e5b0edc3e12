// Lint: `prefbase lint` over a site whose main file sets 2,000 names that no
// table declares (each a misspelt declared name), the built tool run as its
// users run it, timed by its processor time. Beside it, what comparing each
// name with every declared name by full edit distance costs (the way the
// suggestions were found before), measured on a sample of the names and
// scaled to all of them.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_data.h"
#include "prefbase/engine/catalogue_internal.h"

namespace {

using namespace prefbase::bench;

constexpr int kLintedNames = 2000;
// Names of the all-pairs measurement; its time is scaled to kLintedNames.
constexpr int kSampledNames = 40;

std::vector<std::string> declared_full_names()
{
    cdUIdbInit();
    std::vector<std::string> names;
    for (CD_module_s* module = prefbase::engine::catalogue() + 1; module->name[0]; ++module)
        for (int slot = 0; slot < 3; ++slot)
            for (int i = 0; module->tables[slot] && i < module->counts[slot]; ++i)
                names.push_back(std::string(module->name) + "_" + module->tables[slot][i].name);
    return names;
}

// Declared names with one to three letters changed, dropped or added, and a
// tail that no declared name has.
std::vector<std::string> misspelt_names(const std::vector<std::string>& declared)
{
    std::mt19937 random(20261213);
    std::vector<std::string> names;
    for (int i = 0; i < kLintedNames; ++i) {
        std::string name = declared[random() % declared.size()];
        for (int edit = 0, edits = 1 + static_cast<int>(random() % 3); edit < edits; ++edit) {
            size_t at = 1 + random() % (name.size() - 1);
            char letter = static_cast<char>('a' + random() % 26);
            switch (random() % 3) {
            case 0:
                name[at] = letter;
                break;
            case 1:
                name.erase(at, 1);
                break;
            default:
                name.insert(at, 1, letter);
            }
        }
        names.push_back(name + "Xq" + std::to_string(i));
    }
    return names;
}

// The site: the main file sets the misspelt names, the other six are empty.
std::string write_site(const std::vector<std::string>& names)
{
    std::string dir = scratch_dir() + "/lint";
    std::filesystem::create_directories(dir);
    const char* files[] = {"main.dft", "modeling.dft", "cam.dft", "smd.dft", "bodydes.dft", "die.dft",
                           "caemotion.dft"};
    for (const char* file : files)
        std::ofstream(dir + "/" + file);
    std::ofstream main(dir + "/main.dft");
    for (const std::string& name : names)
        main << name << ": 1\n";
    return dir;
}

// Processor seconds of one run of the tool; negative when it failed.
double tool_seconds(const std::string& site)
{
    pid_t child = fork();
    if (child == 0) {
        if (std::freopen("/dev/null", "w", stdout) == nullptr)
            std::_Exit(126);
        execl(PREFBASE_TOOL, PREFBASE_TOOL, "lint", "--defaults", site.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 1)
        return -1;
    auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The full edit distance, ignoring case: each name against every declared one.
size_t full_edit_distance(const std::string& left, const std::string& right)
{
    std::vector<size_t> previous(right.size() + 1);
    std::vector<size_t> current(right.size() + 1);
    for (size_t j = 0; j <= right.size(); ++j)
        previous[j] = j;
    for (size_t i = 1; i <= left.size(); ++i) {
        current[0] = i;
        for (size_t j = 1; j <= right.size(); ++j) {
            bool same = std::tolower(static_cast<unsigned char>(left[i - 1])) ==
                        std::tolower(static_cast<unsigned char>(right[j - 1]));
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (same ? 0 : 1)});
        }
        std::swap(previous, current);
    }
    return previous[right.size()];
}

void lint_prefbase(benchmark::State& state)
{
    std::string site = write_site(misspelt_names(declared_full_names()));
    for (auto _ : state) {
        double seconds = tool_seconds(site);
        if (seconds < 0) {
            state.SkipWithError("the tool failed");
            return;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["names"] = kLintedNames;
}

void lint_all_pairs(benchmark::State& state)
{
    std::vector<std::string> declared = declared_full_names();
    std::vector<std::string> names = misspelt_names(declared);
    for (auto _ : state) {
        double start = cpu_seconds();
        size_t close = 0;
        for (int i = 0; i < kSampledNames; ++i)
            for (const std::string& candidate : declared)
                close += full_edit_distance(names[i], candidate) <= std::max<size_t>(2, names[i].size() / 3);
        benchmark::DoNotOptimize(close);
        state.SetIterationTime((cpu_seconds() - start) * kLintedNames / kSampledNames);
    }
}

} // namespace

namespace prefbase::bench {

void register_lint_benchmarks()
{
    for (auto* benchmark : {benchmark::RegisterBenchmark("lint/prefbase", lint_prefbase),
                            benchmark::RegisterBenchmark("lint/all_pairs", lint_all_pairs)})
        benchmark->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
}

} // namespace prefbase::bench
