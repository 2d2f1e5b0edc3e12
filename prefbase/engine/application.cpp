// Answers to single Solids defaults for the modeling application. Most
// remember the first answer for the rest of the process; some let the
// application override it. Every read is a typed query with unit rule 0.
#include <cstdio>

#include "prefbase/application.h"
#include "prefbase/defaults.h"
#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/modules/keyword_sets.h"
#include "prefbase/platform/solra.h"

namespace {

// Keyword value of "on" of the Solids switches ("off" is 2) and of "Yes" of
// the transferable-feature switch ("No" is 2).
constexpr int kOn = 1;
constexpr int kYes = 1;

// Room for the check-on-update prefix and a feature name: longer names are cut
// at 80 characters.
constexpr size_t kCheckOnUpdateNameSize = 81;

template <typename T> int query(const char* name, QKUI_CD_t type, T* out)
{
    return cdUIgetDefault(const_cast<char*>(name), type, CDUI_UNITS_NONE, out);
}

// A switch read at the first ask; a value the query does not deliver counts
// as off.
struct OnceSwitch {
    bool on = false;
    bool read = false;
};

bool once_on(OnceSwitch& cache, const char* name)
{
    if (!cache.read) {
        int value = 0;
        query(name, QK_VALUE, &value);
        cache.on = value == kOn;
        cache.read = true;
    }
    return cache.on;
}

// No table declares the switch of linked and extracted geometry: a text that
// a file sets for it is kept among the undeclared defaults, which have no
// keywords, so no typed query converts it. It reads as the other Solids
// switches do: "on" (ignoring case) is on; "off", any other text and a
// failed query are off.
bool linked_extracted_on()
{
    const char* name = CDUI_LINKED_EXTRACTED_DEFAULT;
    int value = 0;
    if (query(name, QK_VALUE, &value) != CDUI_NOT_FOUND)
        return value == kOn; // declared after all, or answered by the manager
    const CD_definition_s* undeclared = prefbase::engine::find_default(name).definition;
    if (undeclared == nullptr)
        return false;
    CD_definition_s onOff{};
    onOff.type = QK_VALUE;
    onOff.testData = const_cast<CD_keyword_s*>(prefbase::modules::keywords::kOnOneOffTwo);
    int code = 0;
    return prefbase::engine::keyword_to_integer(onOff, prefbase::engine::current_value(*undeclared), &code) && code == kOn;
}

// A mode the application may set. The first ask without a setting reads the
// default, and only a value from the defaults files counts: the built-in
// value, or none, gives mode 0.
struct ModeCache {
    int mode = 0;
    bool read = false;
};

int ask_mode(ModeCache& cache, const char* name, int lastMode, bool set, int mode)
{
    bool known = mode >= 0 && mode <= lastMode;
    if (set) {
        if (known)
            cache.mode = mode;
        return cache.mode;
    }
    if (cache.read)
        return cache.mode;
    int value = 0;
    if (query(name, QK_VALUE, &value) != CDUI_FROM_FILE)
        cache.mode = 0;
    else if (value >= 0 && value <= lastMode)
        cache.mode = value;
    cache.read = true;
    return cache.mode;
}

struct RememberedInt {
    int value = 0;
    bool read = false;
};

OnceSwitch g_partialShading;
OnceSwitch g_faceAnalysis;
OnceSwitch g_partDefaultsForNewFace;
OnceSwitch g_toolBodyFaceProperties;
OnceSwitch g_partDefaultsForLinked;
OnceSwitch g_transferablePft;
RememberedInt g_suppressByExpression;
RememberedInt g_translucency;
RememberedInt g_outputQuintic;
RememberedInt g_editFreeFormAssociative;
ModeCache g_dynamicUpdate;
ModeCache g_immediateChildren;

int g_rebuildMaxDegree = 7;
int g_rebuildMaxSegments = 1;

} // namespace

