// The report a site can act on: every warning with its file and line, the
// tool's strict checks of what the library does not report, get saying why,
// and the bundled examples passing and reading back as their built-in
// values.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tool/tool_runner.h"

namespace {

using namespace prefbase::tool_testing;
using Json = nlohmann::json;

// The bundled example defaults, which every test in this file expects to pass clean.
const fs::path kExamples = fs::path(PREFBASE_SOURCE_DIR) / "examples/defaults";

// A copy of the bundled examples (which pass) with lines added to its files.
using Site = ExampleSite;

// ---- The mistakes a strict validation finds ---------------------------------------------

struct Mistake {
    const char* what;
    const char* file;   // the file the line goes to
    const char* text;   // the line added
    // Tested by its first character (*kind): a non-empty kind means a tool finding in "strict", an
    // empty one a library warning in "warnings".
    const char* kind;   // the JSON kind of the strict finding, or "" for a warning of the library
    const char* phrase; // part of the problem text
};

// One entry per kind of mistake. Only the duplicate across two files has an empty kind; it is
// reported by the library and carries the place it was first set.
const Mistake kMistakes[] = {
    {"no colon", "main.dft", "Drafting_arrowSize_MU=5\n", "dropped-line", "no colon"},
    {"a value that does not convert where no test says so", "main.dft", "Drafting_crosshatchAngle: steep\n",
     "no-conversion", "\"steep\" gives no QK Angle (not a number)"},
    {"an undeclared name", "main.dft", "Drafting_arowSize_EU: 0.2\n", "undeclared",
     "declared by no table; did you mean Drafting_arrowSize_EU"},
    {"a continuation that does not continue", "main.dft", "    more of the value\n", "dropped-line",
     "looks like a continued value"},
    {"another platform's variant changed", "modeling.dft", "Solids_UdfLibraryFile_UNX: /opt/udf\n", "other-platform",
     "this platform reads Solids_UdfLibraryFile_WIN"},
    {"a duplicate across two files", "cam.dft", "QK_initialUnits: English\n", "", "This is a duplicate record entry."},
    {"a refused keyword of a module the library's report does not validate", "main.dft",
     "LoadOptions_LoadFully: maybe\n", "no-conversion", "\"maybe\" gives no QK Value (not a keyword of this default)"},
};

TEST(StrictValidation, EachMistakeIsReportedWithFileAndLineInTextAndJson)
{
    for (const Mistake& mistake : kMistakes) {
        SCOPED_TRACE(mistake.what);
        // A fresh copy of the examples per mistake, so that each report holds only the one added
        // line. append returns the line number it landed on.
        Site site;
        int line = site.append(mistake.file, mistake.text);
        std::string place = site.file(mistake.file) + ":" + std::to_string(line) + ": ";

        Outcome text = run_tool(with_defaults({"validate", "--strict"}, site.directory()));
        EXPECT_EQ(text.status, 1) << text.out << text.err;
        // Strict findings print as "FILE:LINE: ...". The library's duplicate warning prints
        // instead as an indented "File: ..., line N (first set in main.dft, line ...)" block.
        if (*mistake.kind) {
            EXPECT_NE(text.out.find(place), std::string::npos) << text.out;
        } else {
            EXPECT_NE(text.out.find("\t  File: " + site.file(mistake.file) + ", line " + std::to_string(line) +
                                    " (first set in " + site.file("main.dft") + ", line "),
                      std::string::npos)
                << text.out;
        }
        EXPECT_NE(text.out.find(mistake.phrase), std::string::npos) << text.out;

        Outcome json = run_tool(with_defaults({"validate", "--strict", "--format", "json"}, site.directory()));
        EXPECT_EQ(json.status, 1);
        Json report = Json::parse(json.out);
        const Json& records = *mistake.kind ? report["strict"] : report["warnings"];
        bool found = false;
        // A strict finding is matched by file and line alone. A library warning must also have a
        // problem text exactly equal to the phrase, since other warnings may share the place.
        for (const Json& record : records)
            if (record["file"] == site.file(mistake.file) && record["line"] == line &&
                (*mistake.kind || record["problem"] == mistake.phrase)) {
                found = true;
                if (*mistake.kind)
                    EXPECT_EQ(record["kind"], mistake.kind);
                else
                    EXPECT_EQ(record["first"]["file"], site.file("main.dft"));
            }
        EXPECT_TRUE(found) << report.dump(2);
    }
}

// Every value loading refuses (changed lists it) fails a strict validation:
// the library's report tells it, or the strict checks do.
TEST(StrictValidation, EveryRefusedValueIsReported)
{
    Site site;
    for (const char* file : prefbase::testing::kDefaultsFileNames) {
        std::istringstream lines(read_file(site.path(file)));
        std::string spoilt;
        // Every entry line's value is replaced with "maybe", e.g. "QK_initialUnits: Metric"
        // becomes "QK_initialUnits: maybe". Comments ('!'), continuations (leading space) and
        // lines with no colon after a name are copied unchanged.
        for (std::string line; std::getline(lines, line);) {
            size_t colon = line.find(':');
            // colon > 0 also guarantees the line is non-empty before line[0] is read.
            bool entry = colon != std::string::npos && colon > 0 && line[0] != '!' && line[0] != ' ';
            spoilt += (entry ? line.substr(0, colon) + ": maybe" : line) + "\n";
        }
        write_file(site.path(file), spoilt);
    }
    Json refused =
        Json::parse(run_tool(with_defaults({"changed", "--format", "json"}, site.directory())).out)["refused"];
    // Guards against a vacuous pass: with no refusals, the loop below would check nothing.
    ASSERT_FALSE(refused.empty());

    Outcome run = run_tool(with_defaults({"validate", "--strict", "--format", "json"}, site.directory()));
    EXPECT_EQ(run.status, 1);
    Json report = Json::parse(run.out);
    std::set<std::string> reported;
    // Names come from both the library's warnings and the strict findings; records whose name is
    // not a string are skipped.
    for (const char* part : {"warnings", "strict"})
        for (const Json& record : report[part])
            if (record["name"].is_string())
                reported.insert(record["name"].get<std::string>());
    for (const Json& refusal : refused)
        EXPECT_TRUE(reported.count(refusal["name"].get<std::string>()) == 1) << refusal.dump();
}

// Plain validate stays the library's report: the tool's findings need --strict.
TEST(StrictValidation, PlainValidateLeavesTheToolsFindingsOut)
{
    Site site;
    // Two lines the strict checks report, a dropped line and an undeclared name. Plain validate
    // must still pass and print no "strict" member.
    site.append("main.dft", "Drafting_arrowSize_MU=5\nDrafting_arowSize_EU: 0.2\n");
    Outcome plain = run_tool(with_defaults({"validate"}, site.directory()));
    EXPECT_EQ(plain.status, 0) << plain.out;
    EXPECT_TRUE(plain.out.ends_with("Files are OK.\n"));
    EXPECT_FALSE(Json::parse(run_tool(with_defaults({"validate", "--format", "json"}, site.directory())).out)
                     .contains("strict"));
}

// A variable that names a file instead of the --defaults directory, with
// --env-overrides: said on standard error, and what it changes is a finding
// at the line that sets it.
TEST(StrictValidation, AnOverrideThroughAVariableIsAFinding)
{
    Site site;
    ScratchDirectory elsewhere;
    std::string cam = read_file(site.path("cam.dft"));
    write_file(elsewhere.path() / "cam.dft", cam + "CAM_tool_number: 7\n");
    int line = static_cast<int>(std::count(cam.begin(), cam.end(), '\n')) + 1;
    std::string overriding = (elsewhere.path() / "cam.dft").string();

    // The variable is honoured only with --env-overrides. It makes the CAM file come from outside
    // the --defaults directory.
    Outcome run = run_tool(with_defaults({"validate", "--strict", "--env-overrides"}, site.directory()),
                           {{"QKII_CAM_DEFAULTS_FILE", overriding}});
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.err.find("CAM defaults file comes from QKII_CAM_DEFAULTS_FILE=" + overriding), std::string::npos);
    // The "Files read" list names the overriding file on its "-c" line, with the variable it came
    // from.
    EXPECT_NE(run.out.find("  -c CAM defaults file: " + overriding + " (from QKII_CAM_DEFAULTS_FILE)\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find(overriding + ":" + std::to_string(line) + ": CAM_tool_number: \"7\" through "
                                                                      "QKII_CAM_DEFAULTS_FILE"),
              std::string::npos)
        << run.out;
}

