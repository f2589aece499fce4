#include "models/tee/parts/tee_properties.h"

namespace kestrel::tee {

using namespace kestrel::expr;

void StreamMixtureProperties(Walk& w, Phases phases, const StreamPhases& s, const MixtureNames& n) {
    switch (phases) {
        case Phases::VaporOnly:
            w.Equation(n.mwV, s.MW, s.MWV);
            w.Equation(n.rhoV, s.RHO, s.RHOV);
            break;
        case Phases::LiquidOnly:
            w.Equation(n.mwL, s.MW, s.MWL);
            w.Equation(n.rhoL, s.RHO, s.RHOL);
            w.Equation(n.rhomlL, s.RHOML, s.RHOL * s.MWL);
            break;
        case Phases::VaporLiquid:
            w.Equation(n.rhoVL, 1.0, s.RHO * (s.LF / s.RHOL + s.VF / s.RHOV));
            w.Equation(n.mwVL, s.MW, s.LF * s.MWL + s.VF * s.MWV);
            w.Equation(n.rhomlVL, s.RHOML, s.RHOL * s.MWL);
            break;
        case Phases::VaporLiquidLiquid:
            w.Equation(n.rhoVLL, 1.0, s.RHO * ((s.LF1 / s.RHOL1 + s.LF2 / s.RHOL2) + s.VF / s.RHOV));
            w.Equation(n.mwVLL, s.MW, (s.LF1 * s.MWL1 + s.LF2 * s.MWL2) + s.VF * s.MWV);
            w.Equation(n.rhoml1VLL, s.RHOML1, s.RHOL1 * s.MWL1);
            w.Equation(n.rhoml2VLL, s.RHOML2, s.RHOL2 * s.MWL2);
            break;
        case Phases::SolidOnly:
        case Phases::LiquidFreeWater:
        case Phases::LiquidLiquid:
        case Phases::VaporLiquidFreeWater:
        case Phases::Other: break;
    }
}

}  // namespace kestrel::tee
