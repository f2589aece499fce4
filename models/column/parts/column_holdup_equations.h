// What the column stages share of their holdups: the split of the molar holdup into phases with
// their volumes and densities, and with two liquids the mixing of the liquids into the stage's
// liquid by "BETA", liquid 1's share of it.
#pragma once

#include "Lathe51/Lathe51.h"
#include "frame/arrays/arrays.h"
#include "frame/expr/walk.h"

namespace kestrel::column {

// What the statements read of their model.
struct HoldupMembers {
    EQL_VarParam& m;  // overall, liquid, vapour, liquid 1 and liquid 2 molar holdups
    EQL_VarParam& ml;
    EQL_VarParam& mv;
    EQL_VarParam& ml1;
    EQL_VarParam& ml2;
    EQL_VarParam& lf;  // liquid fractions
    EQL_VarParam& lf1;
    EQL_VarParam& lf2;
    EQL_VarParam& beta;
    EQL_VarParam& v;  // volumes
    EQL_VarParam& vv;
    EQL_VarParam& vl;
    EQL_VarParam& vl1;
    EQL_VarParam& vl2;
    EQL_VarParam& rhol;  // molar densities, the liquid's mass density
    EQL_VarParam& rhol1;
    EQL_VarParam& rhol2;
    EQL_VarParam& rhov;
    EQL_VarParam& rhoml;
    EQL_VarParam& mwl;  // molecular weights
    EQL_VarParam& mwl1;
    EQL_VarParam& mwl2;
    EQL_VarParam& hl;  // liquid molar enthalpies
    EQL_VarParam& hl1;
    EQL_VarParam& hl2;
    EQL_COMPONENTLISTNAME& components;
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>& x;  // liquid mole fractions
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>& x1;
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>& x2;

    template <class M>
    static HoldupMembers Of(M& s) {
        return {.m = s.M,
                .ml = s.ML,
                .mv = s.MV,
                .ml1 = s.ML1,
                .ml2 = s.ML2,
                .lf = s.LF,
                .lf1 = s.LF1,
                .lf2 = s.LF2,
                .beta = s.BETA,
                .v = s.V,
                .vv = s.VV,
                .vl = s.VL,
                .vl1 = s.VL1,
                .vl2 = s.VL2,
                .rhol = s.RHOL,
                .rhol1 = s.RHOL1,
                .rhol2 = s.RHOL2,
                .rhov = s.RHOV,
                .rhoml = s.RHOML,
                .mwl = s.MWL,
                .mwl1 = s.MWL1,
                .mwl2 = s.MWL2,
                .hl = s.HL,
                .hl1 = s.HL1,
                .hl2 = s.HL2,
                .components = *s.ComponentList(),
                .x = s.X,
                .x1 = s.X1,
                .x2 = s.X2};
    }
};

// One liquid: the holdups from the liquid fraction, the volumes and the densities, and the phases
// fill the stage (five statements, in the order of the fields).
struct OneLiquidHoldupNames {
    const char* holdup;          // M = ML + MV
    const char* liquidFraction;  // ML = LF M
    const char* liquidVolume;    // ML = VL RHOL
    const char* vapourVolume;    // MV = VV RHOV
    const char* volume;          // V = VL + VV
};
inline void OneLiquidHoldups(expr::Walk& w, const HoldupMembers& h, const OneLiquidHoldupNames& n) {
    using namespace expr;
    w.Equation(n.holdup, h.m, h.ml + h.mv);
    w.Equation(n.liquidFraction, h.ml, h.lf * h.m);
    w.Equation(n.liquidVolume, h.ml, h.vl * h.rhol);
    w.Equation(n.vapourVolume, h.mv, h.vv * h.rhov);
    w.Equation(n.volume, h.v, h.vl + h.vv);
}

// Two liquids: BETA = 1 - LF2 / (LF1 + LF2), kept finite (BETA = 1) without liquid; the stage's
// liquid composition (over the components that `over` also holds) and enthalpy mix the two liquids'
// by BETA (three statements, in the order of the fields).
struct LiquidSplitNames {
    const char* beta;
    const char* x;
    const char* hl;
};
inline void LiquidSplit(expr::Walk& w, const HoldupMembers& h, EQL_STRINGSET& over, const LiquidSplitNames& n) {
    using namespace expr;
    w.Equation(n.beta, h.beta + (-1.0 + h.lf2 / (1.0e-10 + (h.lf1 + h.lf2))));
    for (auto i : Intersect(h.components, over)) w.Equation(n.x, h.x(i), h.beta * h.x1(i) + (1 - h.beta) * h.x2(i));
    w.Equation(n.hl, h.hl, h.beta * h.hl1 + (1 - h.beta) * h.hl2);
}

// Two liquids: the holdups of each liquid from its fraction, volume and density, the liquid's
// molecular weight, molar density (additive molar volumes) and mass density, the vapour's holdup and
// the liquid volume (twelve statements, in the order of the fields).
struct TwoLiquidHoldupNames {
    const char* holdup;           // M = ML1 + ML2 + MV
    const char* liquid;           // ML = ML1 + ML2
    const char* liquidFraction;   // ML = LF M
    const char* liquid1Fraction;  // ML1 = LF1 M
    const char* liquid2Fraction;  // ML2 = LF2 M
    const char* molecularWeight;  // MWL
    const char* liquid1Volume;    // ML1 = VL1 RHOL1
    const char* liquid2Volume;    // ML2 = VL2 RHOL2
    const char* density;          // RHOL
    const char* massDensity;      // RHOML
    const char* vapourVolume;     // MV = VV RHOV
    const char* liquidVolume;     // VL = VL1 + VL2
};
inline void TwoLiquidHoldups(expr::Walk& w, const HoldupMembers& h, const TwoLiquidHoldupNames& n) {
    using namespace expr;
    w.Equation(n.holdup, h.m, h.ml1 + h.ml2 + h.mv);
    w.Equation(n.liquid, h.ml, h.ml1 + h.ml2);
    w.Equation(n.liquidFraction, h.ml, h.lf * h.m);
    w.Equation(n.liquid1Fraction, h.ml1, h.lf1 * h.m);
    w.Equation(n.liquid2Fraction, h.ml2, h.lf2 * h.m);
    w.Equation(n.molecularWeight, h.mwl, h.beta * h.mwl1 + (1 - h.beta) * h.mwl2);
    w.Equation(n.liquid1Volume, h.ml1, h.vl1 * h.rhol1);
    w.Equation(n.liquid2Volume, h.ml2, h.vl2 * h.rhol2);
    w.Equation(n.density, 1.0, h.rhol * (h.beta / h.rhol1 + (1 - h.beta) / h.rhol2));
    w.Equation(n.massDensity, h.rhoml, h.rhol * h.mwl);
    w.Equation(n.vapourVolume, h.mv, h.vv * h.rhov);
    w.Equation(n.liquidVolume, h.vl, h.vl1 + h.vl2);
}

}  // namespace kestrel::column
