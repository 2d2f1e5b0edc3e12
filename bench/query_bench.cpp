// Typed queries: cdUIgetDefault over a fixed mix of declared names (reals,
// keywords, colours, names answered through the _EU/_MU fallback, unknown
// names), against unordered_map::find plus strtod or a keyword lookup on
// the same names, with the same _EU/_MU fallback.
#include <benchmark/benchmark.h>
#include <strings.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/bench_data.h"
#include "prefbase/defaults.h"
#include "prefbase/engine/catalogue_internal.h"

namespace {

using namespace prefbase::bench;
using namespace prefbase::engine;

struct Query {
    std::string name;
    int type = QK_FREAL;
    const CD_keyword_s* keywords = nullptr;
};

bool ends_with(const std::string& text, const char* tail)
{
    size_t length = std::strlen(tail);
    return text.size() >= length && text.compare(text.size() - length, length, tail) == 0;
}

// Up to `limit` declared names of each kind, in catalogue order.
std::vector<Query> query_mix()
{
    constexpr size_t kPerKind = 8;
    std::vector<Query> reals, keywords, colours, fallbacks;
    for (CD_module_s* module = catalogue() + 1; module->name[0]; ++module)
        for (int slot = 0; slot < 3; ++slot)
            for (int i = 0; module->tables[slot] && i < module->counts[slot]; ++i) {
                const CD_definition_s& definition = module->tables[slot][i];
                Query query{std::string(module->name) + "_" + definition.name, definition.type,
                            static_cast<const CD_keyword_s*>(definition.testData)};
                bool scalar = definition.type == QK_FREAL || definition.type == QK_FINTEGER ||
                              definition.type == QK_VALUE || definition.type == QK_COLOR;
                if (!scalar)
                    continue;
                if (ends_with(query.name, "_EU")) {
                    query.name.resize(query.name.size() - 3);
                    if (!find_default(query.name).definition && fallbacks.size() < kPerKind)
                        fallbacks.push_back(query);
                } else if (ends_with(query.name, "_MU")) {
                    continue;
                } else if (definition.type == QK_FREAL && reals.size() < kPerKind) {
                    reals.push_back(query);
                } else if (definition.type == QK_VALUE && keywords.size() < kPerKind) {
                    keywords.push_back(query);
                } else if (definition.type == QK_COLOR && colours.size() < kPerKind / 2) {
                    colours.push_back(query);
                }
            }
    std::vector<Query> mix;
    for (auto* kind : {&reals, &keywords, &colours, &fallbacks})
        mix.insert(mix.end(), kind->begin(), kind->end());
    for (const char* unknown : {"Drafting_noSuchDefault", "Nowhere_arrowSize", "plainName"})
        mix.push_back({unknown, QK_FREAL, nullptr});
    return mix;
}

// ---- the peer ------------------------------------------------------------------

using Map = std::unordered_map<std::string, std::string>;

Map read_map()
{
    Map defaults;
    std::string buffer;
    for (const char* variable : kDefaultsVariables) {
        read_whole_file(std::getenv(variable), buffer);
        split_pairs(buffer, [&](std::string_view name, std::string_view value) {
            defaults.insert_or_assign(std::string(name), std::string(value));
        });
    }
    return defaults;
}

const CD_keyword_s* keyword_match(const CD_keyword_s* keywords, const char* text)
{
    for (const CD_keyword_s* entry = keywords; entry && entry->keyword; ++entry)
        if (strcasecmp(entry->keyword, text) == 0)
            return entry;
    return nullptr;
}

int peer_convert(const Query& query, const std::string& text, void* out)
{
    switch (query.type) {
    case QK_FREAL:
        *static_cast<double*>(out) = std::strtod(text.c_str(), nullptr);
        return 1;
    case QK_FINTEGER:
        *static_cast<int*>(out) = static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
        return 1;
    case QK_VALUE:
    case QK_COLOR: {
        if (const CD_keyword_s* match = keyword_match(query.keywords, text.c_str())) {
            *static_cast<int*>(out) = match->value;
            return 1;
        }
        long colour = query.type == QK_COLOR ? std::strtol(text.c_str(), nullptr, 10) : 0;
        *static_cast<int*>(out) = colour >= 1 && colour <= 216 ? static_cast<int>(colour) : 1;
        return colour >= 1 && colour <= 216 ? 1 : 0;
    }
    default:
        return 0;
    }
}

int peer_query(const Map& defaults, const Query& query, std::string& key, void* out)
{
    auto hit = defaults.find(query.name);
    for (const char* suffix : {"_EU", "_MU"}) {
        if (hit != defaults.end())
            break;
        key.assign(query.name).append(suffix);
        hit = defaults.find(key);
    }
    return hit == defaults.end() ? 0 : peer_convert(query, hit->second, out);
}

// ---- the benchmarks ------------------------------------------------------------

union Answer {
    int integer;
    double real;
};

// Batches of the mix that one side runs in a turn: long enough that reading
// the clock around them costs nothing measurable.
constexpr int kBatchesPerTurn = 64;

// Runs the mix kBatchesPerTurn times through `ask`; the queries answered in
// one batch.
template <typename Ask> int run_turn(std::vector<Query>& mix, Ask ask)
{
    int answered = 0;
    for (int batch = 0; batch < kBatchesPerTurn; ++batch) {
        answered = 0;
        for (Query& query : mix) {
            Answer answer{};
            answered += ask(query, answer);
            benchmark::DoNotOptimize(answer);
        }
    }
    return answered;
}

// cdUIgetDefault and the map in turn (which goes first alternates): on a
// shared machine the speed of the processor moves from second to second,
// and the ratio of two benchmarks run one after the other moves with it.
// Each side's processor seconds per query are counters.
void query_against_map(benchmark::State& state)
{
    prepare_startup_files();
    cd_ui_initialize();
    std::vector<Query> mix = query_mix();
    Map defaults = read_map();
    std::string key;
    auto ours = [](Query& query, Answer& answer) {
        return cdUIgetDefault(query.name.data(), static_cast<QKUI_CD_t>(query.type), 0, &answer) != 0;
    };
    auto theirs = [&](Query& query, Answer& answer) { return peer_query(defaults, query, key, &answer) != 0; };
    double oursSeconds = 0, mapSeconds = 0;
    int oursAnswered = 0, mapAnswered = 0;
    bool oursFirst = true;
    for (auto _ : state) {
        for (int turn = 0; turn < 2; ++turn) {
            bool oursNow = (turn == 0) == oursFirst;
            double start = cpu_seconds();
            if (oursNow)
                oursAnswered = run_turn(mix, ours);
            else
                mapAnswered = run_turn(mix, theirs);
            (oursNow ? oursSeconds : mapSeconds) += cpu_seconds() - start;
        }
        oursFirst = !oursFirst;
    }
    double queries = static_cast<double>(state.iterations()) * kBatchesPerTurn * static_cast<double>(mix.size());
    state.counters["prefbase_s"] = oursSeconds / queries;
    state.counters["map_s"] = mapSeconds / queries;
    state.counters["queries"] = static_cast<double>(mix.size());
    state.counters["answered"] = oursAnswered;
    state.counters["map_answered"] = mapAnswered;
}

} // namespace

namespace prefbase::bench {

void register_query_benchmarks()
{
    benchmark::RegisterBenchmark("query/against_map", query_against_map);
}

} // namespace prefbase::bench
