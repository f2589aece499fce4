// The distributed pipe's equations, one block per stretch of the pipe: the inlet property model,
// geometry and material balances, holdups and mixture properties, the inlet duty and energy
// balances, heat holdup and heat transfer, the point property models, the flow and hydraulic
// properties, and the pressure-drop elements, pressure profile and outlet. Group offsets are those
// of the equation list, fixed whatever the options.
#include "Lathe51/procedures.h"
#include "frame/expr/tie.h"
#include "frame/model/constants.h"
#include "frame/model/submodels.h"
#include "models/common/heater_outlets.h"
#include "models/pipe/parts/pipe_calls.h"
#include "models/pipe/pipe_int_options.h"
#include "procedures/pipes.h"
#include "procedures/specification.h"

using namespace kestrel::expr;
using kestrel::Phases;
using kestrel::pipe::FrictionFactor;
using kestrel::pipe::PipeIntOptions;
using kestrel::pipe::PropertyCall;

namespace {

using Pipe = EQL_PIPE_INT;

// Call sites of the procedure calls.
constexpr int kInletSplitSite = 236857776;
// Inlet and point calls of the same routine have separate sites, because the inlet call stands
// outside the loop over the points. Within a loop all points share one site.
constexpr int kInletDropRampSite = 236858032;
constexpr int kDropRampSite = 236858160;
constexpr int kInletEnthalpyStepSite = 236858416;
constexpr int kInletDutySite = 236858544;
constexpr int kPointDutySite = 236859696;
constexpr int kPointSplitSite = 236863152;
constexpr int kInletVapourViscositySite = 236864240;
constexpr int kVapourViscositySite = 236864432;
constexpr int kInletLiquidViscositySite = 236864688;
constexpr int kLiquidViscositySite = 236864880;
constexpr int kInletMixedLiquidViscositySite = 236865136;
constexpr int kInletMixedVapourViscositySite = 236865264;
constexpr int kMixedLiquidViscositySite = 236865456;
constexpr int kMixedVapourViscositySite = 236865584;
constexpr int kInletTensionSite = 236865776;
constexpr int kInletLiquidTensionSite = 236865904;
constexpr int kTensionSite = 236866096;
constexpr int kLiquidTensionSite = 236866224;
constexpr int kInletFrictionSite = 236866416;
constexpr int kFrictionSite = 236866608;
constexpr int kSonicSite = 236870896;

// ---- the inlet property model (groups 1 to 44) ----

void InletPropertyLinks(Walk& w, Pipe& m, const PipeIntOptions& o) {
    // The four flags compare one option with four different values, so at most one is true and at
    // most one inlet model is tied. For the remaining phase sets all four are false.
    const bool vapour = o.phases == Phases::VaporOnly;
    const bool liquid = o.phases == Phases::LiquidOnly;
    const bool two = o.phases == Phases::VaporLiquid;
    const bool three = o.phases == Phases::VaporLiquidLiquid;
    kestrel::WithElement1(m.PVAPI, m.EQL_PVAPI_SET1, vapour, [&](EQL_PROPS_VAPOR& p) {
        // The tie pairs the model with the port because the composition below is the port's own Z.
        // The flash models further down pair with the pipe instead, since they use Z_IN, X_IN and
        // Y_IN.
        Tie tie(w, p, m.IN_F);
        tie(1, "EQL_Eqn1", p.T, m.T_(0));
        tie(2, "EQL_Eqn2", p.P, m.IN_F.P);
        tie.Each(3, "EQL_Eqn3", p.Z, m.IN_F.Z);
        tie(4, "EQL_Eqn4", p.HV, m.H_(0));
        tie(5, "EQL_Eqn5", p.RHOV, m.RHOV_(0));
        tie(6, "EQL_Eqn6", p.MWV, m.MWV_(0));
    });
    kestrel::WithElement1(m.PLIQI, m.EQL_PLIQI_SET1, liquid, [&](EQL_PROPS_LIQUID& p) {
        Tie tie(w, p, m.IN_F);
        // The liquid model reads temperature and pressure at the port. InletLinks sets point 0
        // equal to the port for a liquid feed (Eqn53 to Eqn55), so these are also the values of
        // point 0. H_(0) comes from Eqn55, which is why no enthalpy is tied here.
        tie(7, "EQL_Eqn7", p.T, m.IN_F.T);
        tie(8, "EQL_Eqn8", p.P, m.IN_F.P);
        tie.Each(9, "EQL_Eqn9", p.Z, m.IN_F.Z);
        tie(10, "EQL_Eqn10", p.RHOL, m.RHOL_(0));
        tie(11, "EQL_Eqn11", p.MWL, m.MWL_(0));
    });
    kestrel::WithElement1(m.PFLASH2I, m.EQL_PFLASH2I_SET1, two, [&](EQL_PROPS_FLASH2& p) {
        Tie tie(w, p, m);
        tie(12, "EQL_Eqn12", p.T, m.T_(0));
        tie(13, "EQL_Eqn13", p.P, m.IN_F.P);
        tie.Each(14, "EQL_Eqn14", p.Z, m.Z_IN);
        // X_IN and Y_IN take the phase compositions of point 0, which has no row in X_ or Y_. The
        // inlet viscosities and the inlet surface tension read them from there.
        tie.Each(15, "EQL_Eqn15", p.X, m.X_IN);
        tie.Each(16, "EQL_Eqn16", p.Y, m.Y_IN);
        tie(17, "EQL_Eqn17", p.LF, m.LF_(0));
        tie(18, "EQL_Eqn18", p.VF, m.VF_(0));
        tie(19, "EQL_Eqn19", p.H, m.H_(0));
        tie(20, "EQL_Eqn20", p.HL, m.HL_(0));
        tie(21, "EQL_Eqn21", p.HV, m.HV_(0));
        tie(22, "EQL_Eqn22", p.RHOL, m.RHOL_(0));
        tie(23, "EQL_Eqn23", p.RHOV, m.RHOV_(0));
        tie(24, "EQL_Eqn24", p.MWL, m.MWL_(0));
        tie(25, "EQL_Eqn25", p.MWV, m.MWV_(0));
    });
    kestrel::WithElement1(m.PFLASH3I, m.EQL_PFLASH3I_SET1, three, [&](EQL_PROPS_FLASH3& p) {
        Tie tie(w, p, m);
        tie(26, "EQL_Eqn26", p.T, m.T_(0));
        tie(27, "EQL_Eqn27", p.P, m.P_(0));
        tie.Each(28, "EQL_Eqn28", p.Z, m.Z_IN);
        tie.Each(29, "EQL_Eqn29", p.X1, m.X1_IN);
        tie.Each(30, "EQL_Eqn30", p.X2, m.X2_IN);
        tie.Each(31, "EQL_Eqn31", p.Y, m.Y_IN);
        // Only the two separate liquids are tied. MixtureProperties forms the mean liquid of point
        // 0, with LF_(0), X_IN, RHOL_(0), MWL_(0) and the split BETA_(0).
        tie(32, "EQL_Eqn32", p.LF1, m.LF1_(0));
        tie(33, "EQL_Eqn33", p.LF2, m.LF2_(0));
        tie(34, "EQL_Eqn34", p.VF, m.VF_(0));
        tie(35, "EQL_Eqn35", p.H, m.H_(0));
        tie(36, "EQL_Eqn36", p.HL1, m.HL1_(0));
        tie(37, "EQL_Eqn37", p.HL2, m.HL2_(0));
        tie(38, "EQL_Eqn38", p.HV, m.HV_(0));
        tie(39, "EQL_Eqn39", p.RHOL1, m.RHOL1_(0));
        tie(40, "EQL_Eqn40", p.RHOL2, m.RHOL2_(0));
        tie(41, "EQL_Eqn41", p.RHOV, m.RHOV_(0));
        tie(42, "EQL_Eqn42", p.MWL1, m.MWL1_(0));
        tie(43, "EQL_Eqn43", p.MWL2, m.MWL2_(0));
        tie(44, "EQL_Eqn44", p.MWV, m.MWV_(0));
    });
}

// ---- geometry, inlet and material balances (groups 45 to 57) ----

void Geometry(Walk& w, Pipe& m) {
    w.Group(45);
    // A quarter of pi times the diameter squared: a diameter of 0.2 gives about 0.0314.
    w.Equation("EQL_Eqn45", m.AREA_PIPE, 0.25 * (*m.PI * m.DIAM * m.DIAM));
    w.Group(46);
    w.Equation("EQL_Eqn46", m.V_PIPE, m.AREA_PIPE * m.L);
    w.Group(47);
    // The pipe volume over NPTS - 1 elements, its length over NPTS lengths.
    w.Equation("EQL_Eqn47", m.DV, m.V_PIPE / (-1 + m.NPTS));
    w.Group(48);
    w.Equation("EQL_Eqn48", m.DX, m.L / m.NPTS);
    w.Group(49);
    // An equation with a single expression sets that expression to zero, so the profile starts at
    // length 0.
    w.Equation("EQL_Eqn49", m.L_PROF(0));
    w.Group(50);
    // With L = 100 and NPTS = 5, DX is 20 and the points lie at 20, 40, 60, 80 and 100, so the
    // last one falls on the end of the pipe.
    for (auto i : Each(m.NPOINTS)) w.Equation("EQL_Eqn50", m.L_PROF(i), m.DX * Index(i));
}

void InletLinks(Walk& w, Pipe& m, const PipeIntOptions& o) {
    w.Group(51);
    w.Equation("EQL_Eqn51", m.IN_F.F, m.F_IN);
    w.Group(52);
    // The port and the pipe may carry different component lists. A fraction is linked only where
    // both lists have the component, since the other side has no variable to link to.
    for (const char* c : Intersect(*m.IN_F.ComponentList(), *m.ComponentList())) w.Equation("EQL_Eqn52", m.IN_F.Z(c), m.Z_IN(c));
    w.Group(53);
    // A liquid feed passes to the inlet point unchanged; any other lies "P_DROPIN" below the port.
    if (o.phases == Phases::LiquidOnly) {
        // All three values are copied, so a liquid feed has neither an inlet drop nor an inlet
        // duty; EnergyBalances leaves out the inlet duty equations for the same case.
        w.Equation("EQL_Eqn53", m.IN_F.P, m.P_(0));
        w.Equation("EQL_Eqn54", m.IN_F.T, m.T_(0));
        w.Equation("EQL_Eqn55", m.IN_F.H, m.H_(0));
    } else {
        // Solved for P_(0) this is the port pressure less P_DROPIN: 10 with a drop of 0.5 gives
        // 9.5. The enthalpy is not linked here, because for these feeds Eqn123 adds the inlet duty
        // to it on the way to point 0.
        w.Equation("EQL_Eqn56", m.P_DROPIN + (m.P_(0) - m.IN_F.P));
    }
    w.Group(54);
    // FRAC goes straight from the inlet port to the outlet port and takes no part in the balances
    // of the elements.
    w.Equation("EQL_Eqn57", m.OUT_P.FRAC, m.IN_F.FRAC);
}

// The component balances of the elements (accumulation in hours plus outflow less inflow), element
// 1 fed by the inlet, each later one by its predecessor; each element closed by its fractions' sum
// (one phase) or its total holdup (two or three).
void MaterialBalances(Walk& w, Pipe& m, const PipeIntOptions& o, int n) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    // The inflow composition is passed as something callable with a component, so the same balance
    // serves element 1, fed from Z_IN, and the later ones, fed from their predecessor's row of Z_.
    auto balance = [&](const char* name, int i, EQL_VarParam& inflow, auto&& inflowFraction) {
        // The factor 3600 / TIMESCALER turns the derivative into a rate per hour: 3600 for a time
        // unit of one second, 1 for one hour. With an inflow of 12 and an outflow of 10, both at
        // fraction 0.5, the residual is rate + 5 - 6, so the component holdup grows by 1 per hour.
        for (const char* c : Each(comps))
            w.Equation(name, m.MC_(i, c).DERIVATIVE() * (3600 / m.TIMESCALER) + (m.F_(i) * m.Z_(i, c) - inflow * inflowFraction(c)));
    };
    // Row holds the point by value: the sum is streamed after these have returned.
    auto fractions = [&](int i) { return Sigma(comps, Row(m.Z_, i)); };
    auto holdups = [&](int i) { return Sigma(comps, Row(m.MC_, i)); };
    w.Group(55);
    // A phase set that is neither single-phase nor multiphase gets no balances for its elements,
    // though the outlet links of groups 56 and 57 are still written.
    if (o.SinglePhase()) {
        balance("EQL_Eqn58", 1, m.F_IN, m.Z_IN);
        // Together with MC_ = M_ Z_ (Eqn68), fractions that add up to 1 make the component holdups
        // add up to M_. No separate sum of the holdups is therefore written for one phase.
        w.Equation("EQL_Eqn59", -1.0 + fractions(1));
        for (int i : Integers(kestrel::Range(2, n - 1))) {
            balance("EQL_Eqn60", i, m.F_(i - 1), Row(m.Z_, i - 1));
            w.Equation("EQL_Eqn61", -1.0 + fractions(i));
        }
    } else if (o.Multiphase()) {
        balance("EQL_Eqn62", 1, m.F_IN, m.Z_IN);
        // With more than one phase MC_ is split over liquid and vapour (Eqn69), so the total
        // holdup is stated directly as the sum over the components.
        w.Equation("EQL_Eqn63", m.M_(1), holdups(1));
        for (int i : Integers(kestrel::Range(2, n - 1))) {
            balance("EQL_Eqn64", i, m.F_(i - 1), Row(m.Z_, i - 1));
            w.Equation("EQL_Eqn65", m.M_(i), holdups(i));
        }
    }
    // The outlet point carries the last element's flow and composition.
    w.Group(56);
    // Point n stores nothing, so what leaves element n - 1 passes through it unchanged. Only its
    // enthalpy can still differ, through the duty in Eqn128.
    w.Equation("EQL_Eqn66", m.F_(n - 1), m.F_(n));
    w.Group(57);
    for (const char* c : Each(comps)) w.Equation("EQL_Eqn67", m.Z_(n - 1, c), m.Z_(n, c));
}

