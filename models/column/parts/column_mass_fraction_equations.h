// What the column stages share of their mass fractions: the component molecular weights from the
// molecular-weight routine, then each phase's mass fractions, mole fraction times the component's
// molecular weight over the phase's.
#pragma once

#include "Lathe51/procedures.h"
#include "frame/arrays/arrays.h"
#include "frame/expr/walk.h"
#include "models/common/phases.h"

namespace kestrel::column {

using Fractions = EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>;
using MassFractionsOf = EQL_ARRAY_S<EQL_MASSFRACTION, EQL_MASSFRACTION>;

// What the statements read of their model.
struct MassFractionMembers {
    EQL_COMPONENTLISTNAME& components;
    EQL_ARRAY_S<EQL_MOLWEIGHT, EQL_MOLWEIGHT>& mwc;
    Fractions& x;
    Fractions& x1;
    Fractions& x2;
    Fractions& y;
    MassFractionsOf& xm;
    MassFractionsOf& xm1;
    MassFractionsOf& xm2;
    MassFractionsOf& ym;
    EQL_VarParam& mwl;
    EQL_VarParam& mwl1;
    EQL_VarParam& mwl2;
    EQL_VarParam& mwv;

    template <class M>
    static MassFractionMembers Of(M& m) {
        return {.components = *m.ComponentList(),
                .mwc = m.MWC,
                .x = m.X,
                .x1 = m.X1,
                .x2 = m.X2,
                .y = m.Y,
                .xm = m.XM,
                .xm1 = m.XM1,
                .xm2 = m.XM2,
                .ym = m.YM,
                .mwl = m.MWL,
                .mwl1 = m.MWL1,
                .mwl2 = m.MWL2,
                .mwv = m.MWV};
    }
};

struct MassFractionNames {
    const char* routine;  // the molecular-weight routine
    const char* liquid;   // XM, with one liquid
    const char* liquid1;  // XM1 and XM2, with two liquids
    const char* liquid2;
    const char* vapour;  // YM
};

// The routine's statement at call site `site`, then the liquids' mass fractions by `phases` (the
// two liquids' over `twoLiquidComponents`), then the vapour's. Other phase sets have the vapour's
// only.
inline void MassFractions(expr::Walk& w, const MassFractionMembers& m, Phases phases, EQL_STRINGSET& twoLiquidComponents,
                          const MassFractionNames& n, int site) {
    using namespace expr;
    EQL_COMPONENTLISTNAME& comps = m.components;
    w.Call<EQLProc_PMOLWEIGHTS>(
        n.routine, site, 0,
        [&](auto& b) {
            b.Argument();
            b.SetDimensionSize(Size(comps.Contents()));
            for (auto i : Each(comps)) b.Element(m.mwc(i));
        },
        0, &comps);
    if (phases == Phases::VaporLiquid) {
        for (auto i : Each(comps)) w.Equation(n.liquid, m.xm(i), m.x(i) * m.mwc(i) / m.mwl);
    } else if (phases == Phases::VaporLiquidLiquid || phases == Phases::VaporLiquidFreeWater) {
        for (auto i : Intersect(twoLiquidComponents, comps)) w.Equation(n.liquid1, m.xm1(i), m.x1(i) * m.mwc(i) / m.mwl1);
        for (auto i : Intersect(twoLiquidComponents, comps)) w.Equation(n.liquid2, m.xm2(i), m.x2(i) * m.mwc(i) / m.mwl2);
    }
    for (auto i : Each(comps)) w.Equation(n.vapour, m.ym(i), m.y(i) * m.mwc(i) / m.mwv);
}

}  // namespace kestrel::column
