// The phase properties both pipe tees take from their property models: the ties of the chosen
// property model of the main stream and of the leg to the tee's own phase variables, and the mixture
// molar weight, molar density and liquid mass densities formed from those variables. The tees differ
// in the pressures they hand the property models and in the names of the mixture equations.
#pragma once

#include "frame/expr/walk.h"
#include "frame/frame.h"
#include "frame/model/submodels.h"
#include "models/tee/parts/tee_options.h"

namespace kestrel::tee {

// One equation of a tie: its name and its group.
struct Tie {
    const char* name;
    int group;
};

// The ties of a vapour or a liquid property model of the main stream: enthalpy, pressure,
// composition, temperature, phase density and phase molar weight.
struct SinglePhaseTies {
    Tie h, p, z, t, rho, mw;
};
struct FlashTies {
    Tie h, p, z, x, y, lf, vf, t, hl, rhol, mwl, hv, rhov, mwv;
};
struct Flash3Ties {
    Tie h, p, z, x1, x2, y, lf1, lf2, vf, t, hl1, hl2, rhol1, rhol2, mwl1, mwl2, hv, rhov, mwv;
};
struct MainStreamTies {
    SinglePhaseTies vapour, liquid;
    FlashTies flash2;
    Flash3Ties flash3;
};

// The ties of the leg's property models: no temperature, no phase compositions or enthalpies.
struct LegSinglePhaseTies {
    Tie h, p, z, rho, mw;
};
struct LegFlashTies {
    Tie h, p, z, lf, vf, rhol, rhov, mwl, mwv;
};
struct LegFlash3Ties {
    Tie h, p, z, lf1, lf2, vf, rhol1, rhol2, rhov, mwl1, mwl2, mwv;
};
struct LegTies {
    LegSinglePhaseTies vapour, liquid;
    LegFlashTies flash2;
    LegFlash3Ties flash3;
};

// left = right in the tie's group.
template <class L, class R>
void Tied(expr::Walk& w, const Tie& tie, L&& left, R&& right) {
    w.Group(tie.group);
    w.Equation(tie.name, std::forward<L>(left), std::forward<R>(right));
}

// A composition tie: one equation for each component of both the property model's list and the
// tee's, in the order of the first.
template <class Left, class Right>
void TiedComposition(expr::Walk& w, const Tie& tie, EQL_COMPONENTLISTNAME& model, EQL_COMPONENTLISTNAME& tee, Left& left, Right& right) {
    w.Group(tie.group);
    for (const char* c : expr::Intersect(model, tee)) w.Equation(tie.name, left(c), right(c));
}

// The ties of a vapour or a liquid property model: its enthalpy, pressure and composition from the
// stream's, its temperature from the tee's `temperature` (a main-stream model only; null for the
// leg's), its phase density and molar weight to the stream's.
struct SinglePhase {
    EQL_VarParam &h, &rho, &mw;          // the property model's phase enthalpy, density, molar weight
    EQL_VarParam &streamRho, &streamMw;  // the stream's variables of that phase
};
template <class Ties, class Props, class Fractions>
void SinglePhaseProperties(expr::Walk& w, const Ties& t, Props& p, const SinglePhase& phase, EQL_VarParam& h, EQL_VarParam& pressure,
                           EQL_COMPONENTLISTNAME& comps, Fractions& z, EQL_VarParam* temperature) {
    Tied(w, t.h, phase.h, h);
    Tied(w, t.p, p.P, pressure);
    TiedComposition(w, t.z, *p.ComponentList(), comps, p.Z, z);
    if constexpr (requires { t.t; }) Tied(w, t.t, p.T, *temperature);
    Tied(w, t.rho, phase.rho, phase.streamRho);
    Tied(w, t.mw, phase.mw, phase.streamMw);
}

// The main stream's property model at the tee's temperature, at `pressure` and at the mixture's
// composition and enthalpy; its phase results are the tee's phase variables.
template <class Tee>
void MainStreamProperties(expr::Walk& w, Tee& m, Phases phases, EQL_VarParam& pressure, const MainStreamTies& n) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    WithElement1(m.PVAP, m.EQL_PVAP_SET1, phases == Phases::VaporOnly, [&](EQL_PROPS_VAPOR& p) {
        SinglePhaseProperties(w, n.vapour, p, {p.HV, p.RHOV, p.MWV, m.RHOV, m.MWV}, m.H, pressure, comps, m.Z, &m.T);
    });
    WithElement1(m.PLIQ, m.EQL_PLIQ_SET1, phases == Phases::LiquidOnly, [&](EQL_PROPS_LIQUID& p) {
        SinglePhaseProperties(w, n.liquid, p, {p.HL, p.RHOL, p.MWL, m.RHOL, m.MWL}, m.H, pressure, comps, m.Z, &m.T);
    });
    WithElement1(m.PFLASH2, m.EQL_PFLASH2_SET1, phases == Phases::VaporLiquid, [&](EQL_PROPS_FLASH2& p) {
        const FlashTies& t = n.flash2;
        EQL_COMPONENTLISTNAME& own = *p.ComponentList();
        Tied(w, t.h, p.H, m.H);
        Tied(w, t.p, p.P, pressure);
        TiedComposition(w, t.z, own, comps, p.Z, m.Z);
        TiedComposition(w, t.x, own, comps, p.X, m.X);
        TiedComposition(w, t.y, own, comps, p.Y, m.Y);
        Tied(w, t.lf, p.LF, m.LF);
        Tied(w, t.vf, p.VF, m.VF);
        Tied(w, t.t, p.T, m.T);
        Tied(w, t.hl, p.HL, m.HL);
        Tied(w, t.rhol, p.RHOL, m.RHOL);
        Tied(w, t.mwl, p.MWL, m.MWL);
        Tied(w, t.hv, p.HV, m.HV);
        Tied(w, t.rhov, p.RHOV, m.RHOV);
        Tied(w, t.mwv, p.MWV, m.MWV);
    });
    WithElement1(m.PFLASH3, m.EQL_PFLASH3_SET1, phases == Phases::VaporLiquidLiquid, [&](EQL_PROPS_FLASH3& p) {
        const Flash3Ties& t = n.flash3;
        EQL_COMPONENTLISTNAME& own = *p.ComponentList();
        Tied(w, t.h, p.H, m.H);
        Tied(w, t.p, p.P, pressure);
        TiedComposition(w, t.z, own, comps, p.Z, m.Z);
        TiedComposition(w, t.x1, own, comps, p.X1, m.X1);
        TiedComposition(w, t.x2, own, comps, p.X2, m.X2);
        TiedComposition(w, t.y, own, comps, p.Y, m.Y);
        Tied(w, t.lf1, p.LF1, m.LF1);
        Tied(w, t.lf2, p.LF2, m.LF2);
        Tied(w, t.vf, p.VF, m.VF);
        Tied(w, t.t, p.T, m.T);
        Tied(w, t.hl1, p.HL1, m.HL1);
        Tied(w, t.hl2, p.HL2, m.HL2);
        Tied(w, t.rhol1, p.RHOL1, m.RHOL1);
        Tied(w, t.rhol2, p.RHOL2, m.RHOL2);
        Tied(w, t.mwl1, p.MWL1, m.MWL1);
        Tied(w, t.mwl2, p.MWL2, m.MWL2);
        Tied(w, t.hv, p.HV, m.HV);
        Tied(w, t.rhov, p.RHOV, m.RHOV);
        Tied(w, t.mwv, p.MWV, m.MWV);
    });
}