// ---- holdups and mixture properties (groups 58 to 62) ----

void Holdups(Walk& w, Pipe& m, const PipeIntOptions& o, int n) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    // The holdup equations stop at n - 1, as the outlet point has no holdup. Blocks that need flow
    // or transport values run to n instead.
    const auto elements = Integers(kestrel::Range(1, n - 1));
    w.Group(58);
    if (o.SinglePhase()) {
        for (int i : elements)
            for (const char* c : Each(comps)) w.Equation("EQL_Eqn68", m.MC_(i, c), m.M_(i) * m.Z_(i, c));
    } else if (o.Multiphase()) {
        // The overall Z_ cannot be used here because liquid and vapour are stored in different
        // proportions; each phase's holdup is multiplied by its own composition.
        for (int i : elements)
            for (const char* c : Each(comps)) w.Equation("EQL_Eqn69", m.MC_(i, c), m.ML_(i) * m.X_(i, c) + m.MV_(i) * m.Y_(i, c));
    }
    w.Group(59);
    switch (o.phases) {
        case Phases::VaporOnly:
            for (int i : elements) {
                // The volume is fixed at DV by the next equation, so a vapour element's holdup can
                // change only with its density.
                w.Equation("EQL_Eqn70", m.M_(i), m.RHOV_(i) * m.V_(i));
                w.Equation("EQL_Eqn71", m.V_(i), m.DV);
            }
            break;
        case Phases::LiquidOnly:
            // A liquid element's volume is not held at DV: its outflow grows with the holdup's excess
            // volume, by the factor 100 at element 1 and 1000 further on.
            w.Equation("EQL_Eqn72", m.M_(1), m.RHOL_(1) * m.V_(1));
            // The steep factor stands in for a fixed volume: a small excess is enough to drive the
            // surplus out. With DV = 2 and V_ = 2.01 the excess is 0.5 percent, times 100 gives
            // 0.5, and the outflow is 1.5 times F_IN. A volume 1 percent below DV brings the
            // outflow to zero, and a lower one turns its sign.
            w.Equation("EQL_Eqn73", m.F_(1), m.F_IN * (1 + 100 * (m.V_(1) - m.DV) / m.DV));
            for (int i : Integers(kestrel::Range(2, n - 1))) {
                w.Equation("EQL_Eqn74", m.M_(i), m.RHOL_(i) * m.V_(i));
                // The same relation against the predecessor's flow, ten times steeper: an excess
                // of 0.05 percent already gives 1.5 times the inflow, and a shortfall of 0.1
                // percent stops the flow.
                w.Equation("EQL_Eqn75", m.F_(i), m.F_(i - 1) * (1 + 1000 * (m.V_(i) - m.DV) / m.DV));
            }
            break;
        case Phases::VaporLiquid:
            for (int i : elements) {
                w.Equation("EQL_Eqn76", m.ML_(i), m.RHOL_(i) * m.VL_(i));
                w.Equation("EQL_Eqn77", m.MV_(i), m.RHOV_(i) * m.VV_(i));
                // Liquid and vapour volumes share the element. As their sum is held at DV by the
                // next equation, more liquid leaves less room for vapour.
                w.Equation("EQL_Eqn78", m.V_(i), m.VV_(i) + m.VL_(i));
                w.Equation("EQL_Eqn79", m.V_(i), m.DV);
            }
            break;
        case Phases::VaporLiquidLiquid:
            for (int i : elements) {
                w.Equation("EQL_Eqn80", m.ML_(i), m.RHOL_(i) * m.VL_(i));
                w.Equation("EQL_Eqn81", m.MV_(i), m.RHOV_(i) * m.VV_(i));
                // The sum uses the volume of the mean liquid. VL1_ and VL2_ describe the same
                // liquid in two parts, so adding them here as well would count it twice.
                w.Equation("EQL_Eqn82", m.V_(i), m.VL_(i) + m.VV_(i));
                w.Equation("EQL_Eqn83", m.ML1_(i), m.RHOL1_(i) * m.VL1_(i));
                w.Equation("EQL_Eqn84", m.ML2_(i), m.RHOL2_(i) * m.VL2_(i));
                w.Equation("EQL_Eqn85", m.V_(i), m.DV);
            }
            break;
        // For these phase sets no holdup equations exist; the cases are named so that the switch
        // covers them without a default.
        case Phases::SolidOnly:
        case Phases::LiquidFreeWater:
        case Phases::LiquidLiquid:
        case Phases::VaporLiquidFreeWater:
        case Phases::Other: break;
    }
    w.Group(60);
    switch (o.phases) {
        case Phases::VaporLiquid:
            // The flash fractions tie the phase holdups to the total: M_ = 50 with LF_ = 0.2 and
            // VF_ = 0.8 gives 10 of liquid and 40 of vapour. Together with the densities in group
            // 59 this decides how the element's volume is divided.
            for (int i : elements) {
                w.Equation("EQL_Eqn86", m.ML_(i), m.LF_(i) * m.M_(i));
                w.Equation("EQL_Eqn87", m.MV_(i), m.VF_(i) * m.M_(i));
            }
            break;
        case Phases::VaporLiquidLiquid:
            for (int i : elements) {
                w.Equation("EQL_Eqn88", m.ML1_(i), m.LF1_(i) * m.M_(i));
                w.Equation("EQL_Eqn89", m.ML2_(i), m.LF2_(i) * m.M_(i));
                w.Equation("EQL_Eqn90", m.ML_(i), m.LF_(i) * m.M_(i));
                w.Equation("EQL_Eqn91", m.MV_(i), m.VF_(i) * m.M_(i));
            }
            break;
        case Phases::VaporOnly:
        case Phases::LiquidOnly:
        case Phases::SolidOnly:
        case Phases::LiquidFreeWater:
        case Phases::LiquidLiquid:
        case Phases::VaporLiquidFreeWater:
        case Phases::Other: break;
    }
}

