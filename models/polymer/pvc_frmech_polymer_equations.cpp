// The PVC free-radical mechanism's polymer block, groups 18 to 23: the polymer's mass rate, the mass
// rate of the other consumed species and the polymer components' rates (groups 18 to 20), the primary
// radicals (group 21), the chain-stopping frequency (group 22) and, while chains transfer to polymer,
// the dead-polymer moments and segment fractions (group 23).
#include "models/polymer/parts/free_radical_radicals.h"
#include "models/polymer/pvc_frmech_walk.h"

using kestrel::expr::Walk;
using kestrel::polymer::PvcKinetics;
using kestrel::polymer::PvcMechanismOptions;

void kestrel::polymer::PolymerRates(Walk& w, EQL_PVC_FRMECH& m, const PvcKinetics& f, const PvcMechanismOptions&) {
    w.Group(21);
    PrimaryRadicalBalance(w, f, f.x.GF("INIT-EFF"), "EQL_Eqn49");
    w.Group(22);
    ChainStoppingFrequency(w, f, m.ALPHA, m.LAM1, "EQL_Eqn50");
}
