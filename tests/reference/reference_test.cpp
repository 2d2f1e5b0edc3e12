// The reference of the catalogue: texts escaped for pages and scripts, load
// targets named by block and offset, what an entry shows, a site's values and
// warnings, and line fonts read from the library's element tables.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "prefbase/blocks.h"
#include "prefbase/linefont.h"
#include "prefbase/platform/numora.h"
#include "prefbase/version.h"
#include "tests/support/test_support.h"
#include "tools/prefbase/engine_tool.h"
#include "tools/prefbase/html_text.h"
#include "tools/prefbase/linefont_drawing.h"
#include "tools/prefbase/reference_model.h"
#include "tools/prefbase/reference_site.h"

namespace {

using namespace prefbase::tool;
using namespace prefbase::tool::reference;

// Searches every module in turn and returns the first entry with that full name, or nullptr. The
// module order decides which one wins when two match.
const reference::Entry* find_entry(const Site& site, const std::string& fullName)
{
    for (const reference::Module& module : site.modules)
        for (const reference::Entry& entry : module.entries)
            if (entry.fullName == fullName)
                return &entry;
    return nullptr;
}

// Throws instead of returning null. A missing module then ends the test with a message, since
// gtest reports an escaped exception as a failure.
const reference::Module& module_of(const Site& site, const std::string& name)
{
    for (const reference::Module& module : site.modules)
        if (module.name == name)
            return module;
    throw std::runtime_error("no module " + name);
}

// Counts occurrences that do not overlap: after each match the search resumes past the whole part.
// Counting "aa" in "aaa" gives 1.
size_t count_of(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// The search index as the page script reads it.
nlohmann::json index_of(const Site& site)
{
    // The script must be the prefix followed by a JSON value and a final semicolon.
    const std::string script = search_index_script(site);
    const std::string start = "window.PREFBASE_INDEX=";
    // rfind with a start position of 0 can only match at the very beginning, so this checks the
    // prefix. If the check fails, the parse still runs on the rest of the text.
    EXPECT_EQ(script.rfind(start, 0), 0u);
    // Takes the text between the prefix and the last ';' as the JSON. A ';' inside a string value
    // does not matter, because the last one is used.
    return nlohmann::json::parse(script.substr(start.size(), script.rfind(';') - start.size()));
}

// "m" lists the modules: "n" holds a module's name and "e" its entries. An entry's element 0 is
// the short name, without the module prefix.
nlohmann::json index_entry(const nlohmann::json& index, const std::string& module, const std::string& name)
{
    for (const nlohmann::json& shown : index["m"])
        if (shown["n"] == module)
            for (const nlohmann::json& entry : shown["e"])
                if (entry[0] == name)
                    return entry;
    // A name that is not found gives JSON null, so the comparisons that follow fail instead of
    // throwing.
    return nullptr;
}

// ---- Texts ----------------------------------------------------------------------

TEST(ReferenceText, MarkupAndBrokenBytesNeverReachAPageAsMarkup)
{
    struct Case {
        std::string text, html, script;
    } cases[] = {
        {"<script>alert('x')</script>", "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;",
         R"("\u003cscript\u003ealert('x')\u003c/script\u003e")"},
        {"a & \"b\"", "a &amp; &quot;b&quot;", R"("a \u0026 \"b\"")"},
        {"back\\slash\nline", "back\\slash\nline", R"("back\\slash\u000aline")"},
        {"bad \xC0\xAF utf8 \xFF", "bad \xEF\xBF\xBD\xEF\xBF\xBD utf8 \xEF\xBF\xBD",
         "\"bad \xEF\xBF\xBD\xEF\xBF\xBD utf8 \xEF\xBF\xBD\""},
        {"bell\x07", "bell\xEF\xBF\xBD", "\"bell\xEF\xBF\xBD\""},
        {"sep\xE2\x80\xA8x", "sep\xE2\x80\xA8x", R"("sep\u2028x")"},
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9", "\"\xC3\xA9t\xC3\xA9\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(html_escape(c.text), c.html) << c.text;
        EXPECT_EQ(script_string(c.text), c.script) << c.text;
    }
}

TEST(ReferenceText, NamesBreakOnlyBetweenTheirWords)
{
    // A <wbr> goes after every underscore, and before a capital that follows a lower-case letter
    // or a digit ("Part1Display"). A run of capitals stays unbroken, and so does a capital that
    // follows a multi-byte character. Escaping comes first, and the break finder still sees the
    // underscore in "x<b>_y".
    struct Case {
        std::string name, html;
    } cases[] = {
        {"Model_HoleTipAngle", "Model_<wbr>Hole<wbr>Tip<wbr>Angle"},
        {"Drafting_arrowSize_EU", "Drafting_<wbr>arrow<wbr>Size_<wbr>EU"},
        {"MdlCmp_IdentFacesPart1Display", "Mdl<wbr>Cmp_<wbr>Ident<wbr>Faces<wbr>Part1<wbr>Display"},
        {"DFM_XYZValue", "DFM_<wbr>XYZValue"}, // a run of capitals stays one word
        {"__a", "_<wbr>_<wbr>a"},
        {"Q", "Q"},
        {"", ""},
        {"x<b>_y", "x&lt;b&gt;_<wbr>y"},                   // markup escaped, words still found
        {"\xC3\xA9T_\xFF", "\xC3\xA9T_<wbr>\xEF\xBF\xBD"}, // never inside a UTF-8 sequence
    };
    for (const Case& c : cases)
        EXPECT_EQ(name_html(c.name), c.html) << c.name;
}

TEST(ReferenceText, ElementIdsKeepPlainNamesAndEncodeTheRestWithoutCollisions)
{
    // Plain letters, digits and underscores pass unchanged. Any other byte becomes "~" and two
    // upper-case hex digits, and "~" itself is encoded too, so "a~20b" cannot collide with "a b".
    // An empty name gives a lone "~".
    EXPECT_EQ(element_id("Drafting_arrowSize_EU"), "Drafting_arrowSize_EU");
    EXPECT_EQ(element_id("a b\"<"), "a~20b~22~3C");
    EXPECT_EQ(element_id("~"), "~7E");
    EXPECT_NE(element_id("a~20b"), element_id("a b"));
    EXPECT_EQ(element_id(""), "~");
}

// ---- Targets ----------------------------------------------------------------------

TEST(ReferenceTargets, EachTargetLayoutIsDescribed)
{
    // With no defaults files, the target text depends only on the declaration. A number is "block
    // +offset, type". A string adds its capacity and where its length word lives. A default
    // without a target gives an empty string.
    Site site = collect_site(nullptr);
    struct Case {
        const char* name;
        std::string target;
    } cases[] = {
        {"Drafting_drawingName_EU", "drawui +44, 32 characters (length at drawui +40)"},
        {"Drafting_arrowSize_EU", "acom +184, double"},
        {"Drafting_angularSuppressZeros", ""},
    };
    for (const Case& c : cases) {
        const reference::Entry* entry = find_entry(site, c.name);
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_EQ(entry->target, c.target) << c.name;
    }
    // A packed word: some Drafting default lands in bits of the acom word at 1860.
    bool packed = false;
    for (const reference::Entry& entry : module_of(site, "Drafting").entries)
        packed = packed || entry.target == "acom +1860, bits 0..2";
    EXPECT_TRUE(packed);
}

// ---- Entries ------------------------------------------------------------------------

TEST(ReferenceModel, EntriesShowKeywordsBoundsAndTwins)
{
    Site site = collect_site(nullptr);
    // Without files, there are 20 modules and New comes first.
    ASSERT_EQ(site.modules.size(), 20u);
    EXPECT_EQ(site.modules.front().name, "New");
    // Without files, New holds only the names the library reads by name, so
    // that the search finds them.
    std::vector<std::string> newNames;
    for (const reference::Entry& entry : site.modules.front().entries)
        newNames.push_back(entry.fullName);
    std::vector<std::string> readByName;
    // Build flag: only with plot defaults does New list the two plot names. Otherwise it is empty.
    if (PREFBASE_HAS_PLOT_DEFAULTS)
        readByName = {"QK_plotNodeName", "QK_plotterName"};
    EXPECT_EQ(newNames, readByName);

    const reference::Entry* size = find_entry(site, "Drafting_arrowSize_EU");
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->type, "Freal");
    EXPECT_EQ(size->builtIn, "0.125");
    // One lower bound, inclusive at 0.0, so 0 itself is accepted. The unit twin is declared, and
    // the note says which rule loads this row.
    ASSERT_EQ(size->bounds.size(), 1u);
    EXPECT_TRUE(size->bounds[0].lower);
    EXPECT_TRUE(size->bounds[0].inclusive);
    EXPECT_EQ(size->bounds[0].limit, 0.0);
    EXPECT_EQ(size->unitTwin.fullName, "Drafting_arrowSize_MU");
    EXPECT_TRUE(size->unitTwin.declared);
    EXPECT_EQ(size->unitNote, "English units; loaded under the English unit rule");
    EXPECT_TRUE(size->loads);

    const reference::Entry* zeros = find_entry(site, "Drafting_angularSuppressZeros");
    ASSERT_NE(zeros, nullptr);
    ASSERT_GE(zeros->keywords.size(), 4u);
    EXPECT_EQ(zeros->keywords[0].text, "displayZeros");
    EXPECT_EQ(zeros->keywords[0].value, 0);
    // No twin for a name without a unit suffix. loads is false, matching the empty target that
    // EachTargetLayoutIsDescribed shows for this entry.
    EXPECT_TRUE(zeros->unitTwin.fullName.empty());
    EXPECT_FALSE(zeros->loads);

    // A name a module declares again (Model_HoleTipAngle, three times) is
    // one row, with one element id.
    for (const reference::Module& module : site.modules) {
        std::vector<std::string> names;
        for (const reference::Entry& entry : module.entries)
            names.push_back(entry.fullName);
        // Sorting puts any duplicate next to its copy, so adjacent_find returning end proves that
        // each module lists a name only once.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << module.name;
    }
    std::string model = module_page_html(site, module_of(site, "Model"));
    size_t rows = 0;
    // Steps one character past each match, so every occurrence of the id on the Model page is
    // counted.
    for (size_t at = 0; (at = model.find("id=\"Model_HoleTipAngle\"", at)) != std::string::npos; ++at)
        ++rows;
    EXPECT_EQ(rows, 1u);

    // The page links each twin to the other's row.
    std::string page = module_page_html(site, module_of(site, "Drafting"));
    // The row's div carries the element id, and each twin links to the other with an href to its
    // id.
    EXPECT_NE(page.find("<div class=\"r\" id=\"Drafting_arrowSize_EU\">"), std::string::npos);
    EXPECT_NE(page.find("href=\"#Drafting_arrowSize_MU\""), std::string::npos);
    EXPECT_NE(page.find("href=\"#Drafting_arrowSize_EU\""), std::string::npos);
}

TEST(ReferenceModel, PlatformVariantsAndUnpairedTwinsAreTold)
{
    // A site built by hand, with no engine. The _UNX entry links to its _WIN twin, and its target
    // is wrapped in the "off" span. The lone _EU entry's twin is not declared, so the page says
    // so.
    Site site;
    reference::Module module{"QK", {}};
    reference::Entry unix;
    unix.fullName = "QK_font_UNX";
    unix.platformTwin = {"QK_font_WIN", true};
    unix.platformNote = "another platform's variant (_UNX): never loaded here";
    unix.target = "cdcom +0, int32";
    reference::Entry lone;
    lone.fullName = "QK_size_EU";
    lone.unitTwin = {"QK_size_MU", false};
    module.entries = {unix, lone};
    site.modules = {module};
    std::string page = module_page_html(site, site.modules[0]);
    EXPECT_NE(page.find("href=\"#QK_font_WIN\""), std::string::npos);
    EXPECT_NE(page.find("<span class=\"off\">cdcom +0, int32</span>"), std::string::npos);
    EXPECT_NE(page.find("no _MU twin declared"), std::string::npos);
}

// ---- A site's values ------------------------------------------------------------------

TEST(ReferenceSite, LoadedValuesOriginsChangesAndWarningsAreShownEscaped)
{
    prefbase::testing::TempDir dir;
    const std::string markup = "<script>window.x=1</script>";
    const std::string fonts = std::string(PREFBASE_SOURCE_DIR) + "/tests/reference/fixtures/symbols.fnt";
    // The main file is index 0 (defaults0.dft) and the last one is index 6 (defaults6.dft). It
    // sets markup as a string value, the metric arrow size, an _EU value that equals the built-in
    // one, a keyword default and a number default with bad values, and a name that nothing
    // declares.
    const std::string main = "Drafting_drawingName_EU: " + markup + "\n" + "QK_defaultFontDefinition_WIN: " + fonts +
                             "\n" +
                             "Drafting_arrowSize_MU: 5.5\n"
                             "Drafting_arrowSize_EU: 0.1250\n"
                             "Drafting_angularSuppressZeros: everyZero\n"
                             "Drafting_frameSize: wide\n"
                             "Drafting_notDeclaredAnywhere: <b>bold</b>\n";
    // arrowSize_MU appears in both files, so its loaded value, file and line come from
    // defaults6.dft, and its setCount is 2.
    prefbase::testing::use_defaults_files(dir, {main, "", "", "", "", "", "Drafting_arrowSize_MU: 6\n"});
    register_unverified_symbols();
    // The files returned here are what gives collect_site the loaded values, origins and warnings
    // that a call with nullptr lacks.
    std::vector<DefaultsFile> files = start_engine({});
    Site site = collect_site(&files);
    EXPECT_GT(site.warningCount, 0);

    const reference::Entry* name = find_entry(site, "Drafting_drawingName_EU");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->loaded, markup);
    EXPECT_EQ(std::filesystem::path(name->file).filename(), "defaults0.dft");
    EXPECT_EQ(name->line, 1);
    EXPECT_TRUE(name->changed);

