// Answers a CI job or a script relies on: every output form of a run agrees
// with its exit status, numbers that load other than they read are told,
// what the reader skips or drops is told as what it is, and nothing a
// site wrote by hand is overwritten without --force.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "prefbase/version.h"
#include "tests/tool/tool_runner.h"

namespace {

using namespace prefbase::tool_testing;
using Json = nlohmann::json;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

using Site = ExampleSite;

// Points each of the seven variables at the site's file in the same position as
// kDefaultsFileNames, so a run that fell back on the variables would check a real site and pass.
Environment variables_naming(const Site& site)
{
    Environment variables;
    const char* names[] = {"QKII_DEFAULTS_FILE",          "QKII_MODELING_DEFAULTS_FILE", "QKII_CAM_DEFAULTS_FILE",
                           "QKII_SMD_DEFAULTS_FILE",      "QKII_BODYDES_DEFAULTS_FILE",  "QKII_DIE_DEFAULTS_FILE",
                           "QKII_CAEMOTION_DEFAULTS_FILE"};
    for (size_t i = 0; i < std::size(names); ++i)
        variables[names[i]] = site.file(prefbase::testing::kDefaultsFileNames[i]);
    return variables;
}

// ---- Which site is checked ---------------------------------------------------------

// An empty --defaults "" comes from an unset shell variable: it must not
// quietly check the site the variables name.
TEST(SiteChoice, AnEmptyOrMissingDefaultsDirectoryIsAnError)
{
    Site site;
    ScratchDirectory scratch;
    const std::vector<std::vector<std::string>> commands = {
        {"validate"}, {"lint"}, {"changed"}, {"get", "QK_initialUnits"}, {"describe", "QK_initialUnits"}};
    // The scratch path "none" is never created, so it is a missing directory next to the empty
    // name.
    for (const std::string& directory : {std::string(), (scratch.path() / "none").string()})
        for (std::vector<std::string> command : commands) {
            SCOPED_TRACE(command.front() + " --defaults '" + directory + "'");
            // --defaults goes after the command's own arguments, as in "get NAME --defaults DIR".
            command.insert(command.end(), {"--defaults", directory});
            Outcome run = run_tool(command, variables_naming(site));
            // Status 2 is the status the usage errors below give. The message must name the empty
            // option or the missing directory.
            EXPECT_EQ(run.status, 2) << run.out << run.err;
            EXPECT_TRUE(contains(run.err, directory.empty() ? "--defaults: an empty directory name" : directory))
                << run.err;
        }
}

TEST(SiteChoice, EveryMissingFileIsReported)
{
    ScratchDirectory site;
    // Only main.dft and cam.dft exist. Each of the five others must be reported by its full path,
    // not just the first one found, and cam.dft, which exists, must not be mentioned.
    write_file(site.path() / "main.dft", "");
    write_file(site.path() / "cam.dft", "");
    Outcome run = run_tool({"validate", "--defaults", site.path().string()});
    EXPECT_EQ(run.status, 2);
    for (const char* missing : {"modeling.dft", "smd.dft", "bodydes.dft", "die.dft", "caemotion.dft"})
        EXPECT_TRUE(contains(run.err, (site.path() / missing).string() + " (--defaults): No such file")) << run.err;
    EXPECT_FALSE(contains(run.err, "cam.dft"));
}

// ---- Every output form agrees with the exit status --------------------------------------

struct SiteKind {
    const char* what;
    const char* file; // where `text` goes
    const char* text;
    bool libraryWarns; // the library's report has a warning
    bool strictFinds;  // the tool's strict checks find something
};

// The three kinds are: neither check faults the site, only the strict checks do, and only the
// library does.
const SiteKind kSiteKinds[] = {
    {"a clean site", "main.dft", "", false, false},
    {"a site only the strict checks fault", "main.dft", "Drafting_arowSize_EU: 0.2\n", false, true},
    {"a site the library warns of", "cam.dft", "QK_initialUnits: English\n", true, false},
};

TEST(OutputForms, TextJsonAndListingAgreeWithTheExitStatus)
{
    // Each kind runs six ways, with and without --strict in each of the three formats.
    for (const SiteKind& kind : kSiteKinds) {
        Site site;
        site.append(kind.file, kind.text);
        for (bool strict : {false, true})
            for (const char* format : {"text", "json", "listing"}) {
                SCOPED_TRACE(std::string(kind.what) + (strict ? ", --strict, " : ", ") + format);
                std::vector<std::string> arguments = {"validate", "--format", format, "--defaults", site.directory()};
                if (strict)
                    arguments.push_back("--strict");
                Outcome run = run_tool(arguments);
                if (strict && format == std::string("listing")) {
                    // The listing is the library's report byte for byte: it
                    // cannot carry the strict findings, so it is refused.
                    EXPECT_EQ(run.status, 2);
                    EXPECT_TRUE(run.out.empty());
                    EXPECT_TRUE(contains(run.err, "--strict cannot be given with --format listing")) << run.err;
                    continue;
                }
                // Library warnings alone give 1, and strict findings count only with --strict. For
                // the second kind that gives 0 without --strict and 1 with it.
                int expected = kind.libraryWarns || (strict && kind.strictFinds) ? 1 : 0;
                EXPECT_EQ(run.status, expected) << run.out << run.err;
                if (format == std::string("json")) {
                    Json report = Json::parse(run.out);
                    // The JSON carries the same answer twice, as an outcome word and as the exit
                    // status. It has a non-empty strict list only when --strict finds something.
                    EXPECT_EQ(report["outcome"], expected == 0 ? "ok" : "warnings");
                    EXPECT_EQ(report["exitStatus"], expected);
                    EXPECT_EQ(report.contains("strict") && !report["strict"].empty(), strict && kind.strictFinds);
                } else {
                    // Text and listing say the files are OK exactly when the library does not
                    // warn, whatever the strict checks find.
                    EXPECT_EQ(contains(run.out, "Files are OK.\n"), !kind.libraryWarns) << run.out;
                    if (format == std::string("text") && strict)
                        EXPECT_EQ(contains(run.out, "Strict checks: nothing more to report."), !kind.strictFinds);
                }
            }
    }
}

// ---- Numbers that load other than they read ------------------------------------------------

struct PartialNumberCase {
    const char* name;
    const char* text;
    const char* loads; // what changed shows
    const char* note;
};

// Each text reads as one number but loads as another. The first default keeps only the digits
// before ',' or '.', so "2,5" and "2.7" load 2. 1e999 is beyond a real and loads inf, and "0.5.1"
// stops at its second point.
const PartialNumberCase kPartialNumbers[] = {
    {"Analysis_MdlCmp_Accuracy", "2,5", "2", "loads as 2; ',5' is ignored"},
    {"Analysis_MdlCmp_Accuracy", "2.7", "2", "loads as 2; '.7' is ignored"},
    {"Drafting_toleranceUpperValue_IN", "1e999", "inf", "loads as inf; 1e999 is beyond the range of a real"},
    {"Drafting_toleranceUpperValue_IN", "0.5.1", "0.5", "loads as 0.5; '.1' is ignored"},
};

TEST(PartialNumbers, StrictSetGetDescribeAndChangedTellWhatLoads)
{
    // Each case goes through five commands that must all tell the same note: strict validate, get,
    // describe, changed (which shows the loaded value) and set.
    for (const PartialNumberCase& number : kPartialNumbers) {
        SCOPED_TRACE(std::string(number.name) + ": " + number.text);
        Site site;
        site.replace(number.name, std::string(number.name) + ": " + number.text);

        Outcome strict = run_tool({"validate", "--strict", "--format", "json", "--defaults", site.directory()});
        // The partial number is a strict finding only, so strict validate exits 1.
        EXPECT_EQ(strict.status, 1);
        bool found = false;
        Json report = Json::parse(strict.out);
        // Any finding of kind partial-number for this name that carries the note counts. The other
        // findings are passed over.
        for (const Json& finding : report["strict"])
            found = found || (finding["kind"] == "partial-number" && finding["name"] == number.name &&
                              contains(finding["problem"], number.note));
        EXPECT_TRUE(found) << strict.out;

        Outcome get = run_tool({"get", number.name, "--defaults", site.directory()});
        EXPECT_EQ(get.status, 0);
        EXPECT_TRUE(contains(get.out, number.note)) << get.out;
        Outcome describe = run_tool({"describe", number.name, "--defaults", site.directory()});
        EXPECT_TRUE(contains(describe.out, std::string("value: ") + number.text + " (" + number.note + ")"))
            << describe.out;
        Outcome changed = run_tool({"changed", "--defaults", site.directory()});
        EXPECT_TRUE(contains(changed.out, std::string(number.name) + ": " + number.loads + " (built-in "))
            << changed.out;

        std::string before = read_file(site.path("main.dft"));
        Outcome set = run_tool({"set", site.file("main.dft"), number.name, number.text});
        // set refuses the text with status 1, and the file stays byte for byte as it was.
        EXPECT_EQ(set.status, 1);
        EXPECT_TRUE(contains(set.err, number.note)) << set.err;
        EXPECT_EQ(read_file(site.path("main.dft")), before);
    }
}

// ---- What the reader skips or drops ------------------------------------------------------

TEST(ReaderAgreement, AByteOrderMarkIsToldAsWhatItIsAndEditsKeepIt)
{
    ScratchDirectory site;
    lay_files(site.path(), "\xEF\xBB\xBFQK_initialUnits: Metric\nDrafting_arrowSize_MU: 4\n");
    std::string main = (site.path() / "main.dft").string();
    Outcome lint = run_tool({"lint", "--defaults", site.path().string()});
    EXPECT_TRUE(contains(lint.out, main + ":1: the file begins with a UTF-8 byte-order mark")) << lint.out;
    EXPECT_FALSE(contains(lint.out, "no colon")) << lint.out;
    EXPECT_TRUE(contains(run_tool({"get", "QK_initialUnits", "--defaults", site.path().string()}).out, "Metric"));

    Outcome set = run_tool({"set", main, "QK_initialUnits", "English"});
    EXPECT_EQ(set.status, 0) << set.err;
    // Editing the first line keeps the mark at the start of the file. Unsetting that line leaves
    // the mark in front of the next line.
    EXPECT_EQ(read_file(main), "\xEF\xBB\xBFQK_initialUnits: English\nDrafting_arrowSize_MU: 4\n");
    Outcome unset = run_tool({"unset", main, "QK_initialUnits"});
    EXPECT_EQ(unset.status, 0) << unset.err;
    EXPECT_EQ(read_file(main), "\xEF\xBB\xBF"
                               "Drafting_arrowSize_MU: 4\n");
}

TEST(ReaderAgreement, StrictTellsTextTheReaderOrTheLoadDrops)
{
    Site site;
    // The explicit length keeps the NUL and what follows it in the string: 25 characters of name,
    // colon and "kept", then the NUL, the four of "lost" and the newline, 31 in all.
    site.append("main.dft", std::string("Drafting_units_note: kept\0lost\n", 31));
    // Forty characters against a field of 32, so the load drops eight.
    site.replace("Drafting_drawingName_EU", "Drafting_drawingName_EU: " + std::string(40, 'D'));
    Outcome run = run_tool({"validate", "--strict", "--format", "json", "--defaults", site.directory()});
    EXPECT_EQ(run.status, 1);
    std::vector<std::string> kinds;
    Json report = Json::parse(run.out);
    for (const Json& finding : report["strict"]) {
        kinds.push_back(finding["kind"]);
        if (finding["kind"] == "nul-byte")
            EXPECT_TRUE(contains(finding["problem"], "\"lost\" after it is dropped")) << finding.dump();
        if (finding["kind"] == "text-cut")
            EXPECT_TRUE(contains(finding["problem"], "the value has 40 characters, its field takes 32"))
                << finding.dump();
    }
    // Both kinds must be found, since the loop checks their wording only when they appear.
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "nul-byte"), kinds.end()) << run.out;
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "text-cut"), kinds.end()) << run.out;
}