// The mixture's molar density (1 over the phases' molar volumes) and molar weight at each point,
// from its phases; for two liquids the mixed liquid from both by the split BETA_.
void MixtureProperties(Walk& w, Pipe& m, const PipeIntOptions& o) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    // The four relations are lambdas because point 0 and the other points use the same forms under
    // different equation names. Here the phase densities are divisors and must be nonzero at every
    // point, also where the phase's fraction is zero.
    auto density = [&](const char* name, int i) { w.Equation(name, 1.0, m.RHO_(i) * (m.LF_(i) / m.RHOL_(i) + m.VF_(i) / m.RHOV_(i))); };
    auto molarWeight = [&](const char* name, int i) { w.Equation(name, m.MW_(i), m.LF_(i) * m.MWL_(i) + m.VF_(i) * m.MWV_(i)); };
    auto liquidWeight = [&](const char* name, int i) {
        w.Equation(name, m.MWL_(i), m.BETA_(i) * m.MWL1_(i) + (1 - m.BETA_(i)) * m.MWL2_(i));
    };
    // Molar volumes are averaged, not densities: BETA_ = 0.2 with densities 10 and 40 gives 0.02 +
    // 0.02 = 0.04, so RHOL_ is 25.
    auto liquidDensity = [&](const char* name, int i) {
        w.Equation(name, 1.0, m.RHOL_(i) * (m.BETA_(i) / m.RHOL1_(i) + (1 - m.BETA_(i)) / m.RHOL2_(i)));
    };
    w.Group(61);
    switch (o.phases) {
        case Phases::VaporOnly:
            // Point 0 is not a member of NPOINTS, so each phase set writes its inlet equations
            // separately before the loop.
            w.Equation("EQL_Eqn92", m.RHO_(0), m.RHOV_(0));
            w.Equation("EQL_Eqn93", m.MW_(0), m.MWV_(0));
            for (int i : Each(m.NPOINTS)) {
                w.Equation("EQL_Eqn94", m.MW_(i), m.MWV_(i));
                w.Equation("EQL_Eqn95", m.RHO_(i), m.RHOV_(i));
            }
            break;
        case Phases::LiquidOnly:
            w.Equation("EQL_Eqn96", m.RHO_(0), m.RHOL_(0));
            w.Equation("EQL_Eqn97", m.MW_(0), m.MWL_(0));
            for (int i : Each(m.NPOINTS)) {
                w.Equation("EQL_Eqn98", m.MW_(i), m.MWL_(i));
                w.Equation("EQL_Eqn99", m.RHO_(i), m.RHOL_(i));
                w.Equation("EQL_Eqn100", m.RHOML_(i), m.RHOL_(i) * m.MWL_(i));
            }
            break;
        case Phases::VaporLiquid:
            density("EQL_Eqn101", 0);
            molarWeight("EQL_Eqn102", 0);
            for (int i : Each(m.NPOINTS)) {
                molarWeight("EQL_Eqn103", i);
                w.Equation("EQL_Eqn104", m.RHOML_(i), m.RHOL_(i) * m.MWL_(i));
                density("EQL_Eqn105", i);
            }
            break;
        case Phases::VaporLiquidLiquid:
            // At point 0 this order uses RHOL_(0) and BETA_(0) before Eqn118 and Eqn119 determine
            // them. That is allowed because the equations are solved together; their order does
            // not pass values along.
            density("EQL_Eqn106", 0);
            liquidWeight("EQL_Eqn107", 0);
            molarWeight("EQL_Eqn108", 0);
            for (int i : Each(m.NPOINTS)) {
                liquidWeight("EQL_Eqn109", i);
                molarWeight("EQL_Eqn110", i);
                w.Equation("EQL_Eqn111", m.RHOML_(i), m.RHOL_(i) * m.MWL_(i));
                w.Equation("EQL_Eqn112", m.RHOML1_(i), m.RHOL1_(i) * m.MWL1_(i));
                w.Equation("EQL_Eqn113", m.RHOML2_(i), m.RHOL2_(i) * m.MWL2_(i));
                density("EQL_Eqn114", i);
                liquidDensity("EQL_Eqn115", i);
            }
            // The inlet point's mixed liquid from its two liquids.
            w.Equation("EQL_Eqn116", m.LF_(0), m.LF1_(0) + m.LF2_(0));
            // For two liquids this is the equation that gives X_IN its values; the inlet's liquid
            // viscosity and surface tension are evaluated on it.
            for (const char* c : Each(comps)) w.Equation("EQL_Eqn117", m.X_IN(c), m.BETA_(0) * m.X1_IN(c) + (1 - m.BETA_(0)) * m.X2_IN(c));
            liquidDensity("EQL_Eqn118", 0);
            // The split is liquid 1's part of the total liquid: LF1_(0) = 0.3 and LF_(0) = 0.4
            // give BETA_(0) = 0.75.
            kestrel::common::Divide(w, "EQL_Eqn119", kInletSplitSite, m.LF1_(0), m.LF_(0), m.BETA_(0));
            break;
        case Phases::SolidOnly:
        case Phases::LiquidFreeWater:
        case Phases::LiquidLiquid:
        case Phases::VaporLiquidFreeWater:
        case Phases::Other: break;
    }
    w.Group(62);
    // Molar flow times molar weight gives the mass flow. Unlike the density group this is written
    // for every phase set.
    for (int i : Each(m.NPOINTS)) w.Equation("EQL_Eqn120", m.FM_(i), m.F_(i) * m.MW_(i));
}

