// What the remembering Solids queries answer over a sequence of calls: the
// first call reads the defaults, later calls answer the remembered value,
// setters override it, and a built-in value never counts as a value from the
// files. Each sequence runs in a fresh process with its own main defaults
// file; a "file" step changes a value afterwards, as a later defaults file
// would.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "prefbase/application.h"
#include "prefbase/defaults.h"
#include "tests/support/test_support.h"

namespace {

// Each value picks one query for run(); the Get and Set values of Quintic and EditFreeForm reach
// the same function, and only Step::set tells them apart.
enum class Call {
    File, // sets `name` to `value`
    DynamicUpdate,
    ImmediateChildren,
    QuinticGet,
    QuinticSet,
    EditFreeFormGet,
    EditFreeFormSet,
    TransferablePft,
    PartialShading,
    LinkedExtracted,
    Translucency,
    SuppressByExpression,
    ConfirmUponApply, // `argument` is the caller's flag before the call
};

// One call in a sequence: `set` becomes the query's first argument, `argument` is the mode handed
// in (or written through the pointer before the call), and an empty `expected` or `flag` means
// that part of the outcome goes unchecked.
struct Step {
    Call call;
    bool set = false;
    int argument = 0;
    std::optional<int> expected; // the answer, or the query result of ConfirmUponApply
    std::optional<bool> flag;    // the caller's flag after ConfirmUponApply
    const char* name = nullptr;
    const char* value = nullptr;
};

// File steps leave `expected` empty, so the 0 that run() returns for them is never compared.
Step file(const char* name, const char* value) { return {Call::File, false, 0, {}, {}, name, value}; }
Step ask(Call call, int expected) { return {call, false, 0, expected, {}}; }
// Without `expected`, a setter step only changes state; set(QuinticSet, 3) checks nothing, and the
// next ask then shows the 0 it left.
Step set(Call call, int mode, std::optional<int> expected = {}) { return {call, true, mode, expected, {}}; }
// The caller's flag before the call travels as 0 or 1 in `argument`; run() turns it back into a
// bool with != 0.
Step confirm(bool flagBefore, int result, bool flagAfter)
{
    return {Call::ConfirmUponApply, false, flagBefore, result, flagAfter};
}

// An empty `defaults` text gives the queries no file value, so the built-in answers apply; `title`
// also becomes the test name, so it must be a valid gtest name (letters, digits, underscores).
struct Sequence {
    const char* title;
    const char* defaults; // the main defaults file
    std::vector<Step> steps;
};

// Shown by name in test listings.
void PrintTo(const Sequence& sequence, std::ostream* out) { *out << sequence.title; }

// Dispatches one step and returns the query's answer; `line` is used only by File steps, as
// cdUIupdate's third argument, and `flag` is written only by ConfirmUponApply.
int run(const Step& step, int line, bool& flag)
{
    // The pointer queries get the mode to set on a Set step and write their answer back here on a
    // Get step, so returning `value` covers both.
    int value = step.argument;
    switch (step.call) {
    case Call::File:
        cdUIupdate(const_cast<char*>(step.name), const_cast<char*>(step.value), line);
        return 0;
    case Call::DynamicUpdate:
        return cdUIaskDynamicUpdate(step.set, step.argument);
    case Call::ImmediateChildren:
        return cdUIaskImmediateChildren(step.set, step.argument);
    case Call::QuinticGet:
    case Call::QuinticSet:
        cdUIaskoutput_quintic(step.set, &value);
        return value;
    case Call::EditFreeFormGet:
    case Call::EditFreeFormSet:
        cdUIaskoutput_editff_assoc(step.set, &value);
        return value;
    case Call::TransferablePft:
        return cdUIaskQKMGRTransferablePFT();
    case Call::PartialShading:
        return cdUIaskPartialShading();
    case Call::LinkedExtracted:
        return cdUIaskUsePartDefaultsForLinkedAndExtractedGeometry();
    case Call::Translucency:
        return cdUIaskTranslucency();
    case Call::SuppressByExpression:
        return cdUIask_suppress_by_exp_propagation();
    case Call::ConfirmUponApply:
        // The flag is reset to the step's starting value so the query sees what the caller held;
        // the built-in sequence shows it returns -1 and leaves the flag as it was.
        flag = step.argument != 0;
        return cdUIaskConfirmUponApply(&flag);
    }
    // Reached only by a value outside the enumerators; it keeps every path returning an int.
    return 0;
}

// Short names for the two Call values that fill most table rows.
constexpr Call kDynamic = Call::DynamicUpdate;
constexpr Call kChildren = Call::ImmediateChildren;

// The numbers follow the file text: Continuous gives 2, Incremental 1, None 0. For example, in
// "DynamicUpdateOverrideBeforeTheFirstCallIsReplaced", set(…, 1, 1) answers 1. The first ask still
// reads Continuous and answers 2, and the following ask repeats the remembered 2.
const Sequence kSequences[] = {
    // ---- Telling members: only a value from the files counts ----------------
    {"DynamicUpdateFirstCallReadsTheFileLaterCallsRemember",
     "Solids_DynamicUpdate: Continuous\n",
     {ask(kDynamic, 2), file("Solids_DynamicUpdate", "Incremental"), ask(kDynamic, 2)}},
    {"DynamicUpdateOverrideAfterTheFirstCallLasts",
     "Solids_DynamicUpdate: incremental\n",
     {ask(kDynamic, 1), set(kDynamic, 2, 2), ask(kDynamic, 2), file("Solids_DynamicUpdate", "None"), ask(kDynamic, 2)}},
    {"DynamicUpdateOverrideBeforeTheFirstCallIsReplaced",
     "Solids_DynamicUpdate: Continuous\n",
     {set(kDynamic, 1, 1), ask(kDynamic, 2), ask(kDynamic, 2)}},
    {"DynamicUpdateBuiltInGivesNoneNotTheOverride",
     "",
     {set(kDynamic, 2, 2), ask(kDynamic, 0), set(kDynamic, 1, 1), ask(kDynamic, 1)}},
    {"DynamicUpdateValueThatDoesNotConvertGivesNone",
     "Solids_DynamicUpdate: sometimes\n",
     {set(kDynamic, 2, 2), ask(kDynamic, 0)}},
    {"DynamicUpdateUnknownModesLeaveTheMode",
     "Solids_DynamicUpdate: Incremental\n",
     {set(kDynamic, 5, 0), set(kDynamic, -1, 0), ask(kDynamic, 1), set(kDynamic, 3, 1), ask(kDynamic, 1)}},
    {"ImmediateChildrenTakesModesZeroAndOne",
     "Solids_ImmediateChildren: All\n",
     {ask(kChildren, 1), set(kChildren, 2, 1), set(kChildren, 0, 0), ask(kChildren, 0)}},
    {"ImmediateChildrenBuiltInGivesFirstLevel", "", {set(kChildren, 1, 1), ask(kChildren, 0), ask(kChildren, 0)}},

    // ---- The transferable-feature switch: read once, from the files only ------
    {"TransferableFromTheFileIsRemembered",
     "Solids_QKMGRTransferablePFT: Yes\n",
     {ask(Call::TransferablePft, 1), file("Solids_QKMGRTransferablePFT", "No"), ask(Call::TransferablePft, 1)}},
    {"TransferableWithoutFileValueIsFalseForGood",
     "",
     {ask(Call::TransferablePft, 0), file("Solids_QKMGRTransferablePFT", "Yes"), ask(Call::TransferablePft, 0)}},
    {"TransferableNoIsFalse", "Solids_QKMGRTransferablePFT: NO\n", {ask(Call::TransferablePft, 0)}},

    // ---- Confirm upon apply: asked every time, the flag set only from files ---
    {"ConfirmFollowsTheFileAtEveryCall",
     "Solids_Confirm_upon_Apply: on\n",
     {confirm(false, 1, true), file("Solids_Confirm_upon_Apply", "off"), confirm(true, 1, false)}},
    {"ConfirmLeavesTheFlagAloneForTheBuiltIn", "", {confirm(false, -1, false), confirm(true, -1, true)}},

    // ---- Quintic output and free-form associativity: getters and setters ------
    {"QuinticFirstGetReadsSettersOutsideZeroToTwoGiveZero",
     "Solids_output_quintic_cv: 1\n",
     {ask(Call::QuinticGet, 1), set(Call::QuinticSet, 3), ask(Call::QuinticGet, 0), set(Call::QuinticSet, 2),
      ask(Call::QuinticGet, 2), set(Call::QuinticSet, -1), ask(Call::QuinticGet, 0)}},
    {"QuinticSetBeforeTheFirstGetIsReplaced",
     "Solids_output_quintic_cv: 1\n",
     {set(Call::QuinticSet, 2), ask(Call::QuinticGet, 1), file("Solids_output_quintic_cv", "0"),
      ask(Call::QuinticGet, 1)}},
    {"EditFreeFormReadsOnceAsZeroOrOne",
     "Solids_edit_ff_associative: 1\n",
     {ask(Call::EditFreeFormGet, 1), file("Solids_edit_ff_associative", "0"), ask(Call::EditFreeFormGet, 1),
      set(Call::EditFreeFormSet, 0), ask(Call::EditFreeFormGet, 0), set(Call::EditFreeFormSet, 5),
      ask(Call::EditFreeFormGet, 1)}},
    {"EditFreeFormSetBeforeTheFirstGetIsKept",
     "Solids_edit_ff_associative: 1\n",
     {set(Call::EditFreeFormSet, 0), ask(Call::EditFreeFormGet, 0)}},

    // ---- Once members -----------------------------------------------------------
    {"PartialShadingIsReadOnce",
     "Solids_partialShading: on\n",
     {ask(Call::PartialShading, 1), file("Solids_partialShading", "off"), ask(Call::PartialShading, 1)}},
    {"PartialShadingOffIsFalse", "Solids_partialShading: off\n", {ask(Call::PartialShading, 0)}},
    // No table declares this switch; its text reads as the other switches'.
    {"LinkedExtractedOnIsTrueReadOnce",
     "Solids_usePartDefaultsForLinkedExtracted: ON\n",
     {ask(Call::LinkedExtracted, 1), file("Solids_usePartDefaultsForLinkedExtracted", "off"),
      ask(Call::LinkedExtracted, 1)}},
    {"LinkedExtractedOffIsFalse", "Solids_usePartDefaultsForLinkedExtracted: off\n", {ask(Call::LinkedExtracted, 0)}},
    {"LinkedExtractedOtherTextIsFalse",
     "Solids_usePartDefaultsForLinkedExtracted: sometimes\n",
     {ask(Call::LinkedExtracted, 0)}},
    {"LinkedExtractedUnsetIsFalse", "", {ask(Call::LinkedExtracted, 0)}},
    {"TranslucencyIsReadOnce",
     "Solids_translucency: 40\n",
     {ask(Call::Translucency, 40), file("Solids_translucency", "60"), ask(Call::Translucency, 40)}},
    {"SuppressByExpressionIsTheKeywordValueReadOnce",
     "Solids_PropagateExpressionSuppress: off\n",
     {ask(Call::SuppressByExpression, 2), file("Solids_PropagateExpressionSuppress", "on"),
      ask(Call::SuppressByExpression, 2)}},
};

// Has no members of its own; each instance gets one Sequence from GetParam().
class CachingRules : public ::testing::TestWithParam<Sequence> {};

} // namespace

