// The property blocks that the lumped pipes (second and third version) write alike: the mixture
// properties of the phase set, the energy balance per mole, the heat duty, and the transport
// properties (relative roughness, liquid volume fraction, viscosities, surface tension). Each pipe
// names its statements and call sites, and writes the group of a one-group block before it.
#pragma once

#include <utility>

#include "Lathe51/procedures.h"
#include "frame/expr/walk.h"
#include "models/common/limited_duty.h"
#include "models/common/yes_no.h"
#include "models/pipe/parts/lumped_pipe_views.h"
#include "models/pipe/parts/phase_models.h"
#include "models/pipe/parts/pipe_calls.h"
#include "models/pipe/parts/pipe_options.h"
#include "procedures/arithmetic.h"

namespace kestrel::pipe {

// ---- mixture properties ----

// A single-phase mixture: the mixture's density at both ends and its molar weight are the phase's,
// and the outlet molar weight is the inlet's.
struct SinglePhaseMixtureNames {
    const char* RHO_IN;
    const char* RHO_OUT;
    const char* MW;
    const char* MW_OUT;
};

// Two liquids: the merged liquid weighted by liquid 1's share BETA.
struct TwoLiquidNames {
    const char* MWL;  // the merged liquid's molar weight
    const char* MWL_OUT;
    const char* RHOL_IN;  // its molar volume
    const char* RHOL_OUT;
    const char* X_IN;  // its composition
    const char* X_OUT;
};

struct FreeWaterLiquidMixtureNames {
    TwoLiquidNames liquid;
    const char* MW;  // the mixture's are the merged liquid's
    const char* MW_OUT;
    const char* RHO_IN;
    const char* RHO_OUT;
    const char* BETA_IN;  // liquid 1's share is its phase fraction
    const char* BETA_OUT;
};

// Vapour and liquid: molar weights weighted by the phase fractions, molar volumes adding.
struct VapourLiquidMixtureNames {
    const char* MW;
    const char* MW_OUT;
    const char* RHO_IN;
    const char* RHO_OUT;
};

struct ThreePhaseMixtureNames {
    TwoLiquidNames liquid;
    VapourLiquidMixtureNames mixture;
    const char* LF_IN;  // the liquid fraction, the two liquids' sum
    const char* LF_OUT;
    CallName BETA_IN;  // liquid 1's share of the liquid, LF1 / LF
    CallName BETA_OUT;
};

struct MixtureNames {
    SinglePhaseMixtureNames vapour;
    SinglePhaseMixtureNames liquid;
    FreeWaterLiquidMixtureNames freeWaterLiquid;
    VapourLiquidMixtureNames vapourLiquid;
    ThreePhaseMixtureNames threePhase;  // vapour and two liquids, free water or not
};

// A value of the merged liquid: liquid 1's weighted by its share `beta` of the liquid, liquid 2's by
// the rest.
template <class Beta, class One, class Two>
auto TwoLiquidMean(Beta& beta, One&& one, Two&& two) {
    using namespace expr;
    return beta * std::forward<One>(one) + (1 - beta) * std::forward<Two>(two);
}

// Liquid 1's share of the liquid, LF1 / LF, by the quotient procedure.
inline void LiquidShare(expr::Walk& w, const CallName& n, EQL_VarParam& lf1, EQL_VarParam& lf, EQL_VarParam& beta) {
    w.Call<EQLProc_PDIVIDE>(
        n.name, n.site, 0,
        [&](auto& b) {
            b.Argument(lf1);
            b.Argument(lf);
            b.Argument(beta);
        },
        20);
}

// The merged liquid's molar weights, molar volumes and compositions, each pair in its place.
inline void TwoLiquidWeights(expr::Walk& w, const LumpedPipe& p, const TwoLiquidNames& n) {
    using namespace expr;
    const LumpedPipeStates& s = p.s;
    w.Equation(n.MWL, s.MWL, TwoLiquidMean(s.BETA_IN, s.MWL1, s.MWL2));
    w.Equation(n.MWL_OUT, s.MWL_OUT, TwoLiquidMean(s.BETA_OUT, s.MWL1_OUT, s.MWL2_OUT));
}

inline void TwoLiquidVolumes(expr::Walk& w, const LumpedPipe& p, const TwoLiquidNames& n) {
    using namespace expr;
    const LumpedPipeStates& s = p.s;
    w.Equation(n.RHOL_IN, 1.0, s.RHOL_IN * (s.BETA_IN / s.RHOL1_IN + (1 - s.BETA_IN) / s.RHOL2_IN));
    w.Equation(n.RHOL_OUT, 1.0, s.RHOL_OUT * (s.BETA_OUT / s.RHOL1_OUT + (1 - s.BETA_OUT) / s.RHOL2_OUT));
}

inline void TwoLiquidCompositions(expr::Walk& w, const LumpedPipe& p, const TwoLiquidNames& n) {
    using namespace expr;
    const LumpedPipeStates& s = p.s;
    const LumpedPipeCompositions& x = p.x;
    for (auto c : expr::Each(p.comps)) w.Equation(n.X_IN, x.X_IN(c), TwoLiquidMean(s.BETA_IN, x.X1_IN(c), x.X2_IN(c)));
    for (auto c : expr::Each(p.comps)) w.Equation(n.X_OUT, x.X_OUT(c), TwoLiquidMean(s.BETA_OUT, x.X1_OUT(c), x.X2_OUT(c)));
}

// With a vapour: the molar weights weighted by the phase fractions, and the molar volumes adding.
inline void VapourLiquidWeights(expr::Walk& w, const LumpedPipe& p, const VapourLiquidMixtureNames& n) {
    using namespace expr;
    const LumpedPipeStates& s = p.s;
    const LumpedPipeCompositions& x = p.x;
    w.Equation(n.MW, s.MW, s.LF_IN * s.MWL + x.VF_IN * s.MWV);
    w.Equation(n.MW_OUT, s.MW_OUT, s.LF_OUT * s.MWL_OUT + x.VF_OUT * s.MWV_OUT);
}

inline void VapourLiquidVolumes(expr::Walk& w, const LumpedPipe& p, const VapourLiquidMixtureNames& n) {
    using namespace expr;
    const LumpedPipeStates& s = p.s;
    const LumpedPipeCompositions& x = p.x;
    w.Equation(n.RHO_IN, 1.0, s.RHO_IN * (s.LF_IN / s.RHOL_IN + x.VF_IN / s.RHOV_IN));
    w.Equation(n.RHO_OUT, 1.0, s.RHO_OUT * (s.LF_OUT / s.RHOL_OUT + x.VF_OUT / s.RHOV_OUT));
}

// One group: the mixture molar densities (molar volumes weighted by the phase fractions, multiplied
// through by the density) and molar weights of the phase set; with two liquids, the merged liquid
// weighted by liquid 1's share BETA, which is LF1 itself without a vapour and LF1 / LF with one. A
// phase set outside the six makes none.
inline void MixtureDensityAndWeight(expr::Walk& w, const LumpedPipe& p, Phases phases, const MixtureNames& n) {
    using namespace expr;
    const LumpedPipeStates& s = p.s;
    switch (phases) {
        case Phases::VaporOnly:
            w.Equation(n.vapour.RHO_IN, s.RHO_IN, s.RHOV_IN);
            w.Equation(n.vapour.RHO_OUT, s.RHO_OUT, s.RHOV_OUT);
            w.Equation(n.vapour.MW, s.MW, s.MWV);
            w.Equation(n.vapour.MW_OUT, s.MW_OUT, s.MW);
            break;
        case Phases::LiquidOnly:
            // The outlet density is the inlet liquid's.
            w.Equation(n.liquid.RHO_IN, s.RHO_IN, s.RHOL_IN);
            w.Equation(n.liquid.RHO_OUT, s.RHO_OUT, s.RHOL_IN);
            w.Equation(n.liquid.MW, s.MW, s.MWL);
            w.Equation(n.liquid.MW_OUT, s.MW_OUT, s.MW);
            break;
        case Phases::LiquidFreeWater:
            TwoLiquidWeights(w, p, n.freeWaterLiquid.liquid);
            w.Equation(n.freeWaterLiquid.MW, s.MW, s.MWL);
            w.Equation(n.freeWaterLiquid.MW_OUT, s.MW_OUT, s.MWL_OUT);
            w.Equation(n.freeWaterLiquid.RHO_IN, s.RHO_IN, s.RHOL_IN);
            w.Equation(n.freeWaterLiquid.RHO_OUT, s.RHO_OUT, s.RHOL_OUT);
            TwoLiquidVolumes(w, p, n.freeWaterLiquid.liquid);
            TwoLiquidCompositions(w, p, n.freeWaterLiquid.liquid);
            w.Equation(n.freeWaterLiquid.BETA_IN, s.BETA_IN, s.LF1_IN);
            w.Equation(n.freeWaterLiquid.BETA_OUT, s.BETA_OUT, s.LF1_OUT);
            break;
        case Phases::VaporLiquid:
            VapourLiquidWeights(w, p, n.vapourLiquid);
            VapourLiquidVolumes(w, p, n.vapourLiquid);
            break;
        case Phases::VaporLiquidLiquid:
        case Phases::VaporLiquidFreeWater: {
            const ThreePhaseMixtureNames& t = n.threePhase;
            TwoLiquidWeights(w, p, t.liquid);
            VapourLiquidWeights(w, p, t.mixture);
            w.Equation(t.LF_IN, s.LF_IN, s.LF1_IN + s.LF2_IN);
            w.Equation(t.LF_OUT, s.LF_OUT, s.LF1_OUT + s.LF2_OUT);
            VapourLiquidVolumes(w, p, t.mixture);
            TwoLiquidVolumes(w, p, t.liquid);
            TwoLiquidCompositions(w, p, t.liquid);
            LiquidShare(w, t.BETA_IN, s.LF1_IN, s.LF_IN, s.BETA_IN);
            LiquidShare(w, t.BETA_OUT, s.LF1_OUT, s.LF_OUT, s.BETA_OUT);
            break;
        }
        case Phases::SolidOnly:
        case Phases::LiquidLiquid:
        case Phases::Other: break;
    }
}

// ---- energy balance and heat duty ----

// The energy balance per mole of flow: the outlet enthalpy is the inlet's (delayed by the residence
// time with the plug-flow delay) plus the duty per mole of inlet flow.
struct MolarEnergyBalanceNames {
    const char* delayed;  // from HDELAY
    const char* plain;    // from H_IN
};

inline void MolarEnergyBalance(expr::Walk& w, const LumpedPipe& p, bool delay, const MolarEnergyBalanceNames& n) {
    using namespace expr;
    const LumpedPipeStates& s = p.s;
    if (delay)
        w.Equation(n.delayed, s.HDELAY - s.H_OUT + s.H_DIFF);
    else
        w.Equation(n.plain, s.H_IN - s.H_OUT + s.H_DIFF);
}

// What the enclosing block tells the pipe of its wall and its surroundings.
struct PipeSurroundings {
    EQL_VarParam& U;  // the overall heat-transfer coefficient
    EQL_VarParam& DIAM;
    EQL_VarParam& L;
    EQL_VarParam& T_AMB_IN;  // the ambient temperatures at the two ends
    EQL_VarParam& T_AMB_OUT;
    EQL_VarParam& Q_FLUX_L;  // the heat flux per unit length
};

// The heat option and the two "Thermal" specifications, as the pipe reads them.
struct HeatSpecification {
    HeatOption heat;
    YesNo ambient;  // heat through the wall at U
    YesNo flux;     // a heat flux along the length
};

struct HeatDutyNames {
    CallName limited;         // the specified duty, limited on the temperature limits (a call)
    const char* wallAndFlux;  // "Thermal": through the wall and the flux
    const char* wall;         //   through the wall
    const char* flux;         //   the flux
    const char* none;         // Q = 0
};

// The duty: the specified one limited on the flowsheet's temperature limits for a linear profile, an
// adiabatic or a constant-temperature pipe; with "Thermal" the heat through the wall pi DIAM L at U
// from the mean ambient temperature to the outlet's, the flux over the length, or both; otherwise
// none.
inline void HeatDuty(expr::Walk& w, const LumpedPipe& p, const PipeSurroundings& a, const HeatSpecification& h, const HeatDutyNames& n) {
    using namespace expr;
    const LumpedPipeGlobals& g = p.g;
    const LumpedPipeStates& s = p.s;
    auto wall = [&] { return g.UCF6 * a.U * (g.PI * a.DIAM * (a.L * (0.5 * (a.T_AMB_OUT + a.T_AMB_IN) - s.T_OUT))); };
    auto flux = [&] { return g.UCF6 * a.Q_FLUX_L / g.UCF15 * a.L; };
    const bool thermal = h.heat == HeatOption::Thermal;
    switch (h.heat) {
        case HeatOption::LinearProfile:
        case HeatOption::Adiabatic:
        case HeatOption::ConstantTemperature:
            common::LimitedDuty(w, {.specified = s.QR, .temperature = s.T_OUT, .lowest = g.T_MIN, .highest = g.T_MAX, .band = g.DELTA_T},
                                n.limited.name, n.limited.site, s.Q);
            break;
        case HeatOption::Thermal:
        case HeatOption::Other:
            if (thermal && h.ambient == YesNo::Yes && h.flux == YesNo::Yes)
                w.Equation(n.wallAndFlux, s.Q, wall() + flux());
            else if (thermal && h.ambient == YesNo::Yes)
                w.Equation(n.wall, s.Q, wall());
            else if (thermal && h.flux == YesNo::Yes)
                w.Equation(n.flux, s.Q, flux());
            else
                w.Equation(n.none, expr::Var(s.Q));
            break;
    }
}

// ---- transport properties ----

// The liquid volume fraction at the outlet and the inlet.
struct VolumeFractionNames {
    const char* LFVOL;
    const char* LFVOL_IN;
};

// A single phase: the mixture's viscosity and the absent phase's are the present phase's, which a
// call gives from the overall composition at each end.
struct SinglePhaseViscosityNames {
    const char* VISMX_IN;
    const char* absentIn;  // the absent phase's at the inlet
    const char* VISMX;
    const char* absent;  // and at the outlet
    CallName inlet;
    CallName outlet;
};

// Vapour and liquid: the mixture's viscosity the liquid-volume-weighted mean of the phases', the
// vapour's from the vapour composition and the liquid's from the liquid composition.
struct MixedViscosityNames {
    const char* VISMX_IN;
    const char* VISMX;
    CallName vapourIn;
    CallName vapourOut;
    CallName liquidIn;
    CallName liquidOut;
};

// The surface tension at the inlet and the outlet.
struct SurfaceTensionNames {
    CallName inlet;
    CallName outlet;
};

struct TransportNames {
    const char* RELRUF;
    VolumeFractionNames vapourFraction;  // 0
    VolumeFractionNames liquidFraction;  // 1
    VolumeFractionNames mixedFraction;   // the liquid fraction at the ratio of mixture to liquid density
    SinglePhaseViscosityNames vapourViscosity;
    SinglePhaseViscosityNames liquidViscosity;
    MixedViscosityNames mixedViscosity;
    SurfaceTensionNames overallSurfaceTension;  // of a single-phase pipe, from the overall composition
    SurfaceTensionNames liquidSurfaceTension;   // of any other, from the liquid's
};

// Groups firstGroup to firstGroup + 3: the relative roughness, the liquid volume fraction, the
// viscosities and the surface tension of the phase set. The two liquid-free-water sets count as
// liquid, the three with a vapour and a liquid as mixed; a phase set outside the six makes no
// fraction and no viscosity, and takes the liquid's surface tension. With polymer properties
// ("POLYMERPROP" other than "No") the polymer group gives the liquid viscosities and the surface
// tensions instead of the plain calls here.
inline void TransportProperties(expr::Walk& w, const LumpedPipe& p, EQL_VarParam& RUFF, EQL_VarParam& DIAM, Phases phases, YesNo polymer,
                                int firstGroup, const TransportNames& n) {
    using namespace expr;
    const LumpedPipeStates& s = p.s;
    const LumpedPipeCompositions& x = p.x;
    EQL_COMPONENTLISTNAME& comps = p.comps;
    const bool plainLiquid = polymer == YesNo::No;
    enum class Kind { Vapour, Liquid, Multiphase, Other };
    Kind kind = Kind::Other;
    switch (phases) {
        case Phases::VaporOnly: kind = Kind::Vapour; break;
        case Phases::LiquidOnly:
        case Phases::LiquidFreeWater: kind = Kind::Liquid; break;
        case Phases::VaporLiquid:
        case Phases::VaporLiquidLiquid:
        case Phases::VaporLiquidFreeWater: kind = Kind::Multiphase; break;
        case Phases::SolidOnly:
        case Phases::LiquidLiquid:
        case Phases::Other: break;
    }
    w.Group(firstGroup);
    w.Equation(n.RELRUF, s.RELRUF, RUFF / DIAM);
    w.Group(firstGroup + 1);
    switch (kind) {
        case Kind::Vapour:
            w.Equation(n.vapourFraction.LFVOL, expr::Var(s.LFVOL));
            w.Equation(n.vapourFraction.LFVOL_IN, expr::Var(s.LFVOL_IN));
            break;
        case Kind::Liquid:
            w.Equation(n.liquidFraction.LFVOL, -1.0 + s.LFVOL);
            w.Equation(n.liquidFraction.LFVOL_IN, -1.0 + s.LFVOL_IN);
            break;
        case Kind::Multiphase:
            // Homogeneous flow: the liquid moles per volume of mixture over those per volume of liquid.
            w.Equation(n.mixedFraction.LFVOL_IN, s.LFVOL_IN * s.RHOL_IN, s.LF_IN * s.RHO_IN);
            w.Equation(n.mixedFraction.LFVOL, s.LFVOL * s.RHOL_OUT, s.LF_OUT * s.RHO_OUT);
            break;
        case Kind::Other: break;
    }
    w.Group(firstGroup + 2);
    switch (kind) {
        case Kind::Vapour: {
            const SinglePhaseViscosityNames& v = n.vapourViscosity;
            w.Equation(v.VISMX_IN, x.VISMX_IN, x.VISG_IN);
            w.Equation(v.absentIn, x.VISL_IN, x.VISG_IN);
            w.Equation(v.VISMX, x.VISMX, x.VISG);
            w.Equation(v.absent, x.VISL, x.VISG);
            PropertyCall<EQLProc_PVISC_VAP>(w, comps, v.inlet, s.T_IN, s.P_IN, x.Z_IN, x.VISG_IN);
            PropertyCall<EQLProc_PVISC_VAP>(w, comps, v.outlet, s.T_OUT, s.P_OUT, x.Z_OUT, x.VISG);
            break;
        }
        case Kind::Liquid: {
            const SinglePhaseViscosityNames& v = n.liquidViscosity;
            w.Equation(v.VISMX_IN, x.VISMX_IN, x.VISL_IN);
            w.Equation(v.absentIn, x.VISG_IN, x.VISL_IN);
            w.Equation(v.VISMX, x.VISMX, x.VISL);
            w.Equation(v.absent, x.VISG, x.VISL);
            if (plainLiquid) {
                PropertyCall<EQLProc_PVISC_LIQ>(w, comps, v.inlet, s.T_IN, s.P_IN, x.Z_IN, x.VISL_IN);
                PropertyCall<EQLProc_PVISC_LIQ>(w, comps, v.outlet, s.T_OUT, s.P_OUT, x.Z_OUT, x.VISL);
            }
            break;
        }
        case Kind::Multiphase: {
            const MixedViscosityNames& v = n.mixedViscosity;
            // The mean of the two phases' viscosities weighted by the liquid volume fraction.
            w.Equation(v.VISMX_IN, x.VISMX_IN, s.LFVOL_IN * x.VISL_IN + (1.0 - s.LFVOL_IN) * x.VISG_IN);
            w.Equation(v.VISMX, x.VISMX, s.LFVOL * x.VISL + (1.0 - s.LFVOL) * x.VISG);
            PropertyCall<EQLProc_PVISC_VAP>(w, comps, v.vapourIn, s.T_IN, s.P_IN, x.Y_IN, x.VISG_IN);
            PropertyCall<EQLProc_PVISC_VAP>(w, comps, v.vapourOut, s.T_OUT, s.P_OUT, x.Y_OUT, x.VISG);
            if (plainLiquid) {
                PropertyCall<EQLProc_PVISC_LIQ>(w, comps, v.liquidIn, s.T_IN, s.P_IN, x.X_IN, x.VISL_IN);
                PropertyCall<EQLProc_PVISC_LIQ>(w, comps, v.liquidOut, s.T_OUT, s.P_OUT, x.X_OUT, x.VISL);
            }
            break;
        }
        case Kind::Other: break;
    }
    w.Group(firstGroup + 3);
    if (!plainLiquid) return;
    if (kind == Kind::Vapour || kind == Kind::Liquid) {
        PropertyCall<EQLProc_PSURF_TENS>(w, comps, n.overallSurfaceTension.inlet, s.T_IN, s.P_IN, x.Z_IN, s.SIGMA1_IN);
        PropertyCall<EQLProc_PSURF_TENS>(w, comps, n.overallSurfaceTension.outlet, s.T_OUT, s.P_OUT, x.Z_OUT, s.SIGMA1);
    } else {
        PropertyCall<EQLProc_PSURF_TENS>(w, comps, n.liquidSurfaceTension.inlet, s.T_IN, s.P_IN, x.X_IN, s.SIGMA1_IN);
        PropertyCall<EQLProc_PSURF_TENS>(w, comps, n.liquidSurfaceTension.outlet, s.T_OUT, s.P_OUT, x.X_OUT, s.SIGMA1);
    }
}

}  // namespace kestrel::pipe