// ---- inlet duty and energy balances (groups 63 to 67) ----

void EnergyBalances(Walk& w, Pipe& m, const PipeIntOptions& o, int n) {
    w.Group(63);
    // A liquid pipe's drops ramped off near the lowest pressure; nothing else reads "P_DROPR_".
    if (o.phases == Phases::LiquidOnly) {
        // Point 0 is ramped on its own site before the loop, and the loop stops at n - 1, as point
        // n has no following point to drop to.
        kestrel::common::PressureDropRamp(w, "EQL_Eqn121", kInletDropRampSite, m.P_DROP_(0), m.P_(0), *m.P_MIN, m.P_DROPR_(0));
        for (int i : Integers(kestrel::Range(1, n - 1)))
            kestrel::common::PressureDropRamp(w, "EQL_Eqn122", kDropRampSite, m.P_DROP_(i), m.P_(i), *m.P_MIN, m.P_DROPR_(i));
    }
    w.Group(64);
    // Any feed but a liquid one takes the inlet duty, limited on temperature, as a rise of its
    // enthalpy on the way to the inlet point.
    if (o.phases != Phases::LiquidOnly) {
        // The leading minus does not change the solution: H_(0) is the port's enthalpy plus
        // H_DIFF. The feed pressure link for the same phase sets is Eqn56.
        w.Equation("EQL_Eqn123", -((m.IN_F.H - m.H_(0)) + m.H_DIFF));
        // H_DIFF is the duty per mole of feed, so QIN = 50 into F_IN = 10 raises the enthalpy by
        // 5. The quotient goes through the Divide procedure and not through a plain division by
        // the flow.
        kestrel::common::Divide(w, "EQL_Eqn124", kInletEnthalpyStepSite, m.QIN, m.F_IN, m.H_DIFF);
        // QINR is the duty asked for and QIN the one that results after the limits, judged at the
        // temperature of point 0. The balance above sees only QIN.
        kestrel::common::LimitedDuty(w, kestrel::common::DutyLimits::Of(m, m.QINR, m.T_(0)), "EQL_Eqn125", kInletDutySite, m.QIN);
    }
    // The heat holdup's rate (in hours) is the enthalpy inflow less the outflow plus the duty; the
    // outlet point holds none.
    w.Group(65);
    // Element 1 is written apart from the rest because its inflow is F_IN at the enthalpy of point
    // 0, so the inlet duty is already included in H_(0) and must not be added again.
    w.Equation("EQL_Eqn126", m.E_(1).DERIVATIVE() * (3600 / m.TIMESCALER), m.F_IN * m.H_(0) - m.F_(1) * m.H_(1) + m.Q_(1));
    w.Group(66);
    for (int i : Integers(kestrel::Range(2, n - 1)))
        w.Equation("EQL_Eqn127", m.E_(i).DERIVATIVE() * (3600 / m.TIMESCALER), m.F_(i - 1) * m.H_(i - 1) - m.F_(i) * m.H_(i) + m.Q_(i));
    w.Group(67);
    // The flows in and out are equal by Eqn66, so the duty shows directly in the enthalpy: with a
    // flow of 10 and Q_(n) = 20, H_(n) lies 2 above H_(n - 1).
    w.Equation("EQL_Eqn128", -(m.F_(n - 1) * m.H_(n - 1) - m.F_(n) * m.H_(n) + m.Q_(n)));
}

// ---- heat holdup and heat transfer (groups 68 to 70) ----

