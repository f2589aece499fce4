/*
 * Writes one stream's mixture equations into the walk, in the block its phase set selects. The
 * phase variables and equation names arrive as arguments, so the same code serves the main stream
 * and the leg; PropertyModelTies ties those phase variables to the property models.
 */
#include "models/tee/parts/tee_properties.h"

namespace kestrel::tee {

using namespace kestrel::expr;

void StreamMixtureProperties(Walk& w, Phases phases, const StreamPhases& s, const MixtureNames& n) {
    switch (phases) {
        case Phases::VaporOnly:
            w.Equation(n.vapour.mw, s.MW, s.MWV);
            w.Equation(n.vapour.rho, s.RHO, s.RHOV);
            break;
        case Phases::LiquidOnly:
            w.Equation(n.liquid.mw, s.MW, s.MWL);
            w.Equation(n.liquid.rho, s.RHO, s.RHOL);
            w.Equation(n.liquid.rhoml, s.RHOML, s.RHOL * s.MWL);
            break;
        case Phases::VaporLiquid:
            // Molar volumes add, not densities: LF 0.4 at RHOL 20 and VF 0.6 at RHOV 0.5 give 0.02
            // + 1.2 = 1.22, so RHO is about 0.82.
            w.Equation(n.vapourLiquid.rho, 1.0, s.RHO * (s.LF / s.RHOL + s.VF / s.RHOV));
            w.Equation(n.vapourLiquid.mw, s.MW, s.LF * s.MWL + s.VF * s.MWV);
            w.Equation(n.vapourLiquid.rhoml, s.RHOML, s.RHOL * s.MWL);
            break;
        case Phases::VaporLiquidLiquid:
            w.Equation(n.vapourLiquidLiquid.rho, 1.0, s.RHO * ((s.LF1 / s.RHOL1 + s.LF2 / s.RHOL2) + s.VF / s.RHOV));
            w.Equation(n.vapourLiquidLiquid.mw, s.MW, (s.LF1 * s.MWL1 + s.LF2 * s.MWL2) + s.VF * s.MWV);
            w.Equation(n.vapourLiquidLiquid.rhoml1, s.RHOML1, s.RHOL1 * s.MWL1);
            w.Equation(n.vapourLiquidLiquid.rhoml2, s.RHOML2, s.RHOL2 * s.MWL2);
            break;
        // PropertyModelTies writes no ties for these sets either, so there are no phase values to
        // combine.
        case Phases::SolidOnly:
        case Phases::LiquidFreeWater:
        case Phases::LiquidLiquid:
        case Phases::VaporLiquidFreeWater:
        case Phases::Other: break;
    }
}

}  // namespace kestrel::tee
