// What the column's heat exchangers with one conditional flash (the external condenser and the
// thermosyphon reboiler) share of it: which flash their options choose, and the links that tie the
// chosen flash to the exchanger's own phase quantities.
//
// The links of one flash kind are a run of statements, each in the group of its number: state
// (temperature, pressure, vapour composition), the liquid compositions, the exchanger's own mixture
// links (which differ between exchangers), then the phase fractions, molecular weights, densities
// and, for the electrolyte flash, the generation by the chemistry.
#pragma once

#include "Lathe51/props.h"
#include "frame/expr/walk.h"
#include "models/column/parts/column_stage_equations.h"
#include "models/common/phases.h"
#include "models/common/yes_no.h"

namespace kestrel::column {

// Which flash the options choose: two phases split by the true-component flag, or three.
struct FlashChoice {
    Phases phases;
    YesNo trueComponents;
    // Any exchanger with "VALIDPHASES" and "TRUECOMPS".
    template <class M>
    static FlashChoice Of(M& m) {
        return {ChoosePhases(m.VALIDPHASES), ChooseYesNo(m.TRUECOMPS)};
    }
    bool TwoPhase() const { return phases == Phases::VaporLiquid && trueComponents == YesNo::No; }
    bool Electrolyte() const { return phases == Phases::VaporLiquid && trueComponents == YesNo::Yes; }
    bool ThreePhase() const { return phases == Phases::VaporLiquidLiquid; }
    bool FreeWater() const { return phases == Phases::VaporLiquidFreeWater; }
};

// The statements of one flash kind in order, the first in group `first`.
struct LinkNames {
    int first;
    const char* const* names;
};

// Emits the links of one flash in order: each ties a member of the flash to the exchanger's
// quantity (residual member - quantity).
class FlashLinks {
public:
    FlashLinks(expr::Walk& w, LinkNames names) : w_(w), names_(names) {}
    void Scalar(EQL_VarParam& member, EQL_VarParam& quantity) {
        Next();
        w_.Equation(name_, member, quantity);
    }
    // Over the components of the flash's list that `list` also holds, in the flash's order;
    // `quantity(c)` is the exchanger's quantity of component c.
    template <class Array, class Quantity>
    void Components(EQL_COMPONENTLISTNAME& flashList, Array& member, EQL_COMPONENTLISTNAME& list, Quantity&& quantity) {
        Next();
        for (auto i : expr::Intersect(flashList, list)) w_.Equation(name_, member(i), quantity(i));
    }

private:
    void Next() {
        w_.Group(names_.first + k_);
        name_ = names_.names[k_++];
    }
    expr::Walk& w_;
    LinkNames names_;
    int k_ = 0;
    const char* name_ = nullptr;
};

// Temperature, pressure and vapour composition.
template <class Exchanger, class Flash>
void StateLinks(FlashLinks& l, Exchanger& x, Flash& f) {
    l.Scalar(f.T, x.T);
    l.Scalar(f.P, x.P);
    l.Components(
        *f.ComponentList(), f.Y, *x.ComponentList(), [&](const char* i) -> auto& { return x.Y(i); });
}

// Vapour and one liquid (the ordinary and the electrolyte flash); `mixture(links, flash)` emits the
// exchanger's own links after the liquid composition.
template <class Exchanger, class Flash, class Mixture>
void OneLiquidLinks(expr::Walk& w, Exchanger& x, Flash& f, LinkNames names, Mixture&& mixture) {
    EQL_COMPONENTLISTNAME& comps = *x.ComponentList();
    FlashLinks l(w, names);
    StateLinks(l, x, f);
    l.Components(
        *f.ComponentList(), f.X, comps, [&](const char* i) -> auto& { return x.X(i); });
    mixture(l, f);
    l.Scalar(f.LF, x.LF);
    l.Scalar(f.VF, x.VF);
    l.Scalar(f.MWV, x.MWV);
    l.Scalar(f.MWL, x.MWL);
    l.Scalar(f.RHOV, x.RHOV);
    l.Scalar(f.RHOL, x.RHOL);
    if constexpr (requires { f.GEN; })
        l.Components(
            *f.ComponentList(), f.GEN, comps, [&](const char* i) -> auto& { return x.GEN(i); });
}

// Vapour and two liquids (the liquid-liquid and the free-water flash); `mixture` as above, after
// both liquids' compositions.
template <class Exchanger, class Flash, class Mixture>
void TwoLiquidLinks(expr::Walk& w, Exchanger& x, Flash& f, LinkNames names, Mixture&& mixture) {
    EQL_COMPONENTLISTNAME& comps = *x.ComponentList();
    FlashLinks l(w, names);
    StateLinks(l, x, f);
    l.Components(
        *f.ComponentList(), f.X1, comps, [&](const char* i) -> auto& { return x.X1(i); });
    l.Components(
        *f.ComponentList(), f.X2, comps, [&](const char* i) -> auto& { return x.X2(i); });
    mixture(l, f);
    l.Scalar(f.LF1, x.LF1);
    l.Scalar(f.LF2, x.LF2);
    l.Scalar(f.VF, x.VF);
    l.Scalar(f.MWV, x.MWV);
    l.Scalar(f.MWL1, x.MWL1);
    l.Scalar(f.MWL2, x.MWL2);
    l.Scalar(f.RHOV, x.RHOV);
    l.Scalar(f.RHOL1, x.RHOL1);
    l.Scalar(f.RHOL2, x.RHOL2);
}

// The statements of the four flash kinds.
struct ExchangerLinkNames {
    LinkNames twoPhase;
    LinkNames electrolyte;
    LinkNames threePhase;
    LinkNames freeWater;
};

// The links of the flash the options choose, on its element 1 when the assignments created it: no
// statement reaches a flash the configuration lacks.
template <class Exchanger, class Mixture>
void ExchangerFlashLinks(expr::Walk& w, Exchanger& x, const ExchangerLinkNames& names, Mixture&& mixture) {
    const FlashChoice now = FlashChoice::Of(x);
    WithElement1(x.PFLASH2, x.EQL_PFLASH2_SET1, now.TwoPhase(), [&](auto& f) { OneLiquidLinks(w, x, f, names.twoPhase, mixture); });
    WithElement1(x.PEFLASH2, x.EQL_PEFLASH2_SET1, now.Electrolyte(), [&](auto& f) { OneLiquidLinks(w, x, f, names.electrolyte, mixture); });
    WithElement1(x.PFLASH3, x.EQL_PFLASH3_SET1, now.ThreePhase(), [&](auto& f) { TwoLiquidLinks(w, x, f, names.threePhase, mixture); });
    WithElement1(x.PFLASH2W, x.EQL_PFLASH2W_SET1, now.FreeWater(), [&](auto& f) { TwoLiquidLinks(w, x, f, names.freeWater, mixture); });
}

}  // namespace kestrel::column
