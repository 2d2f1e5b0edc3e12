// What the sources of the catalogue view share.
#ifndef PREFBASE_VIEW_VIEW_INTERNAL_H
#define PREFBASE_VIEW_VIEW_INTERNAL_H

#include "prefbase/catalogue.h"
#include "prefbase/catalogue_view.h"

namespace prefbase::view {

// The view's record of a declared descriptor, or null for an undeclared one
// (or one of no catalogue table).
const prefbase_default_s* entry_of(const CD_definition_s* definition);

// The descriptor behind a record of the view, or null for a record that is
// not one of the view's.
CD_definition_s* definition_of(const prefbase_default_s* entry);

// Where loading writes the descriptor's value.
prefbase_target_s target_of(const CD_definition_s& definition);

// What the files set for a descriptor of the module at catalogue position
// `module`.
prefbase_setting_s setting_of(int module, const CD_definition_s& definition);

} // namespace prefbase::view

#endif // PREFBASE_VIEW_VIEW_INTERNAL_H
