// The PVC free-radical mechanism's polymer block, groups 18 to 23: the polymer's mass rate, the mass
// rate of the other consumed species and the polymer components' rates (groups 18 to 20), the primary
// radicals (group 21), the chain-stopping frequency (group 22) and, while chains transfer to polymer,
// the dead-polymer moments and segment fractions (group 23).
#include "models/polymer/parts/free_radical_radicals.h"
#include "models/polymer/pvc_frmech_walk.h"

using kestrel::expr::Walk;
using kestrel::polymer::PvcKinetics;
using kestrel::polymer::PvcMechanismOptions;

kestrel::polymer::FreeRadicalPolymer kestrel::polymer::PvcPolymer(EQL_PVC_FRMECH& m) {
    return {*m.POLYMER, *m.ATTS, *m.SEGATTS, m.POLSCALES, m.RPOLY, m.CORR, m.ALPHA, m.LAM1, m.LAM2,
            m.LAM3,     m.SFRAC, m.FEG,      m.F,         m.SMU0,  m.MU1,  m.SMU1,  m.MU2,  m.FPL};
}

void kestrel::polymer::PolymerRates(Walk& w, EQL_PVC_FRMECH& m, const PvcKinetics& f, const PvcMechanismOptions&) {
    const FreeRadicalPolymer p = PvcPolymer(m);
    w.Group(18);
    PolymerMassRate(w, f, p, "EQL_Eqn46");
    w.Group(19);
    ConsumedMassRate(w, f, p, "EQL_Eqn47");
    w.Group(20);
    PolymerComponentRates(w, f, p, "EQL_Eqn48");
    w.Group(21);
    PrimaryRadicalBalance(w, f, f.x.GF("INIT-EFF"), "EQL_Eqn49");
    w.Group(22);
    ChainStoppingFrequency(w, f, m.ALPHA, m.LAM1, "EQL_Eqn50");
    w.Group(23);
    DeadPolymerMoments(w, f, p,
                       {.lam1 = "EQL_Eqn51", .lam2 = "EQL_Eqn52", .lam3 = "EQL_Eqn53", .shares = "EQL_Eqn54", .single = "EQL_Eqn55"});
}
