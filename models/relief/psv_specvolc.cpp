/*
 * States the equations and default assignments that fit a two-factor pressure-volume law to three
 * isentropic flashes of a relief inlet. The model is declarative: each function hands named,
 * numbered relations to the walk, and values such as P1, P2 and P3 are shared unknowns, so a
 * relation may use a variable whose own equation comes later. The pressures feed the flashes, the
 * flashes give phase fractions and densities, and the fit turns those into volumes and then the
 * two factors. On true components a further set of balances joins the flashes to the inlet. The
 * flash option decides which tie tables and which mixing relations apply, so the two must stay in
 * step.
 */
#include "models/relief/psv_specvolc.h"

#include "Lathe51/procedures.h"
#include "frame/expr/tie.h"
#include "frame/model/assignment_helpers.h"

using namespace kestrel::expr;
namespace relief = kestrel::relief;

namespace {

// Pairs each flash array of point 1 with its index set. The assignments, the ties, the
// true-component set-up and the polymer links all reach the point's flashes through this one
// function, so they cannot end up naming different members.
relief::FlashTriad Point1Flashes(EQL_PSV_SPECVOLC& m) {
    return {.a2 = m.ENTR_2P1,
            .a2Set = m.EQL_ENTR_2P1_SET1,
            .ea2 = m.ENTR_2EP1,
            .ea2Set = m.EQL_ENTR_2EP1_SET1,
            .a3 = m.ENTR_3P1,
            .a3Set = m.EQL_ENTR_3P1_SET1};
}

// Every member here must carry the point 2 suffix. The arrays of the three points have the same
// types, so a name left over from another point would still compile and would tie the wrong flash.
relief::FlashTriad Point2Flashes(EQL_PSV_SPECVOLC& m) {
    return {.a2 = m.ENTR_2P2,
            .a2Set = m.EQL_ENTR_2P2_SET1,
            .ea2 = m.ENTR_2EP2,
            .ea2Set = m.EQL_ENTR_2EP2_SET1,
            .a3 = m.ENTR_3P2,
            .a3Set = m.EQL_ENTR_3P2_SET1};
}

// Point 3 is the lowest-pressure flash of the fit; its volume supplies DV2, which settles the
// exponent.
relief::FlashTriad Point3Flashes(EQL_PSV_SPECVOLC& m) {
    return {.a2 = m.ENTR_2P3,
            .a2Set = m.EQL_ENTR_2P3_SET1,
            .ea2 = m.ENTR_2EP3,
            .ea2Set = m.EQL_ENTR_2EP3_SET1,
            .a3 = m.ENTR_3P3,
            .a3Set = m.EQL_ENTR_3P3_SET1};
}

using VolumeFit = EQL_PSV_SPECVOLC;
using F2 = EQL_PROPS_FLASH2_ENTR;
using EF = EQL_PROPS_EFLASH;
using F3 = EQL_PROPS_FLASH3_ENTR;
using relief::Side;

// The statements of each point's flash triad: its index sets and its polymer switch.
constexpr relief::TriadStatements<VolumeFit> kFlashStatements[] = {
    {.triad = Point1Flashes,
     .sets = {.a2 = 9, .ea2 = 10, .a3 = 11},
     .polymer = {.a2 = {.POLYMER = 53, .SEGMENTS = 54}, .a3 = {.POLYMER = 59, .SEGMENTS = 60}}},
    {.triad = Point2Flashes,
     .sets = {.a2 = 12, .ea2 = 13, .a3 = 14},
     .polymer = {.a2 = {.POLYMER = 55, .SEGMENTS = 56}, .a3 = {.POLYMER = 61, .SEGMENTS = 62}}},
    {.triad = Point3Flashes,
     .sets = {.a2 = 15, .ea2 = 16, .a3 = 17},
     .polymer = {.a2 = {.POLYMER = 57, .SEGMENTS = 58}, .a3 = {.POLYMER = 63, .SEGMENTS = 64}}},
};

// The isentropic flash of each point: at the point's pressure, the inlet composition and entropy (on
// true components the point's own).
constexpr relief::FlashTie<F2, VolumeFit> kPoint1TwoPhaseTies[] = {
    {.group = 1, .name = "EQL_Eqn1", .flash = Side<&F2::T>, .holder = Side<&VolumeFit::T1>},
    {.group = 2, .name = "EQL_Eqn2", .flash = Side<&F2::P>, .holder = Side<&VolumeFit::P1>},
    {.group = 3, .name = "EQL_Eqn3", .flash = Side<&F2::Z>, .holder = Side<&VolumeFit::Z>},
    {.group = 4, .name = "EQL_Eqn4", .flash = Side<&F2::VF>, .holder = Side<&VolumeFit::VFE1>},
    {.group = 5, .name = "EQL_Eqn5", .flash = Side<&F2::LF>, .holder = Side<&VolumeFit::LFE1>},
    {.group = 6, .name = "EQL_Eqn6", .flash = Side<&F2::S>, .holder = Side<&VolumeFit::S_IN>},
    {.group = 7, .name = "EQL_Eqn7", .flash = Side<&F2::RHOV>, .holder = Side<&VolumeFit::RHOVE1>},
    {.group = 8, .name = "EQL_Eqn8", .flash = Side<&F2::RHOL>, .holder = Side<&VolumeFit::RHOLE1>},
};
// These ties close a loop with TrueFlows. The flash returns its generation rates through GENP1,
// the balances there turn them into ZP1 and S_INP1, and those come back here as the flash's feed,
// so the two sets have to be solved together.
constexpr relief::FlashTie<EF, VolumeFit> kPoint1TrueComponentTies[] = {
    {.group = 9, .name = "EQL_Eqn9", .flash = Side<&EF::T>, .holder = Side<&VolumeFit::T1>},
    {.group = 10, .name = "EQL_Eqn10", .flash = Side<&EF::P>, .holder = Side<&VolumeFit::P1>},
    {.group = 11, .name = "EQL_Eqn11", .flash = Side<&EF::Z>, .holder = Side<&VolumeFit::ZP1>},
    {.group = 12, .name = "EQL_Eqn12", .flash = Side<&EF::VF>, .holder = Side<&VolumeFit::VFE1>},
    {.group = 13, .name = "EQL_Eqn13", .flash = Side<&EF::LF>, .holder = Side<&VolumeFit::LFE1>},
    {.group = 14, .name = "EQL_Eqn14", .flash = Side<&EF::S>, .holder = Side<&VolumeFit::S_INP1>},
    {.group = 15, .name = "EQL_Eqn15", .flash = Side<&EF::RHOV>, .holder = Side<&VolumeFit::RHOVE1>},
    {.group = 16, .name = "EQL_Eqn16", .flash = Side<&EF::RHOL>, .holder = Side<&VolumeFit::RHOLE1>},
    {.group = 17, .name = "EQL_Eqn17", .flash = Side<&EF::GEN>, .holder = Side<&VolumeFit::GENP1>},
};
// LFE1 and RHOLE1 have no tie here, because this flash reports two liquids separately. They get
// their equations from the mixing step in group 28, which reads the LF1E1, LF2E1, RHOL1E1 and
// RHOL2E1 tied below.
constexpr relief::FlashTie<F3, VolumeFit> kPoint1ThreePhaseTies[] = {
    {.group = 18, .name = "EQL_Eqn18", .flash = Side<&F3::T>, .holder = Side<&VolumeFit::T1>},
    {.group = 19, .name = "EQL_Eqn19", .flash = Side<&F3::P>, .holder = Side<&VolumeFit::P1>},
    {.group = 20, .name = "EQL_Eqn20", .flash = Side<&F3::Z>, .holder = Side<&VolumeFit::Z>},
    {.group = 21, .name = "EQL_Eqn21", .flash = Side<&F3::VF>, .holder = Side<&VolumeFit::VFE1>},
    {.group = 22, .name = "EQL_Eqn22", .flash = Side<&F3::LF1>, .holder = Side<&VolumeFit::LF1E1>},
    {.group = 23, .name = "EQL_Eqn23", .flash = Side<&F3::LF2>, .holder = Side<&VolumeFit::LF2E1>},
    {.group = 24, .name = "EQL_Eqn24", .flash = Side<&F3::S>, .holder = Side<&VolumeFit::S_IN>},
    {.group = 25, .name = "EQL_Eqn25", .flash = Side<&F3::RHOV>, .holder = Side<&VolumeFit::RHOVE1>},
    {.group = 26, .name = "EQL_Eqn26", .flash = Side<&F3::RHOL1>, .holder = Side<&VolumeFit::RHOL1E1>},
    {.group = 27, .name = "EQL_Eqn27", .flash = Side<&F3::RHOL2>, .holder = Side<&VolumeFit::RHOL2E1>},
};
// From here the equation names run two ahead of the group numbers, since group 28 holds three
// equations, "EQL_Eqn28" to "EQL_Eqn30". Group 29 is therefore "EQL_Eqn31", and neither number can
// be worked out from the other by habit.
constexpr relief::FlashTie<F2, VolumeFit> kPoint2TwoPhaseTies[] = {
    {.group = 29, .name = "EQL_Eqn31", .flash = Side<&F2::T>, .holder = Side<&VolumeFit::T2>},
    {.group = 30, .name = "EQL_Eqn32", .flash = Side<&F2::P>, .holder = Side<&VolumeFit::P2>},
    {.group = 31, .name = "EQL_Eqn33", .flash = Side<&F2::Z>, .holder = Side<&VolumeFit::Z>},
    {.group = 32, .name = "EQL_Eqn34", .flash = Side<&F2::VF>, .holder = Side<&VolumeFit::VFE2>},
    {.group = 33, .name = "EQL_Eqn35", .flash = Side<&F2::LF>, .holder = Side<&VolumeFit::LFE2>},
    {.group = 34, .name = "EQL_Eqn36", .flash = Side<&F2::S>, .holder = Side<&VolumeFit::S_IN>},
    {.group = 35, .name = "EQL_Eqn37", .flash = Side<&F2::RHOV>, .holder = Side<&VolumeFit::RHOVE2>},
    {.group = 36, .name = "EQL_Eqn38", .flash = Side<&F2::RHOL>, .holder = Side<&VolumeFit::RHOLE2>},
};
// The composition and entropy are ZP2 and S_INP2, not those of point 1: the generation differs
// with pressure, so each point carries its own true state.
constexpr relief::FlashTie<EF, VolumeFit> kPoint2TrueComponentTies[] = {
    {.group = 37, .name = "EQL_Eqn39", .flash = Side<&EF::T>, .holder = Side<&VolumeFit::T2>},
    {.group = 38, .name = "EQL_Eqn40", .flash = Side<&EF::P>, .holder = Side<&VolumeFit::P2>},
    {.group = 39, .name = "EQL_Eqn41", .flash = Side<&EF::Z>, .holder = Side<&VolumeFit::ZP2>},
    {.group = 40, .name = "EQL_Eqn42", .flash = Side<&EF::VF>, .holder = Side<&VolumeFit::VFE2>},
    {.group = 41, .name = "EQL_Eqn43", .flash = Side<&EF::LF>, .holder = Side<&VolumeFit::LFE2>},
    {.group = 42, .name = "EQL_Eqn44", .flash = Side<&EF::S>, .holder = Side<&VolumeFit::S_INP2>},
    {.group = 43, .name = "EQL_Eqn45", .flash = Side<&EF::RHOV>, .holder = Side<&VolumeFit::RHOVE2>},
    {.group = 44, .name = "EQL_Eqn46", .flash = Side<&EF::RHOL>, .holder = Side<&VolumeFit::RHOLE2>},
    {.group = 45, .name = "EQL_Eqn47", .flash = Side<&EF::GEN>, .holder = Side<&VolumeFit::GENP2>},
};
// Z and S_IN carry no point number because the three points share one inlet. With pressure,
// composition and entropy given, the temperature T2 and the phase split are results of the flash.
constexpr relief::FlashTie<F3, VolumeFit> kPoint2ThreePhaseTies[] = {
    {.group = 46, .name = "EQL_Eqn48", .flash = Side<&F3::T>, .holder = Side<&VolumeFit::T2>},
    {.group = 47, .name = "EQL_Eqn49", .flash = Side<&F3::P>, .holder = Side<&VolumeFit::P2>},
    {.group = 48, .name = "EQL_Eqn50", .flash = Side<&F3::Z>, .holder = Side<&VolumeFit::Z>},
    {.group = 49, .name = "EQL_Eqn51", .flash = Side<&F3::VF>, .holder = Side<&VolumeFit::VFE2>},
    {.group = 50, .name = "EQL_Eqn52", .flash = Side<&F3::LF1>, .holder = Side<&VolumeFit::LF1E2>},
    {.group = 51, .name = "EQL_Eqn53", .flash = Side<&F3::LF2>, .holder = Side<&VolumeFit::LF2E2>},
    {.group = 52, .name = "EQL_Eqn54", .flash = Side<&F3::S>, .holder = Side<&VolumeFit::S_IN>},
    {.group = 53, .name = "EQL_Eqn55", .flash = Side<&F3::RHOV>, .holder = Side<&VolumeFit::RHOVE2>},
    {.group = 54, .name = "EQL_Eqn56", .flash = Side<&F3::RHOL1>, .holder = Side<&VolumeFit::RHOL1E2>},
    {.group = 55, .name = "EQL_Eqn57", .flash = Side<&F3::RHOL2>, .holder = Side<&VolumeFit::RHOL2E2>},
};
// The names are now four ahead of the groups, as group 56 also holds three equations: group 57 is
// "EQL_Eqn61".
constexpr relief::FlashTie<F2, VolumeFit> kPoint3TwoPhaseTies[] = {
    {.group = 57, .name = "EQL_Eqn61", .flash = Side<&F2::T>, .holder = Side<&VolumeFit::T3>},
    {.group = 58, .name = "EQL_Eqn62", .flash = Side<&F2::P>, .holder = Side<&VolumeFit::P3>},
    {.group = 59, .name = "EQL_Eqn63", .flash = Side<&F2::Z>, .holder = Side<&VolumeFit::Z>},
    {.group = 60, .name = "EQL_Eqn64", .flash = Side<&F2::VF>, .holder = Side<&VolumeFit::VFE3>},
    {.group = 61, .name = "EQL_Eqn65", .flash = Side<&F2::LF>, .holder = Side<&VolumeFit::LFE3>},
    {.group = 62, .name = "EQL_Eqn66", .flash = Side<&F2::S>, .holder = Side<&VolumeFit::S_IN>},
    {.group = 63, .name = "EQL_Eqn67", .flash = Side<&F2::RHOV>, .holder = Side<&VolumeFit::RHOVE3>},
    {.group = 64, .name = "EQL_Eqn68", .flash = Side<&F2::RHOL>, .holder = Side<&VolumeFit::RHOLE3>},
};
// VFE3, LFE3, RHOVE3 and RHOLE3 are the same holder variables that the two-phase table ties, so
// Fit reads one set of names whichever flash is in use. Applying both tables at once would state
// two equations for each.
constexpr relief::FlashTie<EF, VolumeFit> kPoint3TrueComponentTies[] = {
    {.group = 65, .name = "EQL_Eqn69", .flash = Side<&EF::T>, .holder = Side<&VolumeFit::T3>},
    {.group = 66, .name = "EQL_Eqn70", .flash = Side<&EF::P>, .holder = Side<&VolumeFit::P3>},
    {.group = 67, .name = "EQL_Eqn71", .flash = Side<&EF::Z>, .holder = Side<&VolumeFit::ZP3>},
    {.group = 68, .name = "EQL_Eqn72", .flash = Side<&EF::VF>, .holder = Side<&VolumeFit::VFE3>},
    {.group = 69, .name = "EQL_Eqn73", .flash = Side<&EF::LF>, .holder = Side<&VolumeFit::LFE3>},
    {.group = 70, .name = "EQL_Eqn74", .flash = Side<&EF::S>, .holder = Side<&VolumeFit::S_INP3>},
    {.group = 71, .name = "EQL_Eqn75", .flash = Side<&EF::RHOV>, .holder = Side<&VolumeFit::RHOVE3>},
    {.group = 72, .name = "EQL_Eqn76", .flash = Side<&EF::RHOL>, .holder = Side<&VolumeFit::RHOLE3>},
    {.group = 73, .name = "EQL_Eqn77", .flash = Side<&EF::GEN>, .holder = Side<&VolumeFit::GENP3>},
};
// The groups end at 83, which leaves 84 for the mixing of this point's liquids in PointFlashes.
constexpr relief::FlashTie<F3, VolumeFit> kPoint3ThreePhaseTies[] = {
    {.group = 74, .name = "EQL_Eqn78", .flash = Side<&F3::T>, .holder = Side<&VolumeFit::T3>},
    {.group = 75, .name = "EQL_Eqn79", .flash = Side<&F3::P>, .holder = Side<&VolumeFit::P3>},
    {.group = 76, .name = "EQL_Eqn80", .flash = Side<&F3::Z>, .holder = Side<&VolumeFit::Z>},
    {.group = 77, .name = "EQL_Eqn81", .flash = Side<&F3::VF>, .holder = Side<&VolumeFit::VFE3>},
    {.group = 78, .name = "EQL_Eqn82", .flash = Side<&F3::LF1>, .holder = Side<&VolumeFit::LF1E3>},
    {.group = 79, .name = "EQL_Eqn83", .flash = Side<&F3::LF2>, .holder = Side<&VolumeFit::LF2E3>},
    {.group = 80, .name = "EQL_Eqn84", .flash = Side<&F3::S>, .holder = Side<&VolumeFit::S_IN>},
    {.group = 81, .name = "EQL_Eqn85", .flash = Side<&F3::RHOV>, .holder = Side<&VolumeFit::RHOVE3>},
    {.group = 82, .name = "EQL_Eqn86", .flash = Side<&F3::RHOL1>, .holder = Side<&VolumeFit::RHOL1E3>},
    {.group = 83, .name = "EQL_Eqn87", .flash = Side<&F3::RHOL2>, .holder = Side<&VolumeFit::RHOL2E3>},
};

// Each point's flashes and, with two liquids, its liquid mixed from the two, in the group after them.
void PointFlashes(Walk& w, EQL_PSV_SPECVOLC& m, const relief::FlashChoice& o) {
    // The same option object goes to the ties and to the mixing below, so both follow one choice
    // of flash.
    relief::TieFlashes(w, m, o, Point1Flashes(m),
                       {.twoPhase = kPoint1TwoPhaseTies, .trueComponent = kPoint1TrueComponentTies, .threePhase = kPoint1ThreePhaseTies});
    w.Group(28);
    constexpr int kPoint1SplitSite = 148355288;
    // The mixing is stated for three phases alone. The two-phase and true-component tables already
    // tie LFE1 and RHOLE1, and a second equation for each would overdetermine the point.
    if (o.ThreePhase())
        relief::MixTwoLiquids(
            w, {.LF = m.LFE1, .LF1 = m.LF1E1, .LF2 = m.LF2E1, .BETA = m.BETAE1, .RHOL = m.RHOLE1, .RHOL1 = m.RHOL1E1, .RHOL2 = m.RHOL2E1},
            {.fraction = "EQL_Eqn28", .split = "EQL_Eqn29", .splitSite = kPoint1SplitSite, .density = "EQL_Eqn30"});
    relief::TieFlashes(w, m, o, Point2Flashes(m),
                       {.twoPhase = kPoint2TwoPhaseTies, .trueComponent = kPoint2TrueComponentTies, .threePhase = kPoint2ThreePhaseTies});
    w.Group(56);
    constexpr int kPoint2SplitSite = 148357592;
    // BETAE2 is the share of the first liquid in the total liquid of this point, so it has a
    // meaning only where two liquids are flashed.
    if (o.ThreePhase())
        relief::MixTwoLiquids(
            w, {.LF = m.LFE2, .LF1 = m.LF1E2, .LF2 = m.LF2E2, .BETA = m.BETAE2, .RHOL = m.RHOLE2, .RHOL1 = m.RHOL1E2, .RHOL2 = m.RHOL2E2},
            {.fraction = "EQL_Eqn58", .split = "EQL_Eqn59", .splitSite = kPoint2SplitSite, .density = "EQL_Eqn60"});
    relief::TieFlashes(w, m, o, Point3Flashes(m),
                       {.twoPhase = kPoint3TwoPhaseTies, .trueComponent = kPoint3TrueComponentTies, .threePhase = kPoint3ThreePhaseTies});
    w.Group(84);
    constexpr int kPoint3SplitSite = 148360024;
    // The mixed RHOLE3 and LFE3 let Fit use one volume formula, with one liquid term, whatever
    // number of liquid phases was flashed.
    if (o.ThreePhase())
        relief::MixTwoLiquids(
            w, {.LF = m.LFE3, .LF1 = m.LF1E3, .LF2 = m.LF2E3, .BETA = m.BETAE3, .RHOL = m.RHOLE3, .RHOL1 = m.RHOL1E3, .RHOL2 = m.RHOL2E3},
            {.fraction = "EQL_Eqn88", .split = "EQL_Eqn89", .splitSite = kPoint3SplitSite, .density = "EQL_Eqn90"});
}

// The three pressures: P1 the lower of the inlet pressure and its vapour pressure, P3 half of P1
// while the outlet is below that, else 0.1 below P1 (at least 0.001) while the outlet is within 0.1
// of P1, else the outlet; P2 midway.
void Pressures(Walk& w, EQL_PSV_SPECVOLC& m, const relief::MethodOptions& o) {
    w.Group(85);
    relief::VapourPressure(w, o, m.P_T0, m.P, relief::PhaseFactors::Of(m), {.oneLiquid = "EQL_Eqn91", .twoLiquids = "EQL_Eqn92"});
    w.Group(86);
    // An inlet above its vapour pressure starts the fit at the vapour pressure, where vapour first
    // forms: P = 10 and P_T0 = 6 give P1 = 6. With P_T0 = 12 the inlet pressure is the lower and
    // P1 = 10. V_A and V_E1 are volumes at P1, which need not be the inlet pressure.
    w.Equation("EQL_Eqn93", m.P1, Min(m.P, m.P_T0));
    w.Group(87);
    // P3 gets its equation in the next group; the two are solved together, so their order here
    // does not matter. P1 = 10 and P3 = 5 give P2 = 7.5.
    w.Equation("EQL_Eqn94", m.P2, 0.5 * (m.P1 + m.P3));
    w.Group(88);
    // With P1 = 10, an outlet at 3 is below 5, so P3 = 5 and the fit does not reach down to the
    // outlet. An outlet at 7 passes both tests and is used as it stands, P3 = 7.
    w.If(
        "EQL_If6", m.POUT < 0.5 * m.P1, [&] { w.Equation("EQL_Eqn95", m.P3, 0.5 * m.P1); },
        [&] {
            // Keeps point 3 apart from point 1, as equal pressures would leave no volume change to
            // fit. P1 = 10 and POUT = 9.95 give P3 = 9.9. An outlet above P1 makes the difference
            // negative and lands here as well. For P1 = 0.05 and POUT = 0.04 the step would give
            // -0.05, so the floor sets P3 = 0.001.
            w.If(
                "EQL_If7", m.P1 - m.POUT < 0.1, [&] { w.Equation("EQL_Eqn96", m.P3, Max(-0.1 + m.P1, 0.001)); },
                [&] { w.Equation("EQL_Eqn97", m.P3, m.POUT); });
        });
}

// On true components, each point's true flow, entropy and composition from the inlet's through
// the point's generation rates.
void TrueFlows(Walk& w, EQL_PSV_SPECVOLC& m) {
    EQL_COMPONENTLISTNAME& components = *m.ComponentList();
    w.Group(89);
    // Entropy carried by the flow is conserved while the number of moles changes. With FIN = 1,
    // S_INO = -50 and FP1 = 1.25, the molar entropy at the point is S_INP1 = -40.
    w.Equation("EQL_Eqn98", m.FIN * m.S_INO, m.FP1 * m.S_INP1);
    // GENP1 counts moles generated per mole of true flow at the point, not per mole of inlet.
    // Rates that sum to 0.2 give FP1 = FIN / 0.8, or 1.25 for FIN = 1; a sum of zero gives FP1 =
    // FIN.
    w.Equation("EQL_Eqn99", m.FIN, m.FP1 * (1.0 - Sigma(components, m.GENP1)));
    // Together with the total balance above, these make ZP1 sum to one whenever ZIN does, so no
    // separate summation equation is stated; adding one would make the set redundant.
    for (const char* c : Each(components)) w.Equation("EQL_Eqn100", m.FIN * m.ZIN(c), m.FP1 * (m.ZP1(c) - m.GENP1(c)));
    // Point 2 starts again from the inlet flow FIN, not from FP1. The points are alternative end
    // states of the same inlet, not stages in series.
    w.Equation("EQL_Eqn101", m.FIN * m.S_INO, m.FP2 * m.S_INP2);
    w.Equation("EQL_Eqn102", m.FIN, m.FP2 * (1.0 - Sigma(components, m.GENP2)));
    for (const char* c : Each(components)) w.Equation("EQL_Eqn103", m.FIN * m.ZIN(c), m.FP2 * (m.ZP2(c) - m.GENP2(c)));
    // Point 3 likewise refers back to the inlet, so a change to one point's balances leaves the
    // other two as they are.
    w.Equation("EQL_Eqn104", m.FIN * m.S_INO, m.FP3 * m.S_INP3);
    w.Equation("EQL_Eqn105", m.FIN, m.FP3 * (1.0 - Sigma(components, m.GENP3)));
    for (const char* c : Each(components)) w.Equation("EQL_Eqn106", m.FIN * m.ZIN(c), m.FP3 * (m.ZP3(c) - m.GENP3(c)));
}

// The points' molar volumes, the volume per kilogram at point 1, and the fit of the two factors.
void Fit(Walk& w, EQL_PSV_SPECVOLC& m) {
    w.Group(90);
    // The bracket is a volume per mole, and dividing by MW makes it one per unit mass. With LFE1 =
    // 0.8, RHOLE1 = 20, VFE1 = 0.2 and RHOVE1 = 0.5 it is 0.04 + 0.4 = 0.44, and MW = 22 gives V_A
    // = 0.02.
    w.Equation("SpecificVolumeMass", m.V_A, (m.LFE1 / m.RHOLE1 + m.VFE1 / m.RHOVE1) / m.MW);
    w.Group(91);
    // The fit itself works on molar volumes, so MW does not affect either factor.
    w.Equation("SpecificVolume1", m.V_E1, m.LFE1 / m.RHOLE1 + m.VFE1 / m.RHOVE1);
    w.Group(92);
    w.Equation("SpecificVolume2", m.V_E2, m.LFE2 / m.RHOLE2 + m.VFE2 / m.RHOVE2);
    w.Group(93);
    w.Equation("SpecificVolume3", m.V_E3, m.LFE3 / m.RHOLE3 + m.VFE3 / m.RHOVE3);
    w.Group(94);
    // The floor keeps DV1 at EPS or more even where the flashed volume does not grow as the
    // pressure falls, as the law can only describe an expanding fluid.
    w.Equation("EQL_Eqn111", m.DV1, Max(m.V_E2 - m.V_E1, *m.EPS));
    w.Group(95);
    // The floor rests on DV1, not on zero, which keeps DV2 above DV1 and the ratio DV1 / DV2 in
    // the residual below one. It also keeps that divisor from reaching zero.
    w.Equation("EQL_Eqn112", m.DV2, Max(m.V_E3 - m.V_E1, m.DV1 + *m.EPS));
    w.Group(96);
    // The law taken at point 2. For V_E1 = 1, V_E2 = 4/3 and V_E3 = 2 at pressures 10, 7.5 and 5,
    // the exponent is 1, the bracket is 1/3 and DV1 is 1/3, so SIM_ALPHA_X = 1.
    w.Equation("sim_alpha_x_fit", m.DV1, m.V_E1 * m.SIM_ALPHA_X * (-1.0 + Pow(m.P1 / m.P2, m.SIM_BETA_X)));
    w.Group(97);
    // Dividing the law at point 2 by the law at point 3 removes alpha and V_E1, leaving an
    // equation in beta alone. In the same example DV1 / DV2 = 1/3 and beta = 1 gives 1/3 - 1/3 * 1
    // = 0.
    w.Equation("sim_beta_x_fit_resid",
               m.RESID + ((-1.0 + Pow(m.P1 / m.P2, m.SIM_BETA_X)) - m.DV1 / m.DV2 * (-1.0 + Pow(m.P1 / m.P3, m.SIM_BETA_X))));
    w.Group(98);
    // DERIV is the derivative of RESID with respect to SIM_BETA_X, written out by hand. Any change
    // to the residual's formula has to be carried over here, or the choice of root below goes
    // wrong.
    w.Equation("sim_beta_x_fit_deriv", m.DERIV + (Pow(m.P1 / m.P2, m.SIM_BETA_X) * Ln(m.P1 / m.P2) -
                                                  m.DV1 / m.DV2 * Pow(m.P1 / m.P3, m.SIM_BETA_X) * Ln(m.P1 / m.P3)));
    // Both terms are zero or more, so the sum vanishes only if each does: one equation demands a
    // root and also picks which. In the example DERIV is about 0.079 at beta = 1, which is
    // accepted, but about -0.057 at beta = 0, where RESID is zero too and the second term rejects
    // it.
    w.Group(99);
    w.Equation("resid_zero", Abs(m.RESID) + Max(-m.DERIV, 0));
    w.Group(100);
    constexpr int kAlphaCopySite = 148362200;
    // The fit is solved in SIM_ALPHA_X and handed on through this call, so a holder reads
    // SIM_ALPHA and stays clear of the solved variable. The order of the arguments matters: the
    // fitted value first, its copy second.
    w.Call<EQLProc_PCOPY1>(
        "sim_alpha_eqn", kAlphaCopySite, 1,
        [&](auto& b) {
            b.Argument(m.SIM_ALPHA_X);
            b.Argument(m.SIM_ALPHA);
        },
        0);
    w.Group(101);
    constexpr int kBetaCopySite = 148362328;
    // The same hand-over for the exponent, with its own site number and in its own group.
    w.Call<EQLProc_PCOPY1>(
        "sim_beta_eqn", kBetaCopySite, 1,
        [&](auto& b) {
            b.Argument(m.SIM_BETA_X);
            b.Argument(m.SIM_BETA);
        },
        0);
}

}  // namespace