// ---- The bundled examples --------------------------------------------------------------

TEST(Examples, PassEvenStrictlyAndChangeNothing)
{
    // validate, validate --strict, changed and lint all run on the unmodified examples.
    Outcome validate = run_tool(with_defaults({"validate"}, kExamples));
    EXPECT_EQ(validate.status, 0) << validate.out;
    EXPECT_TRUE(validate.out.starts_with("Files read:\n  -g Qorvex main defaults file: "));
    EXPECT_TRUE(validate.out.ends_with("Files are OK.\n"));
    Outcome strict = run_tool(with_defaults({"validate", "--strict"}, kExamples));
    EXPECT_EQ(strict.status, 0) << strict.out;
    EXPECT_TRUE(strict.out.ends_with("Files are OK.\nStrict checks: nothing more to report.\n"));
    Outcome changed = run_tool(with_defaults({"changed"}, kExamples));
    // Every value the examples set equals its built-in value, so changed finds nothing to list.
    EXPECT_EQ(changed.out, "No default differs from its built-in value.\n");
    Outcome lint = run_tool(with_defaults({"lint"}, kExamples));
    EXPECT_EQ(lint.status, 0) << lint.out;
}

// ---- get says why ----------------------------------------------------------------------

TEST(GetSaysWhy, RefusedValuesUndeclaredNamesAndTheValueAlone)
{
    Site site;
    // append returns the first added line's number; the misspelt name lands on line + 1.
    int line = site.append("cam.dft", "Drafting_crosshatchAngle: steep\nDrafting_arowSize: 1\n");
    const std::string cam = site.file("cam.dft");

    // A refused value still exits 0: get prints the built-in value, then the text the files set,
    // where, and why it converts to nothing.
    Outcome refused = run_tool(with_defaults({"get", "Drafting_crosshatchAngle"}, site.directory()));
    EXPECT_EQ(refused.status, 0);
    EXPECT_EQ(refused.out, "0.7853981633974483\nfrom the built-in value of Drafting_crosshatchAngle: the files set "
                           "\"steep\" (" +
                               cam + ", line " + std::to_string(line) + "), which gives no QK Angle (not a number)\n");

    Outcome undeclared = run_tool(with_defaults({"get", "Drafting_arowSize"}, site.directory()));
    EXPECT_EQ(undeclared.status, 0);
    // An undeclared name is still read from the file, then flagged with a spelling suggestion.
    EXPECT_NE(undeclared.out.find("from " + cam + ", line " + std::to_string(line + 1) +
                                  " (declared by no table: Drafting_arowSize is no default of the catalogue; did you "
                                  "mean "),
              std::string::npos)
        << undeclared.out;

    // --value prints only the value on one line, with no explanation.
    Outcome value = run_tool(with_defaults({"get", "Drafting_arrowSize", "--units", "metric", "--value"}, kExamples));
    EXPECT_EQ(value.out, "3.175\n");
}

