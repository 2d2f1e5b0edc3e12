// Fuzz target: an arbitrary defaults file set into a running engine through
// the public calls only. The engine starts once, on the bundled example
// defaults files; each input is read with the
// defaults-file reader (cdUIopenDatabase / cdUIgetNameValue, the reader that
// cdUIloadFile runs), its pairs are recorded with cdUIupdate, and every name
// it sets is asked for with cdUIgetDefault under its own value type when its
// answer is a number, under a unit rule the input picks. One input in
// kWholeCatalogueEvery (by a hash of its bytes, so an input always meets the
// same passes) also loads every target (cdUIload) and validates the whole
// catalogue (cdUIvalidate): those passes take over 90% of their time on the
// thousands of defaults no input changes, and so would hold every input to
// about 150 runs a second. The listing goes to /dev/null.
//
// Values stay set from one input to the next (no public call unsets them),
// as in a session that reads several files; a later input overrides them.
// Names that no table declares are kept by the engine for good, so only the
// first kUndeclaredNames of them are recorded: the engine's store of them
// grows with every new name and would slow the round down without end.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <unordered_set>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "prefbase/catalogue.h"
#include "prefbase/catalogue_view.h"
#include "prefbase/defaults.h"
#include "prefbase/defaults_file.h"
#include "tests/support/test_support.h"

namespace {

using prefbase::fuzz::require;

constexpr size_t kWholeCatalogueEvery = 32;
constexpr size_t kUndeclaredNames = 1000;

// The value types whose answer is a number (an int or a double).
constexpr QKUI_CD_t kNumericTypes[] = {QK_FINTEGER, QK_FREAL, QK_VALUE, QK_FINTEGER_BF,
                                       QK_VALUE_BF, QK_ANGLE, QK_COLOR};

struct Pair {
    std::string name;
    std::string value;
    int line;
};

std::vector<Pair> pairs_in(const char* path)
{
    std::vector<Pair> pairs;
    FILE* stream = nullptr;
    require(cdUIopenDatabase(path, &stream), "the file does not open");
    char* name = nullptr;
    char* value = nullptr;
    while (cdUIgetNameValue(stream, &name, &value))
        pairs.push_back({name, value, cdUIgetLineNumber()});
    cdUIcloseDatabase(stream);
    return pairs;
}

// Whether the pair is recorded: declared names always, undeclared ones while
// the engine keeps few of them.
bool recorded(const std::string& name)
{
    static std::unordered_set<std::string> undeclared;
    if (prefbase_find_default(name.c_str()) != nullptr || undeclared.contains(name))
        return true;
    if (undeclared.size() >= kUndeclaredNames)
        return false;
    undeclared.insert(name);
    return true;
}

// The type a query of the default asks with: its own when its answer is a
// number; QK_FINTEGER for the others and for names no table declares, which
// then answer 0 (type mismatch, or unknown) after the whole lookup.
QKUI_CD_t asked_type(const std::string& name)
{
    const prefbase_default_s* entry = prefbase_find_default(name.c_str());
    if (entry == nullptr)
        return QK_FINTEGER;
    auto type = static_cast<QKUI_CD_t>(entry->type);
    return std::find(std::begin(kNumericTypes), std::end(kNumericTypes), type) != std::end(kNumericTypes) ? type
                                                                                                          : QK_FINTEGER;
}

void ask(std::string name, int unitRule)
{
    union {
        int32_t integer;
        double real;
        unsigned char bytes[64];
    } answer{};
    int result = cdUIgetDefault(name.data(), asked_type(name), unitRule, &answer);
    require(result == CDUI_FROM_FILE || result == CDUI_BUILT_IN || result == CDUI_NOT_FOUND,
            "a query answers 1, -1 or 0");
}

size_t hash_of(const uint8_t* data, size_t size)
{
    uint64_t hash = 1469598103934665603ull; // FNV-1a
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 1099511628211ull;
    return static_cast<size_t>(hash);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    int sink = open("/dev/null", O_WRONLY);
    if (sink >= 0) {
        std::fflush(stdout);
        dup2(sink, STDOUT_FILENO);
        close(sink);
    }
    // The engine starts on the complete example set, so that the report
    // lists what the inputs change rather than thousands of missing defaults.
    prefbase::testing::use_defaults_directory(PREFBASE_EXAMPLE_DEFAULTS);
    cd_ui_initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static prefbase::fuzz::MemoryFile file;
    file.write(data, size);
    int unitRule = static_cast<int>(size % 3);
    std::vector<Pair> pairs = pairs_in(file.path());
    for (Pair& pair : pairs)
        if (recorded(pair.name))
            cdUIupdate(pair.name.data(), pair.value.data(), pair.line);
    for (const Pair& pair : pairs)
        ask(pair.name, unitRule);
    if (hash_of(data, size) % kWholeCatalogueEvery == 0) {
        cdUIload(unitRule);
        cdUIsetReportMode(size / 3 % 2 ? CDUI_REPORT_ALL : CDUI_REPORT_WARNINGS);
        cdUIvalidate();
    }
    return 0;
}
