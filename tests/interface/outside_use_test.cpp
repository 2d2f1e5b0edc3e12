// What an outside caller does with the shared library that the library's own
// callers never did: ask a default by its declared type into a buffer of its
// own, start a scan or a validation from inside another, pass a text the
// library handed out back in, switch the number locale between queries,
// start on a site directory. Each test is its own process, with its own
// engine.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cfenv>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "prefbase/boundary.h"
#include "prefbase/catalogue_view.h"
#include "prefbase/defaults.h"
#include "prefbase/defaults_file.h"
#include "prefbase/platform/solra.h"
#include "prefbase/version.h"
#include "tests/support/test_support.h"

using prefbase::testing::TempDir;

namespace {

// Joined at compile time from the build's source directory macro. The Start test hands this whole
// directory to prefbase_start_in_directory, which must find the standard files there.
const std::string kExamples = PREFBASE_SOURCE_DIR "/examples/defaults";

// The first declared default of `type`.
const prefbase_default_s* first_of_type(int type)
{
    // Walks modules in index order and each module's defaults in declaration order, so the result
    // is the earliest match in the catalogue. Callers ASSERT that the result is not nullptr, which
    // is what an absent type yields.
    for (int module = 0; module < prefbase_module_count(); ++module)
        for (int i = 0; i < prefbase_default_count(module); ++i)
            if (prefbase_default_at(module, i)->type == type)
                return prefbase_default_at(module, i);
    return nullptr;
}

// Starts the engine on seven files, the first holding `main`.
void start_with_main(const TempDir& dir, const std::string& main)
{
    // Only the first of the seven texts has content; the other six files exist but are empty. An
    // ASSERT inside a void helper ends only this helper, so a failed start still lets the calling
    // test go on and fail its own checks.
    prefbase::testing::use_defaults_files(dir, {main, "", "", "", "", "", ""});
    ASSERT_EQ(prefbase_initialize(), PREFBASE_OK) << prefbase_error_message();
}

// Switches LC_NUMERIC to a locale whose decimal point is a comma, compiled
// into `dir` from a source that defines only that (localedef warns about
// the categories it leaves out, and writes the locale).
bool use_decimal_comma_locale(const TempDir& dir)
{
    // The source defines only LC_NUMERIC, with a comma as decimal point and a dot as thousands
    // separator. Under it, C library number parsing of "2.5" would stop at the dot.
    std::string source = dir.write("comma.src", "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\n"
                                                "grouping 3;3\nEND LC_NUMERIC\n");
    // -c makes localedef write the locale despite its warnings about the missing categories; all
    // of its output is discarded.
    std::string command =
        "localedef -c -i " + source + " -f ANSI_X3.4-1968 " + (dir.path() / "comma").string() + " >/dev/null 2>&1";
    // The exit status is not relied on; whether the locale can be used is decided by setlocale
    // below.
    [[maybe_unused]] int status = std::system(command.c_str());
    // glibc looks up locale names in the directories of LOCPATH, so the bare name "comma" below
    // resolves to the locale just written into dir.
    setenv("LOCPATH", dir.path().c_str(), 1);
    // A false result lets the caller skip the test instead of failing it.
    return std::setlocale(LC_NUMERIC, "comma") != nullptr;
}

int open_descriptors()
{
    // The count includes the "." and ".." entries and the descriptor opendir itself holds. These
    // add the same amount on every call, so only the difference between two counts is meaningful.
    int count = 0;
    DIR* fds = opendir("/proc/self/fd");
    while (readdir(fds) != nullptr)
        ++count;
    closedir(fds);
    return count;
}

} // namespace

