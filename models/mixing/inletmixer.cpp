/*
 * Combines the feeds connected at IN_F into one inlet state, using the shared mixing helpers for
 * the balances and pressures. ExecuteAssignments0 settles PDRIVEN and the feed count before
 * anything that depends on them. ReverseFlowOn steers both methods: while it is false the matched
 * reverse state of the feeds is fixed and the balances are written; while it is true neither
 * happens, and only the pressure statements remain.
 */
#include "models/mixing/inletmixer.h"

// Both switches are needed: with GLOBALRFLOW on but PDRIVEN off the result is false, and the mixer
// keeps its ordinary balances.
bool EQL_INLETMIXER::ReverseFlowOn() { return (*GLOBALRFLOW).Logical() && PDRIVEN.Logical(); }

int EQL_INLETMIXER::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    AssignGlobals(assign);
    // Must precede the ReverseFlowOn test below, which reads PDRIVEN.
    assign(PDRIVEN, (*GLOBALPDRIVEN).Logical(), 4);
    assign(NC, Size(IN_F.ConnectionSet().Contents()), 5);
    kestrel::mixing::RequireFeedCount(kestrel::mixing::Mixer::Of(*this));
    // Without reverse flow, the parts of each feed's reverse state carried by its connection are fixed.
    if (!ReverseFlowOn()) {
        for (auto i : kestrel::expr::Each(IN_F)) {
            auto& feed = IN_F(i);
            // Each part is tested by itself, so an unmatched one keeps its specification even when
            // others of the same feed are fixed.
            if (feed.RT.ISMATCHED().Logical()) assign(feed.RT.SPEC(), EQL_SpecType_Fixed, 6);
            if (feed.RH.ISMATCHED().Logical()) assign(feed.RH.SPEC(), EQL_SpecType_Fixed, 7);
            if (feed.RF.ISMATCHED().Logical()) assign(feed.RF.SPEC(), EQL_SpecType_Fixed, 8);
            for (auto c : kestrel::expr::Each(*ComponentList()))
                if (feed.RZ(c).ISMATCHED().Logical()) assign(feed.RZ(c).SPEC(), EQL_SpecType_Fixed, 9);
        }
    }
    return status;
}

void EQL_INLETMIXER::Equations(kestrel::expr::Walk& w) {
    const auto mixer = kestrel::mixing::Mixer::Of(*this);
    if (!ReverseFlowOn())
        kestrel::mixing::FeedBalances(w, mixer, *ComponentList(),
                                      {.flowGroup = 1,
                                       .flow = "EQL_Eqn1",
                                       .compositionGroup = 1,
                                       .singleComposition = "EQL_Eqn2",
                                       .compositionIf = "EQL_If3",
                                       .meanComposition = "EQL_Eqn3",
                                       .plainComposition = "EQL_Eqn4",
                                       .enthalpyGroup = 1,
                                       .singleEnthalpy = "EQL_Eqn5",
                                       .enthalpyIf = "EQL_If5",
                                       .meanEnthalpy = "EQL_Eqn6",
                                       .plainEnthalpy = "EQL_Eqn7"});
    // The choice here follows GLOBALRFLOW alone, not ReverseFlowOn. It changes only the name of
    // the tied statement; the lowest-pressure one is EQL_Eqn10 either way.
    w.Group(2);
    // The feeds tied to the inlet pressure have a statement of their own with reverse flow allowed.
    if ((*GLOBALRFLOW).Logical())
        kestrel::mixing::FeedPressures(w, mixer, PDRIVEN.Logical(), {.tied = "EQL_Eqn8", .lowest = "EQL_Eqn10"});
    else
        kestrel::mixing::FeedPressures(w, mixer, PDRIVEN.Logical(), {.tied = "EQL_Eqn9", .lowest = "EQL_Eqn10"});
}

KESTREL_GENERATED_DEFINITIONS(EQL_INLETMIXER, EQL_GENERICMODEL, "Model INLETMIXER\tV8.0")
KESTREL_EXPORT_TYPE(INLETMIXER, EQL_INLETMIXER)
KESTREL_HOLDERS(EQL_INLETMIXER)
