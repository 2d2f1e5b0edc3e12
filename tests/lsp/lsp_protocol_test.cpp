// The language server's answers, message by message, as an editor sees
// them: its life cycle, the protocol's errors, and each feature on a file
// read alone and on a site of seven files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "lsp_client.h"

namespace prefbase::test {
namespace {

namespace fs = std::filesystem;

// The file names a site is made of. LspSite creates all seven, and its hint test expects die.dft,
// listed after main.dft, to override main.dft.
const char* const kSiteNames[] = {"main.dft",    "modeling.dft", "cam.dft",      "smd.dft",
                                  "bodydes.dft", "die.dft",      "caemotion.dft"};

// A fresh directory that is removed with everything in it on destruction.
class TemporaryDirectory {
public:
    TemporaryDirectory()
    {
        // mkdtemp replaces the XXXXXX in the buffer in place with a unique suffix and creates that
        // directory.
        std::string pattern = (fs::temp_directory_path() / "lsp-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TemporaryDirectory() { fs::remove_all(path_); }
    // Writes the text byte for byte, so CR LF and lone CR line ends reach the disk unchanged; any
    // file with that name is replaced. Returns the full path.
    std::string file(const std::string& name, const std::string& text) const
    {
        std::string path = (fs::path(path_) / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

std::string uri_of(const std::string& path) { return "file://" + path; }

Json open_params(const std::string& uri, const std::string& text)
{
    // Every open uses version 1; the change tests go on from 2.
    return {{"textDocument", {{"uri", uri}, {"languageId", "prefbase-defaults"}, {"version", 1}, {"text", text}}}};
}

Json at(const std::string& uri, int line, int character)
{
    return {{"textDocument", {{"uri", uri}}}, {"position", {{"line", line}, {"character", character}}}};
}

// A range on one line whose end character is not covered: range(1, 0, 20) covers the 20 characters
// of "Drafting_arrowSiz_EU".
Json range(int line, int first, int last)
{
    return {{"start", {{"line", line}, {"character", first}}}, {"end", {{"line", line}, {"character", last}}}};
}

// A range over lines, as the protocol counts them.
Json span(int firstLine, int first, int lastLine, int last)
{
    return {{"start", {{"line", firstLine}, {"character", first}}}, {"end", {{"line", lastLine}, {"character", last}}}};
}

const Json* find_by_code(const Json& diagnostics, const std::string& code)
{
    // Returns the first match. A diagnostic without a code compares as an empty string.
    for (const Json& diagnostic : diagnostics)
        if (diagnostic.value("code", "") == code)
            return &diagnostic;
    return nullptr;
}

std::vector<std::string> labels(const Json& items)
{
    std::vector<std::string> found;
    for (const Json& item : items)
        found.push_back(item["label"]);
    return found;
}

// A file read alone, written to disk and open in the server.
struct OpenFile {
    // directory is declared before uri and client, so the file is written before the server
    // starts, and the server is stopped before the directory is removed.
    OpenFile(const std::string& name, const std::string& text) : uri(uri_of(directory.file(name, text)))
    {
        client.initialize();
        client.notify("textDocument/didOpen", open_params(uri, text));
    }

    TemporaryDirectory directory;
    std::string uri;
    LspClient client;
};

// ---- Life cycle and errors ------------------------------------------------------

TEST(LspLifeCycle, InitializeShutdownExit)
{
    LspClient client;
    // A request before initialize must get -32002; after shutdown, any request but exit must get
    // -32600.
    Json early = client.request("textDocument/hover", at("file:///x.dft", 0, 0));
    EXPECT_EQ(early["error"]["code"], -32002);
    client.initialize();
    Json shutdown = client.request("shutdown", nullptr);
    // The answer to shutdown must hold a result, and that result must be null.
    EXPECT_TRUE(shutdown.contains("result") && shutdown["result"].is_null()) << shutdown.dump();
    EXPECT_EQ(client.request("textDocument/hover", at("file:///x.dft", 0, 0))["error"]["code"], -32600);
    client.notify("exit", nullptr);
    // An exit that follows shutdown ends the server with status 0.
    EXPECT_EQ(client.exit_status(), 0);
}

TEST(LspLifeCycle, ExitWithoutShutdownOrAtEndOfInputFails)
{
    LspClient exiting;
    exiting.initialize();
    exiting.notify("exit", nullptr);
    // Exit without shutdown gives status 1, and so does end of input with no exit at all.
    EXPECT_EQ(exiting.exit_status(), 1);

    LspClient closing;
    closing.initialize();
    closing.close_input();
    EXPECT_EQ(closing.exit_status(), 1);
}

TEST(LspLifeCycle, InitializeNamesTheFeatures)
{
    LspClient client;
    // The request is sent directly so the answer can be examined; initialized is never sent.
    Json answer = client.request("initialize", {{"capabilities", Json::object()}});
    const Json& capabilities = answer["result"]["capabilities"];
    // In the protocol, 2 means incremental changes.
    EXPECT_EQ(capabilities["textDocumentSync"]["change"], 2); // incremental
    for (const char* feature : {"hoverProvider", "definitionProvider", "referencesProvider", "codeActionProvider",
                                "documentSymbolProvider", "inlayHintProvider", "completionProvider"})
        EXPECT_TRUE(capabilities.contains(feature)) << feature;
}

// Each broken message gets the protocol's error, and the server goes on.
TEST(LspErrors, EveryBrokenMessageIsAnsweredAndTheServerGoesOn)
{
    struct Case {
        const char* what;
        std::string bytes;
        int code;
        // The id the error must carry. It is null where the server cannot read an id from the
        // bytes.
        Json id;
        // The empty default is found in any message, so a case without a text puts no condition on
        // the message.
        const char* says = ""; // a part of the error's message
    };
    // Builds a correct header, so only the body of such a case is broken.
    auto frame = [](const std::string& body) {
        return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    };
    // Cases without frame break the header itself. The last two expect the server to refuse a
    // 20000-byte header and a 40000000-byte body, and the request after each one must still be
    // answered once those bytes are passed.
    const std::vector<Case> cases = {
        {"malformed JSON", frame("{\"jsonrpc\": \"2.0\", \"id\": 1,"), -32700, nullptr},
        {"not an object", frame("[1, 2]"), -32600, nullptr},
        {"no jsonrpc version", frame(R"({"id": 7, "method": "shutdown"})"), -32600, 7},
        {"an id that is an object", frame(R"({"jsonrpc": "2.0", "id": {}, "method": "shutdown"})"), -32600, nullptr},
        {"no method", frame(R"({"jsonrpc": "2.0", "id": 8})"), -32600, 8},
        {"unknown method", frame(R"({"jsonrpc": "2.0", "id": 9, "method": "textDocument/rename"})"), -32601, 9},
        {"invalid params",
         frame(R"({"jsonrpc": "2.0", "id": "ten", "method": "textDocument/hover", "params": {"position": 3}})"), -32602,
         "ten", "textDocument is missing"},
        {"a missing position", frame(R"({"jsonrpc": "2.0", "id": 12, "method": "textDocument/hover",
                   "params": {"textDocument": {"uri": "file:///x.dft"}}})"),
         -32602, 12, "position is missing"},
        {"an empty URI", frame(R"({"jsonrpc": "2.0", "id": 13, "method": "textDocument/documentSymbol",
                   "params": {"textDocument": {"uri": ""}}})"),
         -32602, 13, "textDocument.uri"},
        {"a negative line", frame(R"({"jsonrpc": "2.0", "id": 14, "method": "textDocument/hover",
                   "params": {"textDocument": {"uri": "file:///x.dft"}, "position": {"line": -1, "character": 0}}})"),
         -32602, 14, "position.line"},
        {"a negative character", frame(R"({"jsonrpc": "2.0", "id": 15, "method": "textDocument/completion",
                   "params": {"textDocument": {"uri": "file:///x.dft"}, "position": {"line": 0, "character": -5}}})"),
         -32602, 15, "position.character"},
        {"a second initialize", frame(R"({"jsonrpc": "2.0", "id": 16, "method": "initialize", "params": {}})"), -32600,
         16, "initialized already"},
        {"an id out of any number's range", frame(R"({"jsonrpc": "2.0", "id": 1e400, "method": "shutdown"})"), -32600,
         nullptr},
        {"two Content-Length headers", "Content-Length: 2\r\nContent-Length: 2\r\n\r\n{}", -32600, nullptr},
        {"no Content-Length", "Content-Type: application/json\r\n\r\n", -32600, nullptr},
        {"a Content-Length that is no number", "Content-Length: twelve\r\n\r\n", -32600, nullptr},
        {"an oversized header", "X-Padding: " + std::string(20000, 'x') + "\r\nContent-Length: 2\r\n\r\n{}", -32600,
         nullptr},
        {"an oversized body", "Content-Length: 40000000\r\n\r\n" + std::string(40000000, ' '), -32600, nullptr},
    };
    LspClient client;
    client.initialize();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        client.send_raw(test.bytes);
        // next is used instead of answer_to because some expected ids are null.
        Json answer = client.next();
        EXPECT_EQ(answer["error"]["code"], test.code) << test.what << ": " << answer.dump();
        EXPECT_EQ(answer["id"], test.id) << test.what;
        std::string message = answer["error"].value("message", "");
        EXPECT_NE(message.find(test.says), std::string::npos) << test.what << ": " << message;
        // The message must not show the JSON library's own exception text.
        EXPECT_EQ(message.find("json.exception"), std::string::npos) << test.what << ": " << message;
        // Still answering.
        EXPECT_TRUE(client.request("textDocument/documentSymbol", {{"textDocument", {{"uri", "file:///none"}}}})
                        .contains("result"))
            << "after " << test.what;
    }
    EXPECT_TRUE(client.request("shutdown", nullptr).contains("result"));
}

// A path that names no regular file is read as an empty text: nothing
// blocks on a FIFO or reads a device without end.
TEST(LspErrors, OnlyRegularFilesAreRead)
{
    TemporaryDirectory directory;
    std::string fifo = (fs::path(directory.path()) / "pipe.dft").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    LspClient client;
    client.initialize();
    for (const std::string& path : {fifo, std::string("/dev/zero"), directory.path()}) {
        // None of these paths was opened, so the server reads them from disk. A read that blocked
        // would make next throw after the wait bound instead of hanging.
        Json symbols = client.request("textDocument/documentSymbol", {{"textDocument", {{"uri", uri_of(path)}}}});
        EXPECT_EQ(symbols["result"], Json::array()) << path;
    }
}

// ---- Diagnostics -------------------------------------------------------------------

// Lines from 0: a refused keyword, a misspelt name, a value that gives no
// real where no test says so, a duplicate, and a line without a colon.
const char* const kFlawedFile = "Axs_arrowheadType: clsed\n"
                                "Drafting_arrowSiz_EU: 0.2\n"
                                "Axs_distPastPart_EU: abc\n"
                                "Axs_sxlFont: dashed\n"
                                "Axs_sxlFont: dotted\n"
                                "justwords\n";

TEST(LspDiagnostics, StrictFindingsOfAFileReadAloneStandOnTheirText)
{
    OpenFile file("drafting.dft", kFlawedFile);
    // diagnostics waits until the didOpen sent by OpenFile has been handled.
    Json diagnostics = file.client.diagnostics(file.uri);

    struct Expected {
        const char* code;
        Json range;
    };
    const Expected expected[] = {
        {"undeclared", range(1, 0, 20)},     // the name
        {"no-conversion", range(2, 21, 24)}, // the value
        {"dropped-line", range(5, 0, 9)},    // the whole line
    };
    for (const Expected& want : expected) {
        const Json* found = find_by_code(diagnostics, want.code);
        ASSERT_NE(found, nullptr) << want.code << " in " << diagnostics.dump(1);
        EXPECT_EQ((*found)["range"], want.range) << want.code;
    }
    const Json* undeclared = find_by_code(diagnostics, "undeclared");
    // The message must name the declared name nearest to the misspelt one.
    EXPECT_NE((*undeclared)["message"].get<std::string>().find("Drafting_arrowSize_EU"), std::string::npos);

    bool keyword = false, duplicate = false;
    for (const Json& diagnostic : diagnostics) {
        if (diagnostic["code"] != "validation")
            continue;
        keyword = keyword || diagnostic["range"] == range(0, 19, 24);
        duplicate = duplicate || (diagnostic["range"] == range(4, 0, 11) && diagnostic["data"]["firstLine"] == 4);
    }
    EXPECT_TRUE(keyword) << diagnostics.dump(1);
    EXPECT_TRUE(duplicate) << diagnostics.dump(1);
}

TEST(LspDiagnostics, IncrementalChangesMakeAndMendATypo)
{
    // A comment line and one valid entry, so there are no findings at first.
    OpenFile file("sizes.dft", "! sizes\nDrafting_arrowSize_EU: 0.2\n");
    LspClient& client = file.client;
    const std::string& uri = file.uri;
    EXPECT_EQ(client.diagnostics(uri), Json::array());

    auto change = [&](int version, Json edit) {
        // Each call sends exactly one content change with the given version.
        client.notify("textDocument/didChange",
                      {{"textDocument", {{"uri", uri}, {"version", version}}}, {"contentChanges", {edit}}});
    };
    // On "Drafting_arrowSize_EU", characters 14 to 18 are "Size". With "Sz" the name becomes 19
    // characters long, hence the range 0 to 19.
    change(2, {{"range", range(1, 14, 18)}, {"text", "Sz"}}); // arrowSize -> arrowSz
    Json broken = client.diagnostics(uri);
    ASSERT_EQ(broken.size(), 1u) << broken.dump(1);
    EXPECT_EQ(broken[0]["code"], "undeclared");
    EXPECT_EQ(broken[0]["range"], range(1, 0, 19));

    // Characters 14 to 16 are now "Sz", and putting "Size" back removes the finding.
    change(3, {{"range", range(1, 14, 16)}, {"text", "Size"}});
    EXPECT_EQ(client.diagnostics(uri), Json::array());

    // A change of the whole text, and one past the end of the text.
    change(4, {{"text", "Nothing_here: 1\n"}});
    EXPECT_EQ(client.diagnostics(uri)[0]["code"], "undeclared");
    // A range past the end lands at the end of the text, so the entry is appended. The undeclared
    // Nothing_here stays the only finding.
    change(5, {{"range", range(40, 0, 90)}, {"text", "\nDrafting_arrowSize_EU: 0.3\n"}});
    EXPECT_EQ(client.diagnostics(uri).size(), 1u);

    client.notify("textDocument/didClose", {{"textDocument", {{"uri", uri}}}});
    // After close the server reads the file on disk, which still holds the valid entry.
    EXPECT_EQ(client.diagnostics(uri), Json::array()); // the file on disk is clean
}

// A finding on a value covers the value as the reader reads it, in the
// lines an editor counts: through the lines a backslash joins to it, up to
// a comment, and over a lone carriage return, which the reader reads as
// part of the line but an editor as a line end.
TEST(LspDiagnostics, AFindingOnAValueCoversTheValueAsRead)
{
    struct Case {
        const char* what;
        const char* text;
        Json range;
    };
    const Case cases[] = {
        {"a value on a line of its own after a backslash", "Drafting_AEbold: \\\n  thik\n", span(0, 17, 1, 6)},
        {"a value split by a backslash", "Drafting_AEbold: th\\\nik", span(0, 17, 1, 2)},
        {"a value before a comment", "Drafting_crosshatchAngle: steep ! note\n", span(0, 26, 0, 31)},
        {"lines ended by CR LF", "Drafting_AEbold: thik\r\n", span(0, 17, 0, 21)},
        {"lines ended by a lone CR", "Drafting_AEbold: thik\rDrafting_AEcolumns: 30\r", span(0, 17, 1, 22)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        OpenFile file("values.dft", test.text);
        Json diagnostics = file.client.diagnostics(file.uri);
        // Each text holds exactly one flawed value.
        ASSERT_EQ(diagnostics.size(), 1u) << diagnostics.dump(1);
        EXPECT_EQ(diagnostics[0]["range"], test.range) << diagnostics.dump(1);
    }
}

// Positions of changes count a lone CR as a line end, and a change that
// holds half of a surrogate pair (half an emoji deleted) still applies.
TEST(LspDiagnostics, ChangesLandWhereTheEditorMeansThem)
{
    OpenFile file("lines.dft", "Drafting_AEcolumns: 30\rDrafting_AEbold: thik\r");
    LspClient& client = file.client;
    // Only the first child of the first symbol is looked at; an empty string stands for no
    // symbols.
    auto detail = [&] {
        Json symbols = client.request("textDocument/documentSymbol", {{"textDocument", {{"uri", file.uri}}}})["result"];
        return symbols.empty() ? std::string() : symbols[0]["children"][0]["detail"].get<std::string>();
    };
    client.notify("textDocument/didChange", {{"textDocument", {{"uri", file.uri}, {"version", 2}}},
                                             {"contentChanges", {{{"range", range(1, 17, 21)}, {"text", "XYZW"}}}}});
    EXPECT_NE(detail().find("AEbold: XYZW"), std::string::npos) << detail();
    EXPECT_EQ(detail().find("thik"), std::string::npos) << detail();

    // Built by hand so the lone high surrogate escape reaches the server exactly as written. It
    // replaces XYZW with half a pair.
    std::string body =
        R"({"jsonrpc": "2.0", "method": "textDocument/didChange", "params": {"textDocument": {"uri": ")" + file.uri +
        R"(", "version": 3}, "contentChanges": [{"range": )" + range(1, 17, 21).dump() + R"(, "text": "\ud83d"}]}})";
    client.send_raw("Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    // Characters 17 to 18 now hold that half pair as one UTF-16 unit; replacing it with "bold"
    // gives "AEbold: bold".
    client.notify("textDocument/didChange", {{"textDocument", {{"uri", file.uri}, {"version", 4}}},
                                             {"contentChanges", {{{"range", range(1, 17, 18)}, {"text", "bold"}}}}});
    EXPECT_NE(detail().find("AEbold: bold"), std::string::npos) << detail();
}