    const reference::Entry* metric = find_entry(site, "Drafting_arrowSize_MU");
    ASSERT_NE(metric, nullptr);
    EXPECT_EQ(metric->loaded, "6"); // the last file wins, and so does its line
    EXPECT_EQ(std::filesystem::path(metric->file).filename(), "defaults6.dft");
    EXPECT_EQ(metric->setCount, 2);
    EXPECT_TRUE(metric->changed);
    // Changed is judged by value, not by text: 0.1250 equals the built-in 0.125.
    EXPECT_FALSE(find_entry(site, "Drafting_arrowSize_EU")->changed); // 0.1250 is the built-in 0.125

    // A text that gives no value is refused: the built-in value loads, so it is no change.
    struct Refused {
        const char* name;
        bool refused;
        std::string refusal;
    } refusals[] = {
        {"Drafting_angularSuppressZeros", true, "not a keyword of this default"},
        {"Drafting_frameSize", true, "not a number"},
        {"Drafting_arrowSize_MU", false, ""},
    };
    for (const Refused& c : refusals) {
        const reference::Entry* entry = find_entry(site, c.name);
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_EQ(entry->refused, c.refused) << c.name;
        EXPECT_EQ(entry->refusal, c.refusal) << c.name;
        // For these three entries, changed is exactly the opposite of refused. A refused text
        // falls back to the built-in value.
        EXPECT_EQ(entry->changed, !c.refused) << c.name;
    }
    const reference::Entry* zeros = find_entry(site, "Drafting_angularSuppressZeros");
    ASSERT_EQ(zeros->warnings.size(), 1u);
    EXPECT_EQ(zeros->warnings[0].rfind("Value [everyZero] is not a member of the set [\"displayZeros\"", 0), 0u);
    // Checks only the first Drafting entry that no file sets: its first warning must be the
    // missing-default one. break stops after that entry.
    for (const reference::Entry& entry : module_of(site, "Drafting").entries)
        if (!entry.set) {
            EXPECT_EQ(entry.warnings.at(0), "Default is missing from the file.") << entry.fullName;
            break;
        }

