// The preference manager as the source of default values, when it replaces
// the defaults files.
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "prefbase/defaults.h"
#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/engine/dir_list.h"
#include "prefbase/engine/engine_internal.h"
#include "prefbase/platform/sm_text.h"
#include "prefbase/platform/solra.h"
#include "prefbase/platform/vessa.h"

namespace prefbase::engine {
namespace {

// Angle preferences are held in degrees and multiplied by these two to give radians, so 90 becomes
// about 1.5708.
constexpr double kPi = 3.141592653589793;
constexpr double kOneOver180 = 0.005555555555555556;

// Declared types numbered above this one are given no text by preference_text, which still reports
// them as read from file.
constexpr int kLastType = QK_UTF8_STRING_ALT;

// A descriptor that only carries the type, for the conversion rules.
CD_definition_s typed(int type)
{
    // Only the type is set, so the conversion rules that depend on it apply with no keyword list
    // or built-in value.
    CD_definition_s definition{};
    definition.type = type;
    return definition;
}

bool is_class(const PMAN_pref_t* pref, OM_class_id_t classId)
{
    return QKS::OM::IsSubClass(pref->GetClassId(), classId);
}

// The array has one more pointer than there are values, and that last pointer is null, so readers
// find the end without a count; each string is copied into persistent memory.
char** persistent_list(const char* const* values, int count)
{
    auto** array = static_cast<char**>(SM_alloc_persistent(sizeof(char*) * (count + 1)));
    for (int i = 0; i < count; ++i)
        array[i] = SM_string_copy_persistent(values[i]);
    array[count] = nullptr;
    return array;
}

int read_list(const char* name, char*** slot)
{
    const PMAN_pref_t* pref = PMAN_lookup_pref(name);
    if (pref == nullptr)
        ERROR_raise(__FILE__, __LINE__, CDUI_ERROR_PREFERENCE_MISSING, "PMAN: preference %s is not found in database",
                    name);
    // A string-list preference is copied item by item, and an empty list leaves the slot null; it
    // still counts as read from file.
    if (is_class(pref, PMAN_pref_string_listClassId)) {
        const char* const* values = nullptr;
        int count = PMAN_ask_loaded_pref_value(pref, &values);
        *slot = count > 0 ? persistent_list(values, count) : nullptr;
        return CDUI_FROM_FILE;
    }
    // Any class other than string or string list raises an error, so conversion below sees only
    // plain strings.
    if (!is_class(pref, PMAN_pref_stringClassId))
        ERROR_raise(__FILE__, __LINE__, CDUI_ERROR_PREFERENCE_CLASS,
                    "PMAN: preference %s is not of type string or string_list", name);
    SmText text(PMAN_ask_string(name));
    // A single string is split by the same rules as a list default from a file.
    return convert(typed(QK_LIST), text.get(), slot) ? CDUI_FROM_FILE : CDUI_NOT_FOUND;
}

// A directory text with a blank stays one item unless the manager quoted it.
std::string quoted_directory(const char* text)
{
    size_t length = std::strlen(text);
    // A lone quote character is not counted as quoted, because both ends must be quotes and there
    // must be at least two characters.
    bool quoted = length >= 2 && text[0] == '"' && text[length - 1] == '"';
    if (std::strchr(text, ' ') != nullptr && !quoted)
        return std::string("\"") + text + "\"";
    return text;
}

std::string normalised_directory_text(const char* name)
{
    SmText text(PMAN_ask_string(name));
    if (text.get() == nullptr)
        return {};
    return normalise_directories(quoted_directory(text.get()).c_str());
}

int read_directory_list(const char* name, char*** slot)
{
    std::string normalised = normalised_directory_text(name);
    return convert(typed(QK_DIR_LIST), normalised.c_str(), slot) ? CDUI_FROM_FILE : CDUI_NOT_FOUND;
}

int read_string(const char* text, void* out)
{
    return convert(typed(QK_STRING), text, out) ? CDUI_FROM_FILE : CDUI_NOT_FOUND;
}

int read_utf8_string(const char* name, void* out)
{
    TEXT_s* utf8 = PMAN_ask_utf8string(name);
    // The UTF-8 text is converted to the locale encoding before it is freed; a missing preference
    // passes a null text on to read_string.
    SmText text(utf8 ? TEXT_to_locale(utf8) : nullptr);
    TEXT_free(utf8);
    return read_string(text.get(), out);
}

// The real as the manager holds it: "%g", with ".0" when it shows no point.
std::string real_text(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    std::string result = text;
    // The value 2 prints as "2" and becomes "2.0", while 0.25 is left unchanged.
    if (result.find('.') == std::string::npos)
        result += ".0";
    return result;
}

std::string keyword_text(const CD_definition_s& definition, int code)
{
    const char* keyword = keyword_for_integer(static_cast<const CD_keyword_s*>(definition.testData), code);
    // When the keyword list has no word for the code, the code is written out as a decimal number.
    return keyword ? std::string(keyword) : std::to_string(code);
}

std::string manager_string(const char* name)
{
    SmText text(PMAN_ask_string(name));
    return text.get() ? std::string(text.get()) : std::string();
}

std::string utf8_text(const char* name)
{
    TEXT_s* utf8 = PMAN_ask_utf8string(name);
    std::string text = TEXT_ask_utf8(utf8);
    TEXT_free(utf8);
    return text;
}

// The text of a declared default as the manager holds it.
std::string declared_text(const CD_definition_s& definition, const char* name)
{
    switch (definition.type) {
    case QK_FINTEGER:
    case QK_FINTEGER_BF:
        return std::to_string(PMAN_ask_int(name));
    case QK_FREAL:
    case QK_ANGLE:
        return real_text(PMAN_ask_real(name));
    case QK_VALUE:
    case QK_VALUE_BF:
        return keyword_text(definition, PMAN_ask_int(name));
    case QK_COLOR:
        // A colour with a set test is written by its keyword; any other colour is written as its
        // number.
        if (definition.test == QK_SET)
            return keyword_text(definition, PMAN_ask_int(name));
        return std::to_string(PMAN_ask_int(name));
    case QK_DIR_LIST:
        return normalised_directory_text(name);
    case QK_UTF8_STRING:
    case QK_UTF8_STRING_ALT:
        return utf8_text(name);
    default: // QK_STRING, QK_LIST, QK_NONE
        return manager_string(name);
    }
}

int undeclared_text(const char* name, std::optional<std::string>& out)
{
    const PMAN_pref_t* pref = PMAN_lookup_pref(name);
    if (pref == nullptr)
        return CDUI_NOT_FOUND;
    const char* const* values = nullptr;
    int count = PMAN_ask_loaded_pref_value(pref, &values);
    std::string joined;
    // Items are joined with single spaces, so the items a and b give "a b"; an empty list gives an
    // empty text that still counts as read.
    for (int i = 0; i < count; ++i)
        joined += (i ? " " : "") + std::string(values[i]);
    out = std::move(joined);
    return CDUI_FROM_FILE;
}

} // namespace

int preference_typed_read(const char* name, int type, void* out)
{
    switch (type) {
    case QK_FINTEGER:
    case QK_VALUE:
    case QK_COLOR:
        *static_cast<int32_t*>(out) = PMAN_ask_int(name);
        return CDUI_FROM_FILE;
    case QK_FREAL:
        *static_cast<double*>(out) = PMAN_ask_real(name);
        return CDUI_FROM_FILE;
    case QK_ANGLE:
        *static_cast<double*>(out) = PMAN_ask_real(name) * kPi * kOneOver180;
        return CDUI_FROM_FILE;
    case QK_STRING: {
        SmText text(PMAN_ask_string(name));
        return read_string(text.get(), out);
    }
    case QK_LIST:
        return read_list(name, static_cast<char***>(out));
    case QK_DIR_LIST:
        return read_directory_list(name, static_cast<char***>(out));
    case QK_FINTEGER_BF:
    case QK_VALUE_BF: {
        // The target gives the word and the first and last bit that the integer is written into.
        auto* field = static_cast<CD_bitfield_target_s*>(out);
        mbtin(field->word, field->firstBit, field->lastBit, PMAN_ask_int(name));
        return CDUI_FROM_FILE;
    }
    case QK_NONE: {
        // A name the manager does not hold has no text: no usable value.
        SmText text(PMAN_ask_string(name));
        if (text.get() == nullptr)
            return CDUI_NOT_FOUND;
        // The caller's buffer must hold the whole text and its terminator.
        std::strcpy(static_cast<char*>(out), text.get());
        return CDUI_FROM_FILE;
    }
    case QK_UTF8_STRING:
    case QK_UTF8_STRING_ALT:
        return read_utf8_string(name, out);
    // Unknown types write nothing to out and still report a file value.
    default:
        return CDUI_FROM_FILE;
    }
}

int preference_text(const char* name, std::optional<std::string>& out)
{
    ensure_tables();
    const CD_definition_s* definition = find_default(name).definition;
    // Names missing from the tables are answered from the manager's loaded values, joined into one
    // text.
    if (definition == nullptr)
        return undeclared_text(name, out);
    if (definition->type > kLastType)
        return CDUI_FROM_FILE;
    try {
        out = declared_text(*definition, name);
        return CDUI_FROM_FILE;
    } catch (const QKS::Error::Exception& error) {
        if (!PMAN_is_pman_error(error.askCode()))
            throw;
        return CDUI_NOT_FOUND;
    }
}

int preference_text_read(const char* name, char* out)
{
    std::optional<std::string> text;
    int result = preference_text(name, text);
    // Nothing is copied when no text was produced, so out keeps its earlier contents even when the
    // result says file.
    if (text)
        std::strcpy(out, text->c_str());
    return result;
}

} // namespace prefbase::engine
