#include "models/mixing/inletmixer.h"

bool EQL_INLETMIXER::ReverseFlowOn() { return (*GLOBALRFLOW).Logical() && PDRIVEN.Logical(); }

int EQL_INLETMIXER::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    assign.Global(EPS, 1);
    assign.Global(GLOBALPDRIVEN, 2);
    assign.Global(GLOBALRFLOW, 3);
    assign(PDRIVEN, (*GLOBALPDRIVEN).Logical(), 4);
    assign(NC, Size(IN_F.ConnectionSet().Contents()), 5);
    // Without reverse flow, the parts of each feed's reverse state carried by its connection are fixed.
    if (!ReverseFlowOn()) {
        for (auto i : kestrel::expr::Each(IN_F)) {
            auto& feed = IN_F(i);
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
    if (!ReverseFlowOn()) kestrel::mixing::FeedBalances(w, kestrel::mixing::Mixer::Of(*this), {1, 1, 1, "EQL_If3", "EQL_If5"});
    w.Group(2);
    kestrel::mixing::FeedPressures(w, kestrel::mixing::Mixer::Of(*this), PDRIVEN.Logical(), (*GLOBALRFLOW).Logical() ? "EQL_Eqn8" : "EQL_Eqn9", "EQL_Eqn10");
}

KESTREL_GENERATED_DEFINITIONS(EQL_INLETMIXER, EQL_GENERICMODEL, "Model INLETMIXER\tV8.0")
KESTREL_EXPORT_TYPE(INLETMIXER, EQL_INLETMIXER)
KESTREL_HOLDERS(EQL_INLETMIXER)