// ---- get and describe ----------------------------------------------------------------------

// What get --value prints, set again, changes nothing.
TEST(GetValue, PrintsWhatAFileCarriesSoThatSettingItChangesNothing)
{
    Site site;
    // The trailing zero makes the file's text differ from the shortest form of the number. get
    // --value must give back text that set then finds unchanged.
    site.replace("Drafting_arrowSize_EU", "Drafting_arrowSize_EU: 0.1250");
    for (const char* name : {"QK_initialUnits", "Drafting_arrowSize_EU", "Drafting_angularSuppressZeros"}) {
        SCOPED_TRACE(name);
        Outcome value = run_tool({"get", "--value", name, "--defaults", site.directory()});
        ASSERT_EQ(value.status, 0);
        ASSERT_TRUE(value.out.ends_with("\n"));
        // Drops the one newline that get prints after the value.
        std::string text = value.out.substr(0, value.out.size() - 1);
        // A "(" would mean a note was printed along with the value.
        EXPECT_FALSE(contains(text, "(")) << text;
        Outcome set = run_tool({"set", site.file("main.dft"), name, text});
        EXPECT_EQ(set.out, site.file("main.dft") + ": unchanged\n") << set.err;
        Outcome json = run_tool({"get", "--value", "--format", "json", name, "--defaults", site.directory()});
        // The JSON form is the same value as a bare string.
        EXPECT_EQ(Json::parse(json.out), text);
    }
}