    // A name that no module declares still gets an entry, in New, holding its raw text. Escaping
    // happens only when the page is written.
    const reference::Entry* undeclared = find_entry(site, "Drafting_notDeclaredAnywhere");
    ASSERT_NE(undeclared, nullptr);
    EXPECT_EQ(undeclared->loaded, "<b>bold</b>");

    std::string drafting = module_page_html(site, module_of(site, "Drafting"));
    EXPECT_EQ(drafting.find(markup), std::string::npos);
    EXPECT_NE(drafting.find("&lt;script&gt;window.x=1&lt;/script&gt;"), std::string::npos);
    // The row classes add "chg" for a changed entry and "w" for one with warnings. arrowSize_MU
    // has both.
    EXPECT_NE(drafting.find("<div class=\"r chg w\" id=\"Drafting_arrowSize_MU\">"), std::string::npos);
    EXPECT_NE(drafting.find("(set 2 times)"), std::string::npos);
    EXPECT_NE(drafting.find("<code class=\"refused\">everyZero</code><span class=\"mark ref-mark\">refused</span>"
                            "<small>not a keyword of this default; in use: <code>displayZeros</code>, the built-in "
                            "value</small>"),
              std::string::npos);
    EXPECT_NE(drafting.find("id=\"only-warnings\""), std::string::npos);
    // The index carries what the filters need: the value set, changed (1), with warnings (2).
    nlohmann::json index = index_of(site);
    // Element 4 is the loaded value and element 5 holds the filter flags. Here 3 is changed (1)
    // plus warnings (2). The refused suppress default shows only 2, because it is no change.
    EXPECT_EQ(index_entry(index, "Drafting", "arrowSize_MU"),
              nlohmann::json::parse(R"(["arrowSize_MU","3.175",-1,"acom +184","6",3])"));
    nlohmann::json suppress = index_entry(index, "Drafting", "angularSuppressZeros");
    EXPECT_EQ(suppress[4], "everyZero");
    EXPECT_EQ(suppress[5], 2);
    std::string undeclaredPage = module_page_html(site, module_of(site, "New"));
    EXPECT_EQ(undeclaredPage.find("<b>bold"), std::string::npos);
    EXPECT_NE(undeclaredPage.find("&lt;b&gt;bold&lt;/b&gt;"), std::string::npos);
    // The site's font definition, as the engine loaded it, symbols and all.
    ASSERT_EQ(site.fonts.size(), 2u);
    EXPECT_NE(site.fonts[1].note.find("symbols.fnt"), std::string::npos) << site.fonts[1].note;
    ASSERT_EQ(site.fonts[1].fonts.size(), 6u);
    EXPECT_EQ(elements_text(site.fonts[1].fonts[1]), "SPACE 1, SYMBOL <ARROW> 1, SPACE 1, DASH 3");
    EXPECT_EQ(site.fonts[0].fonts[1].name, "PHANTOM");
    EXPECT_EQ(elements_text(site.fonts[0].fonts[0]), "SPACE 1, DASH 1");

