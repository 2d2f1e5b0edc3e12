// The tool in the shell: help for any command, wrapped at the terminal's
// width, commands shortened to a prefix, what completion offers, the manual
// page made from the help texts, paths that cannot be used refused in the
// system's words, what fonts check says about a bad definition line, with
// bytes from the file never sent raw, and pairs reading a pipe.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/tool/tool_runner.h"

namespace {

using namespace prefbase::tool_testing;

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(Help, ShowsTheToolOrAnyCommandNamedInFullOrByPrefix)
{
    Outcome tool = run_tool({"help"});
    EXPECT_EQ(tool.status, 0);
    EXPECT_TRUE(has(tool.out, "Usage: prefbase")) << tool.out;
    for (const char* command : {"validate", "fonts", "settings", "completion", "man", "help"})
        EXPECT_TRUE(has(tool.out, command)) << command;
    EXPECT_FALSE(has(tool.out, "__complete")); // the scripts' hidden helper

    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"help", "fonts", "check"}, {"help", "fo", "ch"}, {"fonts", "check", "--help"}}) {
        Outcome check = run_tool(words);
        EXPECT_EQ(check.status, 0) << words[1];
        EXPECT_TRUE(has(check.out, "Usage: prefbase fonts check")) << check.out;
    }

    Outcome unknown = run_tool({"help", "fonts", "paint"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err, "prefbase: help: prefbase fonts has no command \"paint\" (its commands: check, show)\n");
}

// Every line of a help fits the width asked for, or is one word too long
// to break; no word is lost or changed on the way.
TEST(Help, WrapsAtTheTerminalsWidth)
{
    // A list of choices may be broken after any of its commas.
    auto words_of = [](const std::string& text) {
        std::istringstream stream(std::regex_replace(text, std::regex(",\\s+"), ","));
        std::vector<std::string> words;
        for (std::string word; stream >> word;)
            words.push_back(word);
        return words;
    };
    for (const std::vector<std::string>& command : {std::vector<std::string>{"--help"},
                                                    {"diff", "--help"},
                                                    {"help", "validate"},
                                                    {"fonts", "--help"},
                                                    {"get", "--help"}}) {
        const std::string shown = ::testing::PrintToString(command);
        const std::string wide = run_tool(command, {{"COLUMNS", "1000"}}).out;
        for (const auto& [columns, width] :
             std::vector<std::pair<std::string, size_t>>{{"", 80}, {"60", 60}, {"not a number", 80}, {"0", 80}}) {
            Environment environment;
            if (!columns.empty())
                environment["COLUMNS"] = columns;
            Outcome help = run_tool(command, environment);
            EXPECT_EQ(help.status, 0) << shown;
            for (const std::string& line : lines_of(help.out))
                EXPECT_TRUE(line.size() <= width || words_of(line).size() == 1)
                    << shown << " COLUMNS=" << columns << ": " << line.size() << " characters: " << line;
            EXPECT_EQ(words_of(help.out), words_of(wide)) << shown << " COLUMNS=" << columns;
        }
    }
    EXPECT_GT(lines_of(run_tool({"diff", "--help"}, {{"COLUMNS", "60"}}).out).size(),
              lines_of(run_tool({"diff", "--help"}, {{"COLUMNS", "1000"}}).out).size());
    Outcome usage = run_tool({"diff"}, {{"COLUMNS", "60"}});
    EXPECT_EQ(usage.status, 2);
    for (const std::string& line : lines_of(usage.err))
        EXPECT_LE(line.size(), 60u) << line;
}

