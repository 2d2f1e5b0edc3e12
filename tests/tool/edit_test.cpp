// prefbase set and unset on a site's defaults file: the entry changes in
// place and is shown before and after, the catalogue checks the value first,
// what no file can carry is refused, and two administrators editing one file
// at once keep both their changes.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/tool/tool_runner.h"

namespace {

using namespace prefbase::tool_testing;

const std::string kSite = "! Site defaults, kept by hand.\n"
                          "QK_initialUnits: Metric ! the whole site works in mm\n"
                          "\n"
                          "Drafting_arrowSize_MU: 3.5\n";

TEST(ToolSet, ChangesTheOneEntryAndShowsIt)
{
    ScratchDirectory scratch;
    fs::path file = scratch.path() / "main.dft";
    write_file(file, kSite);
    // Output gives one "FILE:LINE: - old" line and one "FILE:LINE: + new" line for each line
    // changed.
    Outcome run = run_tool({"set", file.string(), "Drafting_arrowSize_MU", "4.5"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, file.string() + ":4: - Drafting_arrowSize_MU: 3.5\n" + file.string() +
                           ":4: + Drafting_arrowSize_MU: 4.5\n");
    EXPECT_EQ(read_file(file), "! Site defaults, kept by hand.\nQK_initialUnits: Metric ! the whole site works in mm\n"
                               "\nDrafting_arrowSize_MU: 4.5\n");

    Outcome appended = run_tool({"set", file.string(), "Drafting_arrowSize_EU", "0.2"});
    EXPECT_EQ(appended.out, file.string() + ":5: + Drafting_arrowSize_EU: 0.2\n");
    // Setting the value already present prints "FILE: unchanged" and leaves the file as it is.
    Outcome same = run_tool({"set", file.string(), "Drafting_arrowSize_EU", "0.2"});
    EXPECT_EQ(same.out, file.string() + ": unchanged\n");

    // set creates a file that does not exist and writes only the new entry to it.
    Outcome created = run_tool({"set", (scratch.path() / "new.dft").string(), "QK_initialUnits", "English"});
    EXPECT_EQ(created.status, 0) << created.err;
    EXPECT_EQ(read_file(scratch.path() / "new.dft"), "QK_initialUnits: English\n");
}

// One refused command: the arguments that follow FILE, the exit status expected, and a part of the
// message expected on stderr.
struct Refusal {
    std::vector<std::string> arguments; // after FILE
    int status;
    std::string reason;
};

TEST(ToolSet, RefusalsGiveTheReasonAndChangeNothing)
{
    ScratchDirectory scratch;
    fs::path file = scratch.path() / "main.dft";
    write_file(file, kSite);
    // Status 1 means the catalogue rejects the value or name, and --force overrides it; status 2
    // means no defaults file can carry the value, so --force changes nothing.
    const Refusal refusals[] = {
        {{"Drafting_arrowSize_MU", "-1"}, 1, "Value [-1] is not greater than or equal to 0.000000"},
        {{"Drafting_arrowSize_MU", "seven"}, 1, "\"seven\" gives no Freal (not a number)"},
        {{"Drafting_projectionAngle", "second"}, 1, "\"second\" gives no QK Value (not a keyword of this default)"},
        {{"Drafting_arowSize_MU", "3"}, 1, "declared by no table; did you mean Drafting_arrowSize_MU"},
        {{"DFM_AdvisorStandardsVersionLine2", "Production Use!"}, 2, "\"!\", which always starts a comment"},
        {{"QKMGR_PartPrefix", "trailing "}, 2, "white space, which the reader drops"},
        // A value no file can carry is told so first, even where the catalogue
        // would refuse it too: --force cannot write it either.
        {{"Drafting_arrowSize_MU", "a!b"}, 2, "\"!\", which always starts a comment"},
        {{"Drafting_arrowSize_MU", " 4"}, 2, "white space, which the reader drops"},
        {{"Drafting_projectionAngle", "third!"}, 2, "\"!\", which always starts a comment"},
    };
    // Every case is run on the same file, so each assertion that it still equals kSite also shows
    // that none of the earlier refusals wrote to it.
    for (const Refusal& refusal : refusals) {
        std::vector<std::string> arguments = {"set", file.string()};
        arguments.insert(arguments.end(), refusal.arguments.begin(), refusal.arguments.end());
        Outcome run = run_tool(arguments);
        EXPECT_EQ(run.status, refusal.status) << refusal.arguments[1];
        EXPECT_NE(run.err.find(refusal.reason), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("unchanged"), std::string::npos) << run.err;
        EXPECT_EQ(read_file(file), kSite);
        if (refusal.status == 2) {
            // A status 2 refusal does not suggest --force, and running again with it gives the
            // same status and the same message, word for word.
            EXPECT_EQ(run.err.find("--force"), std::string::npos) << run.err;
            arguments.push_back("--force");
            Outcome forced = run_tool(arguments);
            EXPECT_EQ(forced.status, 2) << forced.err;
            EXPECT_EQ(forced.err, run.err);
            EXPECT_EQ(read_file(file), kSite);
        }
    }
    // --force does write a name that no table declares, which the catalogue on its own refuses
    // with status 1.
    Outcome forced = run_tool({"set", file.string(), "Drafting_arowSize_MU", "3", "--force"});
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_NE(read_file(file).find("\nDrafting_arowSize_MU: 3\n"), std::string::npos);

    // A directory given as FILE is reported with the system's error text and exit status 2.
    Outcome directory = run_tool({"set", scratch.path().string(), "QK_initialUnits", "English"});
    EXPECT_EQ(directory.status, 2);
    EXPECT_EQ(directory.err, "prefbase: " + scratch.path().string() + ": Is a directory\n");
}

TEST(ToolUnset, RemovesEverySettingAndKeepsTheRest)
{
    ScratchDirectory scratch;
    fs::path file = scratch.path() / "main.dft";
    write_file(file, kSite + "Drafting_arrowSize_MU: 4\n");
    Outcome run = run_tool({"unset", file.string(), "Drafting_arrowSize_MU"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, file.string() + ":4: - Drafting_arrowSize_MU: 3.5\n" + file.string() +
                           ":5: - Drafting_arrowSize_MU: 4\n");
    EXPECT_EQ(read_file(file), "! Site defaults, kept by hand.\nQK_initialUnits: Metric ! the whole site works in mm\n\n");

    // Unsetting a name that is absent still exits 0, saying the name is not set and the file is
    // unchanged.
    Outcome absent = run_tool({"unset", file.string(), "Drafting_arrowSize_MU"});
    EXPECT_EQ(absent.status, 0);
    EXPECT_EQ(absent.out, file.string() + " does not set Drafting_arrowSize_MU\n" + file.string() + ": unchanged\n");
    // Unlike set, unset does not create a missing file; it fails with status 2.
    Outcome missing = run_tool({"unset", (scratch.path() / "none.dft").string(), "QK_initialUnits"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("No such file or directory"), std::string::npos);
}

// Each set reads, edits and writes the file under its update lock.
TEST(ToolSet, TwoProcessesSettingNamesInOneFileKeepEveryChange)
{
    ScratchDirectory scratch;
    fs::path file = scratch.path() / "main.dft";
    write_file(file, kSite);
    constexpr int kNamesEach = 25;
    // Two forked children each run 25 sets at the same time on one file; if one read-modify-write
    // overwrote the other's, some names would go missing.
    std::vector<pid_t> children;
    for (const char* prefix : {"CAM_first", "CAM_second"}) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child leaves through _exit so that the test framework's remaining code and atexit
        // handlers do not run in it; its exit status is 1 if any set failed.
        if (child == 0) {
            for (int i = 0; i < kNamesEach; ++i)
                if (run_tool({"set", file.string(), prefix + std::to_string(i), std::to_string(i), "--force"})
                        .status != 0)
                    _exit(1);
            _exit(0);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::string text = read_file(file);
    // The hand-kept lines must come through untouched and stay at the front of the file.
    EXPECT_TRUE(text.starts_with(kSite));
    for (const char* prefix : {"CAM_first", "CAM_second"})
        for (int i = 0; i < kNamesEach; ++i)
            EXPECT_NE(text.find("\n" + std::string(prefix) + std::to_string(i) + ": " + std::to_string(i) + "\n"),
                      std::string::npos)
                << prefix << i;
}

} // namespace
