// The suspension PVC reactor: the frame of its assignment pass with the internal index sets, the
// polymer and species sets, and the generated rest and exports. The equations are not yet written:
// the walk is empty.
#include "models/pvc_reactor/pvc.h"

#include "frame/model/assignment_helpers.h"
#include "models/common/name_categories.h"
#include "models/common/yes_no.h"

using kestrel::InitialiseIndexSet;
using kestrel::Range;
using kestrel::expr::Each;

namespace {

using R = EQL_PVC;

// The species lists: initiators, agents, inhibitors and monomers, the component names as each
// position's valid names.
const kestrel::common::Category<R, EQL_ARRAY_I<EQL_VALIDSTRING, EQL_VALIDSTRING>> kSpecies[] = {
    {&R::NINI,
     &R::INITIATOR,
     &R::EQL_INITIATOR_SET1,
     &R::INISET,
     &R::UnionFn233945912,
     1,
     "the number of initiators",
     {.positions = 14, .count = 42, .valid = 43, .set = 44}},
    {&R::NAG,
     &R::AGENT,
     &R::EQL_AGENT_SET1,
     &R::AGSET,
     &R::UnionFn233947232,
     0,
     "the number of agents",
     {.positions = 15, .count = 45, .valid = 46, .set = 47}},
    {&R::NINH,
     &R::INHIBITOR,
     &R::EQL_INHIBITOR_SET1,
     &R::INHSET,
     &R::UnionFn233948552,
     0,
     "the number of inhibitors",
     {.positions = 16, .count = 48, .valid = 49, .set = 50}},
    {&R::NMON,
     &R::MONOMER,
     &R::EQL_MONOMER_SET1,
     &R::MONSET,
     &R::UnionFn233949872,
     1,
     "the number of monomers",
     {.positions = 17, .count = 51, .valid = 52, .set = 53}},
};

// A set of the names of the reactor's components that are not polymer.
EQL_SetValue NonPolymerComponents(R& m) {
    EQL_StrSetValue names(m.ComponentList()->Contents());
    names -= m.POLYMER.Contents();
    return names;
}

// Statements 14 to 30, as pass `pass`: the positions of the species lists, the charged species, the
// reaction lists, the grid, the K-value components, the conditional sub-models and the side
// reactions.
void IndexSets(const kestrel::Assignments& assign, R& m, int pass) {
    kestrel::common::PositionSets(assign, m, kSpecies, pass);
    EQL_StrSetValue charged(m.INISET.Contents());
    charged += m.INHSET.Contents();
    charged += m.AGSET.Contents();
    InitialiseIndexSet(assign, m, m.EQL_PHM_SET1, charged, 18, pass);
    InitialiseIndexSet(assign, m, m.EQL_RXNSP_SET1, EQL_IntSetValue("1\""), 19, pass);
    InitialiseIndexSet(assign, m, m.EQL_RXNSM_SET1, EQL_IntSetValue("1\""), 20, pass);
    const bool distribution = kestrel::ChooseOnOff(*m.DISTRIBUTION) == kestrel::OnOff::On;
    InitialiseIndexSet(assign, m, m.EQL_RARRAY_SET1, Range(1, distribution ? (*m.NPOINTS).Integer() : 0), 21, pass);
    InitialiseIndexSet(assign, m, m.EQL_KP_SET1, NonPolymerComponents(m), 22, pass);
    InitialiseIndexSet(assign, m, m.EQL_KP2_SET1, NonPolymerComponents(m), 23, pass);
    const bool initialising = kestrel::ChooseYesNo(m.INIT_MODE) != kestrel::YesNo::No;
    InitialiseIndexSet(assign, m, m.EQL_PFLASH4_SET1, Range(1, initialising ? 0 : 1), 24, pass);
    InitialiseIndexSet(assign, m, m.EQL_FR_M_SET1, EQL_IntSetValue("1\""), 25, pass);
    InitialiseIndexSet(assign, m, m.EQL_FR_P_SET1, EQL_IntSetValue("1\""), 26, pass);
    InitialiseIndexSet(assign, m, m.EQL_DBINITIATOR_SET1, Range(1, m.DBNINI.Integer()), 27, pass);
    InitialiseIndexSet(assign, m, m.EQL_SIDERXN_SET1, Range(1, m.NSIDERXNS.Integer()), 28, pass);
    InitialiseIndexSet(assign, m, m.EQL_IRXNCFGMODEL_SET1, Range(1, m.NSIDERXNS.Integer()), 29, pass);
    InitialiseIndexSet(assign, m, m.EQL_IRXNMODEL_SET1, Range(1, m.NSIDERXNS.Integer()), 30, pass);
}

// Statements 36 to 41: the polymer, its segments and the selected attributes from the options of the
// reactor's component list.
void PolymerSets(const kestrel::Assignments& assign, R& m) {
    EQL_ComponentListOptionArray options(*m.ComponentList());
    assign(m.POLYMER, options("POLYMER").v(), 36);
    assign(m.SEGMENTS, options("SEGMENTS").v(), 37);
    assign(m.NSEGS, Size(m.SEGMENTS.Contents()), 38);
    assign(m.POLYATTSEL, options("POLY-ATT").v(), 39);
    const auto selected = [&m](EQL_STRINGSET& carried) {
        EQL_StrSetValue both(m.POLYATTSEL.Contents());
        both *= carried.Contents();
        return both;
    };
    assign(m.ATTS, selected(*m.ATTSET), 40);
    assign(m.SEGATTS, selected(*m.SEGATTSET), 41);
}

}  // namespace

// The internal index sets run in two passes, before and after the reactor's own statements; the
// species lists set their positions again as soon as their counts stand (kestrel::common::
// CategorySets), so that the first call reaches the names a second call reaches.
int EQL_PVC::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    AssignGlobals(assign);
    IndexSets(assign, *this, 0);
    assign(EPS, 1e-10, 34);
    assign(PI, 3.14159265359, 35);
    PolymerSets(assign, *this);
    kestrel::common::CategorySets(assign, *this, kSpecies);
    for (const char* mon : Each(MONSET)) assign(SEGMON(mon).VALID(), SEGMENTS.Contents(), 54);
    IndexSets(assign, *this, 1);
    return status;
}

void EQL_PVC::Equations(kestrel::expr::Walk&) {}

KESTREL_GENERATED_DEFINITIONS(EQL_PVC, EQL_GENERICMODEL, "Model PVC\tV8.0")
KESTREL_EXPORT_TYPE(PVC, EQL_PVC)
KESTREL_HOLDERS(EQL_PVC)