TEST(CheckedQuery, RefusesATextTypeItCannotSizeAndLeavesTheBufferAlone)
{
    // The typed call is given a fixed 256-byte buffer for a QK_NONE text. It has no way to learn
    // the buffer's size, so it must refuse and point the caller at prefbase_get_default_text.
    const prefbase_default_s* none = first_of_type(QK_NONE);
    ASSERT_NE(none, nullptr);
    TempDir dir;
    // 372 characters cannot fit the 256-byte buffer, so a call that wrote anyway would show up in
    // the buffer check below.
    std::string value(372, 'v');
    start_with_main(dir, std::string(none->full_name) + ": " + value + "\n");

    // The 'z' fill and the -7 in result are sentinels: the refused call must leave both exactly as
    // they were.
    std::vector<char> buffer(256, 'z');
    int result = -7;
    EXPECT_EQ(prefbase_get_default(none->full_name, QK_NONE, CDUI_UNITS_NONE, buffer.data(), &result),
              PREFBASE_ERROR_NEEDS_SIZE);
    EXPECT_NE(std::string(prefbase_error_message()).find("prefbase_get_default_text"), std::string::npos);
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), std::string(256, 'z'));
    EXPECT_EQ(result, -7);

    // The text call takes the size: exactly sized works, one byte short is refused.
    size_t size = 0;
    // The size counts the terminating null, so 372 characters give 373.
    ASSERT_EQ(prefbase_default_text_size(none->full_name, &size), PREFBASE_OK);
    ASSERT_EQ(size, value.size() + 1);
    std::vector<char> exact(size);
    EXPECT_EQ(prefbase_get_default_text(none->full_name, CDUI_UNITS_NONE, exact.data(), size, &result), PREFBASE_OK);
    EXPECT_EQ(std::string(exact.data()), value);
    // With size - 1, that is 372 bytes, the characters fit but their null does not, so the call
    // refuses.
    EXPECT_EQ(prefbase_get_default_text(none->full_name, CDUI_UNITS_NONE, exact.data(), size - 1, &result),
              PREFBASE_ERROR_BUFFER_TOO_SMALL);
}

// ---- Nested runs -------------------------------------------------------------

namespace {

// The outer and inner callbacks share this through one context pointer. outer records each outer
// entry as name=value, and inner counts every inner entry across all outer ones. outerTextKept
// turns false once any outer entry's texts differ after an inner scan.
struct NestedScan {
    std::vector<std::string> outer;
    int inner = 0;
    bool outerTextKept = true;
};

void count_inner(const prefbase_entry_s*, void* context) { ++static_cast<NestedScan*>(context)->inner; }

// Copies the outer entry's texts before starting a second scan, then compares the copies with the
// entry's own pointers afterwards. This catches an inner scan that reuses the outer scan's
// storage.
void scan_inside(const prefbase_entry_s* entry, void* context)
{
    auto* scan = static_cast<NestedScan*>(context);
    std::string name = entry->name;
    std::string value = entry->value;
    static const char kInner[] = "x: 1\ny: 2\n";
    // sizeof counts the literal's trailing null, hence the minus one. Passing the same context
    // lets count_inner reach this NestedScan.
    prefbase_scan_text(kInner, sizeof kInner - 1, count_inner, nullptr, context);
    scan->outerTextKept = scan->outerTextKept && name == entry->name && value == entry->value;
    scan->outer.push_back(name + "=" + value);
}

} // namespace

TEST(NestedRuns, AScanInsideAScanCallbackLeavesTheOuterScanWhole)
{
    static const char kOuter[] = "a: one\nb: two\nc: three\n";
    NestedScan scan;
    ASSERT_EQ(prefbase_scan_text(kOuter, sizeof kOuter - 1, scan_inside, nullptr, &scan), PREFBASE_OK);
    EXPECT_EQ(scan.outer, (std::vector<std::string>{"a=one", "b=two", "c=three"}));
    // Three outer entries each run an inner scan of two entries, so inner reaches 3 × 2 = 6.
    EXPECT_EQ(scan.inner, 6);
    EXPECT_TRUE(scan.outerTextKept);
}

TEST(NestedRuns, ScansLoadsAndValidationsDoNotMoveTheLegacyCursor)
{
    TempDir dir;
    start_with_main(dir, "");
    std::string listed;
    // Ten pairs, one per line, so pair i sits on line i + 1, which the loop checks through the
    // legacy line counter.
    for (int i = 0; i < 10; ++i)
        listed += "name" + std::to_string(i) + ": " + std::to_string(i) + "\n";
    std::string path = dir.write("listed.dft", listed);
    std::string other = dir.write("other.dft", "Drafting_arrowSize: 4\n");

    FILE* stream = nullptr;
    // The legacy cursor reports success as true. The stream it opens is read pair by pair below
    // and closed after the loop.
    ASSERT_TRUE(cdUIopenDatabase(path.c_str(), &stream));
    char* name = nullptr;
    char* value = nullptr;
    int pairs = 0;
    while (cdUIgetNameValue(stream, &name, &value)) {
        EXPECT_EQ(std::string(name), "name" + std::to_string(pairs));
        EXPECT_EQ(cdUIgetLineNumber(), pairs + 1);
        ++pairs;
        if (pairs == 2) {
            prefbase_scan_file(other.c_str(), nullptr, nullptr, nullptr);
            prefbase_load_file(other.c_str(), nullptr);
            prefbase_validate(CDUI_REPORT_WARNINGS, nullptr, nullptr, nullptr);
        }
    }
    cdUIcloseDatabase(stream);
    EXPECT_EQ(pairs, 10);
}

