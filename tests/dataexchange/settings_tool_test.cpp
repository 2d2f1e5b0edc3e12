// prefbase settings show|set, run as a user runs them.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "prefbase/platform/solra.h"
#include "prefbase/trans_setting.h"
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

// A settings file edited by hand keeps every byte but the entry set: its
// comments, its order, the line without '=' and the spacing of other lines.
TEST_F(SettingsTool, EditsTheOneLineOfACommentedSettingsFile)
{
    const std::string head = "# IGES import options\r\n\r\nZeta = last\r\n! kept as written\r\n";
    const std::string tail = "no equals sign here\r\nAlpha=first\r\n";
    std::string def = dir.write("iges.def", head + "Simplify = false   \r\n" + tail);
    ToolRun set = run("settings set " + quoted(def) + " Simplify true");
    EXPECT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(read_file(def), head + "Simplify = true   \r\n" + tail);
    EXPECT_EQ(set.out,
              "changed Simplify in " + def + ", line 5\n  before: Simplify = false   \n  after:  Simplify = true   \n");

    ToolRun added = run("settings set " + quoted(def) + " Optimize on");
    EXPECT_EQ(added.status, 0) << added.err;
    EXPECT_EQ(read_file(def), head + "Simplify = true   \r\n" + tail + "Optimize = on\r\n");
    EXPECT_EQ(added.out, "added Optimize to " + def + ", line 8\n  after:  Optimize = on\n");

    // A value longer than any line limit reads back.
    std::string longValue(1100, 'm');
    ToolRun longSet = run("settings set " + quoted(def) + " M " + longValue);
    EXPECT_EQ(longSet.status, 0) << longSet.err;
    EXPECT_EQ(run("settings show " + quoted(def)).out,
              "Alpha\tfirst\nM\t" + longValue + "\nOptimize\ton\nSimplify\ttrue\nZeta\tlast\n");

    std::string created = (dir.path() / "new.def").string();
    EXPECT_EQ(run("settings set " + quoted(created) + " K v").status, 0);
    EXPECT_EQ(read_file(created), "K = v\n");
}

// A store: the key is matched exactly (never the first key containing it),
// the entry's line keeps its key, separator and comment, and lines the store
// reads as comments or continuations stay as written.
TEST_F(SettingsTool, EditsTheOneEntryOfAStoreWithAnExactKey)
{
    const std::string text = "! head\nIGES_import_dir=/old\nLIST = a,\n  continued\nplain text line\n"
                             "X:1 ! note\n";
    std::string store = dir.write("store.txt", text);
    ToolRun added = run("settings set --store " + quoted(store) + " dir /new");
    EXPECT_EQ(added.status, 0) << added.err;
    EXPECT_EQ(read_file(store), text + "dir=/new\n");
    EXPECT_EQ(added.out, "added dir to " + store + ", line 7\n  after:  dir=/new\n");

    ToolRun changed = run("settings set --store " + quoted(store) + " X 2");
    EXPECT_EQ(changed.status, 0) << changed.err;
    EXPECT_EQ(changed.out, "changed X in " + store + ", line 6\n  before: X:1 ! note\n  after:  X:2! note\n");

    EXPECT_EQ(run("settings set --store " + quoted(store) + " LIST 'b, c'").status, 0);
    EXPECT_EQ(read_file(store), "! head\nIGES_import_dir=/old\nLIST =b, c\nplain text line\nX:2! note\ndir=/new\n");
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
        "settings set " + quoted(def) + " A ' 2'",                  // the reader would trim it
        "settings set " + quoted(def) + " A \"$(printf '2\\nB')\"", // a line break
        "settings set --store " + quoted(store) + " A 'x ! y'",
        "settings set --store " + quoted(store) + " 'A ' 2",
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

// Edits that need the library's own forms: an end line "!" after a value
// that goes on, a trailing '&' on a value ending in ',' or '&', code 3
// written as ',', an end line before a first line that would start like a
// foreign file. Each lands, and the library reads the file back as exactly
// the intended entries.
struct StoreEdit {
    const char* name;
    std::string before; // the store; "missing": no file
    std::string key;
    std::string value;
    std::string after;
    std::vector<std::pair<std::string, std::string>> entries; // as the walk gives them, separators as ','
    bool noted;                                               // the tool says the value reads back otherwise
};

TEST_F(SettingsTool, MakesEveryStoreEditTheLibraryMakes)
{
    const StoreEdit edits[] = {
        {"new key after a continued last value",
         "A=1,\n",
         "B",
         "2",
         "A=1,\n!\nB=2\n",
         {{"A", "1,"}, {"B", "2"}},
         false},
        {"value ending in ','", "missing", "MY", ",", "MY=,&\n!\n", {{"MY", ","}}, false},
        {"value ending in '&', set in place",
         "MY=old\nZ=1\n",
         "MY",
         "x &",
         "MY=x &&\n!\nZ=1\n",
         {{"MY", "x &"}, {"Z", "1"}},
         false},
        {"continued value replaced by one that goes on",
         "L=a,\nb\nZ=1\n",
         "L",
         "c,",
         "L=c,&\n!\nZ=1\n",
         {{"L", "c,"}, {"Z", "1"}},
         false},
        {"code 3 in the value", "A=1\n", "K", "a\003b", "A=1\nK=a,b\n", {{"A", "1"}, {"K", "a,b"}}, true},
        {"first line like a foreign file", "", "QKII/x", "T", "!\nQKII/x=T\n", {{"QKII/x", "T"}}, false},
    };
    for (const StoreEdit& edit : edits) {
        std::string store = (dir.path() / "edit.set").string();
        std::filesystem::remove(store);
        if (edit.before != "missing")
            dir.write("edit.set", edit.before);
        // The value goes through the shell as printf output: it may hold code 3.
        std::string value = "\"$(printf '" + std::string(edit.value == "a\003b" ? "a\\003b" : edit.value) + "')\"";
        ToolRun set = run("settings set --store " + quoted(store) + " '" + edit.key + "' " + value);
        EXPECT_EQ(set.status, 0) << edit.name << ": " << set.err;
        EXPECT_EQ(read_file(store), edit.after) << edit.name;
        EXPECT_EQ(set.err.find("note:") != std::string::npos, edit.noted) << edit.name << ": " << set.err;
        ASSERT_EQ(TRANS_setting_readsettingfile(store.c_str()), 0) << edit.name;
        std::vector<std::pair<std::string, std::string>> walked;
        char* key = nullptr;
        char* text = nullptr;
        for (int next = 0; TRANS_setting_getnextitem(next, &key, &text) != -1; next = 1) {
            std::string shown = text;
            std::replace(shown.begin(), shown.end(), TRANS_SETTING_ITEM_SEPARATOR, ',');
            walked.emplace_back(key, shown);
            SM_free(key);
            SM_free(text);
        }
        TRANS_setting_cleanupsetting();
        EXPECT_EQ(walked, edit.entries) << edit.name;
    }
}

TEST_F(SettingsTool, HelpSaysTheKeyIsMatchedExactly)
{
    ToolRun help = run("settings set --help");
    EXPECT_NE(help.out.find("exactly KEY"), std::string::npos) << help.out;
    EXPECT_EQ(help.out.find("contains KEY"), std::string::npos) << help.out;
}

} // namespace
