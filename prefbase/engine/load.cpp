// Writing loaded values into the targets of the modules' defaults.
#include <string>
#include <string_view>

#include "prefbase/defaults.h"
#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/engine/engine_internal.h"
#include "prefbase/platform/vessa.h"

namespace prefbase::engine {
namespace {

// English units when the initial units cannot be read.
int resolve_unit_rule(int unitRule)
{
    if (unitRule != CDUI_UNITS_NONE)
        return unitRule;
    int units = 0;
    if (typed_lookup("QK_initialUnits", QK_VALUE, &units) == 0)
        return CDUI_UNITS_ENGLISH;
    return units;
}

// Under a unit rule, the "_EU"/"_MU" twin of the other rule is skipped.
bool skipped_by_unit_rule(const CD_definition_s& definition, int unitRule)
{
    if (unitRule != CDUI_UNITS_METRIC && unitRule != CDUI_UNITS_ENGLISH)
        return false;
    int unitClass = unit_class(definition);
    return unitClass != 0 && unitClass != unitRule;
}

// Whether the full name "Module_name" is another platform's ("_UNX" at
// its end), told from the descriptor's name alone: loading asks it of every
// default, and the full name is built only for the preference manager.
bool other_platform(const CD_module_s& module, const CD_definition_s& definition)
{
    std::string_view name = definition.name ? definition.name : "";
    if (name.ends_with("_UNX"))
        return true;
    // The module's underscore ends the suffix: "Module_UNX".
    return name == "UNX" && module.name[0] != '\0';
}

void load_definition(const CD_module_s& module, const CD_definition_s& definition, int unitRule, bool manager)
{
    if (other_platform(module, definition) || skipped_by_unit_rule(definition, unitRule))
        return;
    if (manager) {
        std::string fullName = std::string(module.name) + "_" + (definition.name ? definition.name : "");
        preference_typed_read(fullName.c_str(), definition.type, definition.returnData);
        return;
    }
    if (convert_file_value(definition, definition.returnData))
        return;
    if (definition.defaultValue && *definition.defaultValue)
        convert(definition, definition.defaultValue, definition.returnData);
}

} // namespace

void generic_load(CD_module_s* module, int unitRule)
{
    bool manager = PMAN_is_enabled();
    for (int slot = 0; slot < 3; ++slot) {
        CD_definition_s* table = module->tables[slot];
        for (int i = 0; table && i < module->counts[slot]; ++i)
            if (table[i].returnData != nullptr)
                load_definition(*module, table[i], unitRule, manager);
    }
    if (module->afterLoad)
        module->afterLoad(module);
}

} // namespace prefbase::engine

extern "C" PREFBASE_API void cdUIload(int unitRule)
{
    using namespace prefbase::engine;
    ensure_tables();
    unitRule = resolve_unit_rule(unitRule);
    for (CD_module_s* module = catalogue(); module->name[0] != '\0'; ++module)
        if (module->load)
            module->load(module, unitRule);
}
