// Yes/no switches of the assembly code and the model-comparison settings of
// the Analysis module, each answered by one typed query.
#include <iterator>
#include <string>

#include "prefbase/assemblies.h"
#include "prefbase/defaults.h"
#include "prefbase/platform/solra.h"

namespace {

constexpr int kYes = 1;
// Display switches of the model comparison are "on" 1, "off" 2.
constexpr int kOn = 1;

// The value of a default and the query's result; the value stays 0 when the
// query delivers nothing.
template <typename T> struct Answer {
    T value{};
    int result = CDUI_NOT_FOUND;
};

template <typename T> Answer<T> ask(const std::string& name, QKUI_CD_t type)
{
    Answer<T> answer;
    answer.result = cdUIgetDefault(const_cast<char*>(name.c_str()), type, CDUI_UNITS_NONE, &answer.value);
    return answer;
}

// A switch is on only when the defaults files (or the preference manager)
// say so; a built-in value never turns it on.
bool switched_on(const char* name)
{
    Answer<int> answer = ask<int>(name, QK_VALUE);
    return answer.result == CDUI_FROM_FILE && answer.value == kYes;
}

// ---- Model comparison -------------------------------------------------------

const char* const kComparisonKinds[] = {"Ident", "Chngd", "Uniq"};
const char* const kComparisonParts[] = {"Part1", "Part2"};

bool is_comparison(int kind, int part)
{
    return kind >= 0 && kind < static_cast<int>(std::size(kComparisonKinds)) && part >= 0 &&
           part < static_cast<int>(std::size(kComparisonParts));
}

// "Analysis_MdlCmp_" + kind + "Edges" or "Faces" + part + setting.
std::string comparison_name(int kind, int part, bool edges, const char* setting)
{
    return std::string("Analysis_MdlCmp_") + kComparisonKinds[kind] + (edges ? "Edges" : "Faces") +
           kComparisonParts[part] + setting;
}

// Model-comparison answers take whatever value the query delivers, the
// built-in value included.
int comparison_value(const char* name, QKUI_CD_t type) { return ask<int>(name, type).value; }

} // namespace

extern "C" {

PREFBASE_API bool cdUIaskInterpart(void)
{
    Answer<int> answer = ask<int>("Assemblies_AllowInterPart", QK_VALUE);
    return answer.result == CDUI_FROM_FILE && (answer.value == 1 || answer.value == 2);
}

PREFBASE_API bool cdUIaskVisoptra(void) { return switched_on("Assemblies_SaveDockholdVisData"); }

PREFBASE_API bool cdUIisFormwellGenEnabled(void) { return switched_on("Assemblies_FormwellGenerate"); }

PREFBASE_API bool cdUIVerifyPFTWhileAutoRegenPFM(void) { return switched_on("Assemblies_VerifyPFTWhileAutoRegenPFM"); }

PREFBASE_API bool cdUIisFormwellEnabled(void)
{
    Answer<double> answer = ask<double>("Assemblies_FormwellCellSize", QK_FREAL);
    return answer.result == CDUI_FROM_FILE && answer.value > 0.0;
}

PREFBASE_API bool cdUIZR75LightWeightEnabled(void)
{
    static const QKS::System::EnvironmentVariable lightweight("QKII_ZR75_LIGHTWEIGHT");
    return !lightweight.IsDisabled();
}

PREFBASE_API bool cdUIaskMdlCmpDisplayOn(int kind, int part, bool edges)
{
    if (!is_comparison(kind, part))
        return false;
    return comparison_value(comparison_name(kind, part, edges, "Display").c_str(), QK_VALUE) == kOn;
}

PREFBASE_API int cdUIaskMdlCmpColor(int kind, int part, bool edges)
{
    if (!is_comparison(kind, part))
        return 0;
    return comparison_value(comparison_name(kind, part, edges, "Color").c_str(), QK_COLOR);
}

PREFBASE_API bool cdUIaskMdlCmpSelectAllBodiesInPart(void)
{
    return comparison_value("Analysis_MdlCmp_SelectAllBodiesInPart", QK_VALUE) == kOn;
}

PREFBASE_API int cdUIaskMdlCmpAccuracy(void) { return comparison_value("Analysis_MdlCmp_Accuracy", QK_FINTEGER); }

PREFBASE_API bool cdUIaskMdlCmpCompareAllSamplePoints(void)
{
    return comparison_value("Analysis_MdlCmp_CompareAllSamplePoints", QK_VALUE) == kOn;
}

PREFBASE_API int cdUIaskMdlCmpIdentFacesRule(void)
{
    return comparison_value("Analysis_MdlCmp_IdentFaceRule", QK_FINTEGER);
}

PREFBASE_API int cdUIaskMdlCmpChngdUniqFacesRule(void)
{
    return comparison_value("Analysis_MdlCmp_ChngdUniqFacesRule", QK_FINTEGER);
}

PREFBASE_API int cdUIaskMdlCmpDisplayView(void) { return comparison_value("Analysis_MdlCmp_DisplayView", QK_FINTEGER); }

PREFBASE_API bool cdUIaskMdlCmpReportIdentical(void)
{
    return comparison_value("Analysis_MdlCmp_ReportContainsIdent", QK_VALUE) == kOn;
}

} // extern "C"
