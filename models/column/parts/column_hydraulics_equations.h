// What the column stages share of their tray and packing hydraulics: the physical properties the
// hydraulics read (liquid viscosity, surface tension), the weeping onset, and the vapour pressure
// drop with the orifice law of the vapour flow, forward only or signed.
#pragma once

#include "frame/expr/walk.h"
#include "frame/model/protocol.h"

namespace kestrel::column {

// `binding.Argument()` for the vector of array(i) over the elements of `set`.
template <class Binding, class Array>
void PassVectorOver(Binding& b, EQL_STRINGSET& set, Array& array) {
    b.Argument();
    b.SetDimensionSize(Size(set.Contents()));
    for (const char* i : expr::Each(set)) b.Element(array(i));
}

// The stage's phase state as the property routines read it.
struct PhaseState {
    EQL_COMPONENTLISTNAME& components;
    EQL_VarParam& t;                                     // "T"
    EQL_VarParam& p;                                     // "P"
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>& x;  // "X"
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>& y;  // "Y"

    template <class M>
    static PhaseState Of(M& m) {
        return {.components = *m.ComponentList(), .t = m.T, .p = m.P, .x = m.X, .y = m.Y};
    }
};

// `viscosity` = the liquid viscosity at the stage's temperature, pressure and liquid composition.
void LiquidViscosity(expr::Walk& w, const PhaseState& s, const char* name, int site, EQL_VarParam& viscosity);

// `tension` = the liquid surface tension at the stage's state.
void SurfaceTension(expr::Walk& w, const PhaseState& s, const char* name, int site, EQL_VarParam& tension);

// What the weeping onset and the vapour pressure drop read of the stage.
struct VapourDropMembers {
    EQL_VarParam& inflow;             // the molar flow of the vapour inlet from the stage below
    EQL_VarParam& ratio;              // "RATIO_FV_INX", the unbounded ratio to the weeping onset flow
    EQL_VarParam& boundedRatio;       // "RATIO_FV_IN"
    EQL_VarParam& normalFlow;         // "FV_IN_NORM"
    EQL_VarParam& onset;              // "COF_WEEP_PT"
    EQL_VarParam& drop;               // "P_DIFFV", the vapour's pressure drop
    EQL_VarParam& positiveDrop;       // "P_DIFFVP"
    EQL_VarParam& difference;         // "P_DIFF", the stage pressure difference
    EQL_VarParam& headSwitch;         // "C1"
    EQL_VarParam& liquidMassDensity;  // "RHOML"
    EQL_VarParam& level;              // "LEVEL"
    EQL_VarParam& orifice;            // "C0"
    EQL_VarParam& reverseOrifice;     // "REV_COF"
    EQL_VarParam& inletDensity;       // "RHOVIN"
    EQL_VarParam& vapourDensity;      // "RHOV"
    EQL_VarParam& dropOverDensity;    // "DP_RHO"
    EQL_VarParam& eps;                // the flowsheet's "EPS", "ZERO", "ONE", "LARGE", "UEC1", "UCF8"
    EQL_VarParam& zero;
    EQL_VarParam& one;
    EQL_VarParam& large;
    EQL_VarParam& gravity;
    EQL_VarParam& lengthFactor;

    // Any class whose table holds the members above under those names; the inlet flow is named by
    // the class.
    template <class M>
    static VapourDropMembers Of(M& m, EQL_VarParam& inflow) {
        return {.inflow = inflow,
                .ratio = m.RATIO_FV_INX,
                .boundedRatio = m.RATIO_FV_IN,
                .normalFlow = m.FV_IN_NORM,
                .onset = m.COF_WEEP_PT,
                .drop = m.P_DIFFV,
                .positiveDrop = m.P_DIFFVP,
                .difference = m.P_DIFF,
                .headSwitch = m.C1,
                .liquidMassDensity = m.RHOML,
                .level = m.LEVEL,
                .orifice = m.C0,
                .reverseOrifice = m.REV_COF,
                .inletDensity = m.RHOVIN,
                .vapourDensity = m.RHOV,
                .dropOverDensity = m.DP_RHO,
                .eps = *m.EPS,
                .zero = *m.ZERO,
                .one = *m.ONE,
                .large = *m.LARGE,
                .gravity = *m.UEC1,
                .lengthFactor = *m.UCF8};
    }
};

// The ratio of the entering vapour to the weeping onset flow, unbounded.
void WeepingOnset(expr::Walk& w, const VapourDropMembers& m, const char* name);
// The same ratio held within [0, 1].
void WeepingRatioLimit(expr::Walk& w, const VapourDropMembers& m, const char* name, int site);
// `positive` = `drop` held within [`zero`, `large`] (the flowsheet's "ZERO" and "LARGE"): the part
// of a pressure drop that drives the vapour, as a call of the limiting routine.
void PositivePart(expr::Walk& w, const char* name, int site, EQL_VarParam& drop, EQL_VarParam& zero, EQL_VarParam& large,
                  EQL_VarParam& positive);
// The vapour's pressure drop (the stage's less the liquid head, switched by C1) and its positive
// part: an equation and a bounding call.
struct VapourDropNames {
    const char* drop;
    const char* positive;
};
void VapourDrop(expr::Walk& w, const VapourDropMembers& m, const VapourDropNames& n, int site);
// Forward flow only: the vapour passes the tray like an orifice.
void ForwardOrificeFlow(expr::Walk& w, const VapourDropMembers& m, const char* name);
// Reverse flow allowed: the signed square of the inflow from the positive drop at the inlet's density
// and the negative one at the stage's, with the larger reverse coefficient; two statements.
struct SignedOrificeNames {
    const char* dropOverDensity;  // "DP_RHO"
    const char* flow;             // the inflow from it
};
void SignedOrificeFlow(expr::Walk& w, const VapourDropMembers& m, const SignedOrificeNames& n);

}  // namespace kestrel::column