// A built-in value a file cannot carry as it is (" (", blanks at an end):
// get --value prints the form a file keeps, which set takes and which loads
// the built-in value again.
TEST(GetValue, BuiltInValuesAFileCannotCarryAsTheyAreRoundTripThroughSet)
{
    ScratchDirectory site;
    for (const char* file : prefbase::testing::kDefaultsFileNames)
        write_file(site.path() / file, "");
    const std::string main = (site.path() / "main.dft").string();
    // Gathers every default whose built-in value starts or ends with a blank, as the catalogue
    // listing gives it.
    Json catalogue = Json::parse(run_tool({"list", "--format", "json"}).out);
    std::vector<std::string> names;
    for (const Json& entry : catalogue["defaults"]) {
        std::string builtIn = entry["builtIn"];
        if (!builtIn.empty() && (builtIn.front() == ' ' || builtIn.back() == ' '))
            names.push_back(entry["name"]);
    }
    // Both names must be among them, so the round trip below is tested on at least two.
    for (const char* name : {"QKMGR_ModelPrefix", "QK_light_front_direction"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Outcome value = run_tool({"get", "--value", name, "--defaults", site.path()});
        ASSERT_EQ(value.status, 0) << value.err;
        std::string text = value.out.substr(0, value.out.size() - 1);
        // The printed form must not start with a blank.
        EXPECT_FALSE(text.starts_with(" ")) << text;
        Outcome set = run_tool({"set", main, name, text});
        EXPECT_EQ(set.status, 0) << set.err;
        // After set, get prints exactly what it printed before, so the file now loads the built-in
        // value again.
        EXPECT_EQ(run_tool({"get", "--value", name, "--defaults", site.path()}).out, value.out);
    }
    // So, after all the sets, no default differs from its built-in value.
    EXPECT_EQ(run_tool({"changed", "--defaults", site.path()}).out, "No default differs from its built-in value.\n");
}

// A default whose built-in value is empty, set empty by a file, is set by
// the file: get answers an empty line from there, not "no usable value" nor
// the built-in value, as git config answers a key set empty and as origins
// says.
TEST(GetValue, AnEmptyValueSetByAFileIsAnEmptyLineFromThatFile)
{
    struct Case {
        const char* name;
        const char* file;
    };
    const Case cases[] = {
        {"QK_cgm_custom_colors_cdf_WIN", "main.dft"},      // QK String
        {"Drafting_SFmachiningAllowanceList", "main.dft"}, // QK List
        {"QK_browserHomePage_UNX", "main.dft"},            // QK Dir List
        {"DIE_UpperPad_WearHoleFaceValue", "die.dft"},     // None
    };
    Site site;
    std::map<std::string, int> lines;
    // append gives the number of the line it wrote. get, its JSON form and origins must each
    // report that line.
    for (const Case& c : cases)
        lines[c.name] = site.append(c.file, std::string(c.name) + ":\n");
    Json origins = Json::parse(run_tool({"origins", "--format", "json", "--defaults", site.directory()}).out);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome value = run_tool({"get", "--value", c.name, "--defaults", site.directory()});
        EXPECT_EQ(value.status, 0) << value.err;
        EXPECT_EQ(value.out, "\n");
        Outcome text = run_tool({"get", c.name, "--defaults", site.directory()});
        EXPECT_EQ(text.status, 0) << text.err;
        // The text form is an empty line, then the file and line where the default was set.
        EXPECT_EQ(text.out, "\nfrom " + site.file(c.file) + ", line " + std::to_string(lines[c.name]) + "\n");
        Json json = Json::parse(run_tool({"get", c.name, "--format", "json", "--defaults", site.directory()}).out);
        EXPECT_EQ(json["source"], "file");
        EXPECT_EQ(json["line"], lines[c.name]);
        // The origins listing must agree for the same name.
        for (const Json& origin : origins["defaults"])
            if (origin["name"] == c.name) {
                EXPECT_EQ(origin["source"], "file");
                EXPECT_EQ(origin["line"], lines[c.name]);
            }
    }
}

