// The prefbase tool as its users run it: the built binary in a child process
// whose environment the test controls, judged by exit status, standard
// output and standard error.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "prefbase/defaults_file.h"
#include "tests/support/test_support.h"
#include "tests/tool/tool_runner.h"
#include "tools/prefbase/template_text.h"

namespace {

using namespace prefbase::tool_testing;

// The defaults that "template" tells on standard error ("prefbase: NAME:
// why"): no defaults file can carry their built-in values (a "!" in
// "Production Use!", for one), so the file holds them as near as it allows,
// with a comment saying so.
std::vector<std::string> told_names(const std::string& err)
{
    // Collects the NAME part of each line of standard error, checking along the way that every
    // line opens with "prefbase: ". For "prefbase: DFM_AdvisorStandardsVersionLine2: written as
    // ..." it keeps "DFM_AdvisorStandardsVersionLine2". A line with no further ": " keeps all the
    // rest of the line, since the length given to substr then runs past its end.
    std::vector<std::string> names;
    std::istringstream lines(err);
    const std::string prefix = "prefbase: ";
    for (std::string line; std::getline(lines, line);) {
        // rfind with a start position of 0 can only match at the very start, so a result of 0
        // means the line begins with the prefix.
        EXPECT_EQ(line.rfind(prefix, 0), 0u) << line;
        names.push_back(line.substr(prefix.size(), line.find(": ", prefix.size()) - prefix.size()));
    }
    return names;
}

std::string template_text()
{
    // No --defaults and no variables are given, so the template text depends only on the catalogue
    // and not on any files.
    Outcome run = run_tool({"template"});
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
}

// The report without the list of files read that opens it.
std::string report_body(const std::string& out)
{
    // Only a report that opens with the list of files read is trimmed; any other text, an empty
    // one included, comes back whole.
    size_t files = out.find("Files read:\n");
    if (files != 0)
        return out;
    size_t at = files;
    // Steps past eight line ends: the "Files read:" header and the seven lines after it. The body
    // that is left is what the tests compare, so it does not hold the scratch paths that change
    // from run to run.
    for (int line = 0; line < 8 && at != std::string::npos; ++line)
        at = out.find('\n', at) + 1;
    return out.substr(at);
}

// ---- Usage ------------------------------------------------------------------

TEST(ToolUsage, BadUsageShowsUsageOnStandardErrorWithStatus2)
{
    // Every case is a call the tool must refuse, whether the subcommand is unknown, an argument is
    // missing or extra, or an option keyword is unknown. Each must give status 2, a usage text on
    // standard error and nothing on standard output.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"bogus"},
        {"--bogus"},
        {"get"},
        {"validate", "--bogus"},
        {"validate", "--format", "xml"},
        {"get", "Drafting_arrowSize_EU", "--type", "nonsense"},
        {"get", "Drafting_arrowSize_EU", "--units", "imperial"},
        {"describe"},
        {"list", "NoSuchModule"},
        {"template", "New"},
        {"lint", "extra"},
        {"changed", "--format", "xml"},
        {"changed", "extra"},
    };
    for (const auto& arguments : cases) {
        Outcome run = run_tool(arguments);
        // Labels a failing case by its subcommand, or by "(none)" for the call with no arguments
        // at all.
        std::string shown = arguments.empty() ? "(none)" : arguments[0] + " ...";
        EXPECT_EQ(run.status, 2) << shown;
        EXPECT_NE(run.err.find("Usage:"), std::string::npos) << shown << "\n" << run.err;
        EXPECT_EQ(run.out, "") << shown;
    }
}

// Keywords of options are taken in any case, as type names are: each
// spelling answers as the listed one does.
TEST(ToolUsage, OptionKeywordsInAnyCase)
{
    // Each pair holds an unusual spelling and the listed lower- or upper-case one. Both run
    // against the basic fixtures, and status, standard error and standard output must all match
    // exactly.
    const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> spellings = {
        {{"validate", "--format", "JSON"}, {"validate", "--format", "json"}},
        {{"validate", "--format", "Listing"}, {"validate", "--format", "listing"}},
        {{"get", "Drafting_arrowSize", "--format", "Json"}, {"get", "Drafting_arrowSize", "--format", "json"}},
        {{"get", "Drafting_arrowSize", "--units", "English"}, {"get", "Drafting_arrowSize", "--units", "english"}},
        {{"get", "Drafting_arrowSize", "--units", "METRIC"}, {"get", "Drafting_arrowSize", "--units", "metric"}},
        {{"get", "Drafting_arrowSize", "--type", "freal"}, {"get", "Drafting_arrowSize", "--type", "FREAL"}},
    };
    for (const auto& [spelled, listed] : spellings) {
        Outcome run = run_tool(with_defaults(spelled));
        Outcome expected = run_tool(with_defaults(listed));
        EXPECT_EQ(run.status, expected.status) << spelled[2] << "\n" << run.err;
        EXPECT_EQ(run.err, expected.err) << spelled[2];
        EXPECT_EQ(run.out, expected.out) << spelled[2];
    }
    // The shell name given to "completion" is a keyword too, so "Bash" must give the same script
    // as "bash".
    Outcome script = run_tool({"completion", "Bash"});
    EXPECT_EQ(script.status, 0) << script.err;
    EXPECT_EQ(script.out, run_tool({"completion", "bash"}).out);
}