void HeatTransfer(Walk& w, Pipe& m, const PipeIntOptions& o, int n) {
    w.Group(68);
    // E = M H - P V for one phase, ML HL + MV HV - P V for more.
    for (int i : Integers(kestrel::Range(1, n - 1))) {
        // UCF13 brings pressure times volume to the energy unit of the holdup. The residuals below
        // add this term to E_ and subtract the enthalpy held, which is the same as E = M H - P V.
        auto work = *m.UCF13 * m.P_(i) * m.V_(i);
        switch (o.phases) {
            case Phases::VaporOnly: w.Equation("EQL_Eqn129", m.E_(i) + (work - m.M_(i) * m.H_(i))); break;
            case Phases::LiquidOnly: w.Equation("EQL_Eqn130", m.E_(i) + (work - m.M_(i) * m.H_(i))); break;
            case Phases::VaporLiquid:
            // The point's H_ cannot be used with several phases, as the enthalpy stored depends on
            // how much of each phase the element holds, not on the mixture flowing through it.
            case Phases::VaporLiquidLiquid: w.Equation("EQL_Eqn131", m.E_(i) + (work - (m.ML_(i) * m.HL_(i) + m.MV_(i) * m.HV_(i)))); break;
            case Phases::SolidOnly:
            case Phases::LiquidFreeWater:
            case Phases::LiquidLiquid:
            case Phases::VaporLiquidFreeWater:
            case Phases::Other: break;
        }
    }
    w.Group(69);
    // Through the wall of one element length to the ambient temperature at the point, which runs
    // linearly from "TAMB_IN" at the inlet to "TAMB_OUT" at the outlet point; and a heat flux.
    const bool ambient = o.ambient == kestrel::YesNo::Yes;
    const bool flux = o.flux == kestrel::YesNo::Yes;
    // Without the thermal option, or with neither heat source chosen, no equation for Q_ is
    // written in this group.
    if (o.Thermal() && (ambient || flux)) {
        for (auto i : Each(m.NPOINTS)) {
            // The duty is positive when the surroundings are warmer than the point, so it heats
            // the contents. The ambient temperature is interpolated by point number: from 20 to 30
            // with NPTS = 5, point 2 sees 20 + 2 / 5 * 10 = 24, and point 5 sees TAMB_OUT.
            auto wall = *m.UCF6 * m.U * (*m.PI * m.DIAM * (m.DX * (m.TAMB_IN + Index(i) / m.NPTS * (m.TAMB_OUT - m.TAMB_IN) - m.T_(i))));
            // The flux is multiplied by the length DX alone, without the circumference, so QAD
            // counts per unit of pipe length.
            auto fluxed = 0.001 * (*m.UCF6 * m.QAD * m.DX);
            if (ambient && flux)
                w.Equation("EQL_Eqn132", m.Q_(i), wall + fluxed);
            else if (ambient)
                w.Equation("EQL_Eqn133", m.Q_(i), wall);
            else
                w.Equation("EQL_Eqn134", m.Q_(i), fluxed);
        }
    }
    w.Group(70);
    // This also determines Q_ at each point, now from the requested QR_ and the limits. One
    // equation for Q_ per point therefore relies on the options not selecting this group together
    // with the heat transfer of group 69.
    if (o.LimitedDuty())
        for (int i : Each(m.NPOINTS))
            kestrel::common::LimitedDuty(w, kestrel::common::DutyLimits::Of(m, m.QR_(i), m.T_(i)), "EQL_Eqn135", kPointDutySite, m.Q_(i));
}

// ---- point property models (group 71) ----

void PointPropertyLinks(Walk& w, Pipe& m, const PipeIntOptions& o) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    const auto tie = Tie(w, Each(comps)).Run(71);
    // The tie carries its own group number, but the mean-liquid equations of the three-phase case
    // are written straight through w, so the group is also set here.
    w.Group(71);
    switch (o.phases) {
        case Phases::VaporOnly:
            for (int i : Each(m.NPOINTS)) {
                EQL_PROPS_VAPOR& p = m.PVAP_(i);
                tie("EQL_Eqn136", p.T, m.T_(i));
                tie("EQL_Eqn137", p.P, m.P_(i));
                tie.Each("EQL_Eqn138", p.Z, Row(m.Z_, i));
                // With one phase the model's phase enthalpy is the point's total, so it goes to
                // H_. The liquid case does the same with HL, while the flashes tie H, HL and HV
                // separately.
                tie("EQL_Eqn139", p.HV, m.H_(i));
                tie("EQL_Eqn140", p.RHOV, m.RHOV_(i));
                tie("EQL_Eqn141", p.MWV, m.MWV_(i));
            }
            break;
        case Phases::LiquidOnly:
            for (int i : Each(m.NPOINTS)) {
                EQL_PROPS_LIQUID& p = m.PLIQ_(i);
                tie("EQL_Eqn142", p.T, m.T_(i));
                tie("EQL_Eqn143", p.P, m.P_(i));
                tie.Each("EQL_Eqn144", p.Z, Row(m.Z_, i));
                tie("EQL_Eqn145", p.HL, m.H_(i));
                tie("EQL_Eqn146", p.RHOL, m.RHOL_(i));
                tie("EQL_Eqn147", p.MWL, m.MWL_(i));
            }
            break;
        case Phases::VaporLiquid:
            for (int i : Each(m.NPOINTS)) {
                EQL_PROPS_FLASH2& p = m.PFLASH2_(i);
                tie("EQL_Eqn148", p.T, m.T_(i));
                tie("EQL_Eqn149", p.P, m.P_(i));
                tie.Each("EQL_Eqn150", p.Z, Row(m.Z_, i));
                tie.Each("EQL_Eqn151", p.X, Row(m.X_, i));
                tie.Each("EQL_Eqn152", p.Y, Row(m.Y_, i));
                tie("EQL_Eqn153", p.LF, m.LF_(i));
                tie("EQL_Eqn154", p.VF, m.VF_(i));
                tie("EQL_Eqn155", p.H, m.H_(i));
                tie("EQL_Eqn156", p.HL, m.HL_(i));
                tie("EQL_Eqn157", p.HV, m.HV_(i));
                tie("EQL_Eqn158", p.RHOL, m.RHOL_(i));
                tie("EQL_Eqn159", p.RHOV, m.RHOV_(i));
                tie("EQL_Eqn160", p.MWL, m.MWL_(i));
                tie("EQL_Eqn161", p.MWV, m.MWV_(i));
            }
            break;
        case Phases::VaporLiquidLiquid:
            for (int i : Each(m.NPOINTS)) {
                EQL_PROPS_FLASH3& p = m.PFLASH3_(i);
                tie("EQL_Eqn162", p.T, m.T_(i));
                tie("EQL_Eqn163", p.P, m.P_(i));
                tie.Each("EQL_Eqn164", p.Z, Row(m.Z_, i));
                tie.Each("EQL_Eqn165", p.X1, Row(m.X1_, i));
                tie.Each("EQL_Eqn166", p.X2, Row(m.X2_, i));
                tie.Each("EQL_Eqn167", p.Y, Row(m.Y_, i));
                // The flash gives the two liquid fractions but not their sum. LF_, which the
                // holdups and densities read, follows from Eqn181 below.
                tie("EQL_Eqn168", p.LF1, m.LF1_(i));
                tie("EQL_Eqn169", p.LF2, m.LF2_(i));
                tie("EQL_Eqn170", p.VF, m.VF_(i));
                tie("EQL_Eqn171", p.H, m.H_(i));
                tie("EQL_Eqn172", p.HL1, m.HL1_(i));
                tie("EQL_Eqn173", p.HL2, m.HL2_(i));
                tie("EQL_Eqn174", p.HV, m.HV_(i));
                tie("EQL_Eqn175", p.RHOL1, m.RHOL1_(i));
                tie("EQL_Eqn176", p.RHOL2, m.RHOL2_(i));
                tie("EQL_Eqn177", p.RHOV, m.RHOV_(i));
                tie("EQL_Eqn178", p.MWL1, m.MWL1_(i));
                tie("EQL_Eqn179", p.MWL2, m.MWL2_(i));
                tie("EQL_Eqn180", p.MWV, m.MWV_(i));
                // The mixed liquid of the point from its two liquids and the split.
                w.Equation("EQL_Eqn181", m.LF_(i), m.LF1_(i) + m.LF2_(i));
                for (const char* c : Each(comps))
                    w.Equation("EQL_Eqn182", m.X_(i, c), m.BETA_(i) * m.X1_(i, c) + (1 - m.BETA_(i)) * m.X2_(i, c));
                // Weighted by the molar split: BETA_ = 0.75 with -100 and -200 gives -75 - 50 =
                // -125. The heat holdup uses this value with the total liquid holdup ML_ (Eqn131).
                w.Equation("EQL_Eqn183", m.HL_(i), m.BETA_(i) * m.HL1_(i) + (1 - m.BETA_(i)) * m.HL2_(i));
                // This determines the BETA_ used in the equations just above and by the mean
                // liquid's molar weight and density in MixtureProperties.
                kestrel::common::Divide(w, "EQL_Eqn184", kPointSplitSite, m.LF1_(i), m.LF_(i), m.BETA_(i));
            }
            break;
        case Phases::SolidOnly:
        case Phases::LiquidFreeWater:
        case Phases::LiquidLiquid:
        case Phases::VaporLiquidFreeWater:
        case Phases::Other: break;
    }
}

