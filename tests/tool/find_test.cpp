// Finding and comparing defaults: the ranking of "search" (the reference
// site ranks the same way), "search" and "diff" as users run them, JSON from
// every command that prints data, and module names in any case.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "prefbase/version.h"
#include "tests/tool/tool_runner.h"
#include "tools/prefbase/name_search.h"

namespace {

using namespace prefbase::tool_testing;
using prefbase::tool::Rank;
using prefbase::tool::SearchCandidate;
using Json = nlohmann::json;

// The bundled example site. Site copies its files, and the diff that is checked against "changed"
// uses it as one side.
const fs::path kExamples = fs::path(PREFBASE_SOURCE_DIR) / "examples/defaults";

// ---- Ranking ---------------------------------------------------------------------

SearchCandidate declared(const std::string& module, const std::string& name,
                         std::vector<prefbase::tool::SearchField> fields = {})
{
    // The middle field is the length of the module name plus its underscore, 9 for "Drafting". In
    // the full name module + "_" + name, the name part therefore starts at that index. Any extra
    // fields, such as a keyword or a module title, are moved in as the candidate's other texts.
    return {module + "_" + name, module.size() + 1, std::move(fields)};
}

// The hits that match every word, best first.
std::vector<std::string> ranked(const std::vector<SearchCandidate>& candidates, const std::string& query)
{
    // query_words splits the one query string into words. hit.candidate indexes back into
    // candidates, and the hits already come in ranked order, so names keeps that order. Partial
    // hits are dropped, so a query that no candidate fully matches gives an empty list rather than
    // the best partial ones.
    std::vector<std::string> names;
    for (const auto& hit : prefbase::tool::search_candidates(candidates, prefbase::tool::query_words({query})))
        if (!hit.partial)
            names.push_back(candidates[hit.candidate].name);
    return names;
}

// Each expected entry shows one step of the ladder for "arrow". It equals the name part, starts
// the name part, is the whole word in "leaderArrow", starts the word "Arrowhead", sits inside
// "narrow", and for gapSize is found only in its keyword text.
TEST(SearchRanking, ExactThenPrefixThenWholeWordThenWordStartThenInsideThenOtherTexts)
{
    // Listed worst first, so that catalogue order cannot pass for ranking.
    const std::vector<SearchCandidate> candidates = {
        declared("Drafting", "gapSize", {{"keyword", "arrowTip"}}),
        declared("Drafting", "narrowGap"),
        declared("Drafting", "leaderArrowhead"),
        declared("Drafting", "leaderArrow"),
        declared("Drafting", "arrowheadStyle"),
        declared("Drafting", "arrowSize_EU"),
        declared("Drafting", "arrow"),
    };
    // The query is upper case and goes through query_words, so this expectation also shows that
    // case does not matter.
    EXPECT_EQ(ranked(candidates, "ARROW"),
              (std::vector<std::string>{"Drafting_arrow", "Drafting_arrowSize_EU", "Drafting_arrowheadStyle",
                                        "Drafting_leaderArrow", "Drafting_leaderArrowhead", "Drafting_narrowGap",
                                        "Drafting_gapSize"}));
    // Here the word list is given directly, skipping query_words. The ranks must line up with the
    // names above: Prefix twice for the two names beginning "arrow", and Other for the candidate
    // matched only through its keyword.
    std::vector<Rank> ranks;
    for (const auto& hit : prefbase::tool::search_candidates(candidates, {"arrow"}))
        ranks.push_back(hit.rank);
    EXPECT_EQ(ranks, (std::vector<Rank>{Rank::Exact, Rank::Prefix, Rank::Prefix, Rank::WholeWord, Rank::WordStart,
                                        Rank::Inside, Rank::Other}));
}

// A candidate's place comes from its weakest word. With "hole tip", the HoleTipAngle names rank
// WholeWord at worst, the Flange names rank Inside, and HoleDepth ranks only Other because "tip"
// is found only in its built-in value text.
TEST(SearchRanking, EveryWordMustMatchAndTheWorstWordRanks)
{
    const std::vector<SearchCandidate> candidates = {
        declared("DFM", "FlangedHoleMultipleRadius"),
        declared("DFM", "FlangeToHoleMultipleThickness"),
        declared("Model", "HoleTipAngle"),
        declared("SMD", "HoleTipAngle"),
        declared("Model", "HoleDepth", {{"built-in value", "tip"}}),
    };
    struct Case {
        std::string query;
        std::vector<std::string> expected;
    };
    // The cases also pin the query rules. Doubled spaces and capitals change nothing, and a word
    // may span the module prefix and the whole name. One unmatched word empties the result, and a
    // query of spaces alone gives no words and so no hits.
    const std::vector<Case> cases = {
        // "tip" inside "Multiple" is worse than "Tip" as a word, though both hold "Hole".
        {"hole tip",
         {"Model_HoleTipAngle", "SMD_HoleTipAngle", "DFM_FlangedHoleMultipleRadius",
          "DFM_FlangeToHoleMultipleThickness", "Model_HoleDepth"}},
        {"Hole  TIP",
         {"Model_HoleTipAngle", "SMD_HoleTipAngle", "DFM_FlangedHoleMultipleRadius",
          "DFM_FlangeToHoleMultipleThickness", "Model_HoleDepth"}},
        {"smd_holetipangle", {"SMD_HoleTipAngle"}},
        {"hole nowhere", {}},
        {"   ", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ranked(candidates, c.query), c.expected) << c.query;
}

TEST(SearchRanking, NamesBreakIntoWordsAtUnderscoresAndCapitalsAfterSmallLettersOrDigits)
{
    struct Case {
        std::string name;
        std::string word;
        Rank rank;
    };
    // A word starts at an underscore and at a capital that follows a small letter or a digit, so
    // "line2Width" splits into "line2" and "Width". The search word "2wi" straddles that break and
    // ranks only Inside. A word that begins the full name, module included, ranks Prefix, as
    // "drafting_arr" does.
    const std::vector<Case> cases = {
        {"Drafting_AEcharSize", "char", Rank::Inside}, // "AEchar" is one word: a capital after a capital
        {"Drafting_AEcharSize", "size", Rank::WholeWord},    {"Drafting_line2Width", "width", Rank::WholeWord},
        {"Drafting_line2Width", "2wi", Rank::Inside},        {"Drafting_arrowSize_EU", "eu", Rank::WholeWord},
        {"Drafting_arrowSize_EU", "siz", Rank::WordStart},   {"Drafting_arrowSize_EU", "drafting_arr", Rank::Prefix},
        {"Drafting_arrowSize_EU", "nothing", Rank::NoMatch},
    };
    for (const Case& c : cases)
        EXPECT_EQ(prefbase::tool::name_rank(c.word, declared("Drafting", c.name.substr(9))), c.rank)
            << c.name << " " << c.word;
}

// Each case tests one kind of other spelling. These are colour for color, folder and directory for
// Dir, the phrase "hidden line" for hl, metric and mm for _MU, inch and english for _EU, and a
// module title field for the SMD default. A phrase may move among the query's words as a whole,
// but its own words must stay together and in order.
TEST(SearchRanking, SynonymsPhrasesAndUnitWordsFindTheNamesOtherSpellings)
{
    const std::vector<SearchCandidate> candidates = {
        declared("Drafting", "lineFont"),
        declared("Drafting", "hlFont"),
        declared("Drafting", "arrowSize_EU"),
        declared("Drafting", "arrowSize_MU"),
        declared("QK", "drawingBackgroundColor"),
        declared("QK", "initialPartDir_UNX"),
        declared("QK", "partColour", {{"keyword", "dashed"}}),
        declared("SMD", "Gauge", {{"module", "Sheet Metal Design"}}),
    };
    struct Case {
        std::string query;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"background colour", {"QK_drawingBackgroundColor"}},
        {"Part Folder", {"QK_initialPartDir_UNX"}},
        {"part directory", {"QK_initialPartDir_UNX"}},
        {"hidden line font", {"Drafting_hlFont"}},
        {"font hidden line", {"Drafting_hlFont"}},
        {"hidden font line", {}}, // a phrase only in its order
        {"arrow size metric", {"Drafting_arrowSize_MU"}},
        {"arrow mm", {"Drafting_arrowSize_MU"}},
        {"arrow size inch", {"Drafting_arrowSize_EU"}},
        {"ARROW ENGLISH", {"Drafting_arrowSize_EU"}},
        {"sheet metal", {"SMD_Gauge"}},
        // A word finds its own spelling and its synonyms alike.
        {"colour", {"QK_partColour", "QK_drawingBackgroundColor"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ranked(candidates, c.query), c.expected) << c.query;
}

// When no candidate matches every word, the hits are those that match the most words, each flagged
// partial. matches holds one entry per query word, in query order, with NoMatch for each word that
// was missed.
TEST(SearchRanking, WithoutAFullMatchTheCandidatesMatchingTheMostWordsArePartialHits)
{
    const std::vector<SearchCandidate> candidates = {
        declared("Model", "HoleTipAngle"),
        declared("Model", "HoleDepth"),
        declared("SMD", "FlangeAngle"),
    };
    struct Case {
        std::string query;
        std::vector<std::string> names;
        bool partial;
        std::vector<Rank> ranks; // of the first hit, word by word
    };
    // "hole tip nowhere" leaves one candidate with two of three words, so only that one returns.
    // "nowhere hole" leaves two candidates with one word each, and both return. "nowhere" matches
    // nothing, so it gives no hits at all, not partial ones.
    const std::vector<Case> cases = {
        {"hole angle", {"Model_HoleTipAngle"}, false, {Rank::Prefix, Rank::WholeWord}},
        {"hole tip nowhere", {"Model_HoleTipAngle"}, true, {Rank::Prefix, Rank::WholeWord, Rank::NoMatch}},
        {"nowhere hole", {"Model_HoleDepth", "Model_HoleTipAngle"}, true, {Rank::NoMatch, Rank::Prefix}},
        {"nowhere", {}, false, {}},
    };
    for (const Case& c : cases) {
        auto hits = prefbase::tool::search_candidates(candidates, prefbase::tool::query_words({c.query}));
        std::vector<std::string> names;
        for (const auto& hit : hits) {
            names.push_back(candidates[hit.candidate].name);
            // All hits of one query share one partial flag, so each hit is checked against the
            // case's flag.
            EXPECT_EQ(hit.partial, c.partial) << c.query;
        }
        EXPECT_EQ(names, c.names) << c.query;
        // Without hits there is no first hit whose word ranks could be compared.
        if (hits.empty())
            continue;
        std::vector<Rank> ranks;
        for (const auto& match : hits[0].matches)
            ranks.push_back(match.rank);
        EXPECT_EQ(ranks, c.ranks) << c.query;
    }
}

// ---- search ------------------------------------------------------------------------

TEST(SearchCommand, RanksFiltersAndExitsAsGrepDoes)
{
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string firstLine; // the first line begins with it; "" for no output
        std::string everyLine; // every line begins with it
    };
    // Output lines are tab-separated: name, type, value, and how the hit matched. The status is 0
    // for hits and 1 for none, and also 1 when only partial hits are printed. Several arguments
    // act as one query. Texts besides the name, such as a load target or a keyword of a keyword
    // default, are searched too and are named in the last column. A --module value takes any case,
    // and repeated --module options together widen the search.
    const std::vector<Case> cases = {
        {{"hole", "tip"}, 0, "Model_HoleTipAngle\tFreal\t118.0\twhole word", ""},
        {{"HOLE TIP"}, 0, "Model_HoleTipAngle\t", ""},
        {{"drafting_arrowsize_eu"}, 0, "Drafting_arrowSize_EU\tFreal\t0.125\texact name", ""},
        {{"acom", "+184"}, 0, "Drafting_arrowSize_EU\tFreal\t0.125\tother text: load target acom +184", ""},
        {{"suppressleading"}, 0, "Drafting_angularSuppressZeros\tQK Value\tdisplayZeros\tother text: keyword", ""},
        {{"--module", "DRAFTING", "arrowsize"}, 0, "Drafting_arrowSize_EU\t", "Drafting_"},
        {{"--module", "smd", "--module", "model", "hole", "tip"}, 0, "Model_HoleTipAngle\t", ""},
        {{"zzz-nothing"}, 1, "", ""},
        // No default matches every word: those that match the most, marked.
        {{"hole", "zzz-nothing"}, 1, "SMD_HoleType\tQK Value\tpunch\tpartial, without zzz-nothing: prefix", ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"search"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        Outcome run = run_tool(arguments);
        std::string shown = ::testing::PrintToString(c.arguments);
        EXPECT_EQ(run.status, c.status) << shown << run.err;
        std::vector<std::string> lines = lines_of(run.out);
        // An empty firstLine stands for no output at all. Standard output must then be empty, and
        // the prefix checks are skipped.
        if (c.firstLine.empty()) {
            EXPECT_EQ(run.out, "") << shown;
            continue;
        }
        ASSERT_FALSE(lines.empty()) << shown;
        // rfind starting at 0 can only match at position 0, so a result of 0 means the line begins
        // with the expected text.
        EXPECT_EQ(lines[0].rfind(c.firstLine, 0), 0u) << shown << ": " << lines[0];
        for (const std::string& line : lines)
            EXPECT_EQ(line.rfind(c.everyLine, 0), 0u) << shown << ": " << line;
    }
}

// What an administrator means by the words, and the default that answers
// first.
TEST(SearchCommand, ForgivesWording)
{
    struct Case {
        std::string query;
        std::string first; // "" for no hit
    };
    // An empty expectation means no hit, so the status must be 1. The prefix check then compares
    // two empty strings and holds trivially. The parenthesis in the last column names the spelling
    // a query word was taken as.
    const std::vector<Case> cases = {
        {"arrow size metric", "Drafting_arrowSize_MU\tFreal\t3.175\twhole word (metric as _MU)"},
        {"sheet metal", "SMD_"},
        {"hidden line font", "Drafting_hlFont\tQK Value\tdashed\twhole word (hidden line as hl)"},
        // Only the plot defaults of earlier releases read the plotter's name.
        {"plotter", PREFBASE_HAS_PLOT_DEFAULTS ? "QK_plotterName\tNone\t\twhole word" : ""},
        {"background colour", "QK_drawingBackgroundColor\tQK Color\t1\twhole word (colour as color)"},
        {"part directory", "QK_initialPartDir_UNX\t"},
    };
    for (const Case& c : cases) {
        Outcome run = run_tool({"search", c.query});
        EXPECT_EQ(run.status, c.first.empty() ? 1 : 0) << c.query << run.err;
        std::vector<std::string> lines = lines_of(run.out);
        std::string first = lines.empty() ? "" : lines[0];
        EXPECT_EQ(first.substr(0, c.first.size()), c.first) << c.query;
    }
}

TEST(SearchCommand, MarksPartialHitsAndSaysSo)
{
    // One of the three words is never found. The best partial hit is still printed, the status is
    // 1 as for no hit, and standard error says why. Every line, not only the first, must carry the
    // partial mark that names the missing word.
    Outcome run = run_tool({"search", "hole", "tip", "zzz-nothing"});
    EXPECT_EQ(run.status, 1);
    std::vector<std::string> lines = lines_of(run.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Model_HoleTipAngle\tFreal\t118.0\tpartial, without zzz-nothing: whole word");
    for (const std::string& line : lines)
        EXPECT_NE(line.find("\tpartial, without zzz-nothing: "), std::string::npos) << line;
    EXPECT_EQ(run.err, "prefbase: no default matches every word; these match the most\n");
    // The help says what is forgiven, from the search's own tables (wide,
    // so that no phrase is wrapped).
    Outcome help = run_tool({"search", "--help"}, {{"COLUMNS", "1000"}});
    for (const char* said : {"marked partial", "colour/color", "hidden line/hl", "english, inch, in: _EU"})
        EXPECT_NE(help.out.find(said), std::string::npos) << said;
}

TEST(SearchCommand, LimitsTheHitsAndSaysHowManyMore)
{
    // The same query runs with and without a limit. The limited output must be exactly the first
    // unlimited line, and the count on standard error is the rest: six unlimited lines give "5
    // more hits". At least three lines are required, so at least two hits are held back.
    Outcome all = run_tool({"search", "hole"});
    Outcome one = run_tool({"search", "hole", "--limit", "1"});
    ASSERT_EQ(one.status, 0) << one.err;
    std::vector<std::string> lines = lines_of(all.out);
    ASSERT_GT(lines.size(), 2u);
    EXPECT_EQ(one.out, lines[0] + "\n");
    EXPECT_EQ(one.err, "prefbase: " + std::to_string(lines.size() - 1) + " more hits (raise --limit)\n");
}

TEST(SearchCommand, WithASiteFindsWhatTheFilesSetAndNamesNoTableDeclares)
{
    // with_defaults adds site files to the run, and that is what makes a name no table declares
    // findable. The lowercase query still reports undeclaredFlag as an exact name, with type None
    // and an empty value.
    Outcome undeclared = run_tool(with_defaults({"search", "undeclaredflag"}));
    EXPECT_EQ(undeclared.status, 0) << undeclared.err;
    EXPECT_EQ(undeclared.out, "undeclaredFlag\tNone\t\texact name\n");
    // 0.3 is the value cam.dft sets; no built-in value or name holds it.
    Outcome value = run_tool(with_defaults({"search", "arrowsize", "0.3"}));
    EXPECT_EQ(value.out, "Drafting_arrowSize_EU\tFreal\t0.125\tother text: value 0.3\n");
    EXPECT_EQ(run_tool({"search", "undeclaredflag"}).status, 1) << "without files no such name";
}

TEST(SearchCommand, RefusesBadUsage)
{
    // Each of these is a usage error: no query, an unknown module, a limit of zero, or an unknown
    // format. All must exit with 2 and print nothing on standard output, which keeps them apart
    // from the 1 of a search that finds nothing.
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"search"},
                                               {"search", "x", "--module", "nosuch"},
                                               {"search", "x", "--limit", "0"},
                                               {"search", "x", "--format", "xml"}}) {
        Outcome run = run_tool(arguments);
        EXPECT_EQ(run.status, 2) << ::testing::PrintToString(arguments);
        EXPECT_EQ(run.out, "");
    }
}

// ---- diff ----------------------------------------------------------------------------

// A copy of the bundled examples (every default at its built-in value), to
// edit.
class Site {
public:
    // Copies each file named in kDefaultsFileNames from the examples into this Site's own scratch
    // directory. Every Site therefore starts from the same files, and edits to one Site never
    // reach the examples or another Site.
    Site()
    {
        for (const char* name : prefbase::testing::kDefaultsFileNames)
            fs::copy_file(kExamples / name, directory_.path() / name);
    }
    std::string directory() const { return directory_.path().string(); }
    std::string file(const std::string& name) const { return (directory_.path() / name).string(); }
    // Appends a line and gives its number.
    int append(const std::string& name, const std::string& line) const
    {
        std::string before = read_file(file(name));
        write_file(file(name), before + line + "\n");
        return static_cast<int>(std::count(before.begin(), before.end(), '\n')) + 1;
    }
    // Replaces the one line `from` by `to` and gives its number.
    int replace(const std::string& name, const std::string& from, const std::string& to) const
    {
        std::string text = read_file(file(name));
        // A newline on each side of the search text means only a whole line matches, not a longer
        // line that merely starts with the same text. The line must therefore follow another line
        // and end with a newline.
        size_t at = text.find("\n" + from + "\n");
        EXPECT_NE(at, std::string::npos) << from;
        // at points at the newline before the line, so the replacement starts one character later
        // and keeps that newline.
        text.replace(at + 1, from.size(), to);
        write_file(file(name), text);
        return static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at) + 1, '\n')) + 1;
    }

