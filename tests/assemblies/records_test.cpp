// The assembly and load-option records as other binaries read them: byte by
// byte at the documented offsets, and through the C types in c_layout.c.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "prefbase/assemblies.h"
#include "prefbase/defaults.h"
#include "prefbase/platform/solra.h"
#include "tests/support/test_support.h"

extern "C" {
struct assembly_c_offset {
    const char* field;
    size_t offset;
};
extern const assembly_c_offset assembly_c_offsets[];

struct assembly_c_view {
    int interfColour;
    int versionType;
    int partNameFormatLength;
    char partNameFormatFirst;
    double weightDataAccuracy;
};
assembly_c_view assembly_c_read(void);
int load_option_c_fail_option(void);
const char* load_option_c_first_search_path(void);
}

namespace {

const unsigned char* bytes_of(const void* block) { return static_cast<const unsigned char*>(block); }

template <typename T> T read_at(const void* block, size_t offset)
{
    T value;
    std::memcpy(&value, bytes_of(block) + offset, sizeof value);
    return value;
}

// A counted text at `offset`: its length word, then the characters.
std::string text_at(const void* block, size_t offset)
{
    int32_t length = read_at<int32_t>(block, offset);
    return std::string(reinterpret_cast<const char*>(bytes_of(block) + offset + 4), static_cast<size_t>(length));
}

void free_list(char** list)
{
    for (char** item = list; item && *item; ++item)
        SM_free(*item);
    SM_free(list);
}

bool all_zero(const void* block, size_t offset, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        if (bytes_of(block)[offset + i] != 0)
            return false;
    return true;
}

const std::string kLongFormat(1100, 'f');
const std::string kLongSetName = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"; // 36 characters

const std::string kAssemblies = "Assemblies_WorkPartEmphasis: no\n"
                                "Assemblies_WorkPartMaintain: YES\n"
                                "Assemblies_PartNameFormat: " +
                                kLongFormat +
                                "\n"
                                "Assemblies_PartNameMatch: ab\n"
                                "Assemblies_VersionType: Military\n"
                                "Assemblies_MemberSelect: maybe\n"
                                "Assemblies_ClrAnlMode: best_available\n"
                                "Assemblies_ClrAnlExclMatingPairs: yes\n"
                                "Assemblies_ClrAnlSaveInterf: yes\n"
                                "Assemblies_ClrAnlInterfLayer: 12\n"
                                "Assemblies_ClrAnlInterfColor: 7\n"
                                "Assemblies_ClrAnlAttenColor: 999\n"
                                "Assemblies_WeightDataAccuracy: 0.9999\n"
                                "Assemblies_ModelReferenceSet: " +
                                kLongSetName +
                                "\n"
                                "Assemblies_SimplifiedReferenceSet: Simple\n"
                                "Assemblies_WarnAutoWorkPartChange: no\n"
                                "Assemblies_ClrAnlDefClrZone_EU: 0.5\n"
                                "Assemblies_ClrAnlDefClrZone_MU: 12.7\n";

// What a load leaves in the record, whatever its unit rule: no Assemblies
// target has unit twins.
void expect_loaded_record(const Assembly_CD_Data_s* record)
{
    EXPECT_EQ(read_at<int32_t>(record, 0), 0); // WorkPartEmphasis "no"
    EXPECT_EQ(read_at<int32_t>(record, 8), 1); // WorkPartMaintain "YES"
    EXPECT_EQ(read_at<int32_t>(record, 16), 1023);
    EXPECT_EQ(text_at(record, 16), kLongFormat.substr(0, 1023));
    EXPECT_EQ(read_at<char>(record, 20 + 1023), '\0'); // the last byte is never written
    EXPECT_EQ(text_at(record, 1044), "ab");
    EXPECT_EQ(read_at<char>(record, 1048 + 2), '\0'); // a shorter text is terminated
    EXPECT_EQ(text_at(record, 2072), "");             // VersionSubstitution, empty built in
    EXPECT_EQ(read_at<int32_t>(record, 4128), 4);     // VersionType "Military"
    EXPECT_EQ(read_at<int32_t>(record, 4132), 1);     // UpdateSwitch, built in "yes"
    EXPECT_EQ(read_at<int32_t>(record, 4136), 0);     // MemberSelect "maybe" gives way to "no"
    EXPECT_EQ(read_at<int32_t>(record, 4140), 1);     // DisplayReadOnly, built in "yes"
    EXPECT_EQ(read_at<int32_t>(record, 6236), 11);    // ClrAnlMode "best_available"
    EXPECT_EQ(read_at<int32_t>(record, 6240), 1);     // ClrAnlExclMatingPairs
    EXPECT_EQ(read_at<int32_t>(record, 6244), 1);     // ClrAnlExclWithinComp, built in
    EXPECT_EQ(read_at<int32_t>(record, 6252), 0);     // ClrAnlExclWithinGroup, built in
    EXPECT_EQ(read_at<int32_t>(record, 6276), 1);     // ClrAnlSaveInterf
    EXPECT_EQ(read_at<int32_t>(record, 6280), 12);    // ClrAnlInterfLayer
    EXPECT_EQ(read_at<int32_t>(record, 6284), 7);     // ClrAnlInterfColor
    EXPECT_EQ(read_at<int32_t>(record, 6288), 155);   // ClrAnlAttenColor: 999 is no colour, built in
    EXPECT_EQ(read_at<int32_t>(record, 6292), 98);    // ClrAnlParentColor, built in
    EXPECT_EQ(text_at(record, 6296), "$FILENAME");    // partDescriptiveName, built in
    EXPECT_EQ(read_at<int32_t>(record, 6436), 0);     // GenerateWeightData, built in
    EXPECT_EQ(read_at<double>(record, 6440), 0.9999); // WeightDataAccuracy, read as written
    EXPECT_EQ(text_at(record, 6448), kLongSetName.substr(0, 31));
    EXPECT_EQ(text_at(record, 7556), "Simple");
    EXPECT_EQ(read_at<int32_t>(record, 7596), 1); // RestoreApplication, built in
    EXPECT_EQ(read_at<int32_t>(record, 7600), 1); // ChangeWorkPartRefSet, built in
    EXPECT_EQ(read_at<int32_t>(record, 7604), 0); // WarnAutoWorkPartChange "no"
    EXPECT_EQ(read_at<int32_t>(record, 7608), 0); // UpdateStructureOnExpand, built in
    // Nothing feeds the reserved stretches, and no text runs into them.
    EXPECT_TRUE(all_zero(record, 4, 4));
    EXPECT_TRUE(all_zero(record, 12, 4));
    EXPECT_TRUE(all_zero(record, 4144, 2092));
    EXPECT_TRUE(all_zero(record, 6404, 32));
    EXPECT_TRUE(all_zero(record, 6452 + 31, 1 + 44));
    EXPECT_TRUE(all_zero(record, 7592, 4));
}

class AssemblyRecord : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static prefbase::testing::TempDir dir;
        std::string path = dir.write("assemblies.dft", kAssemblies);
        ASSERT_EQ(cdUIloadFile(path.data()), 1);
    }
};

} // namespace