TEST(ToolUsage, HelpOfEverySubcommandAndVersionGoToStandardOutput)
{
    // Every subcommand's help goes to standard output with status 0 and names itself as "prefbase
    // COMMAND", with nothing on standard error.
    for (const char* command : {"validate", "get", "describe", "list", "template", "lint", "changed"}) {
        Outcome run = run_tool({command, "--help"});
        EXPECT_EQ(run.status, 0) << command;
        EXPECT_NE(run.out.find(std::string("prefbase ") + command), std::string::npos) << run.out;
        EXPECT_EQ(run.err, "") << command;
    }
    Outcome help = run_tool({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("lint"), std::string::npos);

    Outcome version = run_tool({"--version"});
    EXPECT_EQ(version.status, 0);
    // The version line must begin with "prefbase ", so it must sit at the very start of standard
    // output.
    EXPECT_EQ(version.out.rfind("prefbase ", 0), 0u) << version.out;
}

// ---- Start-up failures -------------------------------------------------------

struct StartupCase {
    // Labels the case in failure messages.
    const char* what;
    bool withDirectory; // --defaults DIR, else the variables name the files
    Environment variables;
    // Compared with the whole of standard error, so the run must write that one line and nothing
    // else.
    std::string expected; // the line on standard error
};

Environment variables_for(const fs::path& directory)
{
    // Points each of the seven variables at the file of the same index in the directory. This
    // needs kDefaultsVariables and kDefaultsFileNames to list their entries in the same order.
    Environment variables;
    for (size_t i = 0; i < 7; ++i)
        variables[prefbase::testing::kDefaultsVariables[i]] = (directory / prefbase::testing::kDefaultsFileNames[i]).string();
    return variables;
}

TEST(ToolStartup, AFileThatStopsStartUpIsNamedInOneLineWithStatus2)
{
    // The directory holds seven files, with smd.dft then removed. That sets up the "missing file"
    // cases below.
    ScratchDirectory scratch;
    const fs::path& directory = scratch.path();
    lay_files(directory, "Drafting_arrowSize_EU: 0.2\n");
    fs::remove(directory / "smd.dft");
    const std::string smd = (directory / "smd.dft").string();
    Environment directoryForDie = variables_for(directory);
    // The die variable names the directory itself, so the open fails with "Is a directory". The
    // sheet-metal variable is sent to the existing die.dft, so the missing smd.dft cannot stop
    // start-up before the die file is reached.
    directoryForDie["QKII_DIE_DEFAULTS_FILE"] = directory.string();
    directoryForDie["QKII_SMD_DEFAULTS_FILE"] = (directory / "die.dft").string();

    // Covers three ways start-up can fail: a file missing under --defaults, the same file named by
    // its variable, and a directory given where a file belongs. The message names the file, the
    // path and where the path came from, "(--defaults)" or the variable's name.
    const std::vector<StartupCase> cases = {
        {"missing file", true, {}, "prefbase: Sheet Metal defaults file " + smd + " (--defaults): No such file or directory\n"},
        {"missing file named by its variable",
         false,
         variables_for(directory),
         "prefbase: Sheet Metal defaults file " + smd + " (QKII_SMD_DEFAULTS_FILE): No such file or directory\n"},
        {"directory given as a file",
         false,
         directoryForDie,
         "prefbase: Die Engineering/Design defaults file " + directory.string() +
             " (QKII_DIE_DEFAULTS_FILE): Is a directory\n"},
    };
    for (const StartupCase& test : cases) {
        // Each subcommand that reads the files must stop the same way. get and describe also need
        // a name, or they would fail on usage and not on the file.
        for (const char* command : {"validate", "get", "describe", "lint", "changed"}) {
            std::vector<std::string> arguments = {command};
            if (command == std::string("get") || command == std::string("describe"))
                arguments.push_back("Drafting_arrowSize_EU");
            if (test.withDirectory)
                arguments = with_defaults(arguments, directory);
            Outcome run = run_tool(arguments, test.variables);
            EXPECT_EQ(run.status, 2) << test.what << ", " << command;
            EXPECT_EQ(run.err, test.expected) << test.what << ", " << command;
            EXPECT_EQ(run.out, "") << test.what << ", " << command;
        }
    }
}

TEST(ToolStartup, WithoutDefaultsDirectoryTheUnsetVariablesAreNamed)
{
    // With neither --defaults nor any QKII_* variable, start-up names all seven unset variables,
    // one line each, starting with the main file and ending with CAE Motion.
    Outcome run = run_tool({"validate"});
    EXPECT_EQ(run.status, 2);
    std::vector<std::string> lines = lines_of(run.err);
    ASSERT_EQ(lines.size(), 7u) << run.err;
    EXPECT_EQ(lines.front(), "prefbase: Qorvex main defaults file (QKII_DEFAULTS_FILE): the variable is not set "
                             "(set it, or give --defaults DIR)");
    EXPECT_EQ(lines.back(), "prefbase: CAE Motion defaults file (QKII_CAEMOTION_DEFAULTS_FILE): the variable is not "
                            "set (set it, or give --defaults DIR)");
}

// Explicit beats implicit: --defaults wins over a variable that is set. With
// --env-overrides the variable names its file, and standard error says so.
TEST(ToolStartup, TheDefaultsDirectoryWinsOverTheVariables)
{
    const Environment emptyCam = {{"QKII_CAM_DEFAULTS_FILE", (kBasic / "smd.dft").string()}};
    Outcome plain = run_tool(with_defaults({"get", "Drafting_arrowSize_EU"}), emptyCam);
    EXPECT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(plain.out, "0.3\nfrom " + (kBasic / "cam.dft").string() + ", line 3\n");
    EXPECT_EQ(plain.err, "");

    Outcome overridden = run_tool(with_defaults({"get", "Drafting_arrowSize_EU", "--env-overrides"}), emptyCam);
    EXPECT_EQ(overridden.status, 0) << overridden.err;
    EXPECT_EQ(overridden.out, "0.2\nfrom " + (kBasic / "main.dft").string() + ", line 2\n");
    // Standard error tells which file came from the variable, not from the directory, so the user
    // sees that the override was taken.
    EXPECT_EQ(overridden.err, "prefbase: CAM defaults file comes from QKII_CAM_DEFAULTS_FILE=" +
                                  (kBasic / "smd.dft").string() + ", not from the --defaults directory\n");

    Outcome validate = run_tool(with_defaults({"validate"}), emptyCam);
    // The files-read listing of validate shows the CAM file from the directory, with "(from
    // --defaults)", because no --env-overrides was given.
    EXPECT_NE(validate.out.find("  -c CAM defaults file: " + (kBasic / "cam.dft").string() + " (from --defaults)\n"),
              std::string::npos)
        << validate.out;
}

// ---- validate ----------------------------------------------------------------

TEST(ToolValidate, TextIsTheLibraryListingAndWarningsGiveStatus1)
{
    // The basic fixtures hold a negative size and a duplicate entry, so validate reports warnings
    // and gives status 1, with nothing on standard error.
    Outcome run = run_tool(with_defaults({"validate"}));
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("Customer Default [Drafting_arrowSize_MU] on line 4:\n"
                           "\t  Problem: Value [-1] is not greater than or equal to 0.000000\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("Customer Default [Drafting_arrowSize_EU] on line 3:\n"
                           "\t  Problem: This is a duplicate record entry.\n"),
              std::string::npos);
    auto lines = lines_of(run.out);
    ASSERT_FALSE(lines.empty());
    // The last line of the listing must be the warning total.
    EXPECT_EQ(lines.back().rfind("Total number of warnings reported: ", 0), 0u);
    // Names that no table declares are never reported.
    EXPECT_EQ(run.out.find("undeclaredFlag"), std::string::npos);
}