// ---- flow and hydraulic properties (groups 72 to 82) ----

// Groups 72 to 76: the flows from the velocities, the relative roughness, the compressibility and the
// liquid volume fractions.
void FlowsAndLiquidFraction(Walk& w, Pipe& m, const PipeIntOptions& o, int n) {
    // The range includes the outlet point n, as a velocity and hydraulic values are needed there
    // even though it holds no material.
    const auto points = Integers(kestrel::Range(1, n));
    w.Group(72);
    // Velocity times area times molar density is a molar flow, brought to the flow unit by UCF1.
    // The flows are also set by the balances, so in effect this relation gives the velocity.
    w.Equation("EQL_Eqn185", m.F_IN, *m.UCF1 * m.VEL_(0) * (m.AREA_PIPE * m.RHO_(0)));
    w.Group(73);
    for (int i : points) w.Equation("EQL_Eqn186", m.F_(i), *m.UCF1 * m.VEL_(i) * (m.AREA_PIPE * m.RHO_(i)));
    w.Group(74);
    w.Equation("EQL_Eqn187", m.RELRUF, m.RUFF / m.DIAM);
    w.Group(75);
    // Sets ZAVG to 1 for every phase set.
    w.Equation("EQL_Eqn188", -1.0 + m.ZAVG);
    w.Group(76);
    switch (o.phases) {
        case Phases::VaporOnly:
            // The volume fraction is set to zero for vapour and, in the next case, to one for
            // liquid. The pressure-drop elements read LFVOL for every phase set, so it needs a
            // value even when there is only one phase.
            w.Equation("EQL_Eqn189", m.LFVOL_(0));
            for (int i : points) w.Equation("EQL_Eqn190", m.LFVOL_(i));
            break;
        case Phases::LiquidOnly:
            w.Equation("EQL_Eqn191", -1.0 + m.LFVOL_(0));
            for (int i : Each(m.NPOINTS)) w.Equation("EQL_Eqn192", -1.0 + m.LFVOL_(i));
            break;
        case Phases::VaporLiquid:
        case Phases::VaporLiquidLiquid:
            // LF_ RHO_ is the liquid's moles per volume of mixture; divided by RHOL_ it is the
            // liquid's share of the volume. For example LF_ = 0.5, RHO_ = 1 and RHOL_ = 10 give
            // 0.05: half of the moles but a twentieth of the volume. The product form avoids the
            // division.
            w.Equation("EQL_Eqn193", m.LFVOL_(0) * m.RHOL_(0), m.LF_(0) * m.RHO_(0));
            for (int i : Each(m.NPOINTS)) w.Equation("EQL_Eqn194", m.LFVOL_(i) * m.RHOL_(i), m.LF_(i) * m.RHO_(i));
            break;
        case Phases::SolidOnly:
        case Phases::LiquidFreeWater:
        case Phases::LiquidLiquid:
        case Phases::VaporLiquidFreeWater:
        case Phases::Other: break;
    }
}

// Group 77: each point's mixture viscosity and its phases' viscosities from the routines over their
// compositions, the inlet point's first.
void Viscosities(Walk& w, Pipe& m, const PipeIntOptions& o, int n) {
    const auto points = Integers(kestrel::Range(1, n));
    w.Group(77);
    // The liquid's weight is its volume fraction from group 76, so at LFVOL_ = 0 the mixture has
    // the vapour's viscosity and at 1 the liquid's.
    auto mixed = [&](int i) { return m.LFVOL_(i) * m.VISL_(i) + (1.0 - m.LFVOL_(i)) * m.VISG_(i); };
    switch (o.phases) {
        case Phases::VaporOnly:
            w.Equation("EQL_Eqn195", m.VISMX_(0), m.VISG_(0));
            // The inlet composition is held in Z_IN and not in a row of Z_, so point 0 needs a
            // call of its own, apart from the loop.
            PropertyCall<EQLProc_PVISC_VAP>(w, *m.ComponentList(), "EQL_Eqn196", kInletVapourViscositySite, m.T_(0), m.P_(0), m.Z_IN,
                                            m.VISG_(0));
            for (int i : points) {
                w.Equation("EQL_Eqn197", m.VISMX_(i), m.VISG_(i));
                PropertyCall<EQLProc_PVISC_VAP>(w, *m.ComponentList(), "EQL_Eqn198", kVapourViscositySite, m.T_(i), m.P_(i), Row(m.Z_, i),
                                                m.VISG_(i));
            }
            break;
        case Phases::LiquidOnly:
            // The inlet point's liquid viscosity is at the port's temperature.
            w.Equation("EQL_Eqn199", m.VISMX_(0), m.VISL_(0));
            // For a liquid feed Eqn54 sets the port's temperature equal to T_(0), so both names
            // stand for the same value here.
            PropertyCall<EQLProc_PVISC_LIQ>(w, *m.ComponentList(), "EQL_Eqn200", kInletLiquidViscositySite, m.IN_F.T, m.P_(0), m.Z_IN,
                                            m.VISL_(0));
            for (int i : Each(m.NPOINTS)) {
                w.Equation("EQL_Eqn201", m.VISMX_(i), m.VISL_(i));
                PropertyCall<EQLProc_PVISC_LIQ>(w, *m.ComponentList(), "EQL_Eqn202", kLiquidViscositySite, m.T_(i), m.P_(i), Row(m.Z_, i),
                                                m.VISL_(i));
            }
            break;
        case Phases::VaporLiquid:
        case Phases::VaporLiquidLiquid:
            w.Equation("EQL_Eqn203", m.VISMX_(0), mixed(0));
            // X_IN comes from the inlet flash for two phases (Eqn15) and from the mean of both
            // liquids for three (Eqn117), so one call serves both phase sets.
            PropertyCall<EQLProc_PVISC_LIQ>(w, *m.ComponentList(), "EQL_Eqn204", kInletMixedLiquidViscositySite, m.T_(0), m.P_(0), m.X_IN,
                                            m.VISL_(0));
            PropertyCall<EQLProc_PVISC_VAP>(w, *m.ComponentList(), "EQL_Eqn205", kInletMixedVapourViscositySite, m.T_(0), m.P_(0), m.Y_IN,
                                            m.VISG_(0));
            for (int i : Each(m.NPOINTS)) {
                w.Equation("EQL_Eqn206", m.VISMX_(i), mixed(i));
                // The liquid routine takes X_ and the vapour routine Y_. For three phases X_ is
                // the mean liquid of Eqn182, so the two liquids share one viscosity.
                PropertyCall<EQLProc_PVISC_LIQ>(w, *m.ComponentList(), "EQL_Eqn207", kMixedLiquidViscositySite, m.T_(i), m.P_(i),
                                                Row(m.X_, i), m.VISL_(i));
                PropertyCall<EQLProc_PVISC_VAP>(w, *m.ComponentList(), "EQL_Eqn208", kMixedVapourViscositySite, m.T_(i), m.P_(i),
                                                Row(m.Y_, i), m.VISG_(i));
            }
            break;
        case Phases::SolidOnly:
        case Phases::LiquidFreeWater:
        case Phases::LiquidLiquid:
        case Phases::VaporLiquidFreeWater:
        case Phases::Other: break;
    }
}