// ---- What the reader drops is told by lint and pairs -------------------------------------

TEST(DroppedLines, LintAndPairsTellThem)
{
    Site site;
    int line = site.append("main.dft", "Drafting_arrowSize_MU=5\n");
    Outcome lint = run_tool(with_defaults({"lint"}, site.directory()));
    // lint fails (status 1) on a dropped line, while pairs below exits 0 and only tells of it on
    // standard error.
    EXPECT_EQ(lint.status, 1);
    EXPECT_NE(lint.out.find(site.file("main.dft") + ":" + std::to_string(line) +
                            ": \"Drafting_arrowSize_MU=5\" is no entry (no colon after a name): the reader drops it"),
              std::string::npos)
        << lint.out;

    Outcome pairs = run_tool({"pairs", site.file("main.dft")});
    EXPECT_EQ(pairs.status, 0);
    EXPECT_EQ(pairs.err, "prefbase: line " + std::to_string(line) + ": the reader drops a name without a colon\n");
}

// The reader skips a byte-order mark and reads the first entry after it:
// the mark is told as what it is, and text dropped after it still is.
TEST(DroppedLines, PairsTellsAByteOrderMarkAsSuch)
{
    ScratchDirectory scratch;
    struct Case {
        std::string text;
        std::string out;
        std::string err;
    };
    const std::string mark = "prefbase: line 1: the file begins with a UTF-8 byte-order mark, which the reader skips\n";
    const Case cases[] = {
        {"\xEF\xBB\xBFQK_initialUnits: Metric\n", "1\tQK_initialUnits\tMetric\n", mark},
        {"\xEF\xBB\xBF=QK_initialUnits: Metric\n", "1\tQK_initialUnits\tMetric\n",
         mark + "prefbase: line 1: the reader drops text that starts no entry\n"},
        {"QK_initialUnits: Metric\n", "1\tQK_initialUnits\tMetric\n", ""},
    };
    for (const Case& c : cases) {
        // Every case rewrites the same path.
        fs::path file = scratch.path() / "main.dft";
        write_file(file, c.text);
        Outcome pairs = run_tool({"pairs", file.string()});
        EXPECT_EQ(pairs.status, 0) << pairs.err;
        EXPECT_EQ(pairs.out, c.out);
        EXPECT_EQ(pairs.err, c.err);
    }
}

} // namespace