TEST(ToolValidate, JsonHoldsTheSameWarningsAsTheText)
{
    // The text and JSON runs use the same files, so the number of warnings counted in the text is
    // what the JSON must hold.
    Outcome text = run_tool(with_defaults({"validate"}));
    Outcome json = run_tool(with_defaults({"validate", "--format", "json"}));
    EXPECT_EQ(json.status, 1) << json.err;
    nlohmann::json report = nlohmann::json::parse(json.out);

    // A warning each, or a run of defaults no file sets: "Warnings #A to #B".
    size_t warnings = 0;
    for (const std::string& line : lines_of(text.out)) {
        // A range line such as "Warnings #5 to #9:" counts 9 - 5 + 1 = 5. sscanf returns 2 only
        // when both numbers are read. A "Warnings" line fails the "Warning #" test, because after
        // "Warning" comes "s" and not a blank, so it is never counted twice. The bool adds 0 or 1.
        unsigned first = 0, last = 0;
        if (std::sscanf(line.c_str(), "Warnings #%u to #%u:", &first, &last) == 2)
            warnings += last - first + 1;
        else
            warnings += line.rfind("Warning #", 0) == 0;
    }
    // Without --all the JSON has no "passed" member; the next test covers it with --all.
    EXPECT_EQ(report["outcome"], "warnings");
    EXPECT_EQ(report["total"], warnings);
    ASSERT_EQ(report["warnings"].size(), warnings);
    EXPECT_FALSE(report.contains("passed"));

    bool sawMissing = false;
    bool sawBound = false;
    // Records are numbered from 1 in order. A default missing from every file has a null line and
    // the fixed "missing" problem text.
    for (size_t i = 0; i < warnings; ++i) {
        const nlohmann::json& record = report["warnings"][i];
        EXPECT_EQ(record["number"], i + 1);
        if (record["name"] == "Drafting_arrowSize_MU") {
            EXPECT_EQ(record["line"], 4);
            EXPECT_EQ(record["problem"], "Value [-1] is not greater than or equal to 0.000000");
            sawBound = true;
        }
        if (record["line"].is_null()) {
            EXPECT_EQ(record["problem"], "Default is missing from the file.");
            sawMissing = true;
        }
    }
    EXPECT_TRUE(sawBound);
    EXPECT_TRUE(sawMissing);
}

TEST(ToolValidate, AllConfirmsWhatPassed)
{
    // --all still gives status 1 here, since the basic fixtures carry warnings. The passed line
    // shows the name without its module prefix.
    Outcome text = run_tool(with_defaults({"validate", "--all"}));
    EXPECT_EQ(text.status, 1);
    EXPECT_NE(text.out.find("Customer Default [angularSuppressZeros] on line 3 passed validation.\n"),
              std::string::npos);

    Outcome json = run_tool(with_defaults({"validate", "--all", "--format", "json"}));
    // Each passed entry in the JSON carries its full name, file and line, and the expected one
    // must be among them.
    nlohmann::json passed = nlohmann::json::parse(json.out)["passed"];
    nlohmann::json expected = {
        {"name", "Drafting_angularSuppressZeros"}, {"file", (kBasic / "main.dft").string()}, {"line", 3}};
    EXPECT_NE(std::find(passed.begin(), passed.end(), expected), passed.end());
}

// The template of the whole catalogue sets every default once to a value
// that passes.
TEST(ToolValidate, TheTemplateOfAllModulesIsOk)
{
    ScratchDirectory scratch;
    // main.dft holds the whole template and the other six files are empty, so each default is set
    // exactly once.
    lay_files(scratch.path(), template_text());

    Outcome text = run_tool(with_defaults({"validate"}, scratch.path()));
    EXPECT_EQ(text.status, 0) << text.out;
    // Once the files list is stripped, a clean run leaves only "Files are OK.", with status 0 and
    // a JSON total of 0.
    EXPECT_EQ(report_body(text.out), "Files are OK.\n");

    Outcome json = run_tool(with_defaults({"validate", "--format", "json"}, scratch.path()));
    EXPECT_EQ(json.status, 0);
    nlohmann::json report = nlohmann::json::parse(json.out);
    EXPECT_EQ(report["total"], 0);
    EXPECT_TRUE(report["warnings"].empty());
}

