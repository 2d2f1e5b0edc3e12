// A preference manager that holds what the catalogue would load, for tests
// that enable the manager (it then replaces the defaults files, so every
// default with a target must be held by it).
#ifndef PREFBASE_TESTS_MANAGER_SUPPORT_H
#define PREFBASE_TESTS_MANAGER_SUPPORT_H

#include <string>

#include "prefbase/catalogue.h"
#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/platform/solra.h"
#include "vessa_control.h"

namespace prefbase::testing {

// Every default that loads into a target, held in the form the catalogue
// stores it (keywords as their codes), as a real manager holds it.
inline void hold_every_loaded_default()
{
    cdUIdbInit();
    for (CD_module_s* module = prefbase::engine::catalogue(); module->name[0]; ++module)
        for (int slot = 0; slot < 3; ++slot)
            for (int i = 0; i < module->counts[slot]; ++i) {
                const CD_definition_s& definition = module->tables[slot][i];
                if (definition.returnData == nullptr)
                    continue;
                std::string name = std::string(module->name) + "_" + definition.name;
                char* text = nullptr;
                if (cdUIConvertValue(name.c_str(), definition.defaultValue, &text))
                    PMAN_set_string(name.c_str(), text);
                SM_free(text);
            }
}

} // namespace prefbase::testing

#endif // PREFBASE_TESTS_MANAGER_SUPPORT_H
