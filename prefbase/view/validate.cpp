// The validation run told as data: each finding handed to the caller with
// the default it names and the files and lines behind it.
#include <string>

#include "prefbase/boundary/guarded.h"
#include "prefbase/catalogue_view.h"
#include "prefbase/defaults.h"
#include "prefbase/engine/engine_internal.h"
#include "prefbase/view/view_internal.h"

namespace prefbase::view {
namespace {

// Restores the process's report mode however the run ends.
class ReportModeFor {
public:
    // The current mode is saved before the new one is set.
    explicit ReportModeFor(int mode) : saved_(engine::report_mode())
    {
        cdUIsetReportMode(static_cast<CDUI_REPORT_MODE_t>(mode));
    }
    // Runs on a normal return and when the run throws.
    ~ReportModeFor() { cdUIsetReportMode(static_cast<CDUI_REPORT_MODE_t>(saved_)); }
    // Copying is refused so the saved mode is restored exactly once.
    ReportModeFor(const ReportModeFor&) = delete;
    ReportModeFor& operator=(const ReportModeFor&) = delete;

private:
    int saved_;
};

prefbase_finding_kind_t kind_of(engine::Finding::Kind kind)
{
    switch (kind) {
    case engine::Finding::Kind::Note:
        return PREFBASE_FINDING_NOTE;
    case engine::Finding::Kind::Passed:
        return PREFBASE_FINDING_PASSED;
    default:
        // Every kind other than Note and Passed is told as a warning.
        return PREFBASE_FINDING_WARNING;
    }
}

void tell(const engine::Finding& finding, prefbase_finding_fn told, void* context)
{
    const CD_definition_s* definition = finding.definition;
    // The full name is the finding's prefix followed by the short name; the string lives only
    // during this call, so the callback's full_name is valid only inside it.
    std::string name = std::string(finding.prefix) + (definition && definition->name ? definition->name : "");
    prefbase_finding_s told_finding{};
    told_finding.kind = kind_of(finding.kind);
    told_finding.number = finding.number;
    told_finding.full_name = name.c_str();
    // Null for a definition the view has no entry for, such as an undeclared one.
    told_finding.entry = definition ? entry_of(definition) : nullptr;
    told_finding.problem = finding.problem;
    // No place unless a definition gives one.
    told_finding.last = {-1, 0, nullptr};
    told_finding.first = {-1, 0, nullptr};
    if (definition) {
        prefbase_setting_s setting = setting_of(finding.module, *definition);
        told_finding.last = setting.last;
        told_finding.first = setting.first;
    }
    told(&told_finding, context);
}

} // namespace
} // namespace prefbase::view

using namespace prefbase::view;
using prefbase::boundary::fail;
using prefbase::boundary::guarded;

extern "C" PREFBASE_API int prefbase_validate(int mode, prefbase_finding_fn finding, void* context, int* warnings)
{
    return guarded([&] {
        // Refused before the report mode is touched.
        if (!prefbase_is_loaded())
            return fail(PREFBASE_ERROR_NOT_LOADED);
        int counted = 0;
        {
            // The scope closes before warnings is written, so the mode is back before the function
            // returns.
            ReportModeFor reportMode(mode);
            prefbase::engine::run_validation(true, [&](const prefbase::engine::Finding& each) {
                // Only warnings are counted; notes and passes are still told to the callback.
                if (each.kind == prefbase::engine::Finding::Kind::Warning)
                    ++counted;
                if (finding)
                    tell(each, finding, context);
            });
        }
        // Written only when the run completed; a failed run leaves it untouched.
        if (warnings)
            *warnings = counted;
        return PREFBASE_OK;
    });
}