namespace {

// outer counts the warnings the outer callback receives. inner receives the warning count of the
// nested run and keeps -1 if that run never happens.
struct NestedValidation {
    int outer = 0;
    int inner = -1;
};

void validate_inside(const prefbase_finding_s* finding, void* context)
{
    auto* run = static_cast<NestedValidation*>(context);
    // Only warnings count, so findings of any other kind never start the nested run.
    if (finding->kind != PREFBASE_FINDING_WARNING)
        return;
    // The post-increment compares the old count, so the nested validation runs once, on the first
    // warning, with no callback and its count written to inner.
    if (run->outer++ == 0)
        prefbase_validate(CDUI_REPORT_WARNINGS, nullptr, nullptr, &run->inner);
}

} // namespace

TEST(NestedRuns, AValidationInsideAFindingCallbackCountsOnlyItsOwn)
{
    TempDir dir;
    // The main file sets the same declared name twice, once with a word for a number. The
    // ASSERT_GT below requires at least two warnings, so the nested run has later findings to
    // disturb.
    start_with_main(dir, "Drafting_arrowSize: wide\nDrafting_arrowSize: 3\n");
    int plain = 0;
    ASSERT_EQ(prefbase_validate(CDUI_REPORT_WARNINGS, nullptr, nullptr, &plain), PREFBASE_OK);
    ASSERT_GT(plain, 1);

    NestedValidation run;
    int outer = 0;
    // stdout is captured because a validation given a callback should print nothing. The
    // empty-listing check holds the nested run, which has no callback, to the same rule.
    std::string listed = prefbase::testing::capture_output(stdout, STDOUT_FILENO, [&] {
        EXPECT_EQ(prefbase_validate(CDUI_REPORT_WARNINGS, validate_inside, &run, &outer), PREFBASE_OK);
    });
    // All three counts must equal the plain run: the nested run does not raise the outer count,
    // and it counts its own full set.
    EXPECT_EQ(outer, plain);
    EXPECT_EQ(run.outer, plain);
    EXPECT_EQ(run.inner, plain);
    EXPECT_EQ(listed, "");
}

namespace {

// Throws a C++ exception out of the library's entry callback.
void throw_from_entry(const prefbase_entry_s*, void*) { throw std::runtime_error("caller's own failure"); }

} // namespace

TEST(NestedRuns, ACallbackThatThrowsClosesTheFile)
{
    TempDir dir;
    std::string path = dir.write("one.dft", "a: 1\n");
    // Fifty scans each throw once; any file left open per scan would make the descriptor count
    // grow by up to fifty. Each scan must also come back with an error code rather than letting
    // the exception through.
    int before = open_descriptors();
    for (int i = 0; i < 50; ++i)
        EXPECT_NE(prefbase_scan_file(path.c_str(), throw_from_entry, nullptr, nullptr), PREFBASE_OK);
    EXPECT_EQ(open_descriptors(), before);
}

// ---- Texts handed back in ------------------------------------------------------

TEST(HandedOutTexts, TheSavedDataManagerTextMayBeSetToItself)
{
    // Text 3 of the data manager is set to 100 characters, then set again from the very pointer
    // the getter returns. The setter must therefore read its argument before giving up the old
    // text.
    std::string text(100, 'q');
    cdUIqkmgrSetDefault(3, text.c_str());
    cdUIqkmgrSetDefault(3, cdUIqkmgrGetDefault(3));
    ASSERT_NE(cdUIqkmgrGetDefault(3), nullptr);
    EXPECT_EQ(std::string(cdUIqkmgrGetDefault(3)), text);
}

