/*
 * Sets up the forward-flow inlet mixer and builds its equations from the blocks shared by both
 * inlet mixers. The assignments settle the feed count and the pressure-driven flag, on which the
 * equations then rely.
 */
#include "models/mixing/inletmixerfwd.h"

int EQL_INLETMIXERFWD::ExecuteAssignments0(int level, int source, int status) {
    // The base class assigns first, one level down; its result replaces the incoming status and is
    // returned unchanged.
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    AssignGlobals(assign);
    assign(PDRIVEN, (*GLOBALPDRIVEN).Logical(), 3);
    assign(NC, Size(IN_F.ConnectionSet().Contents()), 4);
    // Must follow the assignment of NC: with three feeds and NC at 2, plain mean fractions would
    // sum to 1.5.
    kestrel::mixing::RequireFeedCount(kestrel::mixing::Mixer::Of(*this));
    // The reverse direction of every feed is fixed: the flow is taken as forward only.
    for (auto i : kestrel::expr::Each(IN_F)) assign(IN_F(i).RF.SPEC(), EQL_SpecType_Fixed, 5);
    for (auto i : kestrel::expr::Each(IN_F)) assign(IN_F(i).RT.SPEC(), EQL_SpecType_Fixed, 6);
    for (auto i : kestrel::expr::Each(IN_F)) assign(IN_F(i).RH.SPEC(), EQL_SpecType_Fixed, 7);
    // Walks each feed's own component list, whereas the balances walk the mixer's.
    for (auto i : kestrel::expr::Each(IN_F)) {
        auto& feed = IN_F(i);
        for (auto c : kestrel::expr::Each(*feed.ComponentList())) assign(feed.RZ(c).SPEC(), EQL_SpecType_Fixed, 8);
    }
    return status;
}

void EQL_INLETMIXERFWD::Equations(kestrel::expr::Walk& w) {
    const auto mixer = kestrel::mixing::Mixer::Of(*this);
    // Flows 1 and 3 with fractions 0.2 and 0.6 give 0.5 flow-weighted, 0.4 plain.
    kestrel::mixing::FeedBalances(w, mixer, *ComponentList(),
                                  {.flowGroup = 1,
                                   .flow = "EQL_Eqn1",
                                   .compositionGroup = 2,
                                   .singleComposition = "EQL_Eqn2",
                                   .compositionIf = "EQL_If2",
                                   .meanComposition = "EQL_Eqn3",
                                   .plainComposition = "EQL_Eqn4",
                                   .enthalpyGroup = 3,
                                   .singleEnthalpy = "EQL_Eqn5",
                                   .enthalpyIf = "EQL_If4",
                                   .meanEnthalpy = "EQL_Eqn6",
                                   .plainEnthalpy = "EQL_Eqn7"});
    // FeedPressures opens no group itself, unlike FeedBalances.
    w.Group(4);
    // PDRIVEN is read while building: three feeds give three EQL_Eqn8 or one EQL_Eqn9.
    kestrel::mixing::FeedPressures(w, mixer, PDRIVEN.Logical(), {.tied = "EQL_Eqn8", .lowest = "EQL_Eqn9"});
}

KESTREL_GENERATED_DEFINITIONS(EQL_INLETMIXERFWD, EQL_GENERICMODEL, "Model INLETMIXERFWD\tV8.0")
KESTREL_EXPORT_TYPE(INLETMIXERFWD, EQL_INLETMIXERFWD)
KESTREL_HOLDERS(EQL_INLETMIXERFWD)