// A position past a line's end or past the last line stands at the end of
// the text; the ranges of the answers stay inside it.
TEST(LspPositions, PositionsPastTheEndAreClampedToIt)
{
    OpenFile file("one.dft", "Drafting_arrowS");
    Json items = file.client.request("textDocument/completion", at(file.uri, 10000, 10000))["result"]["items"];
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items[0]["textEdit"]["range"], range(0, 0, 15));

    OpenFile set("set.dft", "Drafting_arrowSize_EU: 0.2");
    Json hover = set.client.request("textDocument/hover", at(set.uri, 10000, 10000));
    ASSERT_TRUE(hover["result"].is_object()) << hover.dump();
    // The hover lands on the end of the text, and its range is the 21-character name.
    EXPECT_EQ(hover["result"]["range"], range(0, 0, 21));
}

// A site of seven files in which die.dft sets again what main.dft sets.
class LspSite : public ::testing::Test {
protected:
    void SetUp() override
    {
        // All seven files exist, empty, before main.dft and die.dft get their text.
        for (const char* name : kSiteNames)
            directory.file(name, "");
        main = directory.file("main.dft", "Drafting_arrowSize_EU: 0.2\nAxs_sxlFont: dashed\n");
        die = directory.file("die.dft", "! die\n\nDrafting_arrowSize_EU: 0.3\n");
        client.initialize();
        // The open text matches main.dft on disk.
        client.notify("textDocument/didOpen",
                      open_params(uri_of(main), "Drafting_arrowSize_EU: 0.2\nAxs_sxlFont: dashed\n"));
    }

