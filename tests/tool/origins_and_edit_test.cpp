// Where each loaded value comes from, and a defaults file edited by hand
// on a checked copy: a bad edit never reaches the file, a good one is
// installed, and a file changed meanwhile is left alone.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "tests/tool/tool_runner.h"

namespace {

using namespace prefbase::tool_testing;
using Json = nlohmann::json;

// Plain substring test; the tests look for fragments because the output embeds scratch-directory
// paths that differ on every run.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// ---- origins ---------------------------------------------------------------------------------

TEST(Origins, EachDefaultWithItsValueAndWhereItCameFrom)
{
    ScratchDirectory site;
    lay_files(site.path(), "QK_initialUnits: Imperial\nDrafting_arrowSize_EU: 0.3\nAnalysis_MdlCmp_Accuracy: 2,5\n");
    std::string main = (site.path() / "main.dft").string();
    // Each line of the text form is an origin, a tab, then "name: value". The origin is
    // "FILE:LINE" for a value read from a file and "built-in" for one no file sets. A refused
    // value gets "refused FILE:LINE "written" (reason)" beside the value actually used.
    Outcome text = run_tool({"origins", "--defaults", site.path().string()});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_TRUE(contains(text.out, main + ":2\tDrafting_arrowSize_EU: 0.3\n")) << text.out;
    EXPECT_TRUE(contains(text.out, "built-in\tDrafting_arrowSize_MU: 3.175\n"));
    EXPECT_TRUE(contains(text.out, "refused " + main +
                                       ":1 \"Imperial\" (not a keyword of this default)\t"
                                       "QK_initialUnits: English\n"));
    EXPECT_TRUE(contains(text.out, main + ":3 (written \"2,5\")\tAnalysis_MdlCmp_Accuracy: 2\n"));

    Outcome json = run_tool({"origins", "--format", "json", "--defaults", site.path().string()});
    Json report = Json::parse(json.out);
    // The JSON array must have exactly one entry per line of the text form, so both formats cover
    // the same defaults.
    size_t lines = lines_of(text.out).size();
    EXPECT_EQ(report["defaults"].size(), lines);
    for (const Json& origin : report["defaults"]) {
        // A refused value reports the built-in "English" as its value, and still keeps the
        // rejected text and the line that tried to set it.
        if (origin["name"] == "QK_initialUnits") {
            EXPECT_EQ(origin["source"], "refused");
            EXPECT_EQ(origin["value"], "English");
            EXPECT_EQ(origin["written"], "Imperial");
            EXPECT_EQ(origin["line"], 1);
        }
        if (origin["name"] == "Drafting_arrowSize_MU") {
            EXPECT_EQ(origin["source"], "built-in");
            EXPECT_TRUE(origin["file"].is_null());
        }
    }
}

// ---- edit ----------------------------------------------------------------------------------------

// The "editor" copies a prepared text over the file it is given.
struct EditSession {
    // Declared before file and edited, because their initializers call scratch.path(); members are
    // built in declaration order, so moving this field below them would use an unbuilt directory.
    ScratchDirectory scratch;
    fs::path file = scratch.path() / "main.dft";
    fs::path edited = scratch.path() / "edited.dft";

    // The tool runs EDITOR with the copy's path appended, so the default "cp EDITED" turns the
    // copy into newText. The answers text is fed to standard input for the install prompt.
    Outcome run(const std::string& newText, const std::string& answers, const std::string& editor = "")
    {
        write_file(edited, newText);
        // PATH is limited to the system directories where cp and sh are found. TMPDIR points the
        // tool's working copy into the scratch directory, so left_behind sees it.
        Environment variables = {{"PATH", "/usr/bin:/bin"},
                                 {"TMPDIR", scratch.path().string()},
                                 {"EDITOR", editor.empty() ? "cp " + edited.string() : editor}};
        return run_tool({"edit", file.string()}, variables, answers);
    }