// Groups 78 and 79: the surface tension of the overall composition in a single-phase pipe, of the
// liquid's in any other (also a phase set the pipe does not know), at the inlet point and then at
// every other.
void SurfaceTensions(Walk& w, Pipe& m, const PipeIntOptions& o, int n) {
    const auto points = Integers(kestrel::Range(1, n));
    w.Group(78);
    // A single-phase pipe writes no equation for X_IN or X_, so the overall composition has to be
    // used there. The loop below makes the same choice for the other points.
    if (o.SinglePhase())
        PropertyCall<EQLProc_PSURF_TENS>(w, *m.ComponentList(), "EQL_Eqn209", kInletTensionSite, m.T_(0), m.P_(0), m.Z_IN, m.SIGMA1_(0));
    else
        PropertyCall<EQLProc_PSURF_TENS>(w, *m.ComponentList(), "EQL_Eqn210", kInletLiquidTensionSite, m.T_(0), m.P_(0), m.X_IN,
                                         m.SIGMA1_(0));
    w.Group(79);
    for (int i : points) {
        if (o.SinglePhase())
            PropertyCall<EQLProc_PSURF_TENS>(w, *m.ComponentList(), "EQL_Eqn211", kTensionSite, m.T_(i), m.P_(i), Row(m.Z_, i),
                                             m.SIGMA1_(i));
        else
            PropertyCall<EQLProc_PSURF_TENS>(w, *m.ComponentList(), "EQL_Eqn212", kLiquidTensionSite, m.T_(i), m.P_(i), Row(m.X_, i),
                                             m.SIGMA1_(i));
    }
}

// Groups 80 to 82: the Reynolds numbers and friction factors, the inlet point's first.
void ReynoldsAndFriction(Walk& w, Pipe& m, int n) {
    const auto points = Integers(kestrel::Range(1, n));
    // Re mu 0.001 / 0.99989 = rho MW v D: the molar density and weight make the mass density.
    auto reynolds = [&](const char* name, int i) {
        // The products on both sides avoid a division by the viscosity. With RHO_ MW_ = 1000, a
        // velocity of 1 and a diameter of 0.1, the right side is 100; a viscosity of 1 then gives
        // a Reynolds number of about 99,989.
        w.Equation(name, kestrel::kReynoldsFactor * (m.REYNO_(i) * m.VISMX_(i)), m.RHO_(i) * m.MW_(i) * (m.VEL_(i) * m.DIAM));
    };
    w.Group(80);
    reynolds("EQL_Eqn213", 0);
    w.Group(81);
    // The friction factor depends on the Reynolds number and on RELRUF, which is one value for the
    // whole pipe (Eqn187).
    FrictionFactor(w, "EQL_Eqn214", kInletFrictionSite, m.REYNO_(0), m.RELRUF, m.FTP_(0));
    w.Group(82);
    // Within group 82 the Reynolds and friction equations alternate point by point, whereas point
    // 0 has a separate group for each.
    for (int i : points) {
        reynolds("EQL_Eqn215", i);
        FrictionFactor(w, "EQL_Eqn216", kFrictionSite, m.REYNO_(i), m.RELRUF, m.FTP_(i));
    }
}

// ---- pressure-drop elements, pressure profile and outlet (groups 83 to 105) ----

void PressureDropElements(Walk& w, Pipe& m, const PipeIntOptions& o, int n) {
    EQL_PIPEPRESCALC& first = m.PCALC_(0);
    // The tie is set up once on element 0 and used again for the other elements below, whose ties
    // are all between single variables and not compositions.
    Tie tie(w, first, m);
    // Each element ends at the next point; the last, at the outlet point, at its own.
    tie(83, "EQL_Eqn217", first.P_OUT, m.P_(1));
    tie(84, "EQL_Eqn218", first.VEL, m.VEL_(0));
    // A liquid-only pipe passes its liquid as both phases, a vapour-only pipe its vapour, both with
    // the mixture's molar weight; any other phase set passes each phase's own values.
    switch (o.phases) {
        case Phases::LiquidOnly:
            tie(85, "EQL_Eqn219", first.MWL, m.MW_(0));
            tie(85, "EQL_Eqn220", first.RHOL, m.RHOL_(0));
            tie(85, "EQL_Eqn221", first.VISL, m.VISL_(0));
            // In a liquid-only pipe MWV_, RHOV_ and VISG_ get no equations. Tying the element's
            // vapour inputs to them would leave those inputs undetermined, so they receive the
            // liquid's values.
            tie(85, "EQL_Eqn222", first.MWV, m.MW_(0));
            tie(85, "EQL_Eqn223", first.RHOV, m.RHOL_(0));
            tie(85, "EQL_Eqn224", first.VISG, m.VISL_(0));
            break;
        case Phases::VaporOnly:
            tie(85, "EQL_Eqn225", first.MWV, m.MW_(0));
            tie(85, "EQL_Eqn226", first.RHOV, m.RHOV_(0));
            tie(85, "EQL_Eqn227", first.VISG, m.VISG_(0));
            // The same substitution the other way round: a vapour-only pipe has no equations for
            // the liquid's values, so the element's liquid inputs take the vapour's.
            tie(85, "EQL_Eqn228", first.MWL, m.MW_(0));
            tie(85, "EQL_Eqn229", first.RHOL, m.RHOV_(0));
            tie(85, "EQL_Eqn230", first.VISL, m.VISG_(0));
            break;
        case Phases::VaporLiquid:
        case Phases::VaporLiquidLiquid:
        case Phases::SolidOnly:
        case Phases::LiquidFreeWater:
        case Phases::LiquidLiquid:
        case Phases::VaporLiquidFreeWater:
        case Phases::Other:
            tie(85, "EQL_Eqn231", first.MWV, m.MWV_(0));
            tie(85, "EQL_Eqn232", first.RHOV, m.RHOV_(0));
            tie(85, "EQL_Eqn233", first.VISG, m.VISG_(0));
            tie(85, "EQL_Eqn234", first.MWL, m.MWL_(0));
            tie(85, "EQL_Eqn235", first.RHOL, m.RHOL_(0));
            tie(85, "EQL_Eqn236", first.VISL, m.VISL_(0));
            break;
    }
    // The element takes the point's flow and gives back its drops, the frictional one unbounded.
    tie(86, "EQL_Eqn237", first.SIGMA1, m.SIGMA1_(0));
    // Inputs already determined in groups 76 to 82: the element is handed the Reynolds number,
    // friction factor and liquid volume fraction of its point.
    tie(87, "EQL_Eqn238", first.REYNO, m.REYNO_(0));
    tie(88, "EQL_Eqn239", first.FTP, m.FTP_(0));
    tie(89, "EQL_Eqn240", first.LFVOL, m.LFVOL_(0));
    // From here the direction is reversed: these are the element's results, passed to the point,
    // where PressureProfile adds them up.
    tie(90, "EQL_Eqn241", first.DP_FRIC_C, m.DP_FR_(0));
    tie(91, "EQL_Eqn242", first.DP_ELV, m.DP_ELV_(0));
    tie(92, "EQL_Eqn243", first.DP_ACC, m.DP_ACC_(0));
    w.Group(93);
    // Element i ends where point i + 1 begins. With n = 5, elements 1 to 4 end at P_(2) to P_(5).
    for (int i : Integers(kestrel::Range(1, n - 1))) tie(93, "EQL_Eqn244", m.PCALC_(i).P_OUT, m.P_(i + 1));
    // There is no point n + 1, so the outlet element closes on its own pressure; with n = 5,
    // elements 4 and 5 both end at P_(5).
    tie(94, "EQL_Eqn245", m.PCALC_(n).P_OUT, m.P_(n));
    w.Group(95);
    for (int i : Integers(kestrel::Range(1, n))) {
        // The remaining elements repeat the ties of element 0, but all in group 95 where element 0
        // has a group for nearly every tie. A change to the inputs of one has to be made in both
        // places.
        EQL_PIPEPRESCALC& e = m.PCALC_(i);
        tie(95, "EQL_Eqn246", e.VEL, m.VEL_(i));
        switch (o.phases) {
            case Phases::LiquidOnly:
                tie(95, "EQL_Eqn247", e.MWL, m.MW_(i));
                tie(95, "EQL_Eqn248", e.RHOL, m.RHOL_(i));
                tie(95, "EQL_Eqn249", e.VISL, m.VISL_(i));
                tie(95, "EQL_Eqn250", e.MWV, m.MW_(i));
                tie(95, "EQL_Eqn251", e.RHOV, m.RHOL_(i));
                tie(95, "EQL_Eqn252", e.VISG, m.VISL_(i));
                break;
            case Phases::VaporOnly:
                tie(95, "EQL_Eqn253", e.MWV, m.MW_(i));
                tie(95, "EQL_Eqn254", e.RHOV, m.RHOV_(i));
                tie(95, "EQL_Eqn255", e.VISG, m.VISG_(i));
                tie(95, "EQL_Eqn256", e.MWL, m.MW_(i));
                tie(95, "EQL_Eqn257", e.RHOL, m.RHOV_(i));
                tie(95, "EQL_Eqn258", e.VISL, m.VISG_(i));
                break;
            case Phases::VaporLiquid:
            case Phases::VaporLiquidLiquid:
            case Phases::SolidOnly:
            case Phases::LiquidFreeWater:
            case Phases::LiquidLiquid:
            case Phases::VaporLiquidFreeWater:
            case Phases::Other:
                // Also used for the phase sets the pipe writes no property equations for, so the
                // element's inputs are tied in every case.
                tie(95, "EQL_Eqn259", e.MWV, m.MWV_(i));
                tie(95, "EQL_Eqn260", e.RHOV, m.RHOV_(i));
                tie(95, "EQL_Eqn261", e.VISG, m.VISG_(i));
                tie(95, "EQL_Eqn262", e.MWL, m.MWL_(i));
                tie(95, "EQL_Eqn263", e.RHOL, m.RHOL_(i));
                tie(95, "EQL_Eqn264", e.VISL, m.VISL_(i));
                break;
        }
        tie(95, "EQL_Eqn265", e.SIGMA1, m.SIGMA1_(i));
        tie(95, "EQL_Eqn266", e.REYNO, m.REYNO_(i));
        tie(95, "EQL_Eqn267", e.FTP, m.FTP_(i));
        tie(95, "EQL_Eqn268", e.LFVOL, m.LFVOL_(i));
        tie(95, "EQL_Eqn269", e.DP_FRIC_C, m.DP_FR_(i));
        tie(95, "EQL_Eqn270", e.DP_ELV, m.DP_ELV_(i));
        tie(95, "EQL_Eqn271", e.DP_ACC, m.DP_ACC_(i));
    }
}