TEST(Prefixes, AUniquePrefixRunsTheCommandAnAmbiguousOneNamesTheCandidates)
{
    struct Case {
        std::vector<std::string> shortened, full;
    };
    const std::vector<Case> same = {
        {with_defaults({"val"}), with_defaults({"validate"})},
        {{"desc", "Model_HoleTipAngle"}, {"describe", "Model_HoleTipAngle"}},
        {{"fo", "ch", PREFBASE_SOURCE_DIR "/examples/linefonts/standard.fnt"},
         {"fonts", "check", PREFBASE_SOURCE_DIR "/examples/linefonts/standard.fnt"}},
    };
    for (const Case& c : same) {
        Outcome shortened = run_tool(c.shortened);
        Outcome full = run_tool(c.full);
        EXPECT_EQ(shortened.status, full.status) << c.shortened[0];
        EXPECT_EQ(shortened.out, full.out) << c.shortened[0];
        EXPECT_EQ(shortened.err, full.err) << c.shortened[0];
    }

    // An option's value is no command: "li" would be ambiguous (lint, list).
    Outcome format = run_tool(with_defaults({"validate", "--format", "li"}));
    EXPECT_EQ(format.status, 2);
    EXPECT_TRUE(has(format.err, "li not in {text,json,listing}")) << format.err;

    struct Ambiguous {
        std::vector<std::string> words;
        std::string err;
    };
    const std::vector<Ambiguous> ambiguous = {
        {{"s", "x"}, "prefbase: ambiguous command \"s\": search, set, settings\n"},
        {{"settings", "s", "x.def"}, "prefbase: settings: ambiguous command \"s\": show, set\n"},
        {{"help", "c"}, "prefbase: ambiguous command \"c\": changed, completion\n"},
    };
    for (const Ambiguous& c : ambiguous) {
        Outcome run = run_tool(c.words);
        EXPECT_EQ(run.status, 2) << c.words[0];
        EXPECT_EQ(run.err, c.err);
    }
}

// ---- Completion of values ------------------------------------------------------

// What the hidden command the completion scripts call answers for a command
// line whose last word is being completed: the words offered, each with
// its description.
std::vector<std::string> completions(std::vector<std::string> words)
{
    words.insert(words.begin(), {"__complete", "--"});
    Outcome run = run_tool(words);
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::string> lines = lines_of(run.out);
    EXPECT_FALSE(lines.empty());
    EXPECT_EQ(lines.empty() ? "" : lines.front(), "words");
    return lines.empty() ? lines : std::vector<std::string>(lines.begin() + 1, lines.end());
}

TEST(Completion, OffersTheKeywordsOfTheDefaultBeingSetInAnyCase)
{
    using Lines = std::vector<std::string>;
    EXPECT_EQ(completions({"set", "main.dft", "Drafting_angularSuppressZeros", ""}),
              (Lines{"displayZeros\t0, built-in", "suppressLeadingZeros\t1", "suppressAnyZeros\t2",
                     "suppressTrailingZeros\t3"}));
    EXPECT_EQ(completions({"set", "main.dft", "drafting_ANGULARsuppresszeros", "SUPPRESSl"}),
              (Lines{"suppressLeadingZeros\t1"}));
    EXPECT_EQ(completions({"set", "--force", "main.dft", "QK_widthDisplay", ""}), (Lines{"on\t1", "off\t2, built-in"}));
    // No keywords to offer: a number, a name no table declares.
    EXPECT_EQ(completions({"set", "main.dft", "Model_HoleTipAngle", ""}), Lines{});
    EXPECT_EQ(completions({"set", "main.dft", "Model_NoSuchDefault", ""}), Lines{});
    // Names complete in any case too.
    EXPECT_EQ(completions({"get", "model_holetip"}), (Lines{"Model_HoleTipAngle\tFreal"}));
}