    TemporaryDirectory directory;
    std::string main, die;
    LspClient client;
};

TEST_F(LspSite, AnEntryALaterFileOverridesIsAHintNamingThatFile)
{
    Json diagnostics = client.diagnostics(uri_of(main));
    const Json* hint = find_by_code(diagnostics, "overridden");
    ASSERT_NE(hint, nullptr) << diagnostics.dump(1);
    // Severity 4 is a hint in the protocol.
    EXPECT_EQ((*hint)["severity"], 4);
    EXPECT_EQ((*hint)["range"], range(0, 0, 21));
    EXPECT_EQ((*hint)["message"], "Drafting_arrowSize_EU is overridden by " + die + ", line 3");
    // die.dft sets the name last, so nothing overrides it there.
    EXPECT_EQ(find_by_code(client.diagnostics(uri_of(die)), "overridden"), nullptr);
}

TEST_F(LspSite, DefinitionIsTheWinningEntryAndReferencesEverySetting)
{
    Json definition = client.request("textDocument/definition", at(uri_of(main), 0, 3))["result"];
    EXPECT_EQ(definition["uri"], uri_of(die));
    EXPECT_EQ(definition["range"], range(2, 0, 21));

    Json references = client.request("textDocument/references", at(uri_of(main), 0, 3))["result"];
    // Both settings are expected, main.dft first.
    ASSERT_EQ(references.size(), 2u);
    EXPECT_EQ(references[0]["uri"], uri_of(main));
    EXPECT_EQ(references[1]["uri"], uri_of(die));

    EXPECT_TRUE(client.request("textDocument/definition", at(uri_of(main), 7, 0))["result"].is_null());
}

