/* The assembly records compiled as C: the offsets a C caller computes, and
 * fields read through the C types from the records the library hands out. */
#include <stddef.h>

#include "prefbase/assemblies.h"

/* Stringizing gives entries such as "Assembly_CD_Data_s.versionType", and the offset is the one
   the C compiler computes for that member. */
#define FIELD(type, member) {#type "." #member, offsetof(type, member)}

/* Field rows and one sizeof row per record type; the final {NULL, 0} row marks the end, so the
   table can be read without a count. */
const struct assembly_c_offset {
    const char* field;
    size_t offset;
} assembly_c_offsets[] = {
    FIELD(Assembly_CD_Data_s, workPartEmphasis),
    FIELD(Assembly_CD_Data_s, workPartMaintain),
    FIELD(Assembly_CD_Data_s, partNameFormatLength),
    FIELD(Assembly_CD_Data_s, partNameFormat),
    FIELD(Assembly_CD_Data_s, partNameMatchLength),
    FIELD(Assembly_CD_Data_s, versionSubstitutionLength),
    FIELD(Assembly_CD_Data_s, partNameSubstitutionLength),
    FIELD(Assembly_CD_Data_s, versionType),
    FIELD(Assembly_CD_Data_s, updateSwitch),
    FIELD(Assembly_CD_Data_s, memberSelect),
    FIELD(Assembly_CD_Data_s, displayReadOnly),
    FIELD(Assembly_CD_Data_s, clrAnlMode),
    FIELD(Assembly_CD_Data_s, clrAnlExclMatingPairs),
    FIELD(Assembly_CD_Data_s, clrAnlSaveInterf),
    FIELD(Assembly_CD_Data_s, clrAnlInterfLayer),
    FIELD(Assembly_CD_Data_s, clrAnlInterfColor),
    FIELD(Assembly_CD_Data_s, clrAnlAttenColor),
    FIELD(Assembly_CD_Data_s, clrAnlParentColor),
    FIELD(Assembly_CD_Data_s, partDescriptiveNameLength),
    FIELD(Assembly_CD_Data_s, generateWeightData),
    FIELD(Assembly_CD_Data_s, weightDataAccuracy),
    FIELD(Assembly_CD_Data_s, modelReferenceSetLength),
    FIELD(Assembly_CD_Data_s, additionalModelRefSetsLength),
    FIELD(Assembly_CD_Data_s, simplifiedReferenceSetLength),
    FIELD(Assembly_CD_Data_s, restoreApplication),
    FIELD(Assembly_CD_Data_s, changeWorkPartRefSet),
    FIELD(Assembly_CD_Data_s, warnAutoWorkPartChange),
    FIELD(Assembly_CD_Data_s, updateStructureOnExpand),
    {"sizeof Assembly_CD_Data_s", sizeof(Assembly_CD_Data_s)},
    FIELD(LoadOption_CD_Data_s, loadLatest),
    FIELD(LoadOption_CD_Data_s, loadOption),
    FIELD(LoadOption_CD_Data_s, loadFailOption),
    FIELD(LoadOption_CD_Data_s, searchPaths),
    FIELD(LoadOption_CD_Data_s, loadComponents),
    FIELD(LoadOption_CD_Data_s, loadFilters),
    FIELD(LoadOption_CD_Data_s, loadFully),
    FIELD(LoadOption_CD_Data_s, useLightweightRepresentations),
    FIELD(LoadOption_CD_Data_s, loadSubstitution),
    FIELD(LoadOption_CD_Data_s, referenceSets),
    FIELD(LoadOption_CD_Data_s, applyAllLevels),
    FIELD(LoadOption_CD_Data_s, loadKEST),
    FIELD(LoadOption_CD_Data_s, loadKESTParents),
    FIELD(LoadOption_CD_Data_s, activeVariants),
    FIELD(LoadOption_CD_Data_s, generateMissingPFM),
    FIELD(LoadOption_CD_Data_s, bookmarkRefSets),
    FIELD(LoadOption_CD_Data_s, bookmarkPartsLoad),
    FIELD(LoadOption_CD_Data_s, bookmarkRestoreFullyLoadedState),
    {"sizeof LoadOption_CD_Data_s", sizeof(LoadOption_CD_Data_s)},
    {NULL, 0},
};

/* What a C caller reads of the assembly record after a load. */
struct assembly_c_view {
    /* Copies of single fields, so a C caller keeps them after the record is read. */
    int interfColour;
    int versionType;
    int partNameFormatLength;
    char partNameFormatFirst;
    double weightDataAccuracy;
};

/* Reads the record through the C type declaration, which shows whether the C layout agrees with
   the record the library hands out. */
struct assembly_c_view assembly_c_read(void)
{
    const Assembly_CD_Data_s* record = cdUIgetAssemblyCDvalues();
    struct assembly_c_view view;
    view.interfColour = record->clrAnlInterfColor;
    view.versionType = record->versionType;
    view.partNameFormatLength = record->partNameFormatLength;
    /* Only the first character is read; the C type lets partNameFormat be indexed. */
    view.partNameFormatFirst = record->partNameFormat[0];
    view.weightDataAccuracy = record->weightDataAccuracy;
    return view;
}

/* The load options as a C caller reads them: the fail option and the first
 * search path. */
int load_option_c_fail_option(void) { return cdUIgetLoadOptionCDvalues()->loadFailOption; }

/* Gives NULL when the record holds no search path list; otherwise it gives the list's first entry. */
const char* load_option_c_first_search_path(void)
{
    char** paths = cdUIgetLoadOptionCDvalues()->searchPaths;
    return paths ? paths[0] : NULL;
}