// Sets defaults, bounds and start values. The model's own statements sit in a lambda that is
// passed to the shared helper along with the flash table and the unit constants. Statement numbers
// run on without a gap across these parts: 9 to 17 for the index sets, 18 to 20 for the units, 21
// to 52 in the lambda and 53 to 64 for the polymer switches. A new statement must not reuse one of
// them.
int EQL_PSV_SPECVOLC::ExecuteAssignments0(int level, int source, int /*status*/) {
    const auto statements = [&](const kestrel::Assignments& assign) {
        EQL_COMPONENTLISTNAME& components = *ComponentList();
        kestrel::EqualFractions(assign, Z, components, 21);
        // The lower bounds of 1e-05 on both beta variables put the zero root outside the range, in
        // addition to the derivative test in "resid_zero".
        assign(SIM_BETA.LOWER(), 1e-05, 22);
        assign(SIM_ALPHA_X.LOWER(), 1e-05, 23);
        assign(SIM_BETA_X.LOWER(), 1e-05, 24);
        // Limits the size of the powers in the fit: where P3 is half of P1, the largest is 2 to
        // the power 10, or 1024.
        assign(SIM_BETA_X.UPPER(), 10, 25);
        // Starts the search well away from the zero root. At an exponent of 1 the volume is linear
        // in P1 / p.
        assign(SIM_BETA_X.VALUE(), 1.0, 26);
        assign(DV1.LOWER(), 0, 27);
        assign(DV2.LOWER(), 0, 28);
        kestrel::TemperatureRange(assign, *this, T1, {.upper = 29, .lower = 30});
        kestrel::TemperatureRange(assign, *this, T2, {.upper = 31, .lower = 32});
        kestrel::TemperatureRange(assign, *this, T3, {.upper = 33, .lower = 34});
        // By default the balances of TrueFlows are left out, and the flashes take Z and S_IN.
        assign(TRUECOMPS, "No", 35);
        // Zero generation is the neutral start: the balances then reduce to FP1 = FIN, ZP1 = ZIN
        // and S_INP1 = S_INO.
        for (const char* c : Each(components)) assign(GENP1(c), 0.0, 36);
        for (const char* c : Each(components)) assign(GENP2(c), 0.0, 37);
        for (const char* c : Each(components)) assign(GENP3(c), 0.0, 38);
        kestrel::EqualFractions(assign, ZIN, components, 39);
        kestrel::EqualFractions(assign, ZP1, components, 40);
        kestrel::EqualFractions(assign, ZP2, components, 41);
        kestrel::EqualFractions(assign, ZP3, components, 42);
        // Three statement numbers are used up for each point, 43 to 51 in all, so the number for
        // POLYMERPROP follows at 52.
        relief::SetUpTrueComponentFlash(assign, *this, Point1Flashes(*this), {.VALIDPHASES = 43, .CHEMISTRY = 44, .APPARENTIN = 45});
        relief::SetUpTrueComponentFlash(assign, *this, Point2Flashes(*this), {.VALIDPHASES = 46, .CHEMISTRY = 47, .APPARENTIN = 48});
        relief::SetUpTrueComponentFlash(assign, *this, Point3Flashes(*this), {.VALIDPHASES = 49, .CHEMISTRY = 50, .APPARENTIN = 51});
        assign(POLYMERPROP, "No", 52);
    };
    return relief::ReferenceFlashAssignments(
        *this, level, source, {.triads = kFlashStatements, .energyUnits = {.GJ_TO_MJ = 18, .MJ_TO_J = 19, .KJ_TO_J = 20}}, statements);
}

