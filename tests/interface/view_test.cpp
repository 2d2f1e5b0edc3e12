// The public view of the catalogue as a caller of the shared library sees
// it: what the catalogue declares, what the files set and where, validation
// findings as data, and the answers to bad arguments. Each test is its own
// process, with its own engine.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "prefbase/blocks.h"
#include "prefbase/catalogue_view.h"
#include "prefbase/defaults.h"
#include "prefbase/linefont.h"
#include "tests/support/test_support.h"

using prefbase::testing::TempDir;

namespace {

// g_findings keeps each finding's numeric fields and catalogue pointer. g_names, g_paths and
// g_problems keep copies of its texts at the same index. All four grow together in keep_finding.
std::vector<prefbase_finding_s> g_findings;
std::vector<std::string> g_names;
std::vector<std::string> g_paths;
std::vector<std::string> g_problems;

// The texts a finding points to live during the call only.
void keep_finding(const prefbase_finding_s* finding, void*)
{
    g_findings.push_back(*finding);
    g_names.emplace_back(finding->full_name);
    // A null path or problem is stored as an empty string, since a std::string cannot be built
    // from nullptr.
    g_paths.emplace_back(finding->last.path ? finding->last.path : "");
    g_problems.emplace_back(finding->problem ? finding->problem : "");
}

// Collects the short names of one module's defaults in declaration order. An invalid module gives
// a count of -1 and so an empty list.
std::vector<std::string> declared_names(int module)
{
    std::vector<std::string> names;
    for (int i = 0; i < prefbase_default_count(module); ++i)
        names.emplace_back(prefbase_default_at(module, i)->name);
    return names;
}

} // namespace