// A DFM item wider than 10 characters is listed as a note, outside the
// numbered warnings and their total.
TEST(ToolValidate, WideDfmItemsAreNotesNotWarnings)
{
    // Only this entry's value changes between the two file sets, so any difference between the two
    // reports is due to it alone.
    const std::string entry = "DFM_PierceAngleGageThicknesses_MU: ";
    const std::string plain = template_text();
    std::string wide = plain;
    size_t at = wide.find("\n" + entry);
    ASSERT_NE(at, std::string::npos);
    // value is the index just after "NAME: ". The replace below swaps the rest of that line for
    // "0.5 12345678901", whose second item is eleven characters wide.
    size_t value = at + 1 + entry.size();
    wide.replace(value, wide.find('\n', value) - value, "0.5 12345678901");
    // at indexes the newline just before the entry. The newlines before at, plus one for that
    // newline and one because lines count from 1, give the entry's line. For example, in
    // "a\nb\nNAME: ...", at is the second newline, one newline lies before it, so the line is 1 +
    // 2 = 3.
    int line = 2 + static_cast<int>(std::count(wide.begin(), wide.begin() + static_cast<long>(at), '\n'));
    ScratchDirectory plainFiles, wideFiles;
    lay_files(plainFiles.path(), plain);
    lay_files(wideFiles.path(), wide);

    Outcome before = run_tool(with_defaults({"validate"}, plainFiles.path()));
    Outcome after = run_tool(with_defaults({"validate"}, wideFiles.path()));
    // A note does not change the status: the wide files give the same status as the plain ones.
    EXPECT_EQ(after.status, before.status);
    const std::string main = (wideFiles.path() / "main.dft").string();
    // The wide report must equal the plain one with just the note put in front of it. So the note
    // adds nothing to the numbered warnings or their total.
    EXPECT_EQ(report_body(after.out), "Warning: Customer Default [DFM_PierceAngleGageThicknesses_MU] on line " +
                                          std::to_string(line) +
                                          ":\n\t  Problem: Value[12345678901] takes up more than 10 characters\n"
                                          "\t  File: " +
                                          main + ", line " + std::to_string(line) + "\n" + report_body(before.out));

    nlohmann::json plainReport =
        nlohmann::json::parse(run_tool(with_defaults({"validate", "--format", "json"}, plainFiles.path())).out);
    nlohmann::json wideReport =
        nlohmann::json::parse(run_tool(with_defaults({"validate", "--format", "json"}, wideFiles.path())).out);
    // The note in the JSON has a null "first", and it sits in "notes", not in "warnings".
    nlohmann::json note = {{"name", "DFM_PierceAngleGageThicknesses_MU"},
                           {"file", main},
                           {"line", line},
                           {"problem", "Value[12345678901] takes up more than 10 characters"},
                           {"first", nullptr}};
    EXPECT_EQ(wideReport["notes"], nlohmann::json::array({note}));
    // With "notes" removed, and "files" removed from both (the scratch paths differ), the two JSON
    // reports must be identical.
    wideReport.erase("notes");
    wideReport.erase("files");
    plainReport.erase("files");
    EXPECT_EQ(wideReport, plainReport);
}

// Assemblies colours carry a range test without bounds: only the colour
// numbers pass.
TEST(ToolValidate, AnAssembliesColourOutsideTheColourNumbersIsReported)
{
    ScratchDirectory scratch;
    // Two colour defaults: 999 must be refused, while 216 must pass.
    lay_files(scratch.path(), "Assemblies_ClrAnlInterfColor: 999\nAssemblies_ClrAnlAttenColor: 216\n");

    Outcome run = run_tool(with_defaults({"validate"}, scratch.path()));
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.out.find("Customer Default [Assemblies_ClrAnlInterfColor] on line 1:\n"
                           "\t  Problem: Value [999] is not a valid value for QK_COLOR.\n"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("Customer Default [Assemblies_ClrAnlAttenColor] on line 2:"), std::string::npos);
}

// ---- get ----------------------------------------------------------------------

struct GetCase {
    // The words after "get"; the loop adds "get" in front and --defaults at the end.
    std::vector<std::string> arguments;
    // The expected exit status: 0 when answered, 1 when not.
    int status;
    // The exact standard output expected: the value lines, then a "from ..." line saying where the
    // value came from. It is empty when nothing is answered.
    std::string out;
};

TEST(ToolGet, ValuesAsTheLibraryDeliversThemAndWhereTheyCameFrom)
{
    const std::string main = (kBasic / "main.dft").string();
    const std::string cam = (kBasic / "cam.dft").string();
    // Each case runs against the basic fixtures. The answer is the value as loaded, so keywords
    // show their number and name, lists show one item per line, and angles show in radians
    // (0.785... for a 45-degree built-in). Then comes the line of the file that set it, or the
    // built-in value it fell back to.
    const std::vector<GetCase> cases = {
        // The CAM file overrides the main file; with no unit rule the twin of
        // the site's initial units (English: built in) answers.
        {{"Drafting_arrowSize_EU"}, 0, "0.3\nfrom " + cam + ", line 3\n"},
        {{"Drafting_arrowSize"}, 0, "0.3\nfrom " + cam + ", line 3\n"},
        {{"Drafting_arrowSize", "--units", "metric"}, 0, "-1\nfrom " + main + ", line 4\n"},
        {{"Drafting_angularSuppressZeros"}, 0, "1 (suppressLeadingZeros)\nfrom " + main + ", line 3\n"},
        {{"Drafting_angularSuppressZeros", "--type", "none"}, 0, "suppressLeadingZeros\nfrom " + main + ", line 3\n"},
        {{"Drafting_AEcharSizeMenu"}, 0, "1.0\n\"2 5\"\n3\nfrom " + main + ", line 5\n"},
        // Angles are delivered in radians.
        {{"Drafting_crosshatchAngle"}, 0, "0.7853981633974483\nfrom the built-in value of Drafting_crosshatchAngle\n"},
        {{"Drafting_drawingName", "--units", "english"},
         0,
         "SH1\nfrom the built-in value of Drafting_drawingName_EU\n"},
        {{"undeclaredFlag"},
         0,
         "on\nfrom " + main + ", line 7 (declared by no table: undeclaredFlag is no default of the catalogue)\n"},
        {{"undeclaredFlag", "--type", "QK_FINTEGER"}, 1, ""},
        {{"Drafting_crosshatchAngle", "--type", "Freal"}, 1, ""},
        {{"NoSuchDefault"}, 1, ""},
    };
    // Standard error must be empty exactly when the status is 0: a refused get always says why,
    // and an answered one says nothing.
    for (const GetCase& test : cases) {
        std::vector<std::string> arguments = {"get"};
        arguments.insert(arguments.end(), test.arguments.begin(), test.arguments.end());
        Outcome run = run_tool(with_defaults(arguments));
        EXPECT_EQ(run.status, test.status) << test.arguments[0] << "\n" << run.err;
        EXPECT_EQ(run.out, test.out) << test.arguments[0];
        EXPECT_EQ(run.err.empty(), test.status == 0) << run.err;
    }
}

