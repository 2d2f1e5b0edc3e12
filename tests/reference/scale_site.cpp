// Writes a reference site of at least the size of the whole catalogue, for
// measuring how the pages load and filter: the declared defaults (with the
// values of a defaults directory when one is given), and copies of them up
// to the catalogue's full count when this build declares fewer.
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

// A copy's name: the module's prefix and "copy_" before the name inside the
// module, so copies never meet the declared names.
std::string renamed(const std::string& fullName, const std::string& from, const std::string& to)
{
    return to + "_copy" + fullName.substr(from.size());
}

// Copies of declared defaults, a different stretch of them in each module
// that receives copies (the empty ones, or every module when none is empty),
// up to the catalogue's full count; twins copied together stay linked.
void fill_to_catalogue_size(reference::Site& site)
{
    std::vector<std::pair<std::string, reference::Entry>> sources;
    std::vector<reference::Module*> empty;
    std::vector<reference::Module*> declaring;
    for (reference::Module& module : site.modules) {
        if (module.name == "New")
            continue;
        (module.entries.empty() ? empty : declaring).push_back(&module);
        for (const reference::Entry& entry : module.entries)
            sources.emplace_back(module.name, entry);
    }
    std::vector<reference::Module*>& receivers = empty.empty() ? declaring : empty;
    if (sources.size() >= kCatalogueSize || receivers.empty())
        return;
    size_t share = (kCatalogueSize - sources.size() + receivers.size() - 1) / receivers.size();
    size_t next = 0;
    for (reference::Module* module : receivers) {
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
                if (entry.fullName.rfind(module->name + "_copy_", 0) == 0 && !twin->fullName.empty())
                    twin->declared = names.count(twin->fullName) != 0;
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
        std::vector<DefaultsFile> files;
        if (withDefaults)
            files = start_engine({argv[2], false});
        reference::Site site = reference::collect_site(withDefaults ? &files : nullptr);
        fill_to_catalogue_size(site);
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