TEST(CatalogueView, ModulesAndDefaultsInDeclarationOrder)
{
    // The catalogue has 19 modules, indexed 0 to 18, from DFM to ZRSM.
    ASSERT_EQ(prefbase_module_count(), 19);
    EXPECT_STREQ(prefbase_module_name(0), "DFM");
    EXPECT_STREQ(prefbase_module_name(18), "ZRSM");
    int model = prefbase_module_index("Model");
    ASSERT_GE(model, 0);
    std::vector<std::string> names = declared_names(model);
    // Model declares 68 defaults, from DimensionColor first to Use_Triangular_Mesh last.
    ASSERT_EQ(names.size(), 68u);
    EXPECT_EQ(names.front(), "DimensionColor");
    EXPECT_EQ(names.back(), "Use_Triangular_Mesh");
    // The repeated name keeps its three places, each with its own target.
    std::vector<int> repeats;
    // HoleTipAngle occurs three times in Model, numbered by repeat 0, 1 and 2. Lookup by the full
    // name gives the first place, with repeat 0.
    for (int i = 0; i < 68; ++i)
        if (names[i] == "HoleTipAngle")
            repeats.push_back(prefbase_default_at(model, i)->repeat);
    EXPECT_EQ(repeats, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(prefbase_find_default("Model_HoleTipAngle")->repeat, 0);
}

TEST(CatalogueView, WhatADefaultDeclares)
{
    const prefbase_default_s* angle = prefbase_find_default("Drafting_projectionAngle");
    ASSERT_NE(angle, nullptr);
    EXPECT_STREQ(angle->module, "Drafting");
    EXPECT_STREQ(angle->name, "projectionAngle");
    EXPECT_EQ(angle->type, QK_VALUE);
    EXPECT_EQ(angle->test, QK_SET);
    ASSERT_NE(angle->keywords, nullptr);
    // The keyword list ends at the first record whose keyword is nullptr, here the third.
    EXPECT_STREQ(angle->keywords[0].keyword, "first");
    EXPECT_STREQ(angle->keywords[1].keyword, "third");
    EXPECT_EQ(angle->keywords[2].keyword, nullptr);

    const prefbase_default_s* tip = prefbase_find_default("Model_HoleTipAngle");
    // The bounds read as 0 inclusive and 180 exclusive, so 0 passes and 180 fails. The built-in
    // value is kept as text.
    ASSERT_EQ(tip->bound_count, 2);
    EXPECT_EQ(tip->bounds[0].limit, 0.0);
    EXPECT_TRUE(tip->bounds[0].inclusive);
    EXPECT_EQ(tip->bounds[1].limit, 180.0);
    EXPECT_FALSE(tip->bounds[1].inclusive);
    EXPECT_STREQ(tip->built_in, "118.0");
    EXPECT_EQ(tip->target.kind, PREFBASE_TARGET_DOUBLE);
    EXPECT_EQ(tip->target.block, nullptr); // a field of the module's own

    const prefbase_default_s* arrow = prefbase_find_default("Drafting_arrowSize_EU");
    EXPECT_EQ(arrow->unit_rule, CDUI_UNITS_ENGLISH);
    EXPECT_STREQ(arrow->unit_twin, "Drafting_arrowSize_MU");
    // Unlike HoleTipAngle, this target lies at an offset in a named, exported block.
    EXPECT_STREQ(arrow->target.block, "acom");
    EXPECT_EQ(arrow->target.offset, 184);
    EXPECT_TRUE(arrow->target.exported);

    const prefbase_default_s* placement = prefbase_find_default("Drafting_textArrowPlacement");
    // A bits target gives an offset and the last bit it uses.
    EXPECT_EQ(placement->target.kind, PREFBASE_TARGET_BITS);
    EXPECT_EQ(placement->target.offset, 1860);
    EXPECT_EQ(placement->target.last_bit, 2);

    const prefbase_default_s* name = prefbase_find_default("Drafting_drawingName_EU");
    // A text target gives the offset of its characters and their capacity of 32. It also gives,
    // separately, the offset where the length is kept, here 44 - 40 = 4 bytes before the text.
    EXPECT_EQ(name->target.kind, PREFBASE_TARGET_TEXT);
    EXPECT_STREQ(name->target.block, "drawui");
    EXPECT_EQ(name->target.offset, 44);
    EXPECT_EQ(name->target.capacity, 32);
    EXPECT_EQ(name->target.length_offset, 40);

    const prefbase_default_s* prefix = prefbase_find_default("QKMGR_PartPrefix");
    EXPECT_STREQ(prefix->target.block, "QKMGR data-manager texts");
    EXPECT_FALSE(prefix->target.exported);

    const prefbase_default_s* unix = prefbase_find_default("Solids_UdfLibraryFile_UNX");
    // This default is marked PREFBASE_PLATFORM_OTHER and names its _WIN twin.
    EXPECT_EQ(unix->platform, PREFBASE_PLATFORM_OTHER);
    EXPECT_STREQ(unix->platform_twin, "Solids_UdfLibraryFile_WIN");
    EXPECT_STREQ(prefbase_type_name(QK_FREAL), "Freal");
}

// Values judged as loading judges them, without any file.
TEST(CatalogueView, ValuesCompareAsTheyLoad)
{
    const prefbase_default_s* arrow = prefbase_find_default("Drafting_arrowSize_MU");
    // value_converts answers 1 or 0, and -1 for bad arguments, as the next test checks. An empty
    // text does not convert.
    EXPECT_EQ(prefbase_value_converts(arrow, "3.1750"), 1);
    EXPECT_EQ(prefbase_value_converts(arrow, "seven"), 0);
    EXPECT_EQ(prefbase_value_converts(arrow, ""), 0);
    // same_value compares converted values, so 3.1750 and 3.175 match while 3 does not.
    EXPECT_EQ(prefbase_same_value(arrow, "3.1750", "3.175"), 1);
    EXPECT_EQ(prefbase_same_value(arrow, "seven", "3.175"), 1); // does not convert: the built-in value
    EXPECT_EQ(prefbase_same_value(arrow, "3", "3.175"), 0);
    const prefbase_default_s* angle = prefbase_find_default("Drafting_projectionAngle");
    // Keywords match regardless of case.
    EXPECT_EQ(prefbase_same_value(angle, "FIRST", "first"), 1);

    std::vector<std::string> problems;
    int count = -1;
    auto keep = [](const char* problem, void* context) {
        static_cast<std::vector<std::string>*>(context)->emplace_back(problem);
    };
    // check_value returns OK even when the value breaks a bound. The breaches arrive through the
    // callback and in the count, here one: -1 is below the inclusive lower bound 0.
    EXPECT_EQ(prefbase_check_value(arrow, "-1", keep, &problems, &count), PREFBASE_OK);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(problems, std::vector<std::string>{"Value [-1] is not greater than or equal to 0.000000"});
    // Without a callback the count is still written.
    EXPECT_EQ(prefbase_check_value(arrow, "5", nullptr, nullptr, &count), PREFBASE_OK);
    EXPECT_EQ(count, 0);
}

TEST(CatalogueView, BadArgumentsAndUnknownNames)
{
    // Name lookups return nullptr for a null or unknown name.
    EXPECT_EQ(prefbase_find_default(nullptr), nullptr);
    EXPECT_EQ(prefbase_find_default("Drafting_noSuchDefault"), nullptr);
    EXPECT_EQ(prefbase_find_default("drafting_arrowSize_EU"), nullptr); // case matters
    // Module indexes run from 0 to 18, so -1 and 19 both give nullptr, and 19 gives a count of -1.
    EXPECT_EQ(prefbase_module_name(-1), nullptr);
    EXPECT_EQ(prefbase_module_name(19), nullptr);
    EXPECT_EQ(prefbase_module_index(nullptr), -1);
    EXPECT_EQ(prefbase_module_index("New"), -1);
    EXPECT_EQ(prefbase_default_count(19), -1);
    EXPECT_EQ(prefbase_default_at(0, -1), nullptr);
    EXPECT_EQ(prefbase_type_name(99), std::string("INVALID"));

    const prefbase_default_s* arrow = prefbase_find_default("Drafting_arrowSize_MU");
    // The copy holds the same fields at another address. The calls below refuse it, so the view
    // recognises its records by address, not by content.
    prefbase_default_s copy = *arrow; // not a record of the view
    prefbase_setting_s setting;
    EXPECT_EQ(prefbase_default_setting(nullptr, &setting), PREFBASE_ERROR_NULL_ARGUMENT);
    EXPECT_EQ(prefbase_default_setting(arrow, nullptr), PREFBASE_ERROR_NULL_ARGUMENT);
    EXPECT_EQ(prefbase_default_setting(&copy, &setting), PREFBASE_ERROR_UNKNOWN_DEFAULT);
    EXPECT_NE(std::string(prefbase_error_message()), "");
    EXPECT_EQ(prefbase_check_value(arrow, nullptr, nullptr, nullptr, nullptr), PREFBASE_ERROR_NULL_ARGUMENT);
    EXPECT_EQ(prefbase_check_value(&copy, "1", nullptr, nullptr, nullptr), PREFBASE_ERROR_UNKNOWN_DEFAULT);
    EXPECT_EQ(prefbase_value_converts(nullptr, "1"), -1);
    EXPECT_EQ(prefbase_value_converts(&copy, "1"), -1);
    EXPECT_EQ(prefbase_same_value(arrow, nullptr, "1"), -1);
    const char* name = nullptr;
    // Before any load there is no undeclared name, so index 0 is unknown. With a null name pointer
    // the same index gives NULL_ARGUMENT, so null arguments are checked first.
    EXPECT_EQ(prefbase_undeclared_setting(0, &name, &setting), PREFBASE_ERROR_UNKNOWN_DEFAULT);
    EXPECT_EQ(prefbase_undeclared_setting(0, nullptr, &setting), PREFBASE_ERROR_NULL_ARGUMENT);
    EXPECT_EQ(prefbase_load_file(nullptr, nullptr), PREFBASE_ERROR_NULL_ARGUMENT);
    // &copy only serves as a non-null output; the null name is refused before anything is written.
    EXPECT_EQ(prefbase_get_default(nullptr, QK_FREAL, 0, &copy, nullptr), PREFBASE_ERROR_NULL_ARGUMENT);
    EXPECT_EQ(prefbase_default_text_size("QK_initialUnits", nullptr), PREFBASE_ERROR_NULL_ARGUMENT);
}

// Before any load: the catalogue is there, nothing is set, and there is
// nothing to validate.
TEST(CatalogueView, BeforeAnyLoad)
{
    EXPECT_EQ(prefbase_is_loaded(), 0);
    prefbase_setting_s setting;
    ASSERT_EQ(prefbase_default_setting(prefbase_find_default("QK_initialUnits"), &setting), PREFBASE_OK);
    // A default's setting can be read before loading. It gives empty text, no sets, file -1 and no
    // path.
    EXPECT_STREQ(setting.text, "");
    EXPECT_EQ(setting.set_count, 0);
    EXPECT_EQ(setting.last.file, -1);
    EXPECT_EQ(setting.last.path, nullptr);
    EXPECT_EQ(prefbase_undeclared_count(), 0);
    // The exit status is set to 5 first, so the check after the refused validation shows the
    // refusal leaves it alone. The callback is never called either.
    cdUIsetExitStatus(5);
    EXPECT_EQ(prefbase_validate(CDUI_REPORT_WARNINGS, keep_finding, nullptr, nullptr), PREFBASE_ERROR_NOT_LOADED);
    EXPECT_TRUE(g_findings.empty());
    EXPECT_EQ(cdUIgetExitStatus(), 5);
}

// Files and lines: the setting in effect and the first, for a default set
// in two files; undeclared names; findings with the file of each.
TEST(CatalogueView, WhereValuesCameFrom)
{
    TempDir dir;
    prefbase::testing::use_defaults_files(dir, {"QK_initialUnits: Metric\nDrafting_arrowSize_MU: -1\n", "",
                                                "\n\nQK_initialUnits: English\nDrafting_arowSize: 2\n", "", "", "",
                                                ""});
    // The legacy start-up loads the seven files, after which prefbase_is_loaded reports 1.
    cd_ui_initialize();
    EXPECT_EQ(prefbase_is_loaded(), 1);

    prefbase_setting_s setting;
    ASSERT_EQ(prefbase_default_setting(prefbase_find_default("QK_initialUnits"), &setting), PREFBASE_OK);
    EXPECT_STREQ(setting.text, "English");
    EXPECT_EQ(setting.set_count, 2);
    EXPECT_EQ(setting.last.file, 2);
    EXPECT_EQ(setting.last.line, 3);
    EXPECT_EQ(std::string(setting.last.path), (dir.path() / "defaults2.dft").string());
    EXPECT_EQ(setting.first.file, 0);
    EXPECT_EQ(setting.first.line, 1);

    ASSERT_EQ(prefbase_undeclared_count(), 1);
    const char* name = nullptr;
    ASSERT_EQ(prefbase_undeclared_setting(0, &name, &setting), PREFBASE_OK);
    EXPECT_STREQ(name, "Drafting_arowSize");
    EXPECT_EQ(setting.last.file, 2);
    EXPECT_EQ(setting.last.line, 4);

    // A value given by a caller: no file, its line.
    char updated[] = "Drafting_arrowSize_EU";
    char value[] = "0.2";
    // A value set through cdUIupdate has no file, so file is -1 and path nullptr. Its line is the
    // number the caller passed, 77.
    cdUIupdate(updated, value, 77);
    ASSERT_EQ(prefbase_default_setting(prefbase_find_default(updated), &setting), PREFBASE_OK);
    EXPECT_EQ(setting.last.file, -1);
    EXPECT_EQ(setting.last.line, 77);
    EXPECT_EQ(setting.last.path, nullptr);

    int warnings = 0;
    std::string listing = prefbase::testing::capture_stdout([&] {
        EXPECT_EQ(prefbase_validate(CDUI_REPORT_WARNINGS, keep_finding, nullptr, &warnings), PREFBASE_OK);
    });
    // Validation with a callback prints nothing, but it still sets the exit status, here to 1.
    EXPECT_EQ(listing, ""); // prints nothing
    EXPECT_EQ(cdUIgetExitStatus(), 1);
    // The returned count equals the number of findings handed to the callback. The findings are
    // numbered from 1 without gaps.
    EXPECT_EQ(warnings, static_cast<int>(g_findings.size()));
    bool sawBound = false, sawDuplicate = false;
    for (size_t i = 0; i < g_findings.size(); ++i) {
        const prefbase_finding_s& finding = g_findings[i];
        EXPECT_EQ(finding.number, static_cast<int>(i) + 1);
        if (g_names[i] == "Drafting_arrowSize_MU") {
            EXPECT_EQ(g_problems[i], "Value [-1] is not greater than or equal to 0.000000");
            EXPECT_EQ(g_paths[i], (dir.path() / "defaults0.dft").string());
            EXPECT_EQ(finding.last.line, 2);
            EXPECT_EQ(finding.entry, prefbase_find_default("Drafting_arrowSize_MU"));
            sawBound = true;
        }
        // QK_initialUnits, set in files 0 and 2, is reported as a duplicate, with last in file 2
        // and first in file 0.
        if (g_names[i] == "QK_initialUnits") {
            EXPECT_EQ(g_problems[i], "This is a duplicate record entry.");
            EXPECT_EQ(finding.last.file, 2);
            EXPECT_EQ(finding.first.file, 0);
            sawDuplicate = true;
        }
    }
    EXPECT_TRUE(sawBound);
    EXPECT_TRUE(sawDuplicate);
}

// The report mode of a run is its own; the process's stays.
TEST(CatalogueView, ReportAllTellsWhatPassed)
{
    prefbase::testing::use_defaults_directory(PREFBASE_SOURCE_DIR "/examples/defaults");
    cd_ui_initialize();
    // With these files every finding of a REPORT_ALL run is a pass. Each pass still names a file
    // and a line in it.
    ASSERT_EQ(prefbase_validate(CDUI_REPORT_ALL, keep_finding, nullptr, nullptr), PREFBASE_OK);
    ASSERT_FALSE(g_findings.empty());
    for (const prefbase_finding_s& finding : g_findings) {
        EXPECT_EQ(finding.kind, PREFBASE_FINDING_PASSED);
        EXPECT_GE(finding.last.file, 0);
        EXPECT_GT(finding.last.line, 0);
    }
    // The legacy validation afterwards prints only the summary line, not the passes the REPORT_ALL
    // run listed.
    EXPECT_EQ(prefbase::testing::capture_stdout(cdUIvalidate), "Files are OK.\n");
}

// A file read without loading it: its entries with their lines, what the
// reader drops, and why a path gives no file.
TEST(CatalogueView, ScanningAFileLoadsNothing)
{
    TempDir dir;
    std::string path = dir.write("site.dft", "! a comment\nQK_initialUnits: Metric\nDrafting_arrowSize_MU=5\n= 3\n");
    struct Seen {
        std::vector<std::string> entries;
        std::vector<std::string> dropped;
    } seen;
    auto entry = [](const prefbase_entry_s* told, void* context) {
        static_cast<Seen*>(context)->entries.push_back(std::to_string(told->line) + " " + told->name + "=" +
                                                        told->value);
    };
    auto dropped = [](const prefbase_dropped_s* told, void* context) {
        static_cast<Seen*>(context)->dropped.push_back(std::to_string(told->line) + " " +
                                                        (told->kind == PREFBASE_DROPPED_NAME ? "name " : "char ") +
                                                        told->text);
    };
    ASSERT_EQ(prefbase_scan_file(path.c_str(), entry, dropped, &seen), PREFBASE_OK);
    EXPECT_EQ(seen.entries, std::vector<std::string>{"2 QK_initialUnits=Metric"});
    EXPECT_EQ(seen.dropped, (std::vector<std::string>{"3 name Drafting_arrowSize_MU5", "4 char =", "4 name 3"}));
    EXPECT_EQ(prefbase_is_loaded(), 0);
    // Null callbacks are allowed; the scan still succeeds.
    EXPECT_EQ(prefbase_scan_file(path.c_str(), nullptr, nullptr, nullptr), PREFBASE_OK);

    EXPECT_EQ(prefbase_scan_file(nullptr, entry, dropped, &seen), PREFBASE_ERROR_NULL_ARGUMENT);
    // A missing file and a directory both give CANNOT_OPEN, each message carrying the system's
    // error text.
    EXPECT_EQ(prefbase_scan_file((dir.path() / "none.dft").c_str(), entry, dropped, &seen),
              PREFBASE_ERROR_CANNOT_OPEN);
    EXPECT_NE(std::string(prefbase_error_message()).find("No such file or directory"), std::string::npos);
    EXPECT_EQ(prefbase_scan_file(dir.path().c_str(), entry, dropped, &seen), PREFBASE_ERROR_CANNOT_OPEN);
    EXPECT_NE(std::string(prefbase_error_message()).find("Is a directory"), std::string::npos);
}

TEST(CatalogueView, NamesReadOutsideTheTablesBlocksAndFontNames)
{
    // A name with the suffix passes, while the bare prefix with its trailing underscore does not.
    // An undeclared name or nullptr gives 0 as well.
    EXPECT_EQ(prefbase_read_by_name("Solids_usePartDefaultsForLinkedExtracted"), 1);
    EXPECT_EQ(prefbase_read_by_name("Solids_CheckOnUpdate_EXTRUDE"), 1);
    EXPECT_EQ(prefbase_read_by_name("Solids_CheckOnUpdate_"), 0);
    EXPECT_EQ(prefbase_read_by_name("Drafting_arowSize"), 0);
    EXPECT_EQ(prefbase_read_by_name(nullptr), 0);

    ASSERT_GT(prefbase_block_count(), 0);
    EXPECT_STREQ(prefbase_block_at(0)->name, "cdcom");
    // Block 0's recorded size equals the size of the C struct the header declares for it.
    EXPECT_EQ(prefbase_block_at(0)->size, sizeof(cdcom_s));
    EXPECT_EQ(prefbase_block_at(-1), nullptr);
    // Both -1 and the count itself lie outside the valid indexes.
    EXPECT_EQ(prefbase_block_at(prefbase_block_count()), nullptr);

    // Status and element codes map to their names. Codes outside the tables, such as 99 and 0, get
    // fallback texts.
    EXPECT_STREQ(prefbase_linefont_status_name(LFD_invalid_data), "LFD_invalid_data");
    EXPECT_STREQ(prefbase_linefont_status_name(99), "Not an LFD code");
    EXPECT_STREQ(prefbase_linefont_element_name(LFD_ELEMENT_DOT), "DOT");
    EXPECT_STREQ(prefbase_linefont_element_name(0), "unknown");
}

// The checked start-up forms return the code a missing file raises.
TEST(CheckedCalls, LoadDefaultsReturnsTheStartUpError)
{
    TempDir dir;
    prefbase::testing::use_defaults_files(dir, {"", "", "", "", "", "", ""});
    // All seven files exist and are empty; the DIE variable is then pointed at a file that does
    // not exist.
    setenv("QKII_DIE_DEFAULTS_FILE", (dir.path() / "none.dft").c_str(), 1);
    // The checked start-up returns the code the failure raised and keeps it in
    // prefbase_error_code. The missing file is named in the message.
    EXPECT_EQ(prefbase_load_defaults(CDUI_UNITS_METRIC), CDUI_ERROR_DEFAULTS_FILE);
    EXPECT_EQ(prefbase_error_code(), CDUI_ERROR_DEFAULTS_FILE);
    EXPECT_NE(std::string(prefbase_error_message()).find("none.dft"), std::string::npos);
    // defaults5.dft is one of the seven files just written, so start-up now succeeds.
    // prefbase_load with the other unit setting also returns OK.
    setenv("QKII_DIE_DEFAULTS_FILE", (dir.path() / "defaults5.dft").c_str(), 1);
    EXPECT_EQ(prefbase_load_defaults(CDUI_UNITS_METRIC), PREFBASE_OK);
    EXPECT_EQ(prefbase_load(CDUI_UNITS_ENGLISH), PREFBASE_OK);
    int opened = -1;
    // A missing file given straight to prefbase_load_file is no error, unlike the same file named
    // by a variable at start-up. opened becomes 0.
    EXPECT_EQ(prefbase_load_file((dir.path() / "none.dft").c_str(), &opened), PREFBASE_OK);
    EXPECT_EQ(opened, 0);
}