// Two files that set a default on lines of the same number set it twice.
TEST(Describe, CountsSettingsOnLinesOfTheSameNumberInTwoFiles)
{
    ScratchDirectory site;
    for (const char* file : prefbase::testing::kDefaultsFileNames)
        write_file(site.path() / file, "");
    // Both files set each name on the same line number. describe must still count two settings and
    // give main.dft, read first, as the first.
    write_file(site.path() / "main.dft", "Drafting_arrowSize_EU: 0.2\nundeclaredFlag: 1\n");
    write_file(site.path() / "cam.dft", "Drafting_arrowSize_EU: 0.3\nundeclaredFlag: 2\n");
    const std::string main = (site.path() / "main.dft").string();
    for (auto [name, line] : {std::pair{"Drafting_arrowSize_EU", 1}, std::pair{"undeclaredFlag", 2}}) {
        SCOPED_TRACE(name);
        Outcome text = run_tool({"describe", name, "--defaults", site.path()});
        EXPECT_TRUE(contains(text.out, "(set 2 times, first at " + main + ", line " + std::to_string(line) + ")"))
            << text.out;
        Json json = Json::parse(run_tool({"describe", name, "--format", "json", "--defaults", site.path()}).out);
        EXPECT_EQ(json["defaults"][0]["setBy"]["count"], 2);
    }
}

