// What the column's heat exchangers with one conditional flash (the external condenser and the
// thermosyphon reboiler) share of it: which flash their options choose, and the links that tie the
// chosen flash to the exchanger's own phase quantities.
//
// The links of one flash kind are a run of statements, each in a group of its own: state
// (temperature, pressure, vapour composition), the liquid compositions, the exchanger's own mixture
// links (which differ between exchangers), then the phase fractions, molecular weights, densities
// and, for the electrolyte flash, the generation by the chemistry. Each exchanger names every link
// at its call, by the flash's member the link ties.
#pragma once

#include "Lathe51/props.h"
#include "frame/expr/walk.h"
#include "frame/model/submodels.h"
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
        return {.phases = ChoosePhases(m.VALIDPHASES), .trueComponents = ChooseYesNo(m.TRUECOMPS)};
    }
    bool TwoPhase() const { return phases == Phases::VaporLiquid && trueComponents == YesNo::No; }
    bool Electrolyte() const { return phases == Phases::VaporLiquid && trueComponents == YesNo::Yes; }
    bool ThreePhase() const { return phases == Phases::VaporLiquidLiquid; }
    bool FreeWater() const { return phases == Phases::VaporLiquidFreeWater; }
};

// Emits the links of one flash, each in a group of its own from the first one's on: each ties a
// member of the flash to the exchanger's quantity (residual member - quantity).
class FlashLinks {
public:
    FlashLinks(expr::Walk& w, int group) : w_(w), group_(group) {}
    void Scalar(const char* name, EQL_VarParam& member, EQL_VarParam& quantity) {
        w_.Group(group_++);
        w_.Equation(name, member, quantity);
    }
    // Over the components of the flash's list that `list` also holds, in the flash's order;
    // `quantity(c)` is the exchanger's quantity of component c.
    template <class Array, class Quantity>
    void Components(const char* name, EQL_COMPONENTLISTNAME& flashList, Array& member, EQL_COMPONENTLISTNAME& list, Quantity&& quantity) {
        w_.Group(group_++);
        for (auto i : expr::Intersect(flashList, list)) w_.Equation(name, member(i), quantity(i));
    }

private:
    expr::Walk& w_;
    int group_;
};

// The links of a flash with vapour and one liquid (the ordinary and the electrolyte flash), named
// by the flash's member they tie; `mixture` names the exchanger's own links, and the group is the
// first link's.
template <class Mixture>
struct OneLiquidLinkNames {
    int group;
    const char* T;
    const char* P;
    const char* Y;
    const char* X;
    Mixture mixture;
    const char* LF;
    const char* VF;
    const char* MWV;
    const char* MWL;
    const char* RHOV;
    const char* RHOL;
    const char* GEN = nullptr;  // the electrolyte flash's generation
};

// The links of a flash with vapour and two liquids (the liquid-liquid and the free-water flash).
template <class Mixture>
struct TwoLiquidLinkNames {
    int group;
    const char* T;
    const char* P;
    const char* Y;
    const char* X1;
    const char* X2;
    Mixture mixture;
    const char* LF1;
    const char* LF2;
    const char* VF;
    const char* MWV;
    const char* MWL1;
    const char* MWL2;
    const char* RHOV;
    const char* RHOL1;
    const char* RHOL2;
};

// Temperature, pressure and vapour composition.
template <class Exchanger, class Flash, class Names>
void StateLinks(FlashLinks& l, Exchanger& x, Flash& f, const Names& n) {
    l.Scalar(n.T, f.T, x.T);
    l.Scalar(n.P, f.P, x.P);
    l.Components(
        n.Y, *f.ComponentList(), f.Y, *x.ComponentList(), [&](const char* i) -> auto& { return x.Y(i); });
}