TEST_F(AssemblyRecord, EveryUnitRuleFillsTheSameFields)
{
    for (int rule : {CDUI_UNITS_METRIC, CDUI_UNITS_ENGLISH, CDUI_UNITS_NONE, 3}) {
        SCOPED_TRACE(rule);
        std::memset(cdUIgetAssemblyCDvalues(), 0, sizeof(Assembly_CD_Data_s));
        cdUIload(rule);
        expect_loaded_record(cdUIgetAssemblyCDvalues());
    }
}

// Every load rewrites the record from the current values; a later file
// value replaces an earlier one.
TEST_F(AssemblyRecord, ALaterLoadWritesLaterValues)
{
    cdUIload(CDUI_UNITS_ENGLISH);
    cdUIupdate(const_cast<char*>("Assemblies_PartNameMatch"), const_cast<char*>("x"), 40);
    cdUIupdate(const_cast<char*>("Assemblies_VersionType"), const_cast<char*>("reverse_numeric"), 41);
    cdUIload(CDUI_UNITS_ENGLISH);
    const Assembly_CD_Data_s* record = cdUIgetAssemblyCDvalues();
    EXPECT_EQ(text_at(record, 1044), "x");
    EXPECT_EQ(read_at<int32_t>(record, 4128), 1);
}