TEST(Completion, OffersTheNamesTheFileBeingUnsetSets)
{
    ScratchDirectory scratch;
    const std::string file = (scratch.path() / "main.dft").string();
    write_file(file, "! a comment\nModel_HoleTipAngle: 90\nDrafting_arrowSize_MU: 5\nundeclaredFlag: on\n"
                     "Model_HoleTipAngle: 100\n");
    using Lines = std::vector<std::string>;
    EXPECT_EQ(completions({"unset", file, ""}),
              (Lines{"Model_HoleTipAngle\tline 2", "Drafting_arrowSize_MU\tline 3", "undeclaredFlag\tline 4"}));
    EXPECT_EQ(completions({"unset", "--wait", "0", file, "MODEL_"}), (Lines{"Model_HoleTipAngle\tline 2"}));
    // A file that cannot be read offers nothing, and a FIFO is not opened.
    ASSERT_EQ(mkfifo((scratch.path() / "fifo").c_str(), 0600), 0);
    for (const fs::path& unreadable : {scratch.path() / "none.dft", scratch.path(), scratch.path() / "fifo"})
        EXPECT_EQ(completions({"unset", unreadable.string(), ""}), Lines{}) << unreadable;
}

TEST(ManualPage, IsMadeFromTheHelpOfEveryCommand)
{
    Outcome man = run_tool({"man"});
    ASSERT_EQ(man.status, 0) << man.err;
    EXPECT_EQ(man.out.rfind(".TH PREFBASE 1 ", 0), 0u);
    for (const char* section :
         {".SH NAME", ".SH SYNOPSIS", ".SH DESCRIPTION", ".SH COMMANDS", ".SH \"EXIT STATUS\"", ".SH ENVIRONMENT",
          ".SH FILES", ".SH \"LINE-FONT FILES\"", ".SH EXAMPLES", ".SH \"SEE ALSO\""})
        EXPECT_TRUE(has(man.out, section)) << section;
    for (const char* variable :
         {"QKII_DEFAULTS_FILE", "QKII_MODELING_DEFAULTS_FILE", "QKII_CAM_DEFAULTS_FILE", "QKII_SMD_DEFAULTS_FILE",
          "QKII_BODYDES_DEFAULTS_FILE", "QKII_DIE_DEFAULTS_FILE", "QKII_CAEMOTION_DEFAULTS_FILE"})
        EXPECT_TRUE(has(man.out, "\\fB" + std::string(variable) + "\\fR")) << variable;
    // Every command of the help has its subsection, nested ones included,
    // with its options, their choices and their help.
    for (const char* command : {"validate", "get", "describe", "list", "template", "pairs", "fonts check", "fonts show",
                                "settings show", "settings set", "help", "completion"})
        EXPECT_TRUE(has(man.out, ".SS \\fBprefbase " + std::string(command) + "\\fR")) << command;
    EXPECT_TRUE(has(man.out, "\\fB\\-\\-format\\fR \\fItext|\\:json|\\:listing\\fR\n"));
    EXPECT_TRUE(has(man.out, "\\fB\\-\\-defaults\\fR \\fIDIR\\fR\n"));
    EXPECT_TRUE(has(man.out, "\\fB\\-\\-strict\\fR\n")); // a flag, without a value
    EXPECT_TRUE(has(man.out, "print only the text a defaults file carries for the value"));
    // The update lock is taken on the file itself: no lock file is made.
    EXPECT_FALSE(has(man.out, "FILE.lock"));
    EXPECT_TRUE(has(man.out, "under the file's update lock (a lock on the file itself, met through every name of it; "
                             "no lock file is made)"));
    // No line starts with a stray control character of roff.
    for (const std::string& line : lines_of(man.out))
        EXPECT_FALSE(line.rfind("'", 0) == 0) << line;
}

// ---- Paths that cannot be used ------------------------------------------

// A folder holding a directory, nothing, and a file without read permission
// under names that end in .def (so that `settings` takes them as settings
// files) or .fnt.
class UnusablePaths : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directory(dir("folder"));
        write_file(dir("locked"), "header\n");
        chmod(dir("locked").c_str(), 0);
        // Permissions do not stop the superuser.
        FILE* stream = std::fopen(dir("locked").c_str(), "r");
        lockedReadable_ = stream != nullptr;
        if (stream)
            std::fclose(stream);
    }
    std::string dir(const std::string& name) const { return (scratch_.path() / name).string(); }
    bool lockedReadable_ = false;

private:
    ScratchDirectory scratch_;
};