TEST_F(LspSite, HoverTellsTheDeclarationAndTheValueInEffect)
{
    Json hover = client.request("textDocument/hover", at(uri_of(main), 0, 5))["result"];
    std::string text = hover["contents"]["value"];
    // The built-in value and the type come from the declaration; the value in effect, 0.3, comes
    // from die.dft.
    EXPECT_NE(text.find("built-in value: 0.125"), std::string::npos) << text;
    EXPECT_NE(text.find("type: Freal"), std::string::npos) << text;
    EXPECT_NE(text.find("value: 0.3"), std::string::npos) << text;
    EXPECT_NE(text.find(die + ", line 3"), std::string::npos) << text;
    EXPECT_TRUE(client.request("textDocument/hover", at(uri_of(main), 9, 0))["result"].is_null());
}

// The files the variables name make a site too, whatever their names.
TEST(LspVariableSite, AnEntryALaterFileOverridesIsAHintNamingThatFile)
{
    // Each variable names one of seven files site0.txt to site6.txt. Only site6.txt, named by the
    // last variable, sets Axs_sxlFont.
    const char* const variables[] = {"QKII_DEFAULTS_FILE",          "QKII_MODELING_DEFAULTS_FILE",
                                     "QKII_CAM_DEFAULTS_FILE",      "QKII_SMD_DEFAULTS_FILE",
                                     "QKII_BODYDES_DEFAULTS_FILE",  "QKII_DIE_DEFAULTS_FILE",
                                     "QKII_CAEMOTION_DEFAULTS_FILE"};
    TemporaryDirectory directory;
    std::vector<std::string> environment;
    for (int i = 0; i < 7; ++i)
        environment.push_back(
            std::string(variables[i]) + "=" +
            directory.file("site" + std::to_string(i) + ".txt", i == 6 ? "Axs_sxlFont: dotted\n" : ""));
    const std::string text = "Axs_sxlFont: dashed\n";
    // site0.txt was first written empty while the environment was built; this write gives it the
    // entry to be overridden.
    std::string first = directory.file("site0.txt", text);
    // The variables are set only in the server's environment, not in the test process.
    LspClient client(environment);
    client.initialize();
    client.notify("textDocument/didOpen", open_params(uri_of(first), text));
    Json diagnostics = client.diagnostics(uri_of(first));
    const Json* hint = find_by_code(diagnostics, "overridden");
    ASSERT_NE(hint, nullptr) << diagnostics.dump(1);
    // The path is built from the directory, and the line counts from 1.
    EXPECT_EQ((*hint)["message"], "Axs_sxlFont is overridden by " + directory.path() + "/site6.txt, line 1");
}

