// The reference-set names of assemblies, read from the preference manager
// once per process, checked as object names and upper-cased.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "prefbase/assemblies.h"
#include "prefbase/names.h"
#include "prefbase/platform/sm_text.h"
#include "prefbase/platform/solra.h"
#include "prefbase/platform/vessa.h"

namespace {

// The plain object-name check of uu332: at most 30 characters, none of
// !@*?":<>`|\, no leading or trailing blanks.
constexpr int kPlainNameCheck = 4;

struct CachedSet {
    QKS::UString text;
    bool computed = false;
};

CachedSet& model_set()
{
    static CachedSet set;
    return set;
}

CachedSet& simplified_set()
{
    static CachedSet set;
    return set;
}

CachedSet& facet_set()
{
    static CachedSet set;
    return set;
}

// The manager's text of a default; the empty text when it holds none.
// Texts of the platform are UTF-8, the locale's encoding here.
std::string manager_text(const char* fullName)
{
    prefbase::SmText text(PMAN_ask_string(fullName));
    return text ? text.get() : "";
}

bool is_empty(const QKS::UString& string) { return *string.utf8() == '\0'; }

void to_upper(QKS::UString& string)
{
    TEXT_s* text = string.release();
    if (text == nullptr)
        return;
    string.attach(TEXT_to_upper(text));
    TEXT_free(text);
}

// The name upper-cased, or the empty string when it is not a valid name.
QKS::UString valid_upper_name(const std::string& text)
{
    QKS::UString name(text.c_str());
    if (uu332(name, kPlainNameCheck) != 0)
        return QKS::UString();
    to_upper(name);
    return name;
}

QKS::UString& reference_set(CachedSet& cache, const char* fullName)
{
    if (!cache.computed) {
        cache.text = valid_upper_name(manager_text(fullName));
        cache.computed = true;
    }
    return cache.text;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The words of `text`, separated by runs of blanks.
std::vector<std::string> words_of(std::string_view text)
{
    std::vector<std::string> words;
    size_t at = 0;
    while (true) {
        while (at < text.size() && is_blank(text[at]))
            ++at;
        if (at == text.size())
            return words;
        size_t end = at;
        while (end < text.size() && !is_blank(text[end]))
            ++end;
        words.emplace_back(text.substr(at, end - at));
        at = end;
    }
}

bool holds(const std::vector<QKS::UString>& sets, const QKS::UString& name)
{
    return std::any_of(sets.begin(), sets.end(),
                       [&](const QKS::UString& set) { return std::strcmp(set.utf8(), name.utf8()) == 0; });
}

} // namespace

PREFBASE_API QKS::UString& cdUIaskModelReferenceSet()
{
    return reference_set(model_set(), "Assemblies_ModelReferenceSet");
}

PREFBASE_API QKS::UString& cdUIaskSimplifiedReferenceSet()
{
    return reference_set(simplified_set(), "Assemblies_SimplifiedReferenceSet");
}

PREFBASE_API QKS::UString& cdUIaskFacetReferenceSet()
{
    // Lightweight representations replaced the facet reference set.
    if (cdUIZR75LightWeightEnabled())
        ERROR_raise("uicdass", __LINE__, -1, "Call to this routine is deprecated");
    return reference_set(facet_set(), "Assemblies_FacetReferenceSet");
}

PREFBASE_API std::vector<QKS::UString>& cdUIaskModelReferenceSets()
{
    static std::vector<QKS::UString> sets;
    static bool computed = false;
    if (computed)
        return sets;
    computed = true;

    const QKS::UString& model = cdUIaskModelReferenceSet();
    if (is_empty(model))
        return sets;
    sets.push_back(model);
    // Invalid additional names are left out without a word.
    for (const std::string& word : words_of(manager_text("Assemblies_AdditionalModelRefSets"))) {
        QKS::UString name = valid_upper_name(word);
        if (!is_empty(name) && !holds(sets, name))
            sets.push_back(name);
    }
    return sets;
}

// Cleared counts as read: a later ask answers the empty string rather than
// read the manager again.
extern "C" PREFBASE_API void cdUIclearFacetReferenceSet(void) { facet_set() = {QKS::UString(), true}; }
