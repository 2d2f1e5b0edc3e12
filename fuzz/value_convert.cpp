// Fuzz target: set value and the converters of every value type on
// arbitrary text. Each input is converted with every type into targets of
// exactly the documented size, recorded with set value under the plain and
// the directory rules, and given to cdUIConvertValue for a declared default
// of every type that the catalogue holds.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "prefbase/catalogue.h"
#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/platform/solra.h"

namespace {

using namespace prefbase::engine;
using prefbase::fuzz::require;

// Keywords listed twice, in two cases, so that first and last match differ.
const CD_keyword_s kKeywords[] = {{"on", 1}, {"off", 2}, {"ON", 3}, {"Metric", 1}, {"red", 7}, {nullptr, 0}};

constexpr int kTypes[] = {QK_FINTEGER, QK_FREAL,  QK_VALUE, QK_STRING, QK_LIST,  QK_DIR_LIST, QK_FINTEGER_BF,
                          QK_VALUE_BF, QK_ANGLE,  QK_NONE,  QK_COLOR,  11,       12,          13,
                          -1};

CD_definition_s descriptor(int type, const CD_keyword_s* keywords)
{
    CD_definition_s definition{};
    definition.name = "fuzzed";
    definition.defaultValue = "";
    definition.type = type;
    definition.testData = const_cast<CD_keyword_s*>(keywords);
    return definition;
}

// A heap block of exactly `size` bytes, so that any overrun is caught.
template <typename T>
std::unique_ptr<T> exact()
{
    return std::make_unique<T>();
}

// The caller owns the item arrays of the list types.
void free_items(char** items, size_t textLength)
{
    if (items == nullptr)
        return;
    size_t count = 0;
    for (char** item = items; *item; ++item, ++count) {
        require(**item != '\0', "empty list item");
        SM_free(*item);
    }
    require(count <= textLength, "more list items than characters");
    SM_free(items);
}

void convert_string(const CD_definition_s& definition, const std::string& text, size_t capacity)
{
    auto buffer = std::make_unique<char[]>(capacity ? capacity : 1);
    int32_t length = -1;
    CD_string_target_s target{&length, buffer.get(), static_cast<int32_t>(capacity)};
    bool converted = convert(definition, text.c_str(), &target);
    size_t textLength = std::strlen(text.c_str());
    require(converted == (textLength > 0), "string conversion result");
    require(length == static_cast<int32_t>(std::min(textLength, capacity)), "stored string length");
}

void convert_bitfield(const CD_definition_s& definition, const std::string& text, int first, int last)
{
    auto word = exact<int32_t>();
    *word = 0x5a5a5a5a;
    CD_bitfield_target_s target{word.get(), first, last};
    convert(definition, text.c_str(), &target);
    // Bits outside first..last are never touched.
    uint32_t outside = ~((last - first == 31 ? 0xFFFFFFFFu : ((1u << (last - first + 1)) - 1u)) << first);
    require(((static_cast<uint32_t>(*word) ^ 0x5a5a5a5au) & outside) == 0, "bit field spilled");
}

void convert_with(int type, const CD_keyword_s* keywords, const std::string& text)
{
    CD_definition_s definition = descriptor(type, keywords);
    const char* input = text.c_str();
    size_t length = std::strlen(input);
    switch (type) {
    case QK_FINTEGER:
    case QK_VALUE:
    case QK_COLOR:
        convert(definition, input, exact<int32_t>().get());
        break;
    case QK_FREAL:
    case QK_ANGLE:
        convert(definition, input, exact<double>().get());
        break;
    case QK_STRING:
        for (size_t capacity : {size_t{1}, size_t{8}, size_t{80}, length, length + 1, length ? length - 1 : 0})
            convert_string(definition, text, capacity);
        break;
    case QK_LIST:
    case QK_DIR_LIST: {
        auto slot = exact<char**>();
        convert(definition, input, slot.get());
        free_items(*slot, length);
        break;
    }
    case QK_FINTEGER_BF:
    case QK_VALUE_BF:
        convert_bitfield(definition, text, 0, 31);
        convert_bitfield(definition, text, 4, 9);
        convert_bitfield(definition, text, 31, 31);
        break;
    default: {
        // Nothing converts into the target of the other types.
        auto target = exact<int64_t>();
        convert(definition, input, target.get());
        break;
    }
    }
    int code = 0;
    keyword_to_integer(definition, input, &code);
}

// Records `text` twice, on one line and then another, and checks what stays.
void set_with(int type, int test, const std::string& text)
{
    CD_definition_s definition = descriptor(type, nullptr);
    definition.test = test;
    set_value(definition, text.c_str(), 7);
    set_value(definition, text.c_str(), 7);
    require(definition.setCount == 1, "same line counted twice");
    set_value(definition, text.c_str(), 8);
    require(definition.setCount == 2 && definition.lineNumber == 8, "new line not counted");
    const char* current = current_value(definition);
    size_t length = std::strlen(current);
    require((definition.longValue != nullptr) == (length >= CD_VALUE_SIZE), "value kept in the wrong place");
    bool normalised = test == QK_DIR_CHECK || type == QK_DIR_LIST;
    if (!normalised)
        require(std::strcmp(current, text.c_str()) == 0, "recorded text differs");
    SM_free(definition.longValue);
}

// One declared default of every type that the catalogue holds.
const std::vector<std::string>& declared_names()
{
    static std::vector<std::string> names = [] {
        cdUIdbInit();
        std::vector<std::string> found;
        std::vector<bool> seen(16, false);
        for (CD_module_s* module = catalogue() + 1; module->name[0]; ++module)
            for (int slot = 0; slot < 3; ++slot)
                for (int i = 0; module->tables[slot] && i < module->counts[slot]; ++i) {
                    const CD_definition_s& definition = module->tables[slot][i];
                    if (definition.type < 0 || definition.type >= 16 || seen[definition.type])
                        continue;
                    seen[definition.type] = true;
                    found.push_back(std::string(module->name) + "_" + definition.name);
                }
        found.push_back("Fuzz_undeclared");
        return found;
    }();
    return names;
}

void convert_value_texts(const std::string& text)
{
    for (const std::string& name : declared_names()) {
        char* out = nullptr;
        if (cdUIConvertValue(name.c_str(), text.c_str(), &out))
            require(out != nullptr, "converted without a text");
        SM_free(out);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Texts end at their first NUL, as every caller's C text does.
    std::string text(reinterpret_cast<const char*>(data), size);
    for (int type : kTypes) {
        convert_with(type, kKeywords, text);
        convert_with(type, nullptr, text);
        set_with(type, QK_NO_TEST, text);
    }
    set_with(QK_STRING, QK_DIR_CHECK, text);
    convert_value_texts(text);
    CD_definition_s named = descriptor(QK_NONE, nullptr);
    named.name = text.c_str();
    unit_class(named);
    platform_class(text.c_str());
    return 0;
}