private:
    // The scratch directory that holds this Site's copies. directory() and file() give paths into
    // it.
    ScratchDirectory directory_;
};

TEST(DiffCommand, ListsWhatLoadsDifferentlyWithTheFileAndLineOnEachSide)
{
    // The left site gains a die.dft setting, which loads over the English that both copies set in
    // main.dft. The right site changes a line in place and adds an MU setting to caemotion.dft.
    // Replacing a line keeps its position, so changed is the line number on both sides.
    Site left;
    Site right;
    int removed = left.append("die.dft", "QK_initialUnits: Metric");
    int changed = right.replace("modeling.dft", "Model_HoleTipAngle: 118.0", "Model_HoleTipAngle: 90");
    int added = right.append("caemotion.dft", "Drafting_arrowSize_MU: 5");
    // Written differently, loads the same: no difference.
    right.replace("main.dft", "Drafting_arrowSize_EU: 0.125", "Drafting_arrowSize_EU: 0.1250");

    Outcome run = run_tool({"diff", left.directory(), right.directory()});
    EXPECT_EQ(run.status, 1) << run.err;
    // The units and arrow expectations stop at ", line " because those settings sit at lines of
    // the example main.dft that the test does not compute.
    std::string hole = "Model_HoleTipAngle: 118.0 (" + left.file("modeling.dft") + ", line " + std::to_string(changed) +
                       ") -> 90 (" + right.file("modeling.dft") + ", line " + std::to_string(changed) + ")";
    std::string units = "QK_initialUnits: Metric (" + left.file("die.dft") + ", line " + std::to_string(removed) +
                        ") -> English (" + right.file("main.dft") + ", line ";
    std::string arrow = "Drafting_arrowSize_MU: 3.175 (" + left.file("main.dft") + ", line ";
    std::vector<std::string> lines = lines_of(run.out);
    ASSERT_EQ(lines.size(), 4u) << run.out;
    EXPECT_EQ(lines[3], "3 defaults differ.");
    // The three difference lines come in no pinned order, so they are sorted by name before
    // comparing, and the summary line stays last.
    std::sort(lines.begin(), lines.begin() + 3);
    EXPECT_EQ(lines[0].rfind(arrow, 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(") -> 5 (" + right.file("caemotion.dft") + ", line " + std::to_string(added) + ")"),
              std::string::npos)
        << lines[0];
    EXPECT_EQ(lines[1], hole);
    EXPECT_EQ(lines[2].rfind(units, 0), 0u) << lines[2];

    Outcome json = run_tool({"diff", left.directory(), right.directory(), "--format", "json"});
    EXPECT_EQ(json.status, 1);
    // The JSON repeats the same three names and gives the left directory as "a". The undeclared
    // list is empty because every name set here is declared.
    Json report = Json::parse(json.out);
    EXPECT_EQ(report["total"], 3);
    EXPECT_EQ(report["a"], left.directory());
    std::vector<std::string> names;
    for (const Json& difference : report["differ"])
        names.push_back(difference["name"]);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Drafting_arrowSize_MU", "Model_HoleTipAngle", "QK_initialUnits"}));
    EXPECT_EQ(report["undeclared"], Json::array());

    // A site compared with itself exits 0 with the no-difference message.
    Outcome same = run_tool({"diff", left.directory(), left.directory()});
    EXPECT_EQ(same.status, 0) << same.err;
    EXPECT_EQ(same.out, "No default differs.\n");
}

// One default on each side, the other six files empty.
TEST(DiffCommand, ComparesValuesAsTheyLoad)
{
    struct Case {
        std::string left;
        std::string right;
        bool differ;
    };
    // lay_files puts the text in main.dft, as the refused report below shows, and an empty text
    // leaves only built-in values. What counts is what loads, not what is written. A trailing
    // zero, a later setting over an earlier one, and a keyword in another case all load alike. So
    // does a refused keyword, which falls back to the built-in value.
    const std::vector<Case> cases = {
        {"Drafting_arrowSize_MU: 3.1750", "", false},
        {"Drafting_arrowSize_MU: 5", "", true},
        {"Drafting_arrowSize_MU: 5\nDrafting_arrowSize_MU: 3.175", "", false}, // the last setting loads
        {"Drafting_angularSuppressZeros: SUPPRESSLEADINGZEROS", "Drafting_angularSuppressZeros: suppressLeadingZeros",
         false},
        {"Drafting_angularSuppressZeros: everyZero", "", false}, // refused: the built-in value loads
        {"Drafting_angularSuppressZeros: everyZero", "Drafting_angularSuppressZeros: suppressLeadingZeros", true},
        // What the template writes for a built-in value no file can carry.
        {"DFM_AdvisorStandardsVersionLine2: Production Use", "", false},
    };
    for (const Case& c : cases) {
        ScratchDirectory left;
        ScratchDirectory right;
        lay_files(left.path(), c.left + "\n");
        lay_files(right.path(), c.right + "\n");
        Outcome run = run_tool({"diff", left.path().string(), right.path().string()});
        EXPECT_EQ(run.status, c.differ ? 1 : 0) << c.left << " | " << c.right << "\n" << run.out << run.err;
    }
    // Checks the wording for a refused value. The left side shows the value as written, its line,
    // and the built-in value that loads in its place.
    ScratchDirectory left;
    ScratchDirectory right;
    lay_files(left.path(), "Drafting_angularSuppressZeros: everyZero\n");
    lay_files(right.path(), "Drafting_angularSuppressZeros: suppressLeadingZeros\n");
    Outcome refused = run_tool({"diff", left.path().string(), right.path().string()});
    EXPECT_EQ(lines_of(refused.out).at(0), "Drafting_angularSuppressZeros: everyZero (" +
                                               (left.path() / "main.dft").string() +
                                               ", line 1; refused: built-in displayZeros) -> suppressLeadingZeros (" +
                                               (right.path() / "main.dft").string() + ", line 1)");
}

TEST(DiffCommand, ListsNamesNoTableDeclaresApart)
{
    ScratchDirectory left;
    ScratchDirectory right;
    // Each side sets two names that no table declares; one of them is shared and set alike. No
    // declared default differs, yet the status is 1 because two undeclared names differ. Each is
    // listed with its file and line, or with "(not set)".
    lay_files(left.path(), "Draftng_arrowSize_EU: 1\nQK_plotNodeName: node1\n");
    lay_files(right.path(), "QK_plotNodeName: node1\nundeclaredFlag: on\n");
    std::string leftMain = (left.path() / "main.dft").string();
    std::string rightMain = (right.path() / "main.dft").string();
    Outcome run = run_tool({"diff", left.path().string(), right.path().string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "No default differs.\n\nNames no table declares (no default receives them):\n"
                       "Draftng_arrowSize_EU: 1 (" +
                           leftMain +
                           ", line 1) -> (not set)\n"
                           "QK_plotNodeName: node1 (the same on both sides)\n"
                           "undeclaredFlag: (not set) -> on (" +
                           rightMain +
                           ", line 2)\n"
                           "3 names no table declares, 2 differ.\n");

    lay_files(right.path(), "QK_plotNodeName: node1\nDraftng_arrowSize_EU: 1\n");
    Outcome same = run_tool({"diff", left.path().string(), right.path().string(), "--format", "json"});
    EXPECT_EQ(same.status, 0) << "undeclared names set alike are no difference";
    Json report = Json::parse(same.out);
    EXPECT_EQ(report["undeclared"].size(), 2u);
    EXPECT_EQ(report["undeclared"][0]["same"], true);
    EXPECT_EQ(report["undeclared"][0]["b"]["line"], 2);
}

// The sites are read without loading: the result must be what loading gives,
// which "changed" reports from the engine.
TEST(DiffCommand, AgreesWithChangedAgainstBuiltInValues)
{
    // The differing names from the JSON diff must equal, in the same order, those "changed"
    // reports for the site with_defaults supplies. The non-empty check stops two empty lists from
    // passing.
    Outcome diff = run_tool({"diff", kExamples.string(), kBasic.string(), "--format", "json"});
    Outcome changed = run_tool(with_defaults({"changed", "--format", "json"}));
    ASSERT_EQ(changed.status, 0) << changed.err;
    const Json differences = Json::parse(diff.out);
    const Json changes = Json::parse(changed.out);
    std::vector<std::string> differ;
    for (const Json& difference : differences["differ"])
        differ.push_back(difference["name"]);
    std::vector<std::string> fromChanged;
    for (const Json& change : changes["changed"])
        fromChanged.push_back(change["name"]);
    EXPECT_EQ(differ, fromChanged);
    EXPECT_FALSE(differ.empty());
}

TEST(DiffCommand, ASiteThatCannotBeReadIsAnError)
{
    // A complete site whose cam.dft is replaced by a directory, so that reading that one file is
    // the only failure.
    ScratchDirectory directoryFile;
    lay_files(directoryFile.path(), "");
    fs::remove(directoryFile.path() / "cam.dft");
    fs::create_directory(directoryFile.path() / "cam.dft");
    ScratchDirectory scratch;
    // The scratch directory holds an empty regular file "plain" and nothing called "none".
    write_file(scratch.path() / "plain", "");
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // Each case is a usage or read error: exit 2, nothing on standard output, and exactly the
    // message given. When a directory and a plain file are mixed, the message names the directory
    // first whichever order they come in. /dev/null is refused as not a regular file.
    const std::vector<Case> cases = {
        {{(scratch.path() / "none").string(), kBasic.string()},
         "prefbase: " + (scratch.path() / "none").string() + ": No such file or directory\n"},
        {{kBasic.string(), (scratch.path() / "plain").string()},
         "prefbase: diff compares two sites or two defaults files: " + kBasic.string() + " is a directory, " +
             (scratch.path() / "plain").string() + " is not\n"},
        {{(scratch.path() / "plain").string(), scratch.path().string()},
         "prefbase: diff compares two sites or two defaults files: " + scratch.path().string() + " is a directory, " +
             (scratch.path() / "plain").string() + " is not\n"},
        {{(scratch.path() / "plain").string(), "/dev/null"},
         "prefbase: /dev/null: not a regular file (a FIFO, device or socket is neither read nor written)\n"},
        {{directoryFile.path().string(), kBasic.string()},
         "prefbase: " + (directoryFile.path() / "cam.dft").string() + ": Is a directory\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"diff"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        Outcome run = run_tool(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.message);
    }
    EXPECT_EQ(run_tool({"diff", kBasic.string()}).status, 2) << "two sites are needed";
}

// A site without one of the seven files would not start; against a site
// that has it, that is the first difference to tell, and no reason to stop.
TEST(DiffCommand, AFileOneSiteLacksIsADifference)
{
    // Both sites start complete but empty. The left then sets MU in cam.dft, the right loses
    // cam.dft, and both lose die.dft. The file only one side has is reported first, and on the
    // right the MU value falls back to the built-in 3.175.
    ScratchDirectory left;
    ScratchDirectory right;
    lay_files(left.path(), "");
    lay_files(right.path(), "");
    write_file(left.path() / "cam.dft", "Drafting_arrowSize_MU: 5\n");
    fs::remove(right.path() / "cam.dft");
    fs::remove(left.path() / "die.dft");
    fs::remove(right.path() / "die.dft"); // lacked by both: no difference between them
    const std::string leftCam = (left.path() / "cam.dft").string();
    const std::string rightCam = (right.path() / "cam.dft").string();

    Outcome run = run_tool({"diff", left.path().string(), right.path().string()});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "Only in " + left.path().string() + ": cam.dft (" + rightCam +
                           " is missing)\n"
                           "Drafting_arrowSize_MU: 5 (" +
                           leftCam + ", line 1) -> 3.175 (built-in)\n1 default differs.\n");

    // Nothing in the file the other site lacks: still a difference.
    write_file(left.path() / "cam.dft", "");
    // Here cam.dft is emptied and the sides are swapped. The missing file alone still gives status
    // 1 while no default differs. The "Only in" line names the site that has the file, whichever
    // side it is on.
    Outcome empty = run_tool({"diff", right.path().string(), left.path().string()});
    EXPECT_EQ(empty.status, 1) << empty.err;
    EXPECT_EQ(empty.out,
              "Only in " + left.path().string() + ": cam.dft (" + rightCam + " is missing)\nNo default differs.\n");

    Outcome json = run_tool({"diff", right.path().string(), left.path().string(), "--format", "json"});
    EXPECT_EQ(json.status, 1);
    Json report = Json::parse(json.out);
    // The right site is passed first here, so the missing file is on side "a". total counts
    // defaults only and stays 0.
    EXPECT_EQ(report["missingFiles"], Json::parse(R"([{"file": ")" + rightCam + R"(", "side": "a"}])"));
    EXPECT_EQ(report["total"], 0);

    // When both sides lack die.dft and cam.dft, there is no missing-file entry and the status is
    // 0.
    Outcome same = run_tool({"diff", right.path().string(), right.path().string(), "--format", "json"});
    EXPECT_EQ(same.status, 0) << same.out << same.err;
    EXPECT_EQ(Json::parse(same.out)["missingFiles"], Json::array());
}

TEST(DiffCommand, ComparesTwoDefaultsFiles)
{
    ScratchDirectory scratch;
    const std::string left = (scratch.path() / "left.dft").string();
    const std::string right = (scratch.path() / "right.dft").string();
    write_file(left, "Model_HoleTipAngle: 90\nDrafting_arrowSize_MU: 3.1750\nundeclaredFlag: on\n");
    write_file(right, "! the same arrow size, written otherwise\nDrafting_arrowSize_MU: 3.175\n"
                      "Model_HoleTipAngle: 118\n");

    Outcome run = run_tool({"diff", left, right});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.out, "Model_HoleTipAngle: 90 (" + left + ", line 1) -> 118 (" + right +
                           ", line 3)\n1 default differs.\n\n"
                           "Names no table declares (no default receives them):\n"
                           "undeclaredFlag: on (" +
                           left + ", line 3) -> (not set)\n1 name no table declares, 1 differs.\n");

    Outcome json = run_tool({"diff", left, right, "--format", "json"});
    EXPECT_EQ(json.status, 1);
    Json report = Json::parse(json.out);
    // "compared" tells files apart from sites. missingFiles is still present when whole files are
    // compared, and it is empty.
    EXPECT_EQ(report["compared"], "files");
    EXPECT_EQ(report["a"], left);
    EXPECT_EQ(report["differ"][0]["b"]["line"], 3);
    EXPECT_EQ(report["missingFiles"], Json::array());

    Outcome same = run_tool({"diff", right, right});
    EXPECT_EQ(same.status, 0) << same.err;
    EXPECT_EQ(same.out, "No default differs.\n");
}

// ---- JSON from every command that prints data ------------------------------------------

TEST(JsonOutput, EveryDataCommandPrintsOneObject)
{
    const std::string basic = kBasic.string();
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string pointer;
        Json expected;
    };
    // Each case appends --format json to one command and checks one value, found by a JSON pointer
    // into the single output object. For example, "/findings/0/suggestions" is the suggestions
    // array of the first lint finding. The get cases show a shortened name answered by
    // Drafting_arrowSize_EU, values as strings, lists as arrays, and a keyword default's code as a
    // number.
    const std::vector<Case> cases = {
        {{"get", "Drafting_arrowSize", "--defaults", basic}, 0, "/answered", "Drafting_arrowSize_EU"},
        {{"get", "Drafting_arrowSize", "--defaults", basic}, 0, "/value", "0.3"},
        {{"get", "Drafting_arrowSize", "--defaults", basic}, 0, "/line", 3},
        {{"get", "Drafting_AEcharSizeMenu", "--defaults", basic}, 0, "/value", Json({"1.0", "\"2 5\"", "3"})},
        {{"get", "Drafting_arrowSize_MU", "--defaults", basic}, 0, "/file", basic + "/main.dft"},
        {{"get", "Drafting_arrowSize_MU", "--defaults", basic}, 0, "/refused", nullptr},
        // A keyword default's code and keyword apart, never "1 (suppressLeadingZeros)".
        {{"get", "Drafting_angularSuppressZeros", "--defaults", basic}, 0, "/value", 1},
        {{"get", "Drafting_angularSuppressZeros", "--defaults", basic}, 0, "/keyword", "suppressLeadingZeros"},
        {{"get", "Drafting_arrowSize", "--defaults", basic}, 0, "/keyword", nullptr},
        // Suggestions as an array, never a joined "A, B or C".
        {{"get", "Draftng_arrowSize_EU", "--defaults", basic}, 0, "/suggestions/0", "Drafting_arrowSize_EU"},
        {{"get", "Drafting_arrowSize", "--defaults", basic}, 0, "/suggestions", Json::array()},
        {{"lint", "--defaults", basic},
         1,
         "/findings/0/suggestions",
         Json({"Drafting_arrowSize_EU", "Drafting_arrowSize_MU", "Axs_arrowSize_EU"})},
        {{"lint", "--defaults", basic}, 1, "/findings/1/suggestions", Json::array()},
        {{"validate", "--strict", "--defaults", basic}, 1, "/strict/0/suggestions/0", "Drafting_arrowSize_EU"},
        {{"describe", "Drafting_arrowSize"}, 0, "/defaults/1/name", "Drafting_arrowSize_MU"},
        {{"describe", "Drafting_arrowSize_EU"}, 0, "/defaults/0/loadTarget", "acom +184"},
        {{"describe", "Drafting_angularSuppressZeros"}, 0, "/defaults/0/keywords/0/keyword", "displayZeros"},
        {{"describe", "Drafting_arrowSize_MU", "--defaults", basic}, 0, "/defaults/0/setBy/line", 4},
        {{"describe", "undeclaredFlag", "--defaults", basic}, 0, "/defaults/0/declared", false},
        {{"list", "model"}, 0, "/defaults/0/module", "Model"},
        {{"lint", "--defaults", basic}, 1, "/findings/1/name", "undeclaredFlag"},
        {{"changed", "--defaults", basic}, 0, "/changed/2/name", "Drafting_arrowSize_EU"},
        {{"validate", "--defaults", basic}, 1, "/outcome", "warnings"},
        {{"search", "hole", "tip"}, 0, "/hits/0/rank", "whole-word"},
        {{"search", "hole", "tip"}, 0, "/partial", false},
        {{"search", "background", "colour"}, 0, "/hits/0/matched/1/as", "color"},
        {{"search", "arrow", "size", "mm"}, 0, "/hits/0/matched/2/as", "_MU"},
        {{"search", "hole", "zzz-nothing"}, 1, "/partial", true},
        {{"search", "hole", "zzz-nothing"}, 1, "/hits/0/partial", true},
        {{"search", "hole", "zzz-nothing"}, 1, "/hits/0/matched/1/rank", "none"},
        {{"diff", basic, basic}, 0, "/total", 0},
        {{"diff", basic, basic}, 0, "/compared", "sites"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), {"--format", "json"});
        Outcome run = run_tool(arguments);
        std::string shown = ::testing::PrintToString(arguments);
        EXPECT_EQ(run.status, c.status) << shown << run.err;
        // Parsing with exceptions off turns output that is not JSON into a discarded value. That
        // value is not an object, so the assertion reports the raw output instead of throwing.
        Json report = Json::parse(run.out, nullptr, false);
        ASSERT_TRUE(report.is_object()) << shown << run.out;
        // value with a default gives null when the pointer finds nothing, so a nullptr expectation
        // holds whether the key is absent or null.
        EXPECT_EQ(report.value(Json::json_pointer(c.pointer), Json()), c.expected) << shown << run.out;
    }
}