TEST_F(AssemblyRecord, ACallerInCReadsTheSameRecord)
{
    cdUIload(CDUI_UNITS_METRIC);
    assembly_c_view view = assembly_c_read();
    EXPECT_EQ(view.interfColour, 7);
    EXPECT_EQ(view.versionType, 4);
    EXPECT_EQ(view.partNameFormatLength, 1023);
    EXPECT_EQ(view.partNameFormatFirst, 'f');
    EXPECT_EQ(view.weightDataAccuracy, 0.9999);
}

// The empty keyword leads the version types. A version type that no file
// sets is the built-in "Numeric", in the record and in a query; only a file
// that sets the empty text gets the empty keyword (-1).
TEST(AssemblyRecordAlone, UnsetVersionTypeIsTheBuiltIn)
{
    prefbase::testing::TempDir dir;
    prefbase::testing::use_defaults_files(dir, {"Assemblies_ClrAnlMode: solid\n", "", "", "", "", "", ""});
    cd_ui_initialize();
    EXPECT_EQ(cdUIgetAssemblyCDvalues()->versionType, 0);
    EXPECT_EQ(cdUIgetAssemblyCDvalues()->clrAnlMode, 1);
    char name[] = "Assemblies_VersionType";
    int versionType = 7;
    EXPECT_EQ(cdUIgetDefault(name, QK_VALUE, CDUI_UNITS_NONE, &versionType), CDUI_BUILT_IN);
    EXPECT_EQ(versionType, 0);

    char empty[] = "";
    cdUIupdate(name, empty, 2);
    cdUIload(CDUI_UNITS_ENGLISH);
    EXPECT_EQ(cdUIgetAssemblyCDvalues()->versionType, -1);
    EXPECT_EQ(cdUIgetDefault(name, QK_VALUE, CDUI_UNITS_NONE, &versionType), CDUI_FROM_FILE);
    EXPECT_EQ(versionType, -1);
}

// Asking for the record starts nothing: the defaults files (here one that
// does not exist) are not read, and the record is zero until a load.
TEST(AssemblyRecordAlone, AskingLoadsNothing)
{
    setenv("QKII_DEFAULTS_FILE", "/nonexistent/prefbase/main.dft", 1);
    const Assembly_CD_Data_s* record = cdUIgetAssemblyCDvalues();
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(all_zero(record, 0, sizeof(Assembly_CD_Data_s)));
    EXPECT_EQ(cdUIgetAssemblyCDvalues(), record);
}

// A site whose initial units are metric: start-up without a unit rule fills
// the record as any other load, and the clearance zone of the part's units
// is the metric one.
TEST(AssemblyRecordAlone, MetricSiteFillsTheRecordAtStartUp)
{
    prefbase::testing::TempDir dir;
    prefbase::testing::use_defaults_files(dir, {"QK_initialUnits: Metric\n" + kAssemblies, "", "", "", "", "", ""});
    cd_ui_initialize();
    expect_loaded_record(cdUIgetAssemblyCDvalues());
    double zone = 0.0;
    EXPECT_EQ(cdUIgetDefaultByUnitRule(const_cast<char*>("Assemblies_ClrAnlDefClrZone"), QK_FREAL, &zone), 1);
    EXPECT_EQ(zone, 12.7);
}

// ---- The load-option record ---------------------------------------------------

