// Typed queries keep the answers of the file values they converted. Every
// answer, result and output byte must be what the plain conversion gives,
// for every declared default under every type code and unit rule, after
// each way the values change: a load, an update, another file, values
// cleared, a text written into a descriptor in place, the preference
// manager switched on and off.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/vessa/vessa_control.h"
#include "prefbase/defaults.h"
#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/engine/engine_internal.h"
#include "prefbase/platform/solra.h"
#include "tests/support/test_support.h"

namespace {

using namespace prefbase::engine;
using prefbase::testing::TempDir;

constexpr unsigned char kUnwritten = 0xA5;
constexpr int kUnitRules[] = {CDUI_UNITS_NONE, CDUI_UNITS_METRIC, CDUI_UNITS_ENGLISH};

// The names asked: every declared full name, and the name of each _EU/_MU
// twin without its suffix (the unit fallback), and names no table declares.
std::vector<std::string> asked_names()
{
    std::vector<std::string> names = {"Drafting_noSuchDefault", "Nowhere_arrowSize", "plainName", "Custom_count"};
    for (CD_module_s* module = catalogue() + 1; module->name[0]; ++module)
        for (int slot = 0; slot < 3; ++slot)
            for (int i = 0; module->tables[slot] && i < module->counts[slot]; ++i) {
                std::string name = std::string(module->name) + "_" + module->tables[slot][i].name;
                names.push_back(name);
                if (name.ends_with("_EU") || name.ends_with("_MU"))
                    names.push_back(name.substr(0, name.size() - 3));
            }
    return names;
}

std::string bytes(const void* data, size_t size)
{
    return std::string(static_cast<const char*>(data), size);
}

// One query as bytes: its result and everything its output holds after it,
// with the output's bytes preset so that what it leaves unwritten shows.
std::string ask(const std::string& name, int type, int unitRule)
{
    std::string key = name;
    std::string seen = std::to_string(type) + "/" + std::to_string(unitRule) + ":";
    // The preference manager raises for a number it does not hold: that
    // too is an answer.
    auto query = [&](void* out) {
        try {
            return std::to_string(cdUIgetDefault(key.data(), static_cast<QKUI_CD_t>(type), unitRule, out)) + "=";
        } catch (const std::exception& error) {
            return std::string("raised ") + error.what() + "=";
        }
    };
    switch (type) {
    case QK_STRING:
    case QK_UTF8_STRING:
    case QK_UTF8_STRING_ALT: {
        int32_t length = -7;
        char buffer[24];
        std::memset(buffer, kUnwritten, sizeof buffer);
        CD_string_target_s target{&length, buffer, sizeof buffer};
        seen += query(&target);
        return seen + std::to_string(length) + bytes(buffer, sizeof buffer);
    }
    case QK_LIST:
    case QK_DIR_LIST: {
        char** items = nullptr;
        seen += query(&items);
        // The caller owns the list it is given.
        for (char** item = items; item && *item; ++item) {
            seen += std::string(*item) + "|";
            SM_free(*item);
        }
        SM_free(items);
        return seen;
    }
    case QK_FINTEGER_BF:
    case QK_VALUE_BF: {
        int32_t word = 0x5A5A5A5A;
        CD_bitfield_target_s target{&word, 3, 9};
        seen += query(&target);
        return seen + std::to_string(word);
    }
    case QK_NONE: {
        static std::vector<char> text(1 << 16);
        text[0] = static_cast<char>(kUnwritten);
        text[1] = '\0';
        seen += query(text.data());
        return seen + text.data();
    }
    default: {
        unsigned char out[16];
        std::memset(out, kUnwritten, sizeof out);
        seen += query(out);
        return seen + bytes(out, sizeof out);
    }
    }
}

std::vector<std::string> ask_everything(const std::vector<std::string>& names)
{
    std::vector<std::string> answers;
    for (const std::string& name : names)
        for (int type = QK_FINTEGER; type <= QK_UTF8_STRING_ALT; ++type)
            for (int unitRule : kUnitRules)
                answers.push_back(name + " " + ask(name, type, unitRule));
    return answers;
}

// The first answer that differs, for the message.
std::string first_difference(const std::vector<std::string>& kept, const std::vector<std::string>& plain)
{
    for (size_t i = 0; i < kept.size() && i < plain.size(); ++i)
        if (kept[i] != plain[i])
            return "kept: " + kept[i] + "\nplain: " + plain[i];
    return kept.size() == plain.size() ? "" : "different counts";
}

CD_definition_s& declared(const char* fullName)
{
    Found found = find_default(fullName);
    if (found.definition == nullptr)
        throw std::runtime_error(std::string("not declared: ") + fullName);
    return *found.definition;
}

void update(const char* name, const char* value) { cdUIupdate(const_cast<char*>(name), const_cast<char*>(value), 1); }

// Each way the values change after answers were kept.
struct Change {
    const char* what;
    void (*apply)(const TempDir& dir);
};

const Change kChanges[] = {
    {"nothing changed", [](const TempDir&) {}},
    {"updates: other values, texts that do not convert, long and empty texts",
     [](const TempDir&) {
         const std::vector<std::string> names = asked_names();
         const char* texts[] = {"2", "-1.5e3", "wide", "", "Metric", "  7", "1234567890123456789012345678", "186"};
         for (size_t i = 0; i < names.size(); i += 3)
             update(names[i].c_str(), texts[i % std::size(texts)]);
     }},
    {"another file loaded",
     [](const TempDir& dir) {
         std::string path = dir.write("more.dft", "Drafting_arrowSize_MU: 9.5\n"
                                                  "Drafting_angularSuppressZeros: suppressTrailingZeros\n"
                                                  "Drafting_hlColor: 42\n"
                                                  "Drafting_textAngle: steep\n"
                                                  "Custom_count: 11\n");
         ASSERT_EQ(cdUIloadFile(path.data()), 1);
     }},
    {"values cleared",
     [](const TempDir&) {
         for (CD_module_s* module = catalogue() + 1; module->name[0]; ++module)
             if (module->tables[0])
                 reset_definitions(module->tables[0], module->counts[0]);
     }},
    {"texts written into descriptors in place",
     [](const TempDir&) {
         std::strcpy(declared("Drafting_arrowSize_MU").value, "7.25");
         std::strcpy(declared("Drafting_angularSuppressZeros").value, "displayZeros");
         std::strcpy(declared("Drafting_hlColor").value, "3");
         declared("Drafting_textAngle").setCount = 0;
     }},
    {"the preference manager on",
     [](const TempDir&) {
         PMAN_set_real("Drafting_arrowSize_MU", 4.5);
         PMAN_set_int("Drafting_hlColor", 12);
         PMAN_set_enabled(true);
     }},
    {"the preference manager off again", [](const TempDir&) { PMAN_set_enabled(false); }},
};

TEST(KeptAnswers, EveryAnswerAndOutputByteAsThePlainConversionAfterEveryChange)
{
    TempDir dir;
    prefbase::testing::use_defaults_directory(std::string(PREFBASE_SOURCE_DIR) + "/examples/defaults");
    cd_ui_initialize();
    const std::vector<std::string> names = asked_names();
    ASSERT_GT(names.size(), 5000u);

    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.what);
        keep_query_answers(true);
        ask_everything(names); // keeps what converts
        change.apply(dir);
        std::vector<std::string> kept = ask_everything(names);
        std::vector<std::string> keptAgain = ask_everything(names);
        keep_query_answers(false);
        std::vector<std::string> plain = ask_everything(names);
        EXPECT_EQ(first_difference(kept, plain), "");
        EXPECT_EQ(first_difference(keptAgain, plain), "");
    }
}

} // namespace