TEST_F(UnusablePaths, AreRefusedNamingThePathInTheSystemsWords)
{
    struct Kind {
        std::string name, reason;
    };
    const std::vector<Kind> kinds = {
        {"folder", "Is a directory"}, {"missing", "No such file or directory"}, {"locked", "Permission denied"}};
    // Each command that reads a file; PATH stands for it.
    const std::vector<std::vector<std::string>> readers = {
        {"pairs", "PATH"},
        {"fonts", "check", "PATH"},
        {"fonts", "show", "PATH", "--svg", "-"},
        {"settings", "show", "PATH", "--store"},
        {"settings", "set", "PATH", "--store", "key", "value"},
        {"set", "PATH", "Model_HoleTipAngle", "90"},
        {"unset", "PATH", "Model_HoleTipAngle"},
    };
    for (const Kind& kind : kinds) {
        if (kind.name == "locked" && lockedReadable_) {
            std::cout << "skipped: a file without read permission can be read here (running as root)\n";
            continue;
        }
        for (std::vector<std::string> words : readers) {
            bool creates = words[0] == "set" || words[1] == "set";
            if (kind.name == "missing" && creates)
                continue; // a missing file is created
            for (std::string& word : words)
                if (word == "PATH")
                    word = dir(kind.name);
            Outcome run = run_tool(words);
            SCOPED_TRACE(words[0] + " " + words[1] + " " + kind.name);
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.err, "prefbase: " + dir(kind.name) + ": " + kind.reason + "\n");
        }
    }
}

TEST_F(UnusablePaths, OutputsAndDirectoriesAreRefusedBeforeAnythingIsWritten)
{
    write_file(dir("plain"), "");
    const std::string inMissing = dir("missing") + "/out";
    struct Case {
        std::vector<std::string> words;
        std::string path, reason;
    };
    const std::vector<Case> cases = {
        {{"template", "--output", dir("folder")}, dir("folder"), "Is a directory"},
        {{"template", "--output", inMissing}, inMissing, "No such file or directory"},
        {{"template", "--output", dir("plain") + "/out"}, dir("plain") + "/out", "Not a directory"},
        {{"fonts", "show", "--svg", dir("folder")}, dir("folder"), "Is a directory"},
        {{"set", inMissing, "Model_HoleTipAngle", "90"}, inMissing, "No such file or directory"},
        {{"validate", "--defaults", dir("missing")}, dir("missing"), "No such file or directory"},
        {{"changed", "--defaults", dir("plain")}, dir("plain"), "Not a directory"},
        {{"reference", "--html", dir("plain")}, dir("plain"), "Not a directory"},
    };
    for (const Case& c : cases) {
        Outcome run = run_tool(c.words);
        SCOPED_TRACE(c.words[0] + " " + c.words[1]);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "prefbase: " + c.path + ": " + c.reason + "\n");
        EXPECT_EQ(run.out, "");
    }
    EXPECT_FALSE(fs::exists(dir("missing")));
}

// ---- fonts check --------------------------------------------------------

// A definition file: the header, `line` as the first font, five good fonts.
std::string definition_with(const std::string& line)
{
    std::string text = "header\n" + line + "\n";
    for (int font = 3; font <= 7; ++font)
        text += "FONT" + std::to_string(font) + " \" - ------\" Y\n";
    return text;
}