    // What the tool left beside the file and the prepared text: copies, locks.
    std::vector<fs::path> left_behind() const
    {
        // Lists only the top level of the scratch directory, skipping the two files the test
        // itself writes.
        std::vector<fs::path> left;
        for (const auto& entry : fs::directory_iterator(scratch.path()))
            if (entry.path() != file && entry.path() != edited)
                left.push_back(entry.path());
        return left;
    }
};

TEST(Edit, ABadEditIsCaughtAndKeptAside)
{
    EditSession session;
    write_file(session.file, "QK_initialUnits: English\n");
    Outcome run =
        session.run("QK_initialUnits: English\nDrafting_arrowSize_MU=5\nAnalysis_MdlCmp_Accuracy: 2,5\n", "k\n");
    // Status 1: the edit failed the checks and nothing was installed.
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_TRUE(contains(run.out, session.file.string() + ":2: \"Drafting_arrowSize_MU=5\" is no entry")) << run.out;
    EXPECT_TRUE(contains(run.out, session.file.string() + ":3: Analysis_MdlCmp_Accuracy: \"2,5\" loads as 2"))
        << run.out;
    EXPECT_TRUE(contains(run.out, "(i)nstall anyway"));
    // The file still holds its original single line.
    EXPECT_EQ(read_file(session.file), "QK_initialUnits: English\n");
    EXPECT_TRUE(contains(run.out, "the edit is kept at ")) << run.out;
}

TEST(Edit, AGoodEditIsInstalledWhenAsked)
{
    EditSession session;
    write_file(session.file, "QK_initialUnits: English\n");
    // An unknown answer is asked again; "i" installs.
    Outcome run = session.run("QK_initialUnits: Metric\n", "maybe\ni\n");
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_TRUE(contains(run.out, "The edit passes the strict checks."));
    EXPECT_TRUE(contains(run.out, session.file.string() + ": installed\n"));
    EXPECT_EQ(read_file(session.file), "QK_initialUnits: Metric\n");
    // No copy is left behind, and no lock.
    EXPECT_TRUE(session.left_behind().empty());
}

TEST(Edit, EndOfInputInstallsNothing)
{
    EditSession session;
    write_file(session.file, "QK_initialUnits: English\n");
    // With empty input, standard input ends at the prompt; this counts as a refusal, with status
    // 1.
    Outcome run = session.run("QK_initialUnits: Metric\n", "");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(read_file(session.file), "QK_initialUnits: English\n");
}

TEST(Edit, AFileChangedMeanwhileIsLeftAlone)
{
    EditSession session;
    write_file(session.file, "QK_initialUnits: English\n");
    // The editor's run also changes the file itself, as another admin would.
    std::string editor = "sh -c 'cp " + session.edited.string() + " \"$1\"; echo Drafting_arrowSize_EU: 0.3 >> " +
                         session.file.string() + "' editor";
    Outcome run = session.run("QK_initialUnits: Metric\n", "i\n", editor);
    // Status 2, unlike the refusals above, because the install is abandoned rather than declined.
    EXPECT_EQ(run.status, 2) << run.out << run.err;
    EXPECT_TRUE(contains(run.err, "changed while it was being edited")) << run.err;
    // The appended line survives, showing that the tool did not overwrite the file with the edit.
    EXPECT_EQ(read_file(session.file), "QK_initialUnits: English\nDrafting_arrowSize_EU: 0.3\n");
}

// An editor that fails offers nothing to install, whatever it left in the
// copy: the file stays, a changed copy is kept aside, an unchanged one goes.
TEST(Edit, AFailedEditorInstallsNothing)
{
    struct Case {
        std::string editor; // run as: EDITOR COPY
        std::string told;
        // True when the editor changed the copy before failing, so the copy holds work worth
        // keeping.
        bool copyKept;
    };
    EditSession session;
    // Each case built on this prefix first writes the prepared text into the copy, so the copy
    // differs from the file when the editor then exits 3 or is killed.
    std::string changeThen = "sh -c 'cp " + session.edited.string() + " \"$1\"; ";
    const Case cases[] = {
        {changeThen + "exit 3' editor", "exited with status 3; ", true},
        {changeThen + "kill -9 $$' editor", "was killed by signal 9 (Killed); ", true},
        {"/nonexistent/editor", "could not be run (exit status 127); ", false},
        {"sh -c 'exit 1' editor", "exited with status 1; ", false},
    };
    // One session serves every case: the file is rewritten at the start, and kept copies are
    // removed at the end, so each count of left_behind starts from zero.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.editor);
        write_file(session.file, "QK_initialUnits: English\n");
        Outcome run = session.run("QK_initialUnits: Metric\n", "i\n", c.editor);
        EXPECT_EQ(run.status, 2) << run.out << run.err;
        EXPECT_TRUE(contains(run.err, "prefbase: the editor \"" + c.editor + "\" " + c.told + session.file.string() +
                                          " is unchanged"))
            << run.err;
        // A failed editor gets no install prompt at all, even though the answer "i" is waiting on
        // input.
        EXPECT_FALSE(contains(run.out, "install")) << run.out;
        EXPECT_EQ(contains(run.err, "the edit is kept at "), c.copyKept) << run.err;
        EXPECT_EQ(read_file(session.file), "QK_initialUnits: English\n");
        std::vector<fs::path> left = session.left_behind();
        // Worked case: "/nonexistent/editor" is reported as exit status 127 and never touches the
        // copy, so the copy is removed and nothing is left.
        EXPECT_EQ(left.size(), c.copyKept ? 1u : 0u);
        for (const fs::path& copy : left)
            fs::remove(copy);
    }
}

} // namespace