// A script asking for an unknown name learns what a person would: the
// error and the closest names, as JSON; the reason stays on standard error.
TEST(JsonOutput, AnUnknownNameGivesTheErrorAndSuggestionsAsJson)
{
    // get and describe must answer an unknown name the same way. The status is 1, and the output
    // is an object with the name as asked, a fixed error text, and three suggestions. Standard
    // error still carries the message a person reads. SCOPED_TRACE labels each failure with its
    // command.
    for (const char* command : {"get", "describe"}) {
        SCOPED_TRACE(command);
        Outcome run = run_tool(with_defaults({command, "Drafting_arowSize", "--format", "json"}));
        EXPECT_EQ(run.status, 1);
        Json report = Json::parse(run.out, nullptr, false);
        ASSERT_TRUE(report.is_object()) << run.out;
        EXPECT_EQ(report["name"], "Drafting_arowSize");
        EXPECT_EQ(report["error"], "no such default");
        EXPECT_EQ(report["suggestions"], Json({"Drafting_AErows", "Drafting_arrowSize_EU", "Drafting_arrowSize_MU"}));
        EXPECT_NE(run.err.find("no such default; did you mean"), std::string::npos) << run.err;
    }
}

// ---- Module names in any case -------------------------------------------------------------

TEST(ModuleArguments, TakeAnyCase)
{
    // A module argument in mixed case must list exactly what its canonical spelling lists.
    // template and search --module also take lower and upper case. An unknown module exits 2, and
    // the error lists the known modules.
    std::vector<std::string> listed = lines_of(run_tool({"list", "dRaFtInG"}).out);
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(lines_of(run_tool({"list", "Drafting"}).out), listed);
    EXPECT_NE(run_tool({"template", "dfm"}).out.find("! ---- DFM: "), std::string::npos);
    EXPECT_EQ(run_tool({"search", "arrowsize", "--module", "AXS"}).out.rfind("Axs_arrowSize", 0), 0u);
    Outcome unknown = run_tool({"list", "nosuch"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("no module nosuch (one of: DFM, QK,"), std::string::npos) << unknown.err;
}

} // namespace
