/*
 * Ties the column's flashed feeds to their flash sub-models through per-feed variables indexed by
 * feed name. FlashedFeeds drives the sequence: SplitFeeds links port flow, port enthalpy and stage
 * pressure to those variables, then each feed's flash is tied to the same variables. Port enthalpy
 * and flash pressure thus reach the flash through h and p, while its phase fractions come back
 * through lf and vf to divide the port flow.
 */
#include "models/column/parts/column_feed_equations.h"

#include "frame/model/submodels.h"
#include "procedures/arithmetic.h"

using namespace kestrel::expr;

namespace kestrel::column {

namespace {

// The first lines of a free-water feed flash, to the liquid's composition.
void FreeWaterFeedState(Walk& w, const FeedFlashMembers& f, EQL_ARRAY_S<EQL_FRACTION, EQL_FRACTION>& beta, const StringElement& c,
                        EQL_PROPS_FLASH2W& m, const FreeWaterFeedFlashNames& n) {
    w.Equation(n.t, m.T, f.t(c));
    w.Equation(n.p, m.P, f.p(c));
    FeedComposition(w, f.ports, c, m, n.z);
    for (auto i : Each(f.components)) {
        w.Equation(n.y, m.Y(i), f.y(i, c));
        // The stage sees one liquid, so the two are blended by share: with beta 0.25, X1 0.8 and
        // X2 0.4, x is 0.2 + 0.3 = 0.5.
        w.Equation(n.x, beta(c) * m.X1(i) + (1 - beta(c)) * m.X2(i), f.x(i, c));
    }
}

}  // namespace

void TwoPhaseFeedFlash(Walk& w, const FeedFlashMembers& f, const StringElement& c, EQL_PROPS_FLASH2& m, const TwoPhaseFeedFlashNames& n) {
    w.Equation(n.t, m.T, f.t(c));
    w.Equation(n.p, m.P, f.p(c));
    FeedComposition(w, f.ports, c, m, n.z);
    // This loop covers the stage's whole component list, unlike the feed composition above, which
    // is stated only for components the flash and port share.
    for (auto i : Each(f.components)) {
        w.Equation(n.y, m.Y(i), f.y(i, c));
        w.Equation(n.x, m.X(i), f.x(i, c));
    }
    w.Equation(n.hl, m.HL, f.hl(c));
    w.Equation(n.hv, m.HV, f.hv(c));
    w.Equation(n.h, m.H, f.h(c));
    w.Equation(n.lf, m.LF, f.lf(c));
    w.Equation(n.vf, m.VF, f.vf(c));
}

void FreeWaterFeedFlash(Walk& w, const FeedFlashMembers& f, EQL_ARRAY_S<EQL_FRACTION, EQL_FRACTION>& beta, const StringElement& c,
                        EQL_PROPS_FLASH2W& m, const FreeWaterFeedFlashNames& n) {
    FreeWaterFeedState(w, f, beta, c, m, n);
    // Written as a residual: LF1 0.3 and LF2 0.1 give a quotient of 0.25, hence beta 0.75. The
    // 1e-10 keeps the denominator from vanishing when the feed is all vapour.
    w.Equation(n.beta, beta(c) + (-1.0 + m.LF2 / (1e-10 + (m.LF1 + m.LF2))));
    w.Equation(n.vf, m.VF, f.vf(c));
    w.Equation(n.hl, beta(c) * m.HL1 + (1 - beta(c)) * m.HL2, f.hl(c));
    w.Equation(n.hv, m.HV, f.hv(c));
    w.Equation(n.h, m.H, f.h(c));
    w.Equation(n.lf, m.LF1 + m.LF2, f.lf(c));
}

void FreeWaterFeedFlashDivided(Walk& w, const FeedFlashMembers& f, EQL_ARRAY_S<EQL_FRACTION, EQL_FRACTION>& beta, const StringElement& c,
                               EQL_PROPS_FLASH2W& m, const FreeWaterFeedFlashNames& n, int site) {
    FreeWaterFeedState(w, f, beta, c, m, n);
    w.Equation(n.lf, m.LF1 + m.LF2, f.lf(c));
    // The share of liquid 1 in the feed's liquid.
    w.Call<EQLProc_PDIVIDE>(
        n.beta, site, 0,
        [&](auto& b) {
            b.Argument(m.LF1);
            // The divisor is the per-feed liquid fraction, not the flash's own sum, so the share
            // relies on the n.lf statement above.
            b.Argument(f.lf(c));
            b.Argument(beta(c));
        },
        20);
    w.Equation(n.hl, beta(c) * m.HL1 + (1 - beta(c)) * m.HL2, f.hl(c));
    w.Equation(n.hv, m.HV, f.hv(c));
    w.Equation(n.h, m.H, f.h(c));
    w.Equation(n.vf, m.VF, f.vf(c));
}

void SplitFeeds(Walk& w, const FeedSplitMembers& f, const SplitFeedNames& n, int firstGroup) {
    w.Group(firstGroup);
    // A port flow of 100 with lf 0.4 gives a liquid part of 40; the vapour part below takes its
    // share from vf in the same way.
    for (auto c : Intersect(f.feeds, f.ports)) w.Equation(n.fl, f.fl(c), f.lf(c) * f.ports(c).F);
    w.Group(firstGroup + 1);
    for (auto c : Intersect(f.feeds, f.ports)) w.Equation(n.fv, f.fv(c), f.vf(c) * f.ports(c).F);
    w.Group(firstGroup + 2);
    for (auto c : Intersect(f.ports, f.feeds)) w.Equation(n.h, f.ports(c).H, f.h(c));
    w.Group(firstGroup + 3);
    // No port is read here, so even a feed name without a connection gets its flash pressure.
    for (auto c : Each(f.feeds)) w.Equation(n.p, f.p(c), f.pr(c) * f.pressure);
}

void FlashedFeeds(Walk& w, const FeedGroup& g, Phases phases, const FlashedFeedNames& n) {
    SplitFeeds(w, g.split, n.split, n.splitGroup);
    // SplitFeeds leaves its last group current, so without this the flash statements would join
    // the pressure statements.
    w.Group(n.flashGroup);
    const FeedFlashes& flashes = g.flashes;
    for (auto c : Each(g.split.feeds)) {
        if (phases == Phases::VaporLiquid) {
            WithElement1At(flashes.twoPhase, flashes.twoPhaseSet, c,
                           [&](EQL_PROPS_FLASH2& m) { TwoPhaseFeedFlash(w, g.flash, c, m, n.twoPhase); });
        } else if (phases == Phases::VaporLiquidFreeWater) {
            WithElement1At(flashes.freeWater, flashes.freeWaterSet, c, [&](EQL_PROPS_FLASH2W& m) {
                // Zero means that no division site was given, so site 0 cannot be used to select
                // the division routine.
                if (n.shareSite != 0) {
                    FreeWaterFeedFlashDivided(w, g.flash, flashes.beta, c, m, n.freeWater, n.shareSite);
                } else {
                    FreeWaterFeedFlash(w, g.flash, flashes.beta, c, m, n.freeWater);
                }
            });
        }
    }
}

}  // namespace kestrel::column