// Reals print in their shortest form that reads back exactly.
TEST(ToolGet, RealsInTheirShortestExactForm)
{
    ScratchDirectory scratch;
    // Values that need care to print back: 3.175 and 0.1 have no exact binary form, and 1e-300 is
    // far below the usual printing precision. Each must come back exactly as written.
    lay_files(scratch.path(), "Drafting_arrowSize_MU: 3.175\nDrafting_arrowSize_EU: 0.1\n"
                              "Drafting_crosshatchSpacing_MU: 1e-300\n");
    const std::string main = (scratch.path() / "main.dft").string();
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"get", "Drafting_arrowSize", "--units", "metric"}, "3.175\nfrom " + main + ", line 1\n"},
        {{"get", "Drafting_arrowSize_EU"}, "0.1\nfrom " + main + ", line 2\n"},
        {{"get", "Drafting_crosshatchSpacing_MU"}, "1e-300\nfrom " + main + ", line 3\n"},
    };
    for (const auto& [arguments, out] : cases) {
        Outcome run = run_tool(with_defaults(arguments, scratch.path()));
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, out);
    }
}

// A site whose initial units are metric: a name declared only as twins
// answers with its metric twin, any other name as given.
TEST(ToolGet, WithoutUnitsTheSiteInitialUnitsChooseTheTwin)
{
    const std::string main = (kBasic / "main.dft").string();
    const std::string cam = (kBasic / "cam.dft").string();
    const std::string site = (kFixtures / "metric_site.dft").string();
    const std::vector<GetCase> cases = {
        {{"Drafting_arrowSize"}, 0, "-1\nfrom " + main + ", line 4\n"},
        {{"Drafting_arrowSize", "--units", "english"}, 0, "0.3\nfrom " + cam + ", line 3\n"},
        {{"Drafting_arrowSize_EU"}, 0, "0.3\nfrom " + cam + ", line 3\n"},
        {{"QK_initialUnits"}, 0, "1 (Metric)\nfrom " + site + ", line 2\n"},
        {{"QK_filletRadius"}, 0, "6\nfrom the built-in value of QK_filletRadius_MU\n"},
    };
    for (const GetCase& test : cases) {
        std::vector<std::string> arguments = {"get"};
        arguments.insert(arguments.end(), test.arguments.begin(), test.arguments.end());
        arguments.push_back("--env-overrides");
        Outcome run = run_tool(with_defaults(arguments), {{"QKII_CAEMOTION_DEFAULTS_FILE", site}});
        EXPECT_EQ(run.status, test.status) << test.arguments[0] << "\n" << run.err;
        EXPECT_EQ(run.out, test.out) << test.arguments[0];
    }
}

TEST(ToolGet, NotAnsweredSaysWhyOnStandardError)
{
    // Three reasons for refusing: an unknown name; a misspelt one, with the three closest names;
    // and a --type that does not match the declared type.
    EXPECT_EQ(run_tool(with_defaults({"get", "NoSuchDefault"})).err, "prefbase: NoSuchDefault: no such default\n");
    // --units metric first appends _MU to the misspelt name, so the message and its suggestions
    // are about the suffixed name.
    EXPECT_EQ(run_tool(with_defaults({"get", "Drafting_arowSize", "--units", "metric"})).err,
              "prefbase: Drafting_arowSize_MU: no such default; did you mean Drafting_arrowSize_MU, "
              "Drafting_arrowSize_EU or Drafting_stubbSize_MU?\n");
    EXPECT_EQ(run_tool(with_defaults({"get", "Drafting_crosshatchAngle", "--type", "freal"})).err,
              "prefbase: Drafting_crosshatchAngle is a QK Angle default, not Freal\n");
}

// ---- describe -----------------------------------------------------------------