// States the whole model in the order of its group numbers, 1 to 102.
void EQL_PSV_SPECVOLC::Equations(Walk& w) {
    const relief::FlashChoice o = relief::FlashChoice::Of(*this);
    PointFlashes(w, *this, o);
    Pressures(w, *this, relief::MethodOptions::Of(relief::OptionMembers::Of(*this)));
    // FP1 to FP3 and the points' own entropies and compositions matter to the true-component flash
    // alone, so their balances are stated under the same option that selects it.
    if (o.trueComps == kestrel::YesNo::Yes) TrueFlows(w, *this);
    Fit(w, *this);
    // The links of all three points share group 102, the one after the two copies. The names do
    // not follow the order of the calls: the first lists of the three points run from "EQL_Eqn119"
    // to "EQL_Eqn127", the second lists from "EQL_Eqn128" to "EQL_Eqn136".
    relief::FlashPolymerLinks(w, 102, *this, Point1Flashes(*this), {.ZMOM = "EQL_Eqn119", .SFLOW = "EQL_Eqn120", .SMOM = "EQL_Eqn121"},
                              {.ZMOM = "EQL_Eqn128", .SFLOW = "EQL_Eqn129", .SMOM = "EQL_Eqn130"});
    relief::FlashPolymerLinks(w, 102, *this, Point2Flashes(*this), {.ZMOM = "EQL_Eqn122", .SFLOW = "EQL_Eqn123", .SMOM = "EQL_Eqn124"},
                              {.ZMOM = "EQL_Eqn131", .SFLOW = "EQL_Eqn132", .SMOM = "EQL_Eqn133"});
    relief::FlashPolymerLinks(w, 102, *this, Point3Flashes(*this), {.ZMOM = "EQL_Eqn125", .SFLOW = "EQL_Eqn126", .SMOM = "EQL_Eqn127"},
                              {.ZMOM = "EQL_Eqn134", .SFLOW = "EQL_Eqn135", .SMOM = "EQL_Eqn136"});
}

KESTREL_GENERATED_DEFINITIONS(EQL_PSV_SPECVOLC, EQL_GENERICMODEL, "Model PSV_SPECVOLC\tV8.0")
KESTREL_EXPORT_TYPE(PSV_SPECVOLC, EQL_PSV_SPECVOLC)
KESTREL_HOLDERS(EQL_PSV_SPECVOLC)