TEST(LoadOptionRecord, FilledOnFirstUseAndRefreshedOnlyWhenSet)
{
    prefbase::testing::TempDir dir;
    setenv("PREFBASE_TEST_PARTS", dir.path().c_str(), 1);
    prefbase::testing::use_defaults_files(dir, {"LoadOptions_LoadOption: load_as_saved\n"
                                                "LoadOptions_LoadFailOption: create_temp\n"
                                                "LoadOptions_LoadComponents: yes\n"
                                                "LoadOptions_SearchPaths: ${PREFBASE_TEST_PARTS}/a \"\" /b\n"
                                                "LoadOptions_ReferenceSets: MODEL \"Entire Part\"\n"
                                                "LoadOptions_LoadKESTParents: all\n"
                                                "LoadOptions_BookmarkPartsLoad: Load_Loaded_and_NonDisp\n"
                                                "LoadOptions_LoadLatest: bogus\n",
                                                "", "", "", "", "", ""});
    LoadOption_CD_Data_s* record = cdUIgetLoadOptionCDvalues();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(read_at<int32_t>(record, 0), 0);  // LoadLatest: "bogus" gives way to "no"
    EXPECT_EQ(read_at<int32_t>(record, 4), 2);  // LoadOption "load_as_saved"
    EXPECT_EQ(read_at<int32_t>(record, 8), 1);  // LoadFailOption "create_temp"
    EXPECT_EQ(read_at<int32_t>(record, 24), 1); // LoadComponents "yes"
    EXPECT_EQ(read_at<int32_t>(record, 28), 0); // LoadFilters, built in
    EXPECT_EQ(read_at<int32_t>(record, 40), 0); // LoadSubstitution, built in
    EXPECT_EQ(read_at<int32_t>(record, 64), 2); // LoadKESTParents "all"
    EXPECT_EQ(read_at<int32_t>(record, 80), 1); // GenerateMissingPFM, built in "yes"
    EXPECT_EQ(read_at<int32_t>(record, 84), 0); // BookmarkRefSets, built in
    EXPECT_EQ(read_at<int32_t>(record, 88), 2); // BookmarkPartsLoad
    EXPECT_EQ(read_at<int32_t>(record, 92), 0);

    auto* paths = read_at<char**>(record, 16);
    ASSERT_NE(paths, nullptr);
    EXPECT_EQ(std::string(paths[0]), dir.path().string() + "/a");
    EXPECT_STREQ(paths[1], "/b"); // the item of two quotes alone is dropped
    EXPECT_EQ(paths[2], nullptr);
    auto* sets = read_at<char**>(record, 48);
    ASSERT_NE(sets, nullptr);
    EXPECT_STREQ(sets[0], "MODEL");
    EXPECT_STREQ(sets[1], "\"Entire Part\""); // list items keep their quotes
    EXPECT_EQ(sets[2], nullptr);
    EXPECT_EQ(read_at<char**>(record, 72), nullptr); // ActiveVariants: no item
    EXPECT_TRUE(all_zero(record, 12, 4) && all_zero(record, 44, 4) && all_zero(record, 68, 4));
    EXPECT_EQ(load_option_c_fail_option(), 1);
    EXPECT_EQ(std::string(load_option_c_first_search_path()), dir.path().string() + "/a");

    cdUIupdate(const_cast<char*>("LoadOptions_LoadOption"), const_cast<char*>("load_from_search_dirs"), 90);
    EXPECT_EQ(cdUIgetLoadOptionCDvalues(), record);
    EXPECT_EQ(record->loadOption, 2);
    EXPECT_EQ(cdUIsetLoadOptionCDvalues(), record);
    EXPECT_EQ(record->loadOption, 1);
    // A refresh hands out new lists; the earlier ones are the caller's.
    EXPECT_NE(record->searchPaths, paths);
    EXPECT_STREQ(record->searchPaths[1], "/b");
    free_list(paths);
    free_list(sets);
}