TEST_P(CachingRules, AnswersFollowTheSequence)
{
    // GetParam() returns a reference that stays valid for the whole test body.
    const Sequence& sequence = GetParam();
    prefbase::testing::TempDir dir;
    // use_defaults_files takes seven texts, and only the first, the main file, has content; the
    // files are in place before cd_ui_initialize is called.
    prefbase::testing::use_defaults_files(dir, {sequence.defaults, "", "", "", "", "", ""});
    cd_ui_initialize();
    // The line numbers start at 100 and rise by one per step, so each File step passes its own
    // line to cdUIupdate.
    int line = 100;
    for (size_t i = 0; i < sequence.steps.size(); ++i) {
        const Step& step = sequence.steps[i];
        // Steps are counted from 1, so a failure names the step as it appears in the table.
        SCOPED_TRACE("step " + std::to_string(i + 1));
        // The flag is reset for each step; only a ConfirmUponApply step changes it, and only such
        // steps have `flag` set for the check below.
        bool flag = false;
        int answer = run(step, line++, flag);
        if (step.expected) {
            EXPECT_EQ(answer, *step.expected);
        }
        if (step.flag) {
            EXPECT_EQ(flag, *step.flag);
        }
    }
}

// The name generator uses each Sequence's title, so listings and filters show the sequence name
// instead of an index.
INSTANTIATE_TEST_SUITE_P(Solids, CachingRules, ::testing::ValuesIn(kSequences),
                         [](const ::testing::TestParamInfo<Sequence>& info) { return info.param.title; });
