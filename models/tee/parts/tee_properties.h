// The mixture properties both pipe tees form from the phase variables their property models give:
// the mixture molar weight, molar density and liquid mass densities. The tees differ in the names of
// the mixture equations.
#pragma once

#include "frame/expr/walk.h"
#include "frame/frame.h"
#include "models/tee/parts/tee_options.h"

namespace kestrel::tee {

// The phase variables of one stream (the main stream's, or the leg's "..._LEG") that its mixture
// properties combine.
struct StreamPhases {
    EQL_VarParam &MW, &RHO;
    EQL_VarParam &MWV, &RHOV;
    EQL_VarParam &LF, &MWL, &RHOL, &RHOML;
    EQL_VarParam &LF1, &LF2, &MWL1, &MWL2, &RHOL1, &RHOL2, &RHOML1, &RHOML2;
    EQL_VarParam& VF;
};
template <class Tee>
StreamPhases MainStream(Tee& m) {
    return {.MW = m.MW,
            .RHO = m.RHO,
            .MWV = m.MWV,
            .RHOV = m.RHOV,
            .LF = m.LF,
            .MWL = m.MWL,
            .RHOL = m.RHOL,
            .RHOML = m.RHOML,
            .LF1 = m.LF1,
            .LF2 = m.LF2,
            .MWL1 = m.MWL1,
            .MWL2 = m.MWL2,
            .RHOL1 = m.RHOL1,
            .RHOL2 = m.RHOL2,
            .RHOML1 = m.RHOML1,
            .RHOML2 = m.RHOML2,
            .VF = m.VF};
}
template <class Tee>
StreamPhases LegStream(Tee& m) {
    return {.MW = m.MW_LEG,
            .RHO = m.RHO_LEG,
            .MWV = m.MWV_LEG,
            .RHOV = m.RHOV_LEG,
            .LF = m.LF_LEG,
            .MWL = m.MWL_LEG,
            .RHOL = m.RHOL_LEG,
            .RHOML = m.RHOML_LEG,
            .LF1 = m.LF1_LEG,
            .LF2 = m.LF2_LEG,
            .MWL1 = m.MWL1_LEG,
            .MWL2 = m.MWL2_LEG,
            .RHOL1 = m.RHOL1_LEG,
            .RHOL2 = m.RHOL2_LEG,
            .RHOML1 = m.RHOML1_LEG,
            .RHOML2 = m.RHOML2_LEG,
            .VF = m.VF_LEG};
}

// The names of one stream's mixture equations, by phase set: its molar weight and molar density, and
// the liquids' mass densities.
struct VapourMixtureNames {
    const char *mw, *rho;
};
struct LiquidMixtureNames {
    const char *mw, *rho, *rhoml;
};
struct TwoLiquidMixtureNames {
    const char *mw, *rho, *rhoml1, *rhoml2;  // the first liquid's mass density, the second's
};
struct MixtureNames {
    VapourMixtureNames vapour;
    LiquidMixtureNames liquid;
    LiquidMixtureNames vapourLiquid;
    TwoLiquidMixtureNames vapourLiquidLiquid;
};

// The mixture's molar weight and molar density from its phases (the density as the phases' molar
// volumes, multiplied through by the mixture density; the phase densities divide unguarded), and
// each liquid's mass density; nothing for a phase set outside the four.
void StreamMixtureProperties(expr::Walk& w, Phases phases, const StreamPhases& s, const MixtureNames& n);

}  // namespace kestrel::tee
