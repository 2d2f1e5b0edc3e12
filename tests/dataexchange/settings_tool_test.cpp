// prefbase settings show|set, run as a user runs them.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "tests/dataexchange/settings_support.h"

namespace {

using prefbase::testing::names_in;
using prefbase::testing::read_file;
using prefbase::testing::TempDir;

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

class SettingsTool : public ::testing::Test {
protected:
    // Runs the tool with `arguments` (already quoted for the shell).
    ToolRun run(const std::string& arguments)
    {
        std::string errors = (dir.path() / "stderr").string();
        std::string command = std::string("'") + PREFBASE_TOOL + "' " + arguments + " 2>'" + errors + "'";
        FILE* pipe = popen(command.c_str(), "r");
        std::string out;
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            out.append(buffer, n);
        int status = pclose(pipe);
        std::string err = read_file(errors);
        std::filesystem::remove(errors);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, err};
    }
    std::string quoted(const std::string& path) const { return "'" + path + "'"; }

    TempDir dir;
};

TEST_F(SettingsTool, ShowsASettingsFileInKeyOrder)
{
    std::string file = dir.write("iges.def", "# options\nSimplify = on\nA = b = c\nOptimize=off\n");
    ToolRun shown = run("settings show " + quoted(file));
    EXPECT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.out, "A\tb = c\nOptimize\toff\nSimplify\ton\n");
}

TEST_F(SettingsTool, ShowsAStoreInFileOrder)
{
    std::string file = dir.write("iges.set", "! options\nZ=1\nLIST=a,b,\nc\nAuthor=Doe, J.\n");
    ToolRun shown = run("settings show --store " + quoted(file));
    EXPECT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.out, "Z\t1\nLIST\ta,b,c\nAuthor\tDoe, J.\n");
}

TEST_F(SettingsTool, SetsOneEntryAndKeepsTheOthers)
{
    std::string def = dir.write("iges.def", "B = 2\nA = 1\n");
    EXPECT_EQ(run("settings set " + quoted(def) + " B ' 3 '").status, 0);
    EXPECT_EQ(read_file(def), "A =1\nB =3\n");
    std::string created = (dir.path() / "new.def").string();
    EXPECT_EQ(run("settings set " + quoted(created) + " K v").status, 0);
    EXPECT_EQ(read_file(created), "K =v\n");

    std::string store = dir.write("iges.set", "! head\nLIST=a,\nb\nX=1\n");
    EXPECT_EQ(run("settings set --store " + quoted(store) + " LIST z").status, 0);
    EXPECT_EQ(run("settings set --store " + quoted(store) + " NEW 'n, m'").status, 0);
    EXPECT_EQ(read_file(store), "! head\nLIST=z\nX=1\nNEW=n, m\n");
}

TEST_F(SettingsTool, RefusesWhatItCannotDoAndLeavesTheFile)
{
    std::string def = dir.write("iges.def", "A = 1\n");
    std::string store = dir.write("iges.set", "A=1\n");
    const std::string refused[] = {
        "settings show " + quoted(dir.write("plain.txt", "A=1\n")), // format unknown
        "settings show " + quoted((dir.path() / "missing.def").string()),
        "settings show --store " + quoted((dir.path() / "missing.set").string()),
        "settings set " + quoted(def) + " '#A' 2",
        "settings set " + quoted(def) + " 'A=B' 2",
        "settings set --store " + quoted(store) + " A 'x ! y'",
        "settings set " + quoted(def + "/inside.def") + " A 2", // the directory is a file
        "settings set --store " + quoted(store + "/inside.set") + " A 2",
    };
    for (const std::string& arguments : refused) {
        ToolRun result = run(arguments);
        EXPECT_EQ(result.status, 2) << arguments;
        EXPECT_TRUE(result.err.starts_with("prefbase: ")) << arguments << ": " << result.err;
    }
    EXPECT_EQ(read_file(def), "A = 1\n");
    EXPECT_EQ(read_file(store), "A=1\n");
    EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"iges.def", "iges.set", "plain.txt"}));
}

} // namespace