// Each point's pressure is the previous one's less its drop, the sum of the frictional, elevation
// and acceleration drops; the outlet point's drops enter no profile.
void PressureProfile(Walk& w, Pipe& m, int n) {
    // The drop belongs to the stretch that starts at point i, so it is the difference between
    // P_(i) and P_(i + 1).
    auto drop = [&](const char* name, int i) { w.Equation(name, m.P_DROP_(i), m.DP_FR_(i) + m.DP_ELV_(i) + m.DP_ACC_(i)); };
    w.Group(96);
    // Solved for the next point this is P_(1) = P_(0) - P_DROP_(0): 9 with a drop of 0.2 gives
    // 8.8.
    w.Equation("EQL_Eqn272", m.P_(1) + (m.P_DROP_(0) - m.P_(0)));
    w.Group(97);
    drop("EQL_Eqn273", 0);
    w.Group(98);
    // Each pass writes the pressure of point i and the drop of the point before it, so the drops
    // written run from 1 to n - 1 and P_DROP_(n) gets no equation here.
    for (int i : Integers(kestrel::Range(2, n))) {
        w.Equation("EQL_Eqn274", m.P_(i) + (m.P_DROP_(i - 1) - m.P_(i - 1)));
        drop("EQL_Eqn275", i - 1);
    }
    w.Group(99);
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    for (int i : Integers(kestrel::Range(1, n))) {
        w.Equation("EQL_Eqn276", m.RHOM_(i), m.RHO_(i) * m.MW_(i));
        // The erosion velocity is "CERO_VEL" over the root of the mass density.
        w.Equation("EQL_Eqn277", m.ERO_VEL_(i) * Sqrt(m.RHOM_(i)), m.CERO_VEL);
        w.Call<EQLProc_PPSONIC>(
            "EQL_Eqn278", kSonicSite, 0,
            [&](auto& b) {
                // The arguments are positional, so their order must match the procedure:
                // temperature, pressure, composition, molar weight and unit set, with the
                // resulting sonic velocity last.
                b.Argument(m.T_(i));
                b.Argument(m.P_(i));
                kestrel::common::VectorArgument(b, comps, Row(m.Z_, i));
                b.Argument(m.MW_(i));
                b.Argument(m.UOM);
                b.Argument(m.SONIC_VEL_(i));
            },
            10, &comps);
    }
}

void Outlet(Walk& w, Pipe& m, int n) {
    w.Group(100);
    w.Equation("EQL_Eqn279", m.OUT_P.F, m.F_(n));
    w.Group(101);
    // As at the inlet, only components known to both the port and the pipe are linked.
    for (const char* c : Intersect(*m.OUT_P.ComponentList(), *m.ComponentList())) w.Equation("EQL_Eqn280", m.OUT_P.Z(c), m.Z_(n, c));
    w.Group(102);
    w.Equation("EQL_Eqn281", m.OUT_P.T, m.T_(n));
    w.Group(103);
    w.Equation("EQL_Eqn282", m.OUT_P.H, m.H_(n));
    w.Group(104);
    w.Equation("EQL_Eqn283", m.OUT_P.P, m.P_(n));
    w.Group(105);
    // The port carries a molar volume, the reciprocal of the molar density: RHO_(n) = 4 gives V =
    // 0.25.
    w.Equation("EQL_Eqn284", 1.0, m.OUT_P.V * m.RHO_(n));
}

}  // namespace

void EQL_PIPE_INT::Equations(Walk& w) {
    // The number of points is read once and handed on, so every block agrees on which point is the
    // outlet.
    const int n = kestrel::pipe::Points(*this);
    // Like the number of points, the options are read once at the start, so all blocks choose
    // their branches from the same reading.
    const PipeIntOptions o = PipeIntOptions::Of(*this);
    // The calls follow the group numbers from 1 to 105. Since the groups are numbered inside the
    // blocks, moving a call would write them out of order.
    InletPropertyLinks(w, *this, o);
    Geometry(w, *this);
    InletLinks(w, *this, o);
    MaterialBalances(w, *this, o, n);
    Holdups(w, *this, o, n);
    MixtureProperties(w, *this, o);
    EnergyBalances(w, *this, o, n);
    HeatTransfer(w, *this, o, n);
    PointPropertyLinks(w, *this, o);
    FlowsAndLiquidFraction(w, *this, o, n);
    Viscosities(w, *this, o, n);
    SurfaceTensions(w, *this, o, n);
    ReynoldsAndFriction(w, *this, n);
    PressureDropElements(w, *this, o, n);
    PressureProfile(w, *this, n);
    Outlet(w, *this, n);
}
