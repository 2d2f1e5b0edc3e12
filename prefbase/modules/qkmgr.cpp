// The QKMGR module: the 67 defaults of the data-manager integration, each a
// text loaded into its slot of the data-manager block (qkmgr_block.h). The
// slot of a default is its declaration position, which is also its index in
// the saved data-manager texts (cdUIqkmgrGetDefault); slots 67 to 71 belong
// to no default and stay empty.
//
// The table is declared below in declaration order, one row per default
// (table_rows.h), and reset and sorted at every build. No default has a
// test. A file may write a text in double quotes to keep blanks at its ends:
// the saved texts drop them (cdUIremoveQuotesAndSave).
#include <cstddef>
#include <iterator>

#include "prefbase/modules/modules.h"
#include "prefbase/modules/qkmgr_block.h"
#include "prefbase/modules/table_rows.h"

namespace prefbase::modules {
namespace {

// Pairs the length entry and the text buffer that share one index in qkmgr_block into a single
// Target, so each row below names its storage by one number. Because it is constexpr, the whole
// table can be built at compile time, and the check further down can inspect each target there.
// For example, slot(8) gives the CalloutAttribute row lengths[8] and buffers[8]. The same index is
// used for both arrays, so the two halves of a slot cannot drift apart. An index must stay inside
// both arrays; the rows use 0 to 66.
constexpr Target slot(int index) { return text(qkmgr_block.lengths[index], qkmgr_block.buffers[index]); }

// clang-format off
constexpr Row kQkmgr[] = {
    // name                                    built-in           type       target    test
    {"PartPrefix",                            "",                QK_STRING, slot(0),  nullptr},
    {"PartPostfix",                           "",                QK_STRING, slot(1),  nullptr},
    {"PartRevPrefix",                         "/",               QK_STRING, slot(2),  nullptr},
    {"PartRevPostfix",                        "",                QK_STRING, slot(3),  nullptr},
    {"ModelPrefix",                           " (",              QK_STRING, slot(4),  nullptr},
    {"ModelPostfix",                          ")",               QK_STRING, slot(5),  nullptr},
    {"ModelTypePrefix",                       "",                QK_STRING, slot(6),  nullptr},
    {"ModelTypePostfix",                      ":",               QK_STRING, slot(7),  nullptr},
    {"CalloutAttribute",                      "DB_SEQUENCE_NO",  QK_STRING, slot(8),  nullptr},
    {"DisplaySeedDialog",                     "Yes",             QK_STRING, slot(9),  nullptr},
    {"DisplaySaveasDialog",                   "Display",         QK_STRING, slot(10), nullptr},
    {"StructureUpdateOnSave",                 "On",              QK_STRING, slot(11), nullptr},
    {"StructureUpdateOnLoad",                 "add_positioned",  QK_STRING, slot(12), nullptr},
    {"SeedPartName",                          "Metric",          QK_STRING, slot(13), nullptr},
    {"Export",                                "On",              QK_STRING, slot(14), nullptr},
    {"UserRole",                              "All",             QK_STRING, slot(15), nullptr},
    {"Unlock",                                "Close",           QK_STRING, slot(16), nullptr},
    {"LockingPolicy",                         "Automatic",       QK_STRING, slot(17), nullptr},
    {"RevisionChecking",                      "Off",             QK_STRING, slot(18), nullptr},
    {"WebServer",                             "",                QK_STRING, slot(19), nullptr},
    {"WebServerAppName",                      "",                QK_STRING, slot(20), nullptr},
    {"PromptAssocFilesOnQuit",                "Yes",             QK_STRING, slot(21), nullptr},
    {"KESTRelations",                         "ItemRevToItem",   QK_STRING, slot(22), nullptr},
    {"UpdateTransform",                       "On",              QK_STRING, slot(23), nullptr},
    {"CloneDefaultRevRule",                   "",                QK_STRING, slot(24), nullptr},
    {"ExportDefaultRevRule",                  "",                QK_STRING, slot(25), nullptr},
    {"CloneSuppressedPanes",                  "",                QK_STRING, slot(26), nullptr},
    {"ImportSuppressedPanes",                 "",                QK_STRING, slot(27), nullptr},
    {"ExportSuppressedPanes",                 "",                QK_STRING, slot(28), nullptr},
    {"InheritPFTReleaseStatus",               "Yes",             QK_STRING, slot(29), nullptr},
    {"CloneImportExportAutoRemovePFM",        "Yes",             QK_STRING, slot(30), nullptr},
    {"CloneManageReadOnlyComponents",         "Yes",             QK_STRING, slot(31), nullptr},
    {"ImportExportAutoAddPFTemplates",        "No",              QK_STRING, slot(32), nullptr},
    {"PFMOwner",                              "User",            QK_STRING, slot(33), nullptr},
    {"CheckNonMastersOnSave",                 "Yes",             QK_STRING, slot(34), nullptr},
    {"RenumberedPartBehaviour",               "PreferUID",       QK_STRING, slot(35), nullptr},
    {"VariantItemUpdate",                     "No",              QK_STRING, slot(36), nullptr},
    {"AttrSyncVLAAffix",                      "numeric",         QK_STRING, slot(37), nullptr},
    {"PublishWeldPoints",                     "Off",             QK_STRING, slot(38), nullptr},
    {"PublishDatumPoints",                    "Off",             QK_STRING, slot(39), nullptr},
    {"PublishRoutingData",                    "Off",             QK_STRING, slot(40), nullptr},
    {"ForeignAutoupdate",                     "Off",             QK_STRING, slot(41), nullptr},
    {"ForeignAutoupdateBrep",                 "Preserve",        QK_STRING, slot(42), nullptr},
    {"SSOLoginUrl",                           "",                QK_STRING, slot(43), nullptr},
    {"SSOAppId",                              "",                QK_STRING, slot(44), nullptr},
    {"ShowDhLoginDialog",                     "No",              QK_STRING, slot(45), nullptr},
    {"SyncArrangements",                      "Off",             QK_STRING, slot(46), nullptr},
    {"DisplayReferenceCompWarning",           "Off",             QK_STRING, slot(47), nullptr},
    {"StructureUpdateOnEmptyBom",             "off",             QK_STRING, slot(48), nullptr},
    {"UseFMS",                                "On",              QK_STRING, slot(49), nullptr},
    {"PublishProductInterfaces",              "On",              QK_STRING, slot(50), nullptr},
    {"ForeignInitialBrep",                    "off",             QK_STRING, slot(51), nullptr},
    {"ForeignAutoRelinkJT",                   "on",              QK_STRING, slot(52), nullptr},
    {"ForeignUseZRDerived",                   "off",             QK_STRING, slot(53), nullptr},
    {"UnpopulatedBehaviour",                  "if_not_writable", QK_STRING, slot(54), nullptr},
    {"Remote_CICO",                           "Disabled",        QK_STRING, slot(55), nullptr},
    {"RemoteLockingPolicy",                   "Manual",          QK_STRING, slot(56), nullptr},
    {"Remote_Unlock",                         "Close",           QK_STRING, slot(57), nullptr},
    {"UpdImpreciseOnSavePrecise",             "Off",             QK_STRING, slot(58), nullptr},
    {"Update_Master_Model",                   "Off",             QK_STRING, slot(59), nullptr},
    {"DetailLevelFilter",                     "Simple",          QK_STRING, slot(60), nullptr},
    {"RevisionsFilter",                       "All",             QK_STRING, slot(61), nullptr},
    {"DatasetIcons",                          "Yes",             QK_STRING, slot(62), nullptr},
    {"DefaultContainer",                      "Newstuff",        QK_STRING, slot(63), nullptr},
    {"QuickSearchAlgorithm",                  "Item ID Only",    QK_STRING, slot(64), nullptr},
    {"DeleteSourceJTonSave",                  "off",             QK_STRING, slot(65), nullptr},
    {"Include_Parts_Modified_By_Other_Users", "On",              QK_STRING, slot(66), nullptr},
};
// clang-format on

static_assert(std::size(kQkmgr) == 67);

// Slot i belongs to the default at position i.
consteval bool slots_follow_declaration_order()
{
    // Walks every row and compares the length address its target reports with the address of the
    // length entry at the row's own position. Since this runs only during compilation, a mistyped
    // slot number stops the build rather than sending a default into another default's text. For
    // example, if the UserRole row at position 15 said slot(14), then at i = 15 the target would
    // hold &lengths[14], not &lengths[15], and the function would return false. Two rows sharing
    // one slot are caught the same way, because at most one of them can sit at that slot's
    // position. Only the length address is compared; the buffer is tied to it by slot's shared
    // index.
    for (std::size_t i = 0; i < std::size(kQkmgr); ++i)
        if (kQkmgr[i].target.address() != &qkmgr_block.lengths[i])
            return false;
    // Reached only when all 67 rows matched their positions, which together with the size
    // assertion covers slots 0 to 66 exactly once each. Slots 67 to 71 are never touched here, so
    // nothing in the table can point at them.
    return true;
}
// Turns the check into a build failure. The assertion on the table's size guarantees 67 rows. This
// one guarantees that those rows fill slots 0 to 66 in order. That order is what lets the saved
// data-manager texts be read back by position.
static_assert(slots_follow_declaration_order());

// Table pointer for this module, visible only inside this file because it sits in the anonymous
// namespace. It starts null and is handed to install_rows on every call of build_qkmgr_tables,
// together with the rows it is built from.
CD_definition_s* g_table = nullptr;

} // namespace

// Entry point that the module setup calls to build the QKMGR table. It passes the module, the 67
// fixed rows and this file's table pointer to install_rows. The rows are constexpr and never
// change, so every build starts from the same built-in texts. Every test field is nullptr, so the
// rows carry no per-default check for install_rows to run.
void build_qkmgr_tables(CD_module_s* module) { install_rows(module, kQkmgr, g_table); }

} // namespace prefbase::modules