TEST(HandedOutTexts, UpdatingWithTheLibrarysOwnTextsStoresThem)
{
    const prefbase_default_s* none = first_of_type(QK_NONE);
    ASSERT_NE(none, nullptr);
    TempDir dir;
    std::string longValue(120, 'L');
    // The main file holds one undeclared name and a 120-character value for the first QK_NONE
    // default. The updates below pass both texts back in as the library handed them out.
    start_with_main(dir, "Zz_undeclared: kept\n" + std::string(none->full_name) + ": " + longValue + "\n");

    // An undeclared name's value, passed in with a name that sorts before it.
    const char* undeclaredName = nullptr;
    prefbase_setting_s undeclared{};
    // Index 0 is the file's only undeclared name, and undeclared.text is the library's own text
    // for it.
    ASSERT_EQ(prefbase_undeclared_setting(0, &undeclaredName, &undeclared), PREFBASE_OK);
    // The last argument of cdUIupdate is the line number the setting records; 7 and 8 only tell
    // the two updates apart.
    cdUIupdate(const_cast<char*>("Aa_new"), const_cast<char*>(undeclared.text), 7);
    // A declared default's own long value, passed back as its new value.
    prefbase_setting_s own{};
    ASSERT_EQ(prefbase_default_setting(none, &own), PREFBASE_OK);
    cdUIupdate(const_cast<char*>(none->full_name), const_cast<char*>(own.text), 8);

    std::vector<char> text(256);
    // Return codes are ignored and result may be nullptr. The text comparisons below show whether
    // each update stored what it was given.
    prefbase_get_default_text("Aa_new", CDUI_UNITS_NONE, text.data(), text.size(), nullptr);
    EXPECT_EQ(std::string(text.data()), "kept");
    prefbase_get_default_text(none->full_name, CDUI_UNITS_NONE, text.data(), text.size(), nullptr);
    EXPECT_EQ(std::string(text.data()), longValue);
}

// ---- Number locale and rounding mode -----------------------------------------

TEST(KeptAnswersOutside, TheSameTextGivesTheSameRealInAnyLocaleAndRoundingMode)
{
    TempDir dir;
    start_with_main(dir, "Drafting_arrowSize_MU: 2.5\nDrafting_arrowSize_EU: 0.3\n");
    double kept = 0;
    // Read first under the C locale with round-to-nearest.
    ASSERT_EQ(prefbase_get_default("Drafting_arrowSize_MU", QK_FREAL, CDUI_UNITS_NONE, &kept, nullptr), PREFBASE_OK);
    // A locale whose decimal point is a comma, and rounding upward, which
    // gives another double for 0.3 than rounding to nearest.
    if (!use_decimal_comma_locale(dir))
        GTEST_SKIP() << "no locale with a decimal comma can be made here";
    // fesetround applies to the whole thread, so any conversion the library makes during the next
    // two queries rounds upward.
    std::fesetround(FE_UPWARD);
    double again = 0;
    double fresh = 0;
    // The MU value was already read above, while the EU value is read for the first time only now.
    // Both must still give the values the C locale and round-to-nearest give.
    prefbase_get_default("Drafting_arrowSize_MU", QK_FREAL, CDUI_UNITS_NONE, &again, nullptr);
    prefbase_get_default("Drafting_arrowSize_EU", QK_FREAL, CDUI_UNITS_NONE, &fresh, nullptr);
    // Restored before the checks so that later code in this process runs under the usual rounding
    // and locale.
    std::fesetround(FE_TONEAREST);
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(kept, 2.5);
    EXPECT_EQ(again, 2.5);
    EXPECT_EQ(fresh, 0.3);
}

// ---- Files that are no regular files ---------------------------------------------

TEST(DefaultsFiles, ADirectoryOrAFifoIsRefusedWithoutBlocking)
{
    TempDir dir;
    std::string fifo = (dir.path() / "fifo.dft").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    alarm(20); // a reader that opens the FIFO would wait for a writer for ever
    // The loader and the scanner must each refuse both the directory and the FIFO with
    // CANNOT_OPEN. The loader must also report no file opened and name the path in its message.
    for (const std::string& path : {dir.path().string(), fifo}) {
        int opened = -1;
        EXPECT_EQ(prefbase_load_file(path.c_str(), &opened), PREFBASE_ERROR_CANNOT_OPEN) << path;
        EXPECT_EQ(opened, 0);
        EXPECT_NE(std::string(prefbase_error_message()).find(path), std::string::npos);
        EXPECT_EQ(prefbase_scan_file(path.c_str(), nullptr, nullptr, nullptr), PREFBASE_ERROR_CANNOT_OPEN);
    }
    // A missing file stays no error.
    int opened = -1;
    // opened still becomes 0, telling the caller nothing was read.
    EXPECT_EQ(prefbase_load_file((dir.path() / "missing.dft").c_str(), &opened), PREFBASE_OK);
    EXPECT_EQ(opened, 0);

    // All seven files exist but are empty, and the SMD variable then points at the FIFO, so
    // start-up can only fail on that one file. Its message must name both the path and the
    // variable that supplied it.
    prefbase::testing::use_defaults_files(dir, {"", "", "", "", "", "", ""});
    setenv("QKII_SMD_DEFAULTS_FILE", fifo.c_str(), 1);
    EXPECT_EQ(prefbase_initialize(), CDUI_ERROR_DEFAULTS_FILE);
    std::string message = prefbase_error_message();
    EXPECT_NE(message.find(fifo), std::string::npos) << message;
    EXPECT_NE(message.find("QKII_SMD_DEFAULTS_FILE"), std::string::npos) << message;
    // Cancels the pending alarm once nothing left can block.
    alarm(0);
}