    // The listing of validation stays out of the tool's own output.
    EXPECT_EQ(prefbase::testing::capture_stdout([&] { collect_site(&files); }), "");
}

// Writes 24 files: the style, the index script and the index page, 20 module pages, and the fonts
// page. Each file's reported byte count must match its size on disk.
TEST(ReferenceSite, WritesEveryPageAndAnIndexOfEveryName)
{
    prefbase::testing::TempDir dir;
    Site site = collect_site(nullptr);
    std::vector<WrittenFile> files = write_site(site, dir.path() / "site");
    EXPECT_EQ(files.size(), 2u + 1u + 20u + 1u); // style, index script, index, modules, fonts
    for (const WrittenFile& file : files)
        EXPECT_EQ(std::filesystem::file_size(dir.path() / "site" / file.name), file.bytes) << file.name;

    // Every declared name once, in declaration order; a repeated declaration
    // adds its place to the first.
    nlohmann::json index = index_of(site);
    ASSERT_EQ(index["m"].size(), site.modules.size());
    // For each module, the expected names are the declared full names in first-seen order, with
    // repeats dropped. Indexed names get their "Module_" prefix back, except in New, whose entries
    // already carry full names.
    for (size_t m = 0; m < site.modules.size(); ++m) {
        const reference::Module& module = site.modules[m];
        std::vector<std::string> names, indexed;
        for (const reference::Entry& entry : module.entries)
            if (std::find(names.begin(), names.end(), entry.fullName) == names.end())
                names.push_back(entry.fullName);
        for (const nlohmann::json& entry : index["m"][m]["e"])
            indexed.push_back((module.name == "New" ? "" : module.name + "_") + entry[0].get<std::string>());
        EXPECT_EQ(indexed, names) << module.name;
    }
    // The words the search forgives come from the tool's tables, and each
    // module but New has its long name.
    EXPECT_EQ(index["w"]["s"][0], nlohmann::json::parse(R"(["colour","color"])"));
    EXPECT_EQ(index["w"]["u"][0][0], "_MU");
    for (size_t m = 0; m < site.modules.size(); ++m)
        EXPECT_EQ(index["m"][m].contains("l"), site.modules[m].name != "New") << site.modules[m].name;
    // Position 12 holds only as long as the module order stays the same.
    EXPECT_EQ(index["m"][12]["n"], "SMD");
    EXPECT_EQ(index["m"][12]["l"], "Sheet Metal Design");
    EXPECT_EQ(index_entry(index, "Drafting", "arrowSize_EU"),
              nlohmann::json::parse(R"(["arrowSize_EU","0.125",-1,"acom +184"])"));
    nlohmann::json zeros = index_entry(index, "Drafting", "angularSuppressZeros");
    // Three elements: no place, no loaded value and no flags. The third element indexes
    // index["k"], the shared keyword-set texts. arrowSize_EU has no keywords and carries -1 there.
    EXPECT_EQ(zeros.size(), 3u); // no place, nothing set
    EXPECT_EQ(index["k"][zeros[2].get<size_t>()].get<std::string>().rfind("displayZeros ", 0), 0u);
    std::vector<std::string> sets = index["k"];
    std::sort(sets.begin(), sets.end());
    // Each keyword-set text appears once in "k". Entries with the same set share one index.
    EXPECT_EQ(std::adjacent_find(sets.begin(), sets.end()), sets.end()) << "a keyword set written twice";

    // A name declared again with another place is found by either.
    Site repeated;
    // Two declarations of one name collapse into one index entry whose place joins both places
    // with a space.
    reference::Entry first, again;
    first.fullName = again.fullName = "QK_twice";
    first.place = "cdcom +8";
    again.place = "drawui +12";
    repeated.modules = {{"QK", {first, again}}};
    EXPECT_EQ(index_of(repeated)["m"][0]["e"], nlohmann::json::parse(R"([["twice","",-1,"cdcom +8 drawui +12"]])"));

    // The index page refers to nothing over http or https. The filter controls appear only when a
    // site's values were collected.
    std::string page = index_page(site);
    EXPECT_EQ(page.find("http:"), std::string::npos);
    EXPECT_EQ(page.find("https:"), std::string::npos);
    EXPECT_EQ(page.find("id=\"only-changed\""), std::string::npos); // no filters without a site's values
}

