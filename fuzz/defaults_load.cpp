// Fuzz target: an arbitrary defaults file read into the catalogue
// (cdUIloadFile, which records every pair with cdUIupdate), loaded into the
// global blocks (cdUIload, under a unit rule that the input picks) and validated
// (cdUIvalidate). The listing goes to /dev/null. After each input the
// catalogue forgets what the file set, so that every input meets the same
// engine and a finding replays alone.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

#include "fuzz/fuzz_support.h"
#include "prefbase/defaults.h"
#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/platform/solra.h"

namespace {

using namespace prefbase::engine;

void forget_declared_values(CD_module_s& module)
{
    for (int slot = 0; slot < 3; ++slot) {
        CD_definition_s* table = module.tables[slot];
        for (int i = 0; table && i < module.counts[slot]; ++i)
            SM_free(table[i].longValue);
        if (table)
            reset_definitions(table, module.counts[slot]);
    }
}

// New owns the names and texts of the undeclared defaults and its heap
// table; building its tables again starts it empty.
void forget_undeclared(CD_module_s& newModule)
{
    for (int slot = 0; slot < 2; ++slot) {
        CD_definition_s* table = newModule.tables[slot];
        for (int i = 0; table && i < newModule.counts[slot]; ++i) {
            SM_free(const_cast<char*>(table[i].name));
            SM_free(table[i].longValue);
        }
    }
    SM_free(newModule.tables[1]);
    newModule.buildTables(&newModule);
}

void forget_file_values()
{
    CD_module_s* modules = catalogue();
    for (CD_module_s* module = modules + 1; module->name[0]; ++module)
        forget_declared_values(*module);
    forget_undeclared(modules[kNewModule]);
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
    cdUIdbInit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static prefbase::fuzz::MemoryFile file;
    file.write(data, size);
    prefbase::fuzz::require(cdUIloadFile(file.path()) == 1, "the file does not open");
    // One unit rule and report mode per input keeps the runs fast; the
    // input's size picks them, so that every pair is met.
    cdUIload(static_cast<int>(size % 3));
    cdUIsetReportMode(size / 3 % 2 ? CDUI_REPORT_ALL : CDUI_REPORT_WARNINGS);
    cdUIvalidate();
    forget_file_values();
    return 0;
}