extern "C" {

PREFBASE_API int cdUIask_mnt_tree_mode(void) { return 0; }

PREFBASE_API int cdUIask_suppress_by_exp_propagation(void)
{
    if (!g_suppressByExpression.read) {
        int value = 0;
        query("Solids_PropagateExpressionSuppress", QK_VALUE, &value);
        g_suppressByExpression = {value, true};
    }
    return g_suppressByExpression.value;
}

PREFBASE_API void cdUIaskTHDoptions(THD_cd_opts_t** opts)
{
    if (opts == nullptr || *opts == nullptr)
        return;
    query("Solids_THD_Symbolic_MethodOptions", QK_LIST, &(*opts)->methodOptions);
    query("Solids_THD_Symbolic_FormOptions", QK_LIST, &(*opts)->formOptions);
}

PREFBASE_API void cdUIaskV9SURFdefaults(int* out)
{
    if (out == nullptr)
        return;
    query("Solids_v9SculptSurfStatus", QK_FINTEGER, &out[0]);
    query("Solids_v9SculptCurveVisible", QK_FINTEGER, &out[1]);
    query("Solids_v9ApproxBadOffset", QK_FINTEGER, &out[2]);
}

PREFBASE_API int cdUIaskCheckOnUpdate(const char* feature, int* status)
{
    char name[kCheckOnUpdateNameSize];
    std::snprintf(name, sizeof name, "%s%s", CDUI_CHECK_ON_UPDATE_PREFIX, feature ? feature : "");
    int value = 0;
    int result = query(name, QK_FINTEGER, &value);
    if (status != nullptr)
        *status = result;
    return value;
}

PREFBASE_API int cdUIaskhandle_Check(void)
{
    int value = 0;
    query("Solids_handle_CheckOnUpdate", QK_FINTEGER, &value);
    return value;
}

PREFBASE_API void cdUIaskoutput_quintic(int set, int* value)
{
    if (value == nullptr)
        return;
    if (set) {
        g_outputQuintic.value = *value >= 0 && *value <= 2 ? *value : 0;
        return;
    }
    if (!g_outputQuintic.read) {
        query("Solids_output_quintic_cv", QK_FINTEGER, &g_outputQuintic.value);
        g_outputQuintic.read = true;
    }
    *value = g_outputQuintic.value;
}

PREFBASE_API void cdUIaskoutput_editff_assoc(int set, int* value)
{
    if (value == nullptr)
        return;
    if (set) {
        g_editFreeFormAssociative = {*value != 0, true};
        return;
    }
    if (!g_editFreeFormAssociative.read) {
        int read = 0;
        query("Solids_edit_ff_associative", QK_FINTEGER, &read);
        g_editFreeFormAssociative = {read != 0, true};
    }
    *value = g_editFreeFormAssociative.value;
}

PREFBASE_API int cdUIaskConfirmUponApply(bool* on)
{
    int value = 0;
    int result = query("Solids_Confirm_upon_Apply", QK_VALUE, &value);
    // A built-in value leaves the caller's setting as it is.
    if (result == CDUI_FROM_FILE && on != nullptr)
        *on = value == kOn;
    return result;
}

PREFBASE_API void cdUIaskCrvtrDispModedefault(int* mode)
{
    if (mode != nullptr)
        query("Solids_crvtrDispMode", QK_VALUE, mode);
}

PREFBASE_API int cdUIaskDynamicUpdate(bool set, int mode)
{
    return ask_mode(g_dynamicUpdate, "Solids_DynamicUpdate", 2, set, mode);
}

PREFBASE_API int cdUIaskImmediateChildren(bool set, int mode)
{
    return ask_mode(g_immediateChildren, "Solids_ImmediateChildren", 1, set, mode);
}

PREFBASE_API bool cdUIaskPartialShading(void) { return once_on(g_partialShading, "Solids_partialShading"); }

PREFBASE_API bool cdUIaskFaceAnalysis(void) { return once_on(g_faceAnalysis, "Solids_faceAnalysis"); }

PREFBASE_API int cdUIaskTranslucency(void)
{
    if (!g_translucency.read) {
        query("Solids_translucency", QK_FINTEGER, &g_translucency.value);
        g_translucency.read = true;
    }
    return g_translucency.value;
}

PREFBASE_API bool cdUIaskUsePartDefaultsForNewFace(void)
{
    return once_on(g_partDefaultsForNewFace, "Solids_usePartDefaultsForNewFace");
}

PREFBASE_API bool cdUIaskUseToolBodyFaceProperties(void)
{
    return once_on(g_toolBodyFaceProperties, "Solids_useToolBodyFaceProperties");
}

PREFBASE_API bool cdUIaskUsePartDefaultsForLinkedAndExtractedGeometry(void)
{
    if (!g_partDefaultsForLinked.read) {
        g_partDefaultsForLinked.on = linked_extracted_on();
        g_partDefaultsForLinked.read = true;
    }
    return g_partDefaultsForLinked.on;
}

PREFBASE_API bool cdUIaskQKMGRTransferablePFT(void)
{
    // Read once: without a value from the defaults files the answer stays
    // false for the process.
    if (!g_transferablePft.read) {
        g_transferablePft.read = true;
        int value = 0;
        if (query("Solids_QKMGRTransferablePFT", QK_VALUE, &value) == CDUI_FROM_FILE)
            g_transferablePft.on = value == kYes;
    }
    return g_transferablePft.on;
}

PREFBASE_API void cdUIaskTMPGRIDdefaults(int*) {}

PREFBASE_API int modl_prefs_rebuild_ask_max_degree(void) { return g_rebuildMaxDegree; }

PREFBASE_API void modl_prefs_rebuild_set_max_degree(int degree) { g_rebuildMaxDegree = degree; }

PREFBASE_API int modl_prefs_rebuild_ask_max_segments(void) { return g_rebuildMaxSegments; }

PREFBASE_API void modl_prefs_rebuild_set_max_segments(int segments) { g_rebuildMaxSegments = segments; }

PREFBASE_API void uu334(const int* count, int* list, const int* value, int* index)
{
    if (index == nullptr)
        return;
    *index = -1;
    if (count == nullptr || list == nullptr || value == nullptr)
        return;
    for (int i = 0; i < *count; ++i) {
        int32_t element = 0;
        xlsa(list, i, &element);
        if (element == *value) {
            *index = i;
            return;
        }
    }
}

} // extern "C"