// ---- Line fonts ---------------------------------------------------------------------

TEST(ReferenceFonts, SamplesComeFromTheElementTablesWithSymbolNames)
{
    register_unverified_symbols();
    std::string file = std::string(PREFBASE_SOURCE_DIR) + "/tests/reference/fixtures/symbols.fnt";
    // Loads the fixture into the current definition; 0 means it loaded. The fonts read back carry
    // symbol elements with their names in angle brackets.
    ASSERT_EQ(LFD_load_font_definition_file(LFD_load_to_current_definition, file.c_str(), false), 0);
    std::vector<FontSample> fonts = current_definition_fonts();
    ASSERT_EQ(fonts.size(), 6u);
    EXPECT_EQ(fonts[0].name, "DASHED");
    EXPECT_EQ(elements_text(fonts[0]), "DASH 4, SPACE 1, DASH 1");
    EXPECT_EQ(elements_text(fonts[1]), "SPACE 1, SYMBOL <ARROW> 1, SPACE 1, DASH 3");
    EXPECT_EQ(elements_text(fonts[2]), "DASH 10, SPACE 2, DASH 1");
    EXPECT_EQ(elements_text(fonts[3]), "DOT 3, SPACE 1");
    EXPECT_EQ(elements_text(fonts[4]), "SYMBOL <Q1> 1");
    EXPECT_EQ(elements_text(fonts[5]), "SPACE 2, DOT 1, DASH 2, SPACE 2, SYMBOL <X> 1");

    // Each sample records its element count in data-elements and draws one "el " element for each
    // element, so the two figures must agree.
    for (const FontSample& font : fonts) {
        std::string svg = sample_svg(font, "t");
        EXPECT_NE(svg.find("data-elements=\"" + std::to_string(font.elements.size()) + "\""), std::string::npos);
        EXPECT_EQ(count_of(svg, "class=\"el "), font.elements.size()) << font.name;
    }
    EXPECT_NE(sample_svg(fonts[1], "t").find(">ARROW</text>"), std::string::npos);

    // The built-in fonts are read from their element tables too. Font 4's text pattern is two
    // blanks followed by six dashes.
    std::vector<FontSample> builtIn = built_in_fonts();
    std::vector<size_t> counts;
    for (const FontSample& font : builtIn)
        counts.push_back(font.elements.size());
    EXPECT_EQ(counts, (std::vector<size_t>{2, 6, 4, 2, 2, 4}));
    EXPECT_EQ(builtIn[4].pattern, "  ------");
}

TEST(ReferenceFonts, HugeRepeatCountsStayInsideTheSample)
{
    FontSample font;
    font.name = "HUGE";
    // One element has a repeat count of INT32_MAX as a double and another has a count of 0. The
    // sample must still draw all three, print no inf or nan, and keep its width of 608.
    font.elements = {{2, 2147483647.0, {}}, {1, 0.0, {}}, {3, 1.0, {}}};
    std::string svg = sample_svg(font, "h");
    EXPECT_EQ(count_of(svg, "class=\"el "), 3u);
    EXPECT_EQ(svg.find("inf"), std::string::npos);
    EXPECT_EQ(svg.find("nan"), std::string::npos);
    EXPECT_NE(svg.find("width=\"608\""), std::string::npos);
}

} // namespace