// ---- Completion ----------------------------------------------------------------------

TEST(LspCompletion, NamesAsSearchRanksThemModulesFirstAndValues)
{
    OpenFile file("new.dft", "Drafting_arrowS\nDraf\nAxs_arrowheadType: \nAxs_sxletterCharSize_MU: \n");
    LspClient& client = file.client;
    const std::string& uri = file.uri;

    Json names = client.request("textDocument/completion", at(uri, 0, 15))["result"]["items"];
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names[0]["label"], "Drafting_arrowSize_EU");
    EXPECT_EQ(names[0]["detail"], "Freal, built-in 0.125");
    EXPECT_EQ(names[0]["textEdit"]["range"], range(0, 0, 15));

    // After "Draf", the module prefix comes first, and its sortText orders it before the last
    // item.
    Json modules = client.request("textDocument/completion", at(uri, 1, 4))["result"]["items"];
    ASSERT_FALSE(modules.empty());
    EXPECT_EQ(modules[0]["label"], "Drafting_");
    EXPECT_LT(modules[0]["sortText"], modules[modules.size() - 1]["sortText"]);

    // "Axs_arrowheadType: " is 19 characters long. Value completions come back as a bare array,
    // not under "items".
    Json keywords = client.request("textDocument/completion", at(uri, 2, 19))["result"];
    EXPECT_EQ(keywords[0]["detail"], "keyword = 1, built-in");
    EXPECT_EQ(labels(keywords), (std::vector<std::string>{"closed", "open"}));

    // "Axs_sxletterCharSize_MU: " is 25 characters long; the last item offered is the excluded
    // lower bound 0.
    Json bounds = client.request("textDocument/completion", at(uri, 3, 25))["result"];
    ASSERT_FALSE(bounds.empty());
    EXPECT_EQ(bounds.back()["label"], "0");
    EXPECT_EQ(bounds.back()["detail"], "lower bound (excluded)");
}