TEST(FontsCheck, SaysWhatIsWrongWithALineAndWhere)
{
    ScratchDirectory scratch;
    const std::string file = (scratch.path() / "fonts.fnt").string();
    struct Case {
        std::string line;
        std::string report; // after "FILE:2:"
        int caret;          // column of the caret under the shown line; 0: none
    };
    const std::vector<Case> cases = {
        {"A \"- -x\" Y", "7: LFD_invalid_data: Found an unexpected character [x] (LFD_invalid_data)", 7},
        {"A \"- -", "3: LFD_invalid_data: Could not find second double quote (LFD_invalid_data)", 3},
        {"A \"- -3\" Y", "7: Invalid repeat_count = 3 (LFD_invalid_data)", 7},
        {"A \"-\" Y", " Invalid: Number of elements [1] < 2 & No Symbol (LFD_invalid_data)", 0},
        {"A \"- <SYM\" Y", "9: Missing a \">\", found invalid character M (LFD_invalid_data)", 9},
        {"A \"- -\"", "8: Found nothing but spaces in the pattern (LFD_invalid_data)", 8},
        {"A \"\" Y", " Invalid pattern length 0 (LFD_invalid_data)", 0},
        {" \"- -\" Y", "1: LFD_invalid_data: Name len is zero or too large: 0 (LFD_invalid_data)", 1},
        {"A \"-\t-\" Y", "5: LFD_invalid_data: Found an unexpected character [\\t] (LFD_invalid_data)", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        write_file(file, definition_with(c.line));
        Outcome run = run_tool({"fonts", "check", file});
        EXPECT_EQ(run.status, 1);
        std::vector<std::string> lines = lines_of(run.out);
        ASSERT_GE(lines.size(), 2u) << run.out;
        EXPECT_EQ(lines[0], file + ":2:" + c.report);
        if (c.caret > 0) {
            ASSERT_EQ(lines.size(), 3u) << run.out;
            EXPECT_EQ(lines[2], std::string(4 + c.caret - 1, ' ') + "^");
        } else {
            EXPECT_EQ(lines.size(), 2u) << run.out;
        }
    }
}

TEST(FontsCheck, NeverSendsBytesOfTheFileRawToTheTerminal)
{
    ScratchDirectory scratch;
    const std::string file = (scratch.path() / "binary.fnt").string();
    struct Case {
        std::string line;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {std::string("ESC\x1b[31m \"- -\" Y"), {"    ESC\\x1b[31m \"- -\" Y"}},
        {std::string("A \"- \xff-\" Y"), {"[\\xff]", "    A \"- \\xff-\" Y"}},
        {std::string("A \"- -\0-\" Y", 11),
         {"Could not find second double quote", "    A \"- -\\x00-\" Y",
          file + ":2:7: the loader reads the line only up to this NUL byte"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.back());
        write_file(file, definition_with(c.line));
        Outcome run = run_tool({"fonts", "check", file});
        EXPECT_EQ(run.status, 1);
        for (const std::string& shown : c.shown)
            EXPECT_TRUE(has(run.out, shown)) << run.out;
        for (char raw : {'\x1b', '\xff', '\0'}) {
            EXPECT_EQ(run.out.find(raw), std::string::npos) << run.out;
            EXPECT_EQ(run.err.find(raw), std::string::npos) << run.err;
        }
    }
    // Valid UTF-8 stays as it is; a byte of it alone does not.
    write_file(file, definition_with("A \"- -é\" Y"));
    Outcome utf8 = run_tool({"fonts", "check", file});
    EXPECT_TRUE(has(utf8.out, "[\\xc3]")) << utf8.out;
    EXPECT_TRUE(has(utf8.out, "    A \"- -é\" Y")) << utf8.out;
}

// Values and dropped lines of a defaults file, as pairs, lint and
// validate --strict show them.
TEST(BinaryInput, IsShownEscapedByTheReaderCommands)
{
    ScratchDirectory scratch;
    lay_files(scratch.path(), std::string("QK_initialUnits: Metric\x1b[2J\tmore\xff\n"
                                          "Drafting_arrowSize_MU=5\x1b[31m\n"));
    const std::string main = (scratch.path() / "main.dft").string();
    Outcome pairs = run_tool({"pairs", main});
    EXPECT_EQ(pairs.out, "1\tQK_initialUnits\tMetric\\x1b[2J\\tmore\\xff\n");
    Outcome lint = run_tool(with_defaults({"lint"}, scratch.path()));
    Outcome strict = run_tool(with_defaults({"validate", "--strict"}, scratch.path()));
    for (const Outcome* run : {&pairs, &lint, &strict}) {
        for (char raw : {'\x1b', '\xff'})
            EXPECT_EQ(run->out.find(raw), std::string::npos) << run->out;
    }
    EXPECT_TRUE(has(lint.out, "\"Drafting_arrowSize_MU=5\\x1b[31m\" is no entry")) << lint.out;
}

// As cat reads "-": standard input, read as the same text in a file is.
TEST(Pairs, ReadsStandardInputForADash)
{
    ScratchDirectory scratch;
    const std::string text = "! settings\r\nQK_initialUnits: Metric\r\nDrafting_arrowSize_MU=5\nModel_Path: a\\\n b\n";
    const fs::path file = scratch.path() / "-"; // a file named "-" is named by a path
    write_file(file, text);
    Outcome fromFile = run_tool({"pairs", file.string()});
    Outcome fromInput = run_tool({"pairs", "-"}, {}, text);
    EXPECT_EQ(fromInput.status, 0) << fromInput.err;
    EXPECT_EQ(fromInput.out, "2\tQK_initialUnits\tMetric\n4\tModel_Path\ta b\n");
    EXPECT_EQ(fromInput.out, fromFile.out);
    EXPECT_EQ(fromInput.err, fromFile.err);
    EXPECT_EQ(fromInput.err, "prefbase: line 3: the reader drops a name without a colon\n");

    Outcome empty = run_tool({"pairs", "-"});
    EXPECT_EQ(empty.status, 0) << empty.err;
    EXPECT_EQ(empty.out, "");
}

// A backslash is escaped too, so that no two values print alike: the text
// C:\temp (written C:\\temp in the file) is not C:<TAB>emp, and the text
// \xff is not the byte 0xFF. Data for scripts keeps the bytes.
TEST(BinaryInput, ValuesThatDifferPrintDifferently)
{
    ScratchDirectory scratch;
    std::string file = "QK_a: C:\\\\temp\nQK_b: C:\temp\nQK_c: \\\\xff\nQK_d: \xff\n";
    lay_files(scratch.path(), file);
    const std::string main = (scratch.path() / "main.dft").string();
    Outcome pairs = run_tool({"pairs", main});
    EXPECT_EQ(pairs.out, "1\tQK_a\tC:\\\\temp\n"
                         "2\tQK_b\tC:\\temp\n"
                         "3\tQK_c\t\\\\xff\n"
                         "4\tQK_d\t\\xff\n");
    Outcome value = run_tool(with_defaults({"get", "--value", "QK_a"}, scratch.path()));
    EXPECT_EQ(value.out, "C:\\temp\n");
}

// A value the files set, as the commands that show values print it; get
// --value, for scripts, gives the bytes as delivered.
TEST(BinaryInput, IsShownEscapedByTheCommandsThatShowValues)
{
    const std::string raw = "zqx\x1b[2J\xff";
    const std::string escaped = "zqx\\x1b[2J\\xff";
    ScratchDirectory site;
    ScratchDirectory empty;
    lay_files(site.path(), "QKMGR_ModelPrefix: " + raw + "\n");
    lay_files(empty.path(), "");
    const std::vector<std::vector<std::string>> commands = {
        with_defaults({"get", "QKMGR_ModelPrefix"}, site.path()),
        with_defaults({"describe", "QKMGR_ModelPrefix"}, site.path()),
        with_defaults({"changed"}, site.path()),
        with_defaults({"search", "zqx"}, site.path()),
        {"diff", empty.path().string(), site.path().string()},
    };
    for (const std::vector<std::string>& command : commands) {
        Outcome run = run_tool(command);
        EXPECT_TRUE(has(run.out, escaped)) << command.front() << ": " << run.out;
        for (char byte : {'\x1b', '\xff'})
            EXPECT_EQ(run.out.find(byte), std::string::npos) << command.front() << ": " << run.out;
    }
    EXPECT_EQ(run_tool(with_defaults({"get", "QKMGR_ModelPrefix", "--value"}, site.path())).out, raw + "\n");
}

} // namespace
