// Language server: how long after a change to a 5,000-line defaults file
// its diagnostics reach the editor (`prefbase lsp`, the built tool, spoken
// to through pipes; wall time, which is what a user waits). Beside it, a
// run of `prefbase validate --strict` over the same site, the check an
// editor would otherwise start for each change.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_data.h"
#include "prefbase/catalogue_view.h"
#include "tests/lsp/lsp_client.h"

namespace {

using namespace prefbase::bench;
using prefbase::test::Json;
using prefbase::test::LspClient;

constexpr int kLines = 5000;

// A site whose main file sets 5,000 declared defaults to their built-in
// values (those a file can carry as they are); the other six are empty.
std::string write_site()
{
    std::string dir = scratch_dir() + "/lsp";
    std::filesystem::create_directories(dir);
    for (const char* file :
         {"main.dft", "modeling.dft", "cam.dft", "smd.dft", "bodydes.dft", "die.dft", "caemotion.dft"})
        std::ofstream(dir + "/" + file);
    std::ofstream main(dir + "/main.dft");
    int lines = 0;
    for (int module = 0; module < prefbase_module_count() && lines < kLines; ++module)
        for (int i = 0; i < prefbase_default_count(module) && lines < kLines; ++i) {
            const prefbase_default_s* entry = prefbase_default_at(module, i);
            std::string value = entry->built_in;
            if (entry->repeat > 0 || value.find_first_of("!\\\n") != std::string::npos)
                continue;
            main << entry->full_name << ": " << value << "\n";
            ++lines;
        }
    return dir;
}

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void lsp_diagnostics(benchmark::State& state)
{
    std::string site = write_site();
    std::string uri = "file://" + site + "/main.dft";
    LspClient client;
    client.initialize();
    client.notify("textDocument/didOpen", {{"textDocument",
                                            {{"uri", uri},
                                             {"languageId", "prefbase-defaults"},
                                             {"version", 1},
                                             {"text", read_file(site + "/main.dft")}}}});
    client.diagnostics(uri);
    int version = 1;
    for (auto _ : state) {
        // A letter typed into a name in the middle of the file, then taken out again.
        Json at = {{"line", kLines / 2}, {"character", 1}};
        Json edit = version % 2 ? Json{{"range", {{"start", at}, {"end", at}}}, {"text", "x"}}
                                : Json{{"range", {{"start", at}, {"end", {{"line", kLines / 2}, {"character", 2}}}}},
                                       {"text", ""}};
        auto start = std::chrono::steady_clock::now();
        client.notify("textDocument/didChange",
                      {{"textDocument", {{"uri", uri}, {"version", ++version}}}, {"contentChanges", {edit}}});
        for (;;) {
            Json message = client.next();
            if (message.value("method", "") == "textDocument/publishDiagnostics" && message["params"]["uri"] == uri)
                break;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["lines"] = kLines;
}

void lsp_validate_run(benchmark::State& state)
{
    std::string site = write_site();
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        pid_t child = fork();
        if (child == 0) {
            if (std::freopen("/dev/null", "w", stdout) == nullptr)
                std::_Exit(126);
            execl(PREFBASE_TOOL, PREFBASE_TOOL, "validate", "--strict", "--format", "json", "--defaults", site.c_str(),
                  static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
            state.SkipWithError("validate failed");
            return;
        }
    }
}

} // namespace

namespace prefbase::bench {

void register_lsp_benchmarks()
{
    for (auto* benchmark : {benchmark::RegisterBenchmark("lsp/diagnostics", lsp_diagnostics),
                            benchmark::RegisterBenchmark("lsp/validate_run", lsp_validate_run)})
        benchmark->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
}

} // namespace prefbase::bench