TEST(ToolDescribe, DeclarationValueAndTheLineThatSetIt)
{
    // describe shows the declaration (module, type, built-in value, test, load target), then the
    // value as loaded and the line that set it.
    Outcome run = run_tool(with_defaults({"describe", "Drafting_arrowSize_MU"}));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "name: Drafting_arrowSize_MU\n"
                       "module: Drafting\n"
                       "type: Freal\n"
                       "built-in value: 3.175\n"
                       "test: lower bound >= 0\n"
                       "load target: acom +184\n"
                       "value: -1\n"
                       "set by: " +
                           (kBasic / "main.dft").string() + ", line 4\n");

    Outcome keywords = run_tool(with_defaults({"describe", "Drafting_angularSuppressZeros"}));
    // A keyword default's test lists each keyword with its number.
    EXPECT_NE(keywords.out.find("test: one of displayZeros = 0, suppressLeadingZeros = 1, suppressAnyZeros = 2, "
                                "suppressTrailingZeros = 3\n"),
              std::string::npos)
        << keywords.out;

    // A name declared only with unit suffixes shows both twins.
    Outcome twins = run_tool(with_defaults({"describe", "Drafting_arrowSize"}));
    EXPECT_NE(twins.out.find("name: Drafting_arrowSize_EU\n"), std::string::npos);
    EXPECT_NE(twins.out.find("set by: " + (kBasic / "cam.dft").string() + ", line 3 (set 2 times, first at " +
                             (kBasic / "main.dft").string() + ", line 2)\n"),
              std::string::npos)
        << twins.out;
    // The MU twin follows the EU one, on a line of its own.
    EXPECT_NE(twins.out.find("\nname: Drafting_arrowSize_MU\n"), std::string::npos);

    Outcome undeclared = run_tool(with_defaults({"describe", "undeclaredFlag"}));
    // A name that is set but declared by no table is still described, and its module says so.
    EXPECT_NE(undeclared.out.find("module: none (declared by no table: no part of the system reads it)\n"),
              std::string::npos);

    Outcome unknown = run_tool(with_defaults({"describe", "NoSuchDefault"}));
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(unknown.err, "prefbase: NoSuchDefault: no such default\n");

    // Suggestions ignore case: the all-lower-case name is matched against its mixed-case spelling
    // first.
    Outcome misspelt = run_tool(with_defaults({"describe", "drafting_projectionangle"}));
    EXPECT_EQ(misspelt.status, 1);
    EXPECT_EQ(misspelt.err, "prefbase: drafting_projectionangle: no such default; did you mean "
                            "Drafting_projectionAngle, Drafting_areafillAngle or Drafting_centerlineAngle?\n");
}

// The closest declared names, nearest first and in name order among
// equals, for a name too long to be compared a word at a time and for one
// in other case.
TEST(ToolDescribe, SuggestsTheClosestNamesOfLongAndOtherwiseCasedNames)
{
    // Each case pairs a name no table declares with the exact suggestion text expected, closest
    // names first.
    const struct {
        const char* name;
        const char* suggestions;
    } cases[] = {
        {"DIE_UpperDraw_SpringPlungerMachiningClearanceDepthMU_secondCopyOfIt",
         "DIE_UpperDraw_SpringPlungerMachiningClearanceDepth_EU or "
         "DIE_UpperDraw_SpringPlungerMachiningClearanceDepth_MU"},
        {"DRAFTING_ARROWSIZE_mu", "Drafting_arrowSize_MU, Drafting_arrowSize_EU or Drafting_stubbSize_MU"},
    };
    // No --defaults is given: suggestions come from the catalogue alone.
    for (const auto& c : cases)
        EXPECT_EQ(run_tool({"describe", c.name}).err,
                  std::string("prefbase: ") + c.name + ": no such default; did you mean " + c.suggestions + "?\n");
}

// What the catalogue declares needs no files: without any, describe says so.
TEST(ToolDescribe, WithoutFilesAnswersFromTheCatalogue)
{
    // Without --defaults or variables the catalogue part is still shown. The value and set-by
    // lines say that no files were read, with status 0 and nothing on standard error.
    Outcome run = run_tool({"describe", "Drafting_arrowSize_MU"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "name: Drafting_arrowSize_MU\n"
                       "module: Drafting\n"
                       "type: Freal\n"
                       "built-in value: 3.175\n"
                       "test: lower bound >= 0\n"
                       "load target: acom +184\n"
                       "value: (no defaults files were read)\n"
                       "set by: nothing: none of the seven QKII_*_DEFAULTS_FILE variables is set (give "
                       "--defaults DIR to read a set of files)\n");

    // An unknown name still fails with status 1 and suggestions, even with no files read.
    Outcome unknown = run_tool({"describe", "Drafting_arowSize_MU"});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.err.rfind("prefbase: Drafting_arowSize_MU: no such default; did you mean "
                                "Drafting_arrowSize_MU",
                                0),
              0u)
        << unknown.err;
}

// ---- list and template --------------------------------------------------------

std::vector<std::vector<std::string>> fields_of(const std::string& listing)
{
    // Splits each listed line at tabs. getline does not give back an empty last field, so a line
    // ending in a tab, such as a default with an empty built-in value, gets an empty field
    // appended and still has three fields.
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : lines_of(listing)) {
        std::vector<std::string> fields;
        std::istringstream stream(line);
        for (std::string field; std::getline(stream, field, '\t');)
            fields.push_back(field);
        if (line.back() == '\t')
            fields.push_back("");
        rows.push_back(fields);
    }
    return rows;
}

TEST(ToolList, OneLinePerDeclaredDefaultOfTheModules)
{
    // list with a module name gives only that module's defaults, each as name, type and built-in
    // value separated by tabs.
    Outcome run = run_tool({"list", "Drafting"});
    EXPECT_EQ(run.status, 0);
    auto rows = fields_of(run.out);
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 3u) << row[0];
        EXPECT_EQ(row[0].rfind("Drafting_", 0), 0u) << row[0];
    }
    // The built-in value of the EU twin is 0.125, as changed below also reports.
    EXPECT_NE(run.out.find("Drafting_arrowSize_EU\tFreal\t0.125\n"), std::string::npos);
    EXPECT_NE(run.out.find("Drafting_AEcharSizeMenu\tQK List\t"), std::string::npos);
}

// A name a module declares more than once (Model_HoleTipAngle, three
// times) is one default: listed once, in text and in JSON.
TEST(ToolList, EachNameOnce)
{
    // The names in text order must equal the names in JSON order.
    std::vector<std::string> names;
    for (const auto& row : fields_of(run_tool({"list"}).out))
        names.push_back(row[0]);
    ASSERT_FALSE(names.empty());
    std::vector<std::string> json;
    nlohmann::json listed = nlohmann::json::parse(run_tool({"list", "--format", "json"}).out);
    for (const auto& entry : listed["defaults"])
        json.push_back(entry["name"]);
    EXPECT_EQ(json, names);
    // After sorting, adjacent_find finds no equal neighbours only if no name appears twice.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    EXPECT_EQ(std::count(names.begin(), names.end(), "Model_HoleTipAngle"), 1);
}