// ---- Code actions, symbols, inlay hints -------------------------------------------------

TEST(LspCodeActions, MendTheNameTheDuplicateAndTheKeyword)
{
    OpenFile file("drafting.dft", kFlawedFile);
    LspClient& client = file.client;
    const std::string& uri = file.uri;
    Json diagnostics = client.diagnostics(uri);
    Json actions = client.request("textDocument/codeAction", {{"textDocument", {{"uri", uri}}},
                                                              {"range", range(0, 0, 0)},
                                                              {"context", {{"diagnostics", diagnostics}}}})["result"];
    std::map<std::string, Json> edits;
    for (const Json& action : actions)
        edits[action["title"]] = action["edit"]["changes"][uri][0];
    ASSERT_TRUE(edits.count("Replace with Drafting_arrowSize_EU")) << actions.dump(1);
    EXPECT_EQ(edits["Replace with Drafting_arrowSize_EU"]["range"], range(1, 0, 20));
    ASSERT_TRUE(edits.count("Replace with closed")) << actions.dump(1);
    EXPECT_EQ(edits["Replace with closed"]["range"], range(0, 19, 24));
    ASSERT_TRUE(edits.count("Remove the earlier entry on line 4")) << actions.dump(1);
    EXPECT_EQ(edits["Remove the earlier entry on line 4"]["range"],
              (Json{{"start", {{"line", 3}, {"character", 0}}}, {"end", {{"line", 4}, {"character", 0}}}}));
}

