/*
 * Writes the equations that tie a feed's flash block to the stage's per-feed variables and split
 * flashed feeds into liquid and vapour flows. Statement names are taken by position from a
 * fixed-size array. The two free-water variants share one routine for names 0 to 4 and differ in
 * how they obtain beta, the weight that blends the two liquids.
 */
#include "models/column/column_feed_equations.h"

#include "procedures/arithmetic.h"

using namespace kestrel::expr;

namespace kestrel::column {

void TwoPhaseFeedFlash(Walk& w, const FeedFlashMembers& f, const StringElement& c, EQL_PROPS_FLASH2& m, const char* const (&n)[10]) {
    w.Equation(n[0], m.T, f.t(c));
    w.Equation(n[1], m.P, f.p(c));
    if (auto* feed = static_cast<EQL_MATERIALPORT*>(f.ports.TryPort(c)))
        for (auto i : Intersect(*m.ComponentList(), *feed->ComponentList())) w.Equation(n[2], m.Z(i), feed->Z(i));
    for (auto i : Each(f.components)) {
        w.Equation(n[3], m.Y(i), f.y(i, c));
        w.Equation(n[4], m.X(i), f.x(i, c));
    }
    w.Equation(n[5], m.HL, f.hl(c));
    w.Equation(n[6], m.HV, f.hv(c));
    w.Equation(n[7], m.H, f.h(c));
    w.Equation(n[8], m.LF, f.lf(c));
    w.Equation(n[9], m.VF, f.vf(c));
}

void FeedSplit(Walk& w, const FeedFamily& f, const char* const (&n)[4], int firstGroup) {
    auto& ports = f.flash.ports;
    w.Group(firstGroup);
    // Flow is phase fraction times port flow: a feed of 200 with lf 0.3 and vf 0.7 gives 60 here
    // and 140 in the next group.
    for (auto c : Intersect(f.names, ports)) w.Equation(n[0], f.fl(c), f.flash.lf(c) * ports(c).F);
    w.Group(firstGroup + 1);
    for (auto c : Intersect(f.names, ports)) w.Equation(n[1], f.fv(c), f.flash.vf(c) * ports(c).F);
    w.Group(firstGroup + 2);
    for (auto c : Intersect(ports, f.names)) w.Equation(n[2], ports(c).H, f.flash.h(c));
    w.Group(firstGroup + 3);
    // No port is read here, so unconnected names get their pressure equation too; a ratio of 1.1
    // on a stage at 2 gives 2.2.
    for (auto c : Each(f.names)) w.Equation(n[3], f.flash.p(c), f.pressureRatio(c) * f.stagePressure);
}

namespace {

// State, feed composition, and per component the vapour's and the mixed liquid's composition.
void FreeWaterFeedState(Walk& w, const FeedFamily& f, const StringElement& c, EQL_PROPS_FLASH2W& m, const char* const (&n)[11]) {
    const FeedFlashMembers& s = f.flash;
    w.Equation(n[0], m.T, s.t(c));
    w.Equation(n[1], m.P, s.p(c));
    if (auto* feed = static_cast<EQL_MATERIALPORT*>(s.ports.TryPort(c)))
        for (auto i : Intersect(*m.ComponentList(), *feed->ComponentList())) w.Equation(n[2], m.Z(i), feed->Z(i));
    for (auto i : Each(s.components)) {
        w.Equation(n[3], m.Y(i), s.y(i, c));
        // The stage holds one liquid per feed, so the two are blended: beta 0.25, X1 0.8 and X2
        // 0.4 give 0.2 + 0.3 = 0.5.
        w.Equation(n[4], f.beta(c) * m.X1(i) + (1 - f.beta(c)) * m.X2(i), s.x(i, c));
    }
}

auto MixedLiquidEnthalpy(const FeedFamily& f, const StringElement& c, EQL_PROPS_FLASH2W& m) {
    return f.beta(c) * m.HL1 + (1 - f.beta(c)) * m.HL2;
}

}  // namespace

void FreeWaterFeedFlashDivided(Walk& w, const FeedFamily& f, const StringElement& c, EQL_PROPS_FLASH2W& m, const char* const (&n)[11],
                               int site) {
    FreeWaterFeedState(w, f, c, m, n);
    w.Equation(n[5], m.LF1 + m.LF2, f.flash.lf(c));
    // The share of liquid 1 in the feed's liquid.
    w.Call<EQLProc_PDIVIDE>(
        n[6], site, 0,
        [&](auto& b) {
            // Numerator, divisor, quotient. The divisor is the stage's lf, which the equation
            // before ties to LF1 + LF2.
            b.Argument(m.LF1);
            b.Argument(f.flash.lf(c));
            b.Argument(f.beta(c));
        },
        20);
    w.Equation(n[7], MixedLiquidEnthalpy(f, c, m), f.flash.hl(c));
    w.Equation(n[8], m.HV, f.flash.hv(c));
    w.Equation(n[9], m.H, f.flash.h(c));
    w.Equation(n[10], m.VF, f.flash.vf(c));
}

// Names 5, 6 and 10 stand for other statements than in the divided form, so the two name arrays
// are not interchangeable.
void FreeWaterFeedFlashShared(Walk& w, const FeedFamily& f, const StringElement& c, EQL_PROPS_FLASH2W& m, const char* const (&n)[11]) {
    FreeWaterFeedState(w, f, c, m, n);
    // beta = 1 - liquid 2 / (liquid 1 + liquid 2), 1 when the feed has no liquid.
    w.Equation(n[5], f.beta(c) + (-1.0 + m.LF2 / (1e-10 + (m.LF1 + m.LF2))));
    w.Equation(n[6], m.VF, f.flash.vf(c));
    w.Equation(n[7], MixedLiquidEnthalpy(f, c, m), f.flash.hl(c));
    w.Equation(n[8], m.HV, f.flash.hv(c));
    w.Equation(n[9], m.H, f.flash.h(c));
    w.Equation(n[10], m.LF1 + m.LF2, f.flash.lf(c));
}

}  // namespace kestrel::column