std::string trimmed(const std::string& text)
{
    // Strips blanks and tabs from both ends; a text of only blanks and tabs gives "".
    size_t first = text.find_first_not_of(" \t");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Reads a defaults file with the library's own reader.
std::vector<std::pair<std::string, std::string>> read_pairs(const fs::path& path)
{
    // Gives the name-value pairs in file order as the library reads them. If the file cannot be
    // opened, the expectation fails and no pairs are returned, so later size checks also fail.
    std::vector<std::pair<std::string, std::string>> pairs;
    FILE* stream = nullptr;
    EXPECT_TRUE(cdUIopenDatabase(path.c_str(), &stream)) << path;
    char* name = nullptr;
    char* value = nullptr;
    while (stream && cdUIgetNameValue(stream, &name, &value))
        pairs.emplace_back(name, value);
    if (stream)
        cdUIcloseDatabase(stream);
    return pairs;
}

TEST(ToolTemplate, ReadsBackAsEveryDeclaredDefaultAtItsBuiltInValue)
{
    ScratchDirectory scratch;
    fs::path written = scratch.path() / "all.dft";
    // With --output the template goes to the file and standard output stays empty. The defaults
    // the file cannot carry exactly are told on standard error.
    Outcome run = run_tool({"template", "--output", written.string()});
    std::vector<std::string> told = told_names(run.err);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(told, std::vector<std::string>{"DFM_AdvisorStandardsVersionLine2"}) << run.err;
    EXPECT_EQ(run.out, "");
    // The file must hold exactly what template writes on standard output.
    EXPECT_EQ(read_file(written), template_text());

    // A repeated name is written once (the line sets every declaration); a
    // data-manager text with blanks at its ends is written in the quotes
    // that its saved form drops.
    auto pairs = read_pairs(written);
    // Keeps the first row of any run of rows with the same name, to match the one line the
    // template writes for each name.
    std::vector<std::vector<std::string>> declared;
    for (auto& row : fields_of(run_tool({"list"}).out))
        if (declared.empty() || declared.back()[0] != row[0])
            declared.push_back(row);
    // The template must set each declared name once, in list order.
    ASSERT_EQ(pairs.size(), declared.size());
    for (size_t i = 0; i < pairs.size(); ++i) {
        EXPECT_EQ(pairs[i].first, declared[i][0]);
        if (std::find(told.begin(), told.end(), declared[i][0]) != told.end())
            continue;
        // Blanks around a list separate no items: the file leaves them out.
        std::string builtIn = declared[i][2];
        // List values are read back without their outer blanks, so the built-in value is trimmed
        // before comparing.
        if (declared[i][1] == "QK List" || declared[i][1] == "QK Dir List")
            builtIn = trimmed(builtIn);
        // A data-manager text with a blank at either end is written in quotes, and the reader
        // returns those quotes. For example, the built-in " (" reads back as "\" (\"", as checked
        // below.
        if (declared[i][0].rfind("QKMGR_", 0) == 0 && !builtIn.empty() &&
            (builtIn.front() == ' ' || builtIn.back() == ' '))
            builtIn = "\"" + builtIn + "\"";
        EXPECT_EQ(pairs[i].second, builtIn) << declared[i][0];
    }
    // The check names a QKMGR_ default whose built-in value starts with a blank.
    EXPECT_NE(read_file(written).find("\nQKMGR_ModelPrefix: \" (\"\n"), std::string::npos);
    // What no file can carry is written as near as a file allows, and said.
    EXPECT_NE(read_file(written).find("written as \"Production Use\"\nDFM_AdvisorStandardsVersionLine2: Production Use\n"),
              std::string::npos);
}

TEST(ToolTemplate, GroupsByModuleUnderCommentHeaders)
{
    // Asks for Drafting before QK, but modules must come in catalogue order, with QK first.
    Outcome run = run_tool({"template", "Drafting", "QK"});
    EXPECT_EQ(run.status, 0);
    size_t drafting = run.out.find("\n! ---- Drafting: ");
    size_t qk = run.out.find("\n! ---- QK: ");
    ASSERT_NE(drafting, std::string::npos);
    ASSERT_NE(qk, std::string::npos);
    EXPECT_LT(qk, drafting) << "modules come in catalogue order";
    EXPECT_NE(run.out.find("\nDrafting_AEcharSizeMenu: 0.25 0.5"), std::string::npos);
    // A default with an empty built-in value is still written, as "NAME:" with nothing after it.
    EXPECT_NE(run.out.find("\nDrafting_SFproductionList:\n"), std::string::npos) << "empty built-in values stay";
    // A module not asked for, such as CAM, must leave no line.
    EXPECT_EQ(run.out.find("\nCAM_"), std::string::npos);
}

TEST(ToolTemplate, EntriesReadBackThroughTheReader)
{
    using prefbase::tool::defaults_entry;
    using prefbase::tool::unreadable_because;
    // Values that need care in a defaults file: empty, backslashes at either end, a network path,
    // quotes, a tab and dollar signs. Each must pass unreadable_because and read back unchanged
    // through the library's reader.
    const std::vector<std::string> values = {
        "plain", "", "C:\\dir\\", "\\\\server\\share", "a \"quoted\" text", "tab\tinside", "$HOME ${HOME}",
    };
    ScratchDirectory scratch;
    fs::path path = scratch.path() / "entries.dft";
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        // An empty reason means defaults_entry can write the value so that it reads back exactly.
        EXPECT_EQ(unreadable_because("Drafting_x" + std::to_string(i), values[i]), "") << values[i];
        text += defaults_entry("Drafting_x" + std::to_string(i), values[i]) + "\n";
    }
    write_file(path, text);
    auto pairs = read_pairs(path);
    // One pair per value, read back in the order written.
    ASSERT_EQ(pairs.size(), values.size());
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(pairs[i].second, values[i]);

    // What no defaults file can carry is told, not written silently wrong.
    for (const char* value : {" leading", "trailing ", "two\nlines", "bang!"})
        EXPECT_NE(unreadable_because("Drafting_x", value), "") << value;
    // Names are refused too: one that starts with an underscore, one with a blank and one with a
    // dot.
    for (const char* name : {"_x", "Drafting x", "Drafting.x"})
        EXPECT_NE(unreadable_because(name, "1"), "") << name;
}