TEST(LspSymbols, OneSymbolAnEntryUnderItsModule)
{
    // Four entries in three modules: the two Axs entries stay in file order, and the undeclared
    // Mine_x still gets a module.
    OpenFile file("a.dft", "Axs_sxlFont: dashed\nDrafting_arrowSize_EU: 0.2\nAxs_sxlWidth: thin\nMine_x: 1\n");
    Json symbols =
        file.client.request("textDocument/documentSymbol", {{"textDocument", {{"uri", file.uri}}}})["result"];
    ASSERT_EQ(symbols.size(), 3u) << symbols.dump(1);
    EXPECT_EQ(symbols[0]["name"], "Axs");
    ASSERT_EQ(symbols[0]["children"].size(), 2u);
    EXPECT_EQ(symbols[0]["children"][1]["name"], "Axs_sxlWidth");
    // The selection covers just the 12-character name.
    EXPECT_EQ(symbols[0]["children"][1]["selectionRange"], range(2, 0, 12));
    EXPECT_EQ(symbols[1]["name"], "Drafting");
    EXPECT_EQ(symbols[2]["name"], "Mine");

    // The same document under a URI that names the host.
    std::string local = "file://localhost" + file.uri.substr(std::string("file://").size());
    EXPECT_EQ(file.client.request("textDocument/documentSymbol", {{"textDocument", {{"uri", local}}}})["result"],
              symbols);
}