// Vapour and one liquid; `mixture(links, flash, names.mixture)` emits the exchanger's own links
// after the liquid composition.
template <class Exchanger, class Flash, class Names, class Mixture>
void OneLiquidLinks(expr::Walk& w, Exchanger& x, Flash& f, const Names& n, Mixture&& mixture) {
    EQL_COMPONENTLISTNAME& comps = *x.ComponentList();
    FlashLinks l(w, n.group);
    StateLinks(l, x, f, n);
    l.Components(
        n.X, *f.ComponentList(), f.X, comps, [&](const char* i) -> auto& { return x.X(i); });
    mixture(l, f, n.mixture);
    l.Scalar(n.LF, f.LF, x.LF);
    l.Scalar(n.VF, f.VF, x.VF);
    l.Scalar(n.MWV, f.MWV, x.MWV);
    l.Scalar(n.MWL, f.MWL, x.MWL);
    l.Scalar(n.RHOV, f.RHOV, x.RHOV);
    l.Scalar(n.RHOL, f.RHOL, x.RHOL);
    if constexpr (requires { f.GEN; })
        l.Components(
            n.GEN, *f.ComponentList(), f.GEN, comps, [&](const char* i) -> auto& { return x.GEN(i); });
}

// Vapour and two liquids; `mixture` as above, after both liquids' compositions.
template <class Exchanger, class Flash, class Names, class Mixture>
void TwoLiquidLinks(expr::Walk& w, Exchanger& x, Flash& f, const Names& n, Mixture&& mixture) {
    EQL_COMPONENTLISTNAME& comps = *x.ComponentList();
    FlashLinks l(w, n.group);
    StateLinks(l, x, f, n);
    l.Components(
        n.X1, *f.ComponentList(), f.X1, comps, [&](const char* i) -> auto& { return x.X1(i); });
    l.Components(
        n.X2, *f.ComponentList(), f.X2, comps, [&](const char* i) -> auto& { return x.X2(i); });
    mixture(l, f, n.mixture);
    l.Scalar(n.LF1, f.LF1, x.LF1);
    l.Scalar(n.LF2, f.LF2, x.LF2);
    l.Scalar(n.VF, f.VF, x.VF);
    l.Scalar(n.MWV, f.MWV, x.MWV);
    l.Scalar(n.MWL1, f.MWL1, x.MWL1);
    l.Scalar(n.MWL2, f.MWL2, x.MWL2);
    l.Scalar(n.RHOV, f.RHOV, x.RHOV);
    l.Scalar(n.RHOL1, f.RHOL1, x.RHOL1);
    l.Scalar(n.RHOL2, f.RHOL2, x.RHOL2);
}

// The links of the four flash kinds, the exchanger's own mixture links named by OneMixture for the
// flashes with one liquid and by TwoMixture for those with two.
template <class OneMixture, class TwoMixture = OneMixture>
struct ExchangerLinkNames {
    OneLiquidLinkNames<OneMixture> twoPhase;
    OneLiquidLinkNames<OneMixture> electrolyte;
    TwoLiquidLinkNames<TwoMixture> threePhase;
    TwoLiquidLinkNames<TwoMixture> freeWater;
};

// The links of the flash the options choose (`now`), on its element 1 when the assignments created
// it: no statement reaches a flash the configuration lacks.
template <class Exchanger, class OneMixture, class TwoMixture, class Mixture>
void ExchangerFlashLinks(expr::Walk& w, Exchanger& x, const FlashChoice& now, const ExchangerLinkNames<OneMixture, TwoMixture>& n,
                         Mixture&& mixture) {
    WithElement1(x.PFLASH2, x.EQL_PFLASH2_SET1, now.TwoPhase(), [&](auto& f) { OneLiquidLinks(w, x, f, n.twoPhase, mixture); });
    WithElement1(x.PEFLASH2, x.EQL_PEFLASH2_SET1, now.Electrolyte(), [&](auto& f) { OneLiquidLinks(w, x, f, n.electrolyte, mixture); });
    WithElement1(x.PFLASH3, x.EQL_PFLASH3_SET1, now.ThreePhase(), [&](auto& f) { TwoLiquidLinks(w, x, f, n.threePhase, mixture); });
    WithElement1(x.PFLASH2W, x.EQL_PFLASH2W_SET1, now.FreeWater(), [&](auto& f) { TwoLiquidLinks(w, x, f, n.freeWater, mixture); });
}

}  // namespace kestrel::column