TEST(DefaultsFiles, AReadErrorIsReportedNotTakenAsTheEnd)
{
    // Reading this file at offset 0 fails with EIO.
    const char* failing = "/proc/self/mem";
    int opened = -1;
    // The loader and the scanner both return CDUI_ERROR_DEFAULTS_FILE for the failed read, which
    // sets it apart from the CANNOT_OPEN given for paths that cannot be opened. The message names
    // the path.
    EXPECT_EQ(prefbase_load_file(failing, &opened), CDUI_ERROR_DEFAULTS_FILE);
    EXPECT_NE(std::string(prefbase_error_message()).find(failing), std::string::npos) << prefbase_error_message();
    EXPECT_EQ(prefbase_scan_file(failing, nullptr, nullptr, nullptr), CDUI_ERROR_DEFAULTS_FILE);
}

// ---- Starting on a site ---------------------------------------------------------------

TEST(Start, OnADirectoryOfTheStandardFiles)
{
    // Cleared so that no variable can supply a file and the start depends on the given directory
    // alone.
    for (const char* variable : prefbase::testing::kDefaultsVariables)
        unsetenv(variable);
    TempDir empty;
    // An empty directory has no main.dft, so the start fails. The message names the full expected
    // path and stays on one line.
    EXPECT_EQ(prefbase_start_in_directory(empty.path().c_str()), CDUI_ERROR_DEFAULTS_FILE);
    std::string message = prefbase_error_message();
    EXPECT_NE(message.find((empty.path() / "main.dft").string()), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;

    // After the failed start, a start on a whole site works.
    ASSERT_EQ(prefbase_start_in_directory(kExamples.c_str()), PREFBASE_OK) << prefbase_error_message();
    double arrow = 0;
    int result = 0;
    // CDUI_FROM_FILE in result shows the value came from the site's files. The metric value 3.175
    // is compared with EXPECT_DOUBLE_EQ, which allows a few units in the last place.
    ASSERT_EQ(prefbase_get_default("Drafting_arrowSize", QK_FREAL, CDUI_UNITS_METRIC, &arrow, &result), PREFBASE_OK);
    EXPECT_EQ(result, CDUI_FROM_FILE);
    EXPECT_DOUBLE_EQ(arrow, 3.175);
    // A second start is refused once one has succeeded.
    EXPECT_EQ(prefbase_start_in_directory(kExamples.c_str()), PREFBASE_ERROR_ALREADY_STARTED);
    // Null is reported even though the engine is already started, so the argument check comes
    // before the started check.
    EXPECT_EQ(prefbase_start_in_directory(nullptr), PREFBASE_ERROR_NULL_ARGUMENT);
}

TEST(Start, OnSevenExplicitPaths)
{
    TempDir dir;
    std::vector<std::string> paths;
    for (int i = 0; i < 7; ++i)
        paths.push_back(dir.write("f" + std::to_string(i), i == 0 ? "Drafting_arrowSize_MU: 5\n" : ""));
    const char* given[7];
    // The pointers borrow from paths, which outlives the start call.
    for (int i = 0; i < 7; ++i)
        given[i] = paths[static_cast<size_t>(i)].c_str();
    ASSERT_EQ(prefbase_start_with_files(given), PREFBASE_OK) << prefbase_error_message();
    double arrow = 0;
    prefbase_get_default("Drafting_arrowSize_MU", QK_FREAL, CDUI_UNITS_NONE, &arrow, nullptr);
    EXPECT_EQ(arrow, 5.0);
    // Queries that start the engine find it started on those files.
    EXPECT_EQ(cdUIgetDefault(const_cast<char*>("Drafting_arrowSize_MU"), QK_FREAL, CDUI_UNITS_NONE, &arrow),
              CDUI_FROM_FILE);
}

TEST(Start, AVariableUnsetOrTooLongIsNamedInTheMessage)
{
    TempDir dir;
    prefbase::testing::use_defaults_files(dir, {"", "", "", "", "", "", ""});
    // After the seven files are in place, only the CAM variable is removed, so start-up fails on
    // it alone.
    unsetenv("QKII_CAM_DEFAULTS_FILE");
    EXPECT_EQ(prefbase_initialize(), CDUI_ERROR_DEFAULTS_FILE);
    std::string unset = prefbase_error_message();
    EXPECT_NE(unset.find("QKII_CAM_DEFAULTS_FILE is not set"), std::string::npos) << unset;

    // The path is a slash plus 400 characters, 401 in all, and the message must give that length.
    setenv("QKII_CAM_DEFAULTS_FILE", ("/" + std::string(400, 'p')).c_str(), 1);
    EXPECT_EQ(prefbase_initialize(), CDUI_ERROR_DEFAULTS_FILE);
    std::string tooLong = prefbase_error_message();
    EXPECT_NE(tooLong.find("QKII_CAM_DEFAULTS_FILE holds a path of 401 characters"), std::string::npos) << tooLong;
    // Both messages must be single lines and must name the file by its module, as "CAM defaults
    // file".
    for (const std::string& message : {unset, tooLong}) {
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        EXPECT_NE(message.find("CAM defaults file"), std::string::npos) << message;
    }
}

TEST(Ownership, APlatformQueryThatRaisesLeavesNothingBehind)
{
    // No defaults files: the query starts the engine, which raises. The leak
    // checkers of the sanitizer and valgrind runs see what it would leave.
    for (const char* variable : prefbase::testing::kDefaultsVariables)
        unsetenv(variable);
    double value = 0;
    // EXPECT_THROW passes only if cdUIgetDefaultByPlatform lets this exception type through
    // instead of turning it into a return code.
    EXPECT_THROW(cdUIgetDefaultByPlatform(const_cast<char*>("QK_someName"), QK_FREAL, CDUI_UNITS_NONE, &value),
                 QKS::Error::Exception);
}

// ---- Ownership, version, names ------------------------------------------------------

TEST(Ownership, AListAnswerIsFreedWholeByOneCall)
{
    const prefbase_default_s* list = first_of_type(QK_LIST);
    ASSERT_NE(list, nullptr);
    TempDir dir;
    // The value "a b c" comes back as three items followed by a null pointer, so items[3] ends the
    // list.
    start_with_main(dir, std::string(list->full_name) + ": a b c\n");
    for (int i = 0; i < 100; ++i) {
        char** items = nullptr;
        ASSERT_EQ(prefbase_get_default(list->full_name, QK_LIST, CDUI_UNITS_NONE, &items, nullptr), PREFBASE_OK);
        ASSERT_NE(items, nullptr);
        EXPECT_STREQ(items[0], "a");
        EXPECT_STREQ(items[2], "c");
        EXPECT_EQ(items[3], nullptr);
        prefbase_free_list(items); // the leak checkers of the sanitizer and valgrind runs hold it to that
    }
    // A null list is accepted.
    prefbase_free_list(nullptr);
}

TEST(Interface, VersionAndTypeNames)
{
    // The runtime version text must match the header's macro. PREFBASE_VERSION must be at least
    // 10000, and the plot flag strictly 0 or 1.
    EXPECT_STREQ(prefbase_version(), PREFBASE_VERSION_STRING);
    EXPECT_GE(PREFBASE_VERSION, 10000);
    EXPECT_TRUE(PREFBASE_HAS_PLOT_DEFAULTS == 0 || PREFBASE_HAS_PLOT_DEFAULTS == 1);
    // Two type codes share one display name. A code the table lacks, such as 13, reads "INVALID".
    EXPECT_STREQ(prefbase_type_name(QK_UTF8_STRING), "QK UTF8 String");
    EXPECT_STREQ(prefbase_type_name(QK_UTF8_STRING_ALT), "QK UTF8 String");
    EXPECT_STREQ(prefbase_type_name(13), "INVALID");
}