// An entry's symbol covers its name and value through the lines a
// backslash joins, and stops before a comment.
TEST(LspSymbols, AnEntryRunsThroughItsValue)
{
    OpenFile file("a.dft", "Drafting_AEbold: th\\\nik ! x\nDrafting_crosshatchAngle: 30 ! note\n");
    Json symbols =
        file.client.request("textDocument/documentSymbol", {{"textDocument", {{"uri", file.uri}}}})["result"];
    ASSERT_EQ(symbols.size(), 1u) << symbols.dump(1);
    const Json& children = symbols[0]["children"];
    ASSERT_EQ(children.size(), 2u) << symbols.dump(1);
    EXPECT_EQ(children[0]["range"], span(0, 0, 1, 2));
    // "Drafting_crosshatchAngle: 30" is 28 characters long, so the range stops before the comment.
    EXPECT_EQ(children[1]["range"], range(2, 0, 28));
}

TEST(LspInlayHints, BuiltInValueBesideAChangeUnlessSwitchedOff)
{
    TemporaryDirectory directory;
    const std::string text = "Drafting_arrowSize_EU: 0.2\nDrafting_arrowSize_MU: 3.1750\n";
    std::string uri = uri_of(directory.file("a.dft", text));
    Json whole = {{"textDocument", {{"uri", uri}}},
                  {"range", {{"start", {{"line", 0}, {"character", 0}}}, {"end", {{"line", 9}, {"character", 0}}}}}};
    LspClient client;
    client.initialize();
    client.notify("textDocument/didOpen", open_params(uri, text));
    Json hints = client.request("textDocument/inlayHint", whole)["result"];
    ASSERT_EQ(hints.size(), 1u) << hints.dump(1); // 3.1750 is the built-in value
    EXPECT_EQ(hints[0]["label"], "built-in: 0.125");
    // The hint stands at character 26, the end of "Drafting_arrowSize_EU: 0.2".
    EXPECT_EQ(hints[0]["position"], (Json{{"line", 0}, {"character", 26}}));

    // The setting lives under the prefbase key, and switching it off leaves no hints.
    client.notify("workspace/didChangeConfiguration", {{"settings", {{"prefbase", {{"inlayHints", false}}}}}});
    EXPECT_EQ(client.request("textDocument/inlayHint", whole)["result"], Json::array());

    LspClient quiet;
    // The same switch given as an initialization option leaves no hints from the start.
    quiet.initialize({{"inlayHints", false}});
    quiet.notify("textDocument/didOpen", open_params(uri, text));
    EXPECT_EQ(quiet.request("textDocument/inlayHint", whole)["result"], Json::array());
}

} // namespace
} // namespace prefbase::test