TEST(Describe, TellsTheLoadTargetAndNamesTheLibraryReadsByName)
{
    Site site;
    site.append("main.dft", "QK_plotterName: hp7475\n");
    Outcome target = run_tool({"describe", "Drafting_arrowSize_EU"});
    // describe names where the load writes the value, here as acom and an offset.
    EXPECT_TRUE(contains(target.out, "load target: acom +184\n")) << target.out;
    // The plotter name is read by the plot defaults of earlier releases,
    // and by nothing in a library built without them.
    Outcome byName = run_tool({"describe", "QK_plotterName", "--defaults", site.directory()});
    // The build decides which of the two texts appears, and exactly one of them must.
    bool readByName = PREFBASE_HAS_PLOT_DEFAULTS;
    EXPECT_EQ(contains(byName.out, "the library reads it by name"), readByName) << byName.out;
    EXPECT_EQ(contains(byName.out, "no part of the system reads it"), !readByName) << byName.out;
}

// ---- Smaller texts ---------------------------------------------------------------------------

struct TextCase {
    const char* what;
    std::vector<std::string> arguments; // "SITE" stands for the site's directory
    const char* mainLine;               // appended to main.dft
    int status;
    const char* wanted;   // in standard output or error
    const char* unwanted; // in neither
};

TEST(SmallerTexts, SayWhatHappened)
{
    // Each case appends its line to main.dft and runs. Its wanted text must appear in output or
    // error, and its unwanted text in neither. A refused setting still exits 0 but is told.
    const TextCase cases[] = {
        {"a colon without a name",
         {"lint", "--defaults", "SITE"},
         ": novalue\n",
         1,
         "has no name before its colon",
         "no colon"},
        {"a name declared three times is suggested once",
         {"get", "Model_HoleTipAngel", "--defaults", "SITE"},
         "",
         1,
         "did you mean Model_HoleTipAngle or SMD_HoleTipAngle?",
         "Model_HoleTipAngle,"},
        {"--limit 0",
         {"search", "arrow", "--limit", "0"},
         "",
         2,
         "--limit: a whole number of 1 or more, not 0",
         "179769"},
        {"a usage error", {"get"}, "", 2, "NAME is required", "RequiredError"},
        {"an option list does not take", {"list", "--defaults", "SITE"}, "", 2, "--defaults", "no module"},
        {"--units on a name with its units",
         {"get", "Drafting_arrowSize_MU", "--units", "english", "--defaults", "SITE"},
         "",
         1,
         "ask for Drafting_arrowSize_EU",
         "Drafting_arrowSize_MU_EU"},
        {"a refused setting",
         {"changed", "--defaults", "SITE"},
         "QK_initialUnits: Imperial\n",
         0,
         "QK_initialUnits: \"Imperial\" refused (not a keyword of this default)",
         "No default differs from its built-in value.\n"},
    };
    for (const TextCase& test : cases) {
        SCOPED_TRACE(test.what);
        Site site;
        site.append("main.dft", test.mainLine);
        std::vector<std::string> arguments = test.arguments;
        // Every "SITE" argument becomes this case's directory.
        std::replace(arguments.begin(), arguments.end(), std::string("SITE"), site.directory().string());
        Outcome run = run_tool(arguments);
        EXPECT_EQ(run.status, test.status) << run.out << run.err;
        EXPECT_TRUE(contains(run.out + run.err, test.wanted)) << run.out << run.err;
        EXPECT_FALSE(contains(run.out + run.err, test.unwanted)) << run.out << run.err;
    }
}