// ---- changed ----------------------------------------------------------------------

TEST(ToolChanged, DefaultsThatDifferFromTheirBuiltInValueWithTheirOrigin)
{
    // changed lists, in this order, the defaults whose loaded value differs from the built-in one,
    // each with its built-in value and origin, then a count. The names come in byte order here, so
    // "AEcharSizeMenu" comes before "angularSuppressZeros", as upper case sorts first.
    const std::string main = (kBasic / "main.dft").string();
    const std::string cam = (kBasic / "cam.dft").string();
    Outcome text = run_tool(with_defaults({"changed"}));
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.err, "");
    EXPECT_EQ(
        lines_of(text.out),
        (std::vector<std::string>{
            "Drafting_AEcharSizeMenu: 1.0 \"2 5\" 3 (built-in 0.25 0.5 0.75 1.0 1.25 1.5 1.75 2.0 2.25 "
            "2.5 2.75 3.0 3.25 3.5 3.75 4.0), from " +
                main + ", line 5",
            "Drafting_angularSuppressZeros: suppressLeadingZeros (built-in displayZeros), from " + main + ", line 3",
            "Drafting_arrowSize_EU: 0.3 (built-in 0.125), from " + cam + ", line 3",
            "Drafting_arrowSize_MU: -1 (built-in 3.175), from " + main + ", line 4",
            "4 defaults differ from their built-in values.",
        }));

    Outcome json = run_tool(with_defaults({"changed", "--format", "json"}));
    EXPECT_EQ(json.status, 0) << json.err;
    nlohmann::json changed = nlohmann::json::parse(json.out)["changed"];
    // The same four appear in the JSON, in the same order. changed[2] is the EU arrow size, with a
    // null "written" and its origin in cam.dft.
    ASSERT_EQ(changed.size(), 4u);
    EXPECT_EQ(changed[2], (nlohmann::json{{"name", "Drafting_arrowSize_EU"},
                                          {"value", "0.3"},
                                          {"written", nullptr},
                                          {"builtIn", "0.125"},
                                          {"file", cam},
                                          {"line", 3}}));
}

// A value written otherwise but loading as the built-in one is no change, nor
// is one that does not convert (the built-in value is loaded instead).
TEST(ToolChanged, ValuesThatLoadAsTheBuiltInOneAreNoChange)
{
    ScratchDirectory scratch;
    // Each line is written otherwise than the built-in value, or is not a default. 3.1750 loads as
    // 3.175 and DISPLAYZEROS as displayZeros. The not-a-number value is refused, so the built-in
    // value loads. undeclaredFlag is declared by no table. None of these counts as a change.
    lay_files(scratch.path(), "Drafting_arrowSize_MU: 3.1750\nDrafting_angularSuppressZeros: DISPLAYZEROS\n"
                              "Drafting_arrowSize_EU: not a number\nDrafting_projectionAngle: third\n"
                              "undeclaredFlag: on\n");
    Outcome run = run_tool(with_defaults({"changed"}, scratch.path()));
    EXPECT_EQ(run.status, 0) << run.err;
    // The refused value is no change, but it is told: the site meant one.
    const std::string main = (scratch.path() / "main.dft").string();
    // Only the refused value is reported, with its reason and the built-in value that loads
    // instead. The summary line counts the refusal, since no default changed.
    EXPECT_EQ(run.out, "Drafting_arrowSize_EU: \"not a number\" refused (not a number): the built-in 0.125 loads, "
                       "from " +
                           main +
                           ", line 3\n"
                           "No default differs from its built-in value, but 1 setting is refused: the built-in value "
                           "loads instead.\n");
    Outcome json = run_tool(with_defaults({"changed", "--format", "json"}, scratch.path()));
    // The JSON holds an empty "changed" array and one "refused" record with the same fields as the
    // text line.
    EXPECT_EQ(nlohmann::json::parse(json.out), (nlohmann::json{{"changed", nlohmann::json::array()},
                                                               {"refused",
                                                                {{{"name", "Drafting_arrowSize_EU"},
                                                                  {"value", "not a number"},
                                                                  {"reason", "not a number"},
                                                                  {"builtIn", "0.125"},
                                                                  {"file", main},
                                                                  {"line", 3}}}}}));
}

// ---- lint -------------------------------------------------------------------------

TEST(ToolLint, UndeclaredNamesWithTheirLineAndSuggestions)
{
    const std::string main = (kBasic / "main.dft").string();
    Outcome run = run_tool(with_defaults({"lint"}));
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.err, "");
    auto lines = lines_of(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out;
    // Only the start of the line is checked, up to the first suggestion, so any other suggestions
    // after it do not matter.
    EXPECT_EQ(lines[0].rfind(main + ":6: Draftng_arrowSize_EU is declared by no table; did you mean "
                                    "Drafting_arrowSize_EU",
                             0),
              0u)
        << lines[0];
    EXPECT_EQ(lines[1], main + ":7: undeclaredFlag is declared by no table");
    EXPECT_EQ(lines[2], "2 lines hold what no default receives.");
}

TEST(ToolLint, FilesThatOnlySetDeclaredNamesPass)
{
    ScratchDirectory scratch;
    // A single declared entry in main.dft and six empty files give status 0 and the all-clear
    // line.
    lay_files(scratch.path(), "Drafting_arrowSize_EU: 0.2\n");
    Outcome run = run_tool(with_defaults({"lint"}, scratch.path()));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Every line of the files is an entry of a declared name.\n");
}

} // namespace