// The leg's property model at `pressure` and at the leg fluid's composition and enthalpy; its
// temperature is its own.
template <class Tee>
void LegProperties(expr::Walk& w, Tee& m, Phases phases, EQL_VarParam& pressure, const LegTies& n) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    WithElement1(m.PVAPLEG, m.EQL_PVAPLEG_SET1, phases == Phases::VaporOnly, [&](EQL_PROPS_VAPOR& p) {
        SinglePhaseProperties(w, n.vapour, p, {p.HV, p.RHOV, p.MWV, m.RHOV_LEG, m.MWV_LEG}, m.HLEG, pressure, comps, m.ZLEG, nullptr);
    });
    WithElement1(m.PLIQLEG, m.EQL_PLIQLEG_SET1, phases == Phases::LiquidOnly, [&](EQL_PROPS_LIQUID& p) {
        SinglePhaseProperties(w, n.liquid, p, {p.HL, p.RHOL, p.MWL, m.RHOL_LEG, m.MWL_LEG}, m.HLEG, pressure, comps, m.ZLEG, nullptr);
    });
    WithElement1(m.PFLASH2LEG, m.EQL_PFLASH2LEG_SET1, phases == Phases::VaporLiquid, [&](EQL_PROPS_FLASH2& p) {
        const LegFlashTies& t = n.flash2;
        Tied(w, t.h, p.H, m.HLEG);
        Tied(w, t.p, p.P, pressure);
        TiedComposition(w, t.z, *p.ComponentList(), comps, p.Z, m.ZLEG);
        Tied(w, t.lf, p.LF, m.LF_LEG);
        Tied(w, t.vf, p.VF, m.VF_LEG);
        Tied(w, t.rhol, p.RHOL, m.RHOL_LEG);
        Tied(w, t.rhov, p.RHOV, m.RHOV_LEG);
        Tied(w, t.mwl, p.MWL, m.MWL_LEG);
        Tied(w, t.mwv, p.MWV, m.MWV_LEG);
    });
    WithElement1(m.PFLASH3LEG, m.EQL_PFLASH3LEG_SET1, phases == Phases::VaporLiquidLiquid, [&](EQL_PROPS_FLASH3& p) {
        const LegFlash3Ties& t = n.flash3;
        Tied(w, t.h, p.H, m.HLEG);
        Tied(w, t.p, p.P, pressure);
        TiedComposition(w, t.z, *p.ComponentList(), comps, p.Z, m.ZLEG);
        Tied(w, t.lf1, p.LF1, m.LF1_LEG);
        Tied(w, t.lf2, p.LF2, m.LF2_LEG);
        Tied(w, t.vf, p.VF, m.VF_LEG);
        Tied(w, t.rhol1, p.RHOL1, m.RHOL1_LEG);
        Tied(w, t.rhol2, p.RHOL2, m.RHOL2_LEG);
        Tied(w, t.rhov, p.RHOV, m.RHOV_LEG);
        Tied(w, t.mwl1, p.MWL1, m.MWL1_LEG);
        Tied(w, t.mwl2, p.MWL2, m.MWL2_LEG);
        Tied(w, t.mwv, p.MWV, m.MWV_LEG);
    });
}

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
    return {m.MW,  m.RHO,  m.MWV,  m.RHOV,  m.LF,    m.MWL,    m.RHOL,   m.RHOML, m.LF1,
            m.LF2, m.MWL1, m.MWL2, m.RHOL1, m.RHOL2, m.RHOML1, m.RHOML2, m.VF};
}
template <class Tee>
StreamPhases LegStream(Tee& m) {
    return {m.MW_LEG,  m.RHO_LEG,  m.MWV_LEG,  m.RHOV_LEG,  m.LF_LEG,    m.MWL_LEG,    m.RHOL_LEG,   m.RHOML_LEG, m.LF1_LEG,
            m.LF2_LEG, m.MWL1_LEG, m.MWL2_LEG, m.RHOL1_LEG, m.RHOL2_LEG, m.RHOML1_LEG, m.RHOML2_LEG, m.VF_LEG};
}

// The names of one stream's mixture equations, by phase set.
struct MixtureNames {
    const char* mwV;        // vapour: molar weight
    const char* rhoV;       //         molar density
    const char* mwL;        // liquid: molar weight
    const char* rhoL;       //         molar density
    const char* rhomlL;     //         mass density
    const char* rhoVL;      // vapour-liquid: molar density
    const char* mwVL;       //                molar weight
    const char* rhomlVL;    //                liquid mass density
    const char* rhoVLL;     // vapour-liquid-liquid: molar density
    const char* mwVLL;      //                       molar weight
    const char* rhoml1VLL;  //                       first liquid's mass density
    const char* rhoml2VLL;  //                       second liquid's mass density
};

// The mixture's molar weight and molar density from its phases (the density as the phases' molar
// volumes, multiplied through by the mixture density; the phase densities divide unguarded), and
// each liquid's mass density; nothing for a phase set outside the four.
void MixtureProperties(expr::Walk& w, Phases phases, const StreamPhases& s, const MixtureNames& n);

}  // namespace kestrel::tee