// An empty main file leaves a thousand defaults unset: told in runs by
// module, not a thousand times.
TEST(SmallerTexts, DefaultsNoFileSetsAreToldInRuns)
{
    Site site;
    // Emptying main.dft leaves most defaults set by no file.
    write_file(site.path("main.dft"), "");
    Outcome run = run_tool({"validate", "--defaults", site.directory()});
    EXPECT_EQ(run.status, 1);
    size_t single = 0;
    for (const std::string& line : lines_of(run.out))
        single += line == "\t  Problem: Default is missing from the file.";
    // Fewer than 20 problems may be told one by one. The rest must come as one line per module.
    EXPECT_LT(single, 20u) << run.out.substr(0, 2000);
    EXPECT_TRUE(contains(run.out, " defaults of Drafting are missing: none of the files read sets them:\n"))
        << run.out.substr(0, 2000);
}

// ---- Overwrites ---------------------------------------------------------------------------------

TEST(Overwrites, TemplateAndReferenceKeepFilesTheToolDidNotWrite)
{
    ScratchDirectory scratch;
    fs::path own = scratch.path() / "own.dft";
    write_file(own, "QK_initialUnits: Metric\n");
    // own.dft was written here, not by the tool, so template refuses with status 2, names --force
    // and leaves the file untouched.
    Outcome refused = run_tool({"template", "QK", "-o", own.string()});
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(contains(refused.err, "--force")) << refused.err;
    EXPECT_EQ(read_file(own), "QK_initialUnits: Metric\n");
    EXPECT_EQ(run_tool({"template", "QK", "-o", own.string(), "--force"}).status, 0);
    // After the forced write the file is the tool's own, so a plain run may replace it.
    EXPECT_EQ(run_tool({"template", "QK", "-o", own.string()}).status, 0) << "its own file is replaced";

    fs::path html = scratch.path() / "site";
    fs::create_directory(html);
    write_file(html / "index.html", "<p>our intranet</p>\n");
    // reference --html follows the same rule over a directory holding a page the tool did not
    // write.
    Outcome site = run_tool({"reference", "--html", html.string()});
    EXPECT_EQ(site.status, 2);
    EXPECT_TRUE(contains(site.err, "--force")) << site.err;
    EXPECT_EQ(read_file(html / "index.html"), "<p>our intranet</p>\n");
    EXPECT_EQ(run_tool({"reference", "--html", html.string(), "--force"}).status, 0);
    EXPECT_EQ(run_tool({"reference", "--html", html.string()}).status, 0) << "its own site is replaced";
}

} // namespace
