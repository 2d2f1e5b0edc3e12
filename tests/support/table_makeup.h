// A module of the built catalogue and its make-up, counted from the table the
// engine holds: defaults by type and by test, the unit and platform twins,
// and the defaults whose load writes a target.
#ifndef PREFBASE_TESTS_TABLE_MAKEUP_H
#define PREFBASE_TESTS_TABLE_MAKEUP_H

#include <gtest/gtest.h>

#include <map>
#include <string_view>

#include "prefbase/defaults.h"
#include "prefbase/engine/catalogue_internal.h"

namespace prefbase::testing {

inline bool ends_with(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The module named `name`, the catalogue built first if it was not.
inline CD_module_s& catalogue_module(const char* name)
{
    cdUIdbInit();
    CD_module_s* module = prefbase::engine::module_named(name);
    EXPECT_NE(module, nullptr) << name;
    return *module;
}

struct TableMakeup {
    std::map<int, int> types; // defaults per value type
    std::map<int, int> tests; // defaults per test kind
    int english = 0;          // names ending "_EU"
    int metric = 0;           // "_MU"
    int forUnix = 0;          // "_UNX"
    int forWindows = 0;       // "_WIN"
    int targets = 0;          // defaults whose load writes a target
};

// Counts the module's table (a built module holds one).
inline TableMakeup makeup_of(const CD_module_s& module)
{
    TableMakeup makeup;
    for (int i = 0; i < module.counts[0]; ++i) {
        const CD_definition_s& definition = module.tables[0][i];
        ++makeup.types[definition.type];
        ++makeup.tests[definition.test];
        makeup.english += ends_with(definition.name, "_EU");
        makeup.metric += ends_with(definition.name, "_MU");
        makeup.forUnix += ends_with(definition.name, "_UNX");
        makeup.forWindows += ends_with(definition.name, "_WIN");
        makeup.targets += definition.returnData != nullptr;
    }
    return makeup;
}

} // namespace prefbase::testing

#endif
