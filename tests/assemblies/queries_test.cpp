// The queries of the assembly code: keyword texts of the load options,
// yes/no switches, model-comparison settings, the lightweight switch and the
// reference sets. Each case runs in a process of its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "prefbase/assemblies.h"
#include "prefbase/defaults.h"
#include "prefbase/platform/solra.h"
#include "tests/support/test_support.h"
#include "vessa_control.h"

namespace {

// Starts the engine on a main defaults file holding `text`.
void start_with(const std::string& text)
{
    static prefbase::testing::TempDir dir;
    prefbase::testing::use_defaults_files(dir, {text, "", "", "", "", "", ""});
    cd_ui_initialize();
}

std::vector<std::string> texts_of(const std::vector<QKS::UString>& strings)
{
    std::vector<std::string> texts;
    for (const QKS::UString& string : strings)
        texts.emplace_back(string.utf8());
    return texts;
}

} // namespace

// ---- Keyword texts ----------------------------------------------------------

TEST(LoadOptionTexts, ByPositionAndByValue)
{
    using Lookup = char* (*)(int);
    const struct {
        const char* lookup;
        Lookup function;
        int argument;
        const char* text; // null: none
    } cases[] = {
        {"load", cdUIassGetLoadString, 0, "load_from_dir"},
        {"load", cdUIassGetLoadString, 2, "load_as_saved"},
        {"load", cdUIassGetLoadString, 3, nullptr},
        {"load", cdUIassGetLoadString, -1, nullptr},
        {"component", cdUIassGetLoadComponentString, 0, "load_no_components"},
        {"component", cdUIassGetLoadComponentString, 4, "use_specified_filter"},
        {"component", cdUIassGetLoadComponentString, 5, nullptr}, // "yes" is not handed out
        {"component", cdUIassGetLoadComponentString, -5, nullptr},
        {"fail", cdUIassGetFailString, 0, "abort"},
        {"fail", cdUIassGetFailString, 1, "dont_abort"}, // not "create_temp", of the same value
        {"fail", cdUIassGetFailString, 2, nullptr},
        {"substitution", cdUIassGetSubstitutionString, 1, "allow_substitution"},
        {"substitution", cdUIassGetSubstitutionString, 2, nullptr},
        {"substitution", cdUIassGetSubstitutionString, INT32_MIN, nullptr},
        {"refset", cdUIassGetBookmarkRefsetString, 2, "No_Change"},
        {"refset", cdUIassGetBookmarkRefsetString, 7, nullptr},
        {"refset", cdUIassGetBookmarkRefsetString, -1, nullptr},
        {"parts", cdUIassGetBookmarkPartsLoadString, 1, "Load_Loaded"},
        {"parts", cdUIassGetBookmarkPartsLoadString, 3, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.function(c.argument), c.text) << c.lookup << " " << c.argument;
    // The texts are the keyword lists themselves, the same at every call.
    EXPECT_EQ(cdUIassGetLoadString(1), cdUIassGetLoadString(1));
}

// ---- Switches -------------------------------------------------------------------

// Only a value from the defaults files turns a switch on; the built-in value
// (here "yes" for AllowInterPart) does not.
TEST(AssemblySwitches, OnlyFileValuesTurnThemOn)
{
    start_with("Assemblies_SaveDockholdVisData: yes\n"
               "Assemblies_FormwellGenerate: no\n"
               "Assemblies_VerifyPFTWhileAutoRegenPFM: YES\n"
               "Assemblies_FormwellCellSize: 2.5\n");
    EXPECT_FALSE(cdUIaskInterpart());
    EXPECT_TRUE(cdUIaskVisoptra());
    EXPECT_FALSE(cdUIisFormwellGenEnabled());
    EXPECT_TRUE(cdUIVerifyPFTWhileAutoRegenPFM());
    EXPECT_TRUE(cdUIisFormwellEnabled());

    // Switches are asked at every call.
    cdUIupdate(const_cast<char*>("Assemblies_AllowInterPart"), const_cast<char*>("yes"), 20);
    cdUIupdate(const_cast<char*>("Assemblies_FormwellCellSize"), const_cast<char*>("0"), 21);
    EXPECT_TRUE(cdUIaskInterpart());
    EXPECT_FALSE(cdUIisFormwellEnabled());
    // A cell size that does not convert falls back to the built-in value, which does not count.
    cdUIupdate(const_cast<char*>("Assemblies_FormwellCellSize"), const_cast<char*>("big"), 22);
    EXPECT_FALSE(cdUIisFormwellEnabled());
}

// The preference manager may hold 2 for the inter-part switch, which counts
// as on; other values do not.
TEST(AssemblySwitches, InterpartTakesOneOrTwoFromTheManager)
{
    start_with("");
    PMAN_set_enabled(true);
    for (auto [value, on] : {std::pair{2, true}, {1, true}, {0, false}, {3, false}}) {
        PMAN_set_int("Assemblies_AllowInterPart", value);
        EXPECT_EQ(cdUIaskInterpart(), on) << value;
    }
    PMAN_set_real("Assemblies_FormwellCellSize", 0.25);
    EXPECT_TRUE(cdUIisFormwellEnabled());
    PMAN_set_enabled(false);
}

// ---- Model comparison -----------------------------------------------------------

// Model-comparison settings take whatever the defaults deliver, built-in
// values included.
TEST(ModelComparison, NamesFollowKindPartAndEdges)
{
    start_with("Analysis_MdlCmp_ChngdEdgesPart2Display: on\n"
               "Analysis_MdlCmp_ChngdFacesPart2Display: off\n"
               "Analysis_MdlCmp_UniqFacesPart1Color: 42\n"
               "Analysis_MdlCmp_IdentEdgesPart2Color: 17\n"
               "Analysis_MdlCmp_Accuracy: 2\n"
               "Analysis_MdlCmp_IdentFaceRule: 0\n"
               "Analysis_MdlCmp_SelectAllBodiesInPart: on\n"
               "Analysis_MdlCmp_ReportContainsIdent: off\n");
    EXPECT_TRUE(cdUIaskMdlCmpDisplayOn(1, 1, true));
    EXPECT_FALSE(cdUIaskMdlCmpDisplayOn(1, 1, false));
    EXPECT_EQ(cdUIaskMdlCmpColor(2, 0, false), 42);
    EXPECT_EQ(cdUIaskMdlCmpColor(0, 1, true), 17);
    EXPECT_EQ(cdUIaskMdlCmpAccuracy(), 2);
    EXPECT_EQ(cdUIaskMdlCmpIdentFacesRule(), 0);
    EXPECT_TRUE(cdUIaskMdlCmpSelectAllBodiesInPart());
    EXPECT_FALSE(cdUIaskMdlCmpReportIdentical());
    // Built in.
    EXPECT_EQ(cdUIaskMdlCmpDisplayView(), 6);
    EXPECT_EQ(cdUIaskMdlCmpChngdUniqFacesRule(), 0);

    // Kinds and parts outside the settings answer nothing.
    for (auto [kind, part] : {std::pair{3, 0}, {-1, 0}, {0, 2}, {0, -1}, {INT32_MAX, INT32_MIN}}) {
        EXPECT_FALSE(cdUIaskMdlCmpDisplayOn(kind, part, false)) << kind << "," << part;
        EXPECT_EQ(cdUIaskMdlCmpColor(kind, part, true), 0) << kind << "," << part;
    }
}

// ---- Lightweight switch and the facet reference set -------------------------------

TEST(FacetReferenceSet, DeprecatedWhileLightweightIsOn)
{
    unsetenv("QKII_ZR75_LIGHTWEIGHT");
    EXPECT_TRUE(cdUIZR75LightWeightEnabled());
    try {
        cdUIaskFacetReferenceSet();
        FAIL() << "no error raised";
    } catch (const QKS::Error::Exception& error) {
        EXPECT_EQ(error.askCode(), -1);
        EXPECT_NE(std::string(error.what()).find("Call to this routine is deprecated"), std::string::npos)
            << error.what();
    }
    // Read once: switching it off later changes nothing in this process.
    setenv("QKII_ZR75_LIGHTWEIGHT", "0", 1);
    EXPECT_TRUE(cdUIZR75LightWeightEnabled());
}

TEST(FacetReferenceSet, ReadOnceThenClearedForGood)
{
    setenv("QKII_ZR75_LIGHTWEIGHT", "no", 1);
    EXPECT_FALSE(cdUIZR75LightWeightEnabled());
    PMAN_set_string("Assemblies_FacetReferenceSet", "facets");
    EXPECT_STREQ(cdUIaskFacetReferenceSet().utf8(), "FACETS");
    PMAN_set_string("Assemblies_FacetReferenceSet", "other");
    EXPECT_STREQ(cdUIaskFacetReferenceSet().utf8(), "FACETS");
    cdUIclearFacetReferenceSet();
    EXPECT_STREQ(cdUIaskFacetReferenceSet().utf8(), "");
    EXPECT_EQ(&cdUIaskFacetReferenceSet(), &cdUIaskFacetReferenceSet());
}

// Cleared before anything asked for it, the set stays empty: the manager is
// not read later.
TEST(FacetReferenceSet, ClearedBeforeTheFirstAskStaysEmpty)
{
    setenv("QKII_ZR75_LIGHTWEIGHT", "no", 1);
    PMAN_set_string("Assemblies_FacetReferenceSet", "facets");
    cdUIclearFacetReferenceSet();
    EXPECT_STREQ(cdUIaskFacetReferenceSet().utf8(), "");
}

// ---- Reference sets ------------------------------------------------------------------

// They are read from the preference manager, enabled or not, once.
TEST(ReferenceSets, ValidNamesUpperCasedAndKept)
{
    PMAN_set_string("Assemblies_ModelReferenceSet", "model_a");
    PMAN_set_string("Assemblies_SimplifiedReferenceSet", "bad*name");
    EXPECT_STREQ(cdUIaskModelReferenceSet().utf8(), "MODEL_A");
    EXPECT_STREQ(cdUIaskSimplifiedReferenceSet().utf8(), "");
    PMAN_set_string("Assemblies_ModelReferenceSet", "model_b");
    EXPECT_STREQ(cdUIaskModelReferenceSet().utf8(), "MODEL_A");
}

// Names the manager does not hold read as empty.
TEST(ReferenceSets, UnknownNamesAreEmpty)
{
    PMAN_clear();
    EXPECT_STREQ(cdUIaskModelReferenceSet().utf8(), "");
    EXPECT_STREQ(cdUIaskSimplifiedReferenceSet().utf8(), "");
    EXPECT_TRUE(cdUIaskModelReferenceSets().empty());
}

TEST(ReferenceSets, AdditionalSetsFollowTheModelSetOnceEach)
{
    PMAN_set_string("Assemblies_ModelReferenceSet", "B");
    PMAN_set_string("Assemblies_AdditionalModelRefSets", "   a  b \t A  bad*set c   ");
    std::vector<QKS::UString>& sets = cdUIaskModelReferenceSets();
    EXPECT_EQ(texts_of(sets), (std::vector<std::string>{"B", "A", "C"}));
    PMAN_set_string("Assemblies_AdditionalModelRefSets", "d");
    EXPECT_EQ(&cdUIaskModelReferenceSets(), &sets);
    EXPECT_EQ(texts_of(cdUIaskModelReferenceSets()), (std::vector<std::string>{"B", "A", "C"}));
}

TEST(ReferenceSets, NoModelSetMeansNoSets)
{
    PMAN_set_string("Assemblies_ModelReferenceSet", "");
    PMAN_set_string("Assemblies_AdditionalModelRefSets", "a b");
    EXPECT_TRUE(cdUIaskModelReferenceSets().empty());
}

TEST(ReferenceSets, AnInvalidModelSetMeansNoSets)
{
    PMAN_set_string("Assemblies_ModelReferenceSet", "a name longer than thirty characters");
    PMAN_set_string("Assemblies_AdditionalModelRefSets", "a b");
    EXPECT_TRUE(cdUIaskModelReferenceSets().empty());
    EXPECT_STREQ(cdUIaskModelReferenceSet().utf8(), "");
}
