// Writes a reference site of the size of the whole catalogue, for measuring
// how the pages load and filter: the declared defaults (with the values of a
// defaults directory when one is given), and copies of them in the modules
// that declare nothing in this build, up to the catalogue's full count.
//
// reference_scale_site OUT [DEFAULTS_DIR]
#include <cstdio>
#include <exception>
#include <string>
#include <unordered_set>

#include "tools/prefbase/engine_tool.h"
#include "tools/prefbase/linefont_drawing.h"
#include "tools/prefbase/reference_model.h"
#include "tools/prefbase/reference_site.h"

namespace {

using namespace prefbase::tool;

// The number of defaults the twenty modules declare in all.
constexpr size_t kCatalogueSize = 5400;

std::string renamed(const std::string& fullName, const std::string& from, const std::string& to)
{
    return to + fullName.substr(from.size());
}

// Copies of declared defaults into the empty modules, a different stretch of
// them in each, so that names stay unique and twins that are copied together
// stay linked.
void fill_empty_modules(reference::Site& site)
{
    std::vector<std::pair<std::string, reference::Entry>> sources;
    size_t declared = 0;
    std::vector<reference::Module*> empty;
    for (reference::Module& module : site.modules) {
        if (module.name == "New")
            continue;
        declared += module.entries.size();
        if (module.entries.empty())
            empty.push_back(&module);
        for (const reference::Entry& entry : module.entries)
            sources.emplace_back(module.name, entry);
    }
    if (declared >= kCatalogueSize || empty.empty() || sources.empty())
        return;
    size_t share = (kCatalogueSize - declared + empty.size() - 1) / empty.size();
    size_t next = 0;
    for (reference::Module* module : empty) {
        std::unordered_set<std::string> names;
        for (size_t i = 0; i < share; ++i, ++next) {
            const auto& [from, source] = sources[next % sources.size()];
            reference::Entry copy = source;
            copy.fullName = renamed(source.fullName, from, module->name);
            if (!names.insert(copy.fullName).second)
                continue;
            for (reference::Twin* twin : {&copy.unitTwin, &copy.platformTwin})
                if (!twin->fullName.empty())
                    twin->fullName = renamed(twin->fullName, from, module->name);
            module->entries.push_back(std::move(copy));
        }
        // A twin is declared when its copy is in the same stretch.
        for (reference::Entry& entry : module->entries)
            for (reference::Twin* twin : {&entry.unitTwin, &entry.platformTwin})
                twin->declared = !twin->fullName.empty() && names.count(twin->fullName) != 0;
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: reference_scale_site OUT [DEFAULTS_DIR]\n");
        return 2;
    }
    try {
        bool withDefaults = argc > 2;
        register_unverified_symbols();
        if (withDefaults)
            start_engine(argv[2]);
        else
            build_tables();
        reference::Site site = reference::collect_site(withDefaults);
        fill_empty_modules(site);
        size_t defaults = 0;
        for (const reference::Module& module : site.modules)
            defaults += module.entries.size();
        size_t bytes = 0;
        for (const reference::WrittenFile& file : reference::write_site(site, argv[1]))
            bytes += file.bytes;
        std::printf("%zu defaults in %zu modules, %zu bytes\n", defaults, site.modules.size(), bytes);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "reference_scale_site: %s\n", error.what());
        return 2;
    }
    return 0;
}