// The C translation unit lays both records out where the library does.
TEST(AssemblyLayout, CCallersSeeThePinnedOffsets)
{
    const std::map<std::string, size_t> expected = {
        {"Assembly_CD_Data_s.workPartEmphasis", 0},
        {"Assembly_CD_Data_s.workPartMaintain", 8},
        {"Assembly_CD_Data_s.partNameFormatLength", 16},
        {"Assembly_CD_Data_s.partNameFormat", 20},
        {"Assembly_CD_Data_s.partNameMatchLength", 1044},
        {"Assembly_CD_Data_s.versionSubstitutionLength", 2072},
        {"Assembly_CD_Data_s.partNameSubstitutionLength", 3100},
        {"Assembly_CD_Data_s.versionType", 4128},
        {"Assembly_CD_Data_s.updateSwitch", 4132},
        {"Assembly_CD_Data_s.memberSelect", 4136},
        {"Assembly_CD_Data_s.displayReadOnly", 4140},
        {"Assembly_CD_Data_s.clrAnlMode", 6236},
        {"Assembly_CD_Data_s.clrAnlExclMatingPairs", 6240},
        {"Assembly_CD_Data_s.clrAnlSaveInterf", 6276},
        {"Assembly_CD_Data_s.clrAnlInterfLayer", 6280},
        {"Assembly_CD_Data_s.clrAnlInterfColor", 6284},
        {"Assembly_CD_Data_s.clrAnlAttenColor", 6288},
        {"Assembly_CD_Data_s.clrAnlParentColor", 6292},
        {"Assembly_CD_Data_s.partDescriptiveNameLength", 6296},
        {"Assembly_CD_Data_s.generateWeightData", 6436},
        {"Assembly_CD_Data_s.weightDataAccuracy", 6440},
        {"Assembly_CD_Data_s.modelReferenceSetLength", 6448},
        {"Assembly_CD_Data_s.additionalModelRefSetsLength", 6528},
        {"Assembly_CD_Data_s.simplifiedReferenceSetLength", 7556},
        {"Assembly_CD_Data_s.restoreApplication", 7596},
        {"Assembly_CD_Data_s.changeWorkPartRefSet", 7600},
        {"Assembly_CD_Data_s.warnAutoWorkPartChange", 7604},
        {"Assembly_CD_Data_s.updateStructureOnExpand", 7608},
        {"sizeof Assembly_CD_Data_s", 7616},
        {"LoadOption_CD_Data_s.loadLatest", 0},
        {"LoadOption_CD_Data_s.loadOption", 4},
        {"LoadOption_CD_Data_s.loadFailOption", 8},
        {"LoadOption_CD_Data_s.searchPaths", 16},
        {"LoadOption_CD_Data_s.loadComponents", 24},
        {"LoadOption_CD_Data_s.loadFilters", 28},
        {"LoadOption_CD_Data_s.loadFully", 32},
        {"LoadOption_CD_Data_s.useLightweightRepresentations", 36},
        {"LoadOption_CD_Data_s.loadSubstitution", 40},
        {"LoadOption_CD_Data_s.referenceSets", 48},
        {"LoadOption_CD_Data_s.applyAllLevels", 56},
        {"LoadOption_CD_Data_s.loadKEST", 60},
        {"LoadOption_CD_Data_s.loadKESTParents", 64},
        {"LoadOption_CD_Data_s.activeVariants", 72},
        {"LoadOption_CD_Data_s.generateMissingPFM", 80},
        {"LoadOption_CD_Data_s.bookmarkRefSets", 84},
        {"LoadOption_CD_Data_s.bookmarkPartsLoad", 88},
        {"LoadOption_CD_Data_s.bookmarkRestoreFullyLoadedState", 92},
        {"sizeof LoadOption_CD_Data_s", 96},
    };
    size_t seen = 0;
    for (const assembly_c_offset* row = assembly_c_offsets; row->field; ++row, ++seen) {
        ASSERT_TRUE(expected.count(row->field)) << row->field;
        EXPECT_EQ(row->offset, expected.at(row->field)) << row->field;
    }
    EXPECT_EQ(seen, expected.size());
}
