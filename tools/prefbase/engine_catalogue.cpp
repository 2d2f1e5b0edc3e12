// The catalogue as the tool walks it, and the defaults files read again to
// find the file and line behind a value.
#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_map>

#include "prefbase/defaults_file.h"
#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/engine/engine_internal.h"
#include "prefbase/engine/reader_internal.h"
#include "tools/prefbase/engine_tool.h"

namespace prefbase::tool {

void build_tables() { engine::ensure_tables(); }

std::vector<std::string> declaring_module_names()
{
    std::vector<std::string> names;
    for (const CD_module_s* module = engine::catalogue(); module->name[0] != '\0'; ++module)
        if (module != engine::catalogue() + engine::kNewModule)
            names.emplace_back(module->name);
    return names;
}

std::vector<Declared> declared_defaults(const std::vector<std::string>& modules)
{
    build_tables();
    std::vector<Declared> declared;
    for (const CD_module_s* module = engine::catalogue(); module->name[0] != '\0'; ++module) {
        if (module == engine::catalogue() + engine::kNewModule)
            continue;
        if (!modules.empty() && std::find(modules.begin(), modules.end(), module->name) == modules.end())
            continue;
        for (int slot = 0; slot < 3; ++slot) {
            CD_definition_s* table = module->tables[slot];
            for (int i = 0; table && i < module->counts[slot]; ++i)
                declared.push_back({module, &table[i], std::string(module->name) + "_" + table[i].name});
        }
    }
    return declared;
}

std::string current_text(const CD_definition_s& definition) { return engine::current_value(definition); }

std::string built_in_text(const CD_definition_s& definition)
{
    return definition.defaultValue ? definition.defaultValue : "";
}

void for_each_setting(const std::function<void(const Setting&)>& visit)
{
    const CD_default_file_s* files = engine::default_files();
    for (int i = 0; i < CD_DEFAULT_FILE_COUNT; ++i) {
        FILE* stream = nullptr;
        if (files[i].path[0] == '\0' || !cdUIopenDatabase(files[i].path, &stream))
            continue;
        char* name = nullptr;
        char* value = nullptr;
        while (cdUIgetNameValue(stream, &name, &value))
            visit({i, files[i].path, name, value, cdUIgetLineNumber()});
        cdUIcloseDatabase(stream);
    }
}

std::optional<Setting> last_setting(const std::string& fullName)
{
    std::optional<Setting> last;
    for_each_setting([&](const Setting& setting) {
        if (setting.name == fullName)
            last = setting;
    });
    return last;
}

std::unordered_map<std::string, Setting> last_settings()
{
    std::unordered_map<std::string, Setting> settings;
    for_each_setting([&](const Setting& setting) { settings[setting.name] = setting; });
    return settings;
}

std::string describe_origin(const Setting& setting) { return setting.path + ", line " + std::to_string(setting.line); }

} // namespace prefbase::tool
