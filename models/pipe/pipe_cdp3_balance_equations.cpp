// The lumped pipe's mole balance with the plug-flow delay and the flow direction (groups 194 to 200),
// and its mixture, energy and transport properties (groups 201 to 208). The blocks it writes as the
// second lumped pipe does live in models/pipe/parts/ (lumped_pipe_flow.h, lumped_pipe_properties.h);
// here stand its names, groups and call sites, and what only this pipe has: the balances on flows
// with a true-component chemistry, whose generation rates GEN (per mole of outlet flow) change the
// molar flow along the pipe.
#include "models/common/heater_outlets.h"
#include "models/pipe/parts/lumped_pipe_flow.h"
#include "models/pipe/parts/lumped_pipe_properties.h"
#include "models/pipe/pipe_cdp3_walk.h"

namespace kestrel::pipe::cdp3 {

using namespace kestrel::expr;

namespace {

// The pipe's shared members, with the feed port's flow as its inlet flow.
LumpedPipe Lumped(EQL_PIPE_CDP3& m) { return LumpedPipe::Of(m, (*m.IN_F).F); }

}  // namespace

// Writes groups 194 to 200, after the port ties of group 191 have fixed which port values stand
// for the pipe's two ends. The statements are equations to be solved together, not assignments, so
// one group may use a member that a later group determines, as ZDELAY and RHO_OUT are here.
// Options are read from `o` alone, as everywhere in the walk.
void MoleBalanceAndDelay(Walk& w, EQL_PIPE_CDP3& m, const PipeCdp3Options& o) {
    EQL_MATERIALPORTRPREV& inlet = *m.IN_F;
    EQL_MATERIALPORTRPREV& outlet = *m.OUT_P;
    // The pipe's own component list, not a port's: the sums and the component balances run over
    // all of it, whereas the port ties take only the components shared with the port.
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    const LumpedPipe p = Lumped(m);
    w.Group(194);
    // GEN comes from the electrolyte flash at the outlet (groups 31 and 113) and is counted per
    // mole of outlet flow, so the outlet flow is the one multiplied. With an outlet flow of 100
    // and generation rates that sum to 0.1, the inlet flow is 100 * (1 - 0.1) = 90: the chemistry
    // adds 10 on the way.
    if (o.trueComps == YesNo::Yes) {
        // F_in z_in(c) = F_out (z_out(c) - GEN(c)); summed over the components, the overall balance.
        w.Equation("EQL_Eqn224", inlet.F, outlet.F * (1.0 - Sigma(comps, m.GEN)));
        // Only the source of the inlet composition differs between the two branches. Together with
        // the overall balance they make the outlet fractions sum to one whenever the inlet ones do
        // and there is flow, so no separate summation equation is written.
        if (o.Delay()) {
            // ZDELAY takes the place of Z_IN, so a change at the inlet reaches the outlet only
            // through the delay block of group 196. Both this choice and that block hang on
            // o.Delay() and must go on doing so, or ZDELAY would be used without its equations.
            for (auto c : Each(comps)) w.Equation("EQL_Eqn225", inlet.F * m.ZDELAY(c), outlet.F * (m.Z_OUT(c) - m.GEN(c)));
        } else {
            // Continuing the numbers above, a component with an outlet fraction of 0.3 and a
            // generation rate of 0.05 gives 100 * (0.3 - 0.05) = 25, so its inlet fraction is 25 /
            // 90, about 0.278.
            for (auto c : Each(comps)) w.Equation("EQL_Eqn226", inlet.F * m.Z_IN(c), outlet.F * (m.Z_OUT(c) - m.GEN(c)));
        }
    } else {
        // Without generation the two molar flows are equal and cancel from the component balances,
        // which is why the composition needs no flow factor in this branch.
        w.Equation("EQL_Eqn227", inlet.F, outlet.F);
        OutletComposition(w, p, o.Delay(), {.delayed = "EQL_Eqn228", .plain = "EQL_Eqn229"});
    }
    w.Group(195);
    // The reciprocal is written as a product, so no division by the density arises: a molar
    // density of 20 gives a molar volume of 0.05.
    w.Equation("EQL_Eqn230", 1.0, outlet.V * m.RHO_OUT);
    if (o.Delay()) {
        // The group is opened inside the branch because it belongs to the delay alone; the flow
        // quantities below start at an explicit 197 and do not count on it.
        w.Group(196);
        constexpr int kSolutionModeSite = 236760432;
        PlugFlowDelay(w, p,
                      {.solutionMode = {.name = "EQL_Eqn231", .site = kSolutionModeSite},
                       .flowIf = "EQL_If10",
                       .flowMagnitude = "EQL_Eqn232",
                       .flowFloor = "EQL_Eqn233",
                       .modeIf = "EQL_If11",
                       .relaxed = "EQL_Eqn234",
                       .cumulative = "EQL_Eqn235",
                       .previous = "EQL_Eqn236",
                       .startIf = "EQL_If12",
                       .startFlow = "EQL_Eqn237",
                       .heldStartFlow = "EQL_Eqn238",
                       .windowIf = "EQL_If13",
                       .window = "EQL_Eqn239",
                       .startFlowIf = "EQL_If14",
                       .earlyWindow = "EQL_Eqn240",
                       .noFlow = "EQL_Eqn241",
                       .composition = "EQL_Eqn242",
                       .enthalpy = "EQL_Eqn243"});
    }
    // The forward and backward sets name the same four variables, because both branches of a
    // run-time IF must take the same equations. A variable added to one direction needs its
    // counterpart in the other.
    FlowQuantities(w, p, o.reverseFlow, 197,
                   {.volumetric = "EQL_Eqn244",
                    .inletVelocity = "EQL_Eqn245",
                    .outletVelocity = "EQL_Eqn246",
                    .signIf = "EQL_If16",
                    .forward = {.VEL = "EQL_Eqn247", .VEL_IN = "EQL_Eqn248", .REYNO = "EQL_Eqn249", .REYNO_IN = "EQL_Eqn250"},
                    .backward = {.VEL = "EQL_Eqn251", .VEL_IN = "EQL_Eqn252", .REYNO = "EQL_Eqn253", .REYNO_IN = "EQL_Eqn254"},
                    .fixed = {.VEL = "EQL_Eqn255", .VEL_IN = "EQL_Eqn256", .REYNO = "EQL_Eqn257", .REYNO_IN = "EQL_Eqn258"}});
}

// Writes groups 201 to 208. Heat runs through three of them: group 204 sets the duty Q, group 203
// turns it into the enthalpy change per mole H_DIFF, and group 202 uses that to tie the outlet
// enthalpy to the inlet one.
void MixtureEnergyAndTransport(Walk& w, EQL_PIPE_CDP3& m, const PipeCdp3Options& o) {
    EQL_MATERIALPORTRPREV& inlet = *m.IN_F;
    EQL_MATERIALPORTRPREV& outlet = *m.OUT_P;
    const LumpedPipe p = Lumped(m);
    w.Group(201);
    constexpr int kInletBetaSite = 236765360;
    constexpr int kOutletBetaSite = 236765488;
    // Each phase case has its own set of names, and `o.phases` selects among them. The cases with
    // two liquids also carry names for a combined liquid (MWL, RHOL, X) beside those of the whole
    // mixture. The free-water flash and the three-phase flash tie the same pipe members, so one
    // three-phase set can serve both.
    MixtureDensityAndWeight(
        w, p, o.phases,
        {.vapour = {.RHO_IN = "EQL_Eqn259", .RHO_OUT = "EQL_Eqn260", .MW = "EQL_Eqn261", .MW_OUT = "EQL_Eqn262"},
         .liquid = {.RHO_IN = "EQL_Eqn263", .RHO_OUT = "EQL_Eqn264", .MW = "EQL_Eqn265", .MW_OUT = "EQL_Eqn266"},
         .freeWaterLiquid = {.liquid = {.MWL = "EQL_Eqn267",
                                        .MWL_OUT = "EQL_Eqn268",
                                        .RHOL_IN = "EQL_Eqn273",
                                        .RHOL_OUT = "EQL_Eqn274",
                                        .X_IN = "EQL_Eqn275",
                                        .X_OUT = "EQL_Eqn276"},
                             .MW = "EQL_Eqn269",
                             .MW_OUT = "EQL_Eqn270",
                             .RHO_IN = "EQL_Eqn271",
                             .RHO_OUT = "EQL_Eqn272",
                             .BETA_IN = "EQL_Eqn277",
                             .BETA_OUT = "EQL_Eqn278"},
         .vapourLiquid = {.MW = "EQL_Eqn279", .MW_OUT = "EQL_Eqn280", .RHO_IN = "EQL_Eqn281", .RHO_OUT = "EQL_Eqn282"},
         .threePhase = {.liquid = {.MWL = "EQL_Eqn283",
                                   .MWL_OUT = "EQL_Eqn284",
                                   .RHOL_IN = "EQL_Eqn291",
                                   .RHOL_OUT = "EQL_Eqn292",
                                   .X_IN = "EQL_Eqn293",
                                   .X_OUT = "EQL_Eqn294"},
                        .mixture = {.MW = "EQL_Eqn285", .MW_OUT = "EQL_Eqn286", .RHO_IN = "EQL_Eqn289", .RHO_OUT = "EQL_Eqn290"},
                        .LF_IN = "EQL_Eqn287",
                        .LF_OUT = "EQL_Eqn288",
                        .BETA_IN = {.name = "EQL_Eqn295", .site = kInletBetaSite},
                        .BETA_OUT = {.name = "EQL_Eqn296", .site = kOutletBetaSite}}});
    // The energy balance: per mole without a true-component chemistry, on flows with one, whose
    // generation changes the molar flow; from the delayed inlet enthalpy with the plug-flow delay.
    w.Group(202);
    // The flows cannot be cancelled here. With an inlet flow of 90, an outlet flow of 100, H_IN =
    // -200 and H_DIFF = 2, the outlet enthalpy is 90 * (-198) / 100 = -178.2; a balance per mole
    // would give -198.
    if (o.trueComps == YesNo::Yes) {
        // The delay replaces only the inlet enthalpy. The heat term keeps the inlet flow in both
        // forms, since H_DIFF is counted per mole of that flow.
        if (o.Delay())
            w.Equation("EQL_Eqn297", inlet.F * m.HDELAY - outlet.F * m.H_OUT + inlet.F * m.H_DIFF);
        else
            w.Equation("EQL_Eqn298", inlet.F * m.H_IN - outlet.F * m.H_OUT + inlet.F * m.H_DIFF);
    } else {
        MolarEnergyBalance(w, p, o.Delay(), {.delayed = "EQL_Eqn299", .plain = "EQL_Eqn300"});
    }
    w.Group(203);
    constexpr int kHeatDifferenceSite = 236766064;
    // H_DIFF is Q over the inlet flow, for example 180 / 90 = 2. The divisor must stay the same
    // flow that multiplies H_DIFF in group 202, so that the product gives back exactly Q.
    common::Divide(w, "EQL_Eqn301", kHeatDifferenceSite, m.Q, inlet.F, m.H_DIFF);
    w.Group(204);
    constexpr int kDutyLimitSite = 236766256;
    // The settings are externals held by the block, hence the dereferencing; they are handed over
    // by field name, which keeps the two ambient temperatures from being swapped unnoticed. The
    // five names are alternatives for the duty, chosen by the heat, ambient and flux options.
    HeatDuty(w, p, {.U = *m.U, .DIAM = *m.DIAM, .L = *m.L, .T_AMB_IN = *m.T_AMB_IN, .T_AMB_OUT = *m.T_AMB_OUT, .Q_FLUX_L = *m.Q_FLUX_L},
             {.heat = o.heat, .ambient = o.ambient, .flux = o.flux},
             {.limited = {.name = "EQL_Eqn302", .site = kDutyLimitSite},
              .wallAndFlux = "EQL_Eqn303",
              .wall = "EQL_Eqn304",
              .flux = "EQL_Eqn305",
              .none = "EQL_Eqn306"});
    // These twelve sites form inlet and outlet pairs, one pair for each property and phase case
    // below. All are plain integers, so the compiler would not notice an inlet site placed beside
    // an outlet equation.
    constexpr int kInletVapourViscositySite = 236767792;
    constexpr int kOutletVapourViscositySite = 236767920;
    constexpr int kInletLiquidViscositySite = 236768432;
    constexpr int kOutletLiquidViscositySite = 236768560;
    constexpr int kInletMixedVapourViscositySite = 236768880;
    constexpr int kOutletMixedVapourViscositySite = 236769008;
    constexpr int kInletMixedLiquidViscositySite = 236769200;
    constexpr int kOutletMixedLiquidViscositySite = 236769328;
    constexpr int kInletSurfaceTensionSite = 236769584;
    constexpr int kOutletSurfaceTensionSite = 236769712;
    constexpr int kInletLiquidSurfaceTensionSite = 236769904;
    constexpr int kOutletLiquidSurfaceTensionSite = 236770032;
    // Starts at group 205 and runs to 208. The phase case decides which fraction and viscosity
    // names are used, and the polymer option is passed along as well. The designated initializers
    // here must follow the order in which the fields are declared, so entries cannot be rearranged
    // to put the equation numbers in sequence.
    TransportProperties(w, p, *m.RUFF, *m.DIAM, o.phases, o.polymer, 205,
                        {.RELRUF = "EQL_Eqn307",
                         .vapourFraction = {.LFVOL = "EQL_Eqn308", .LFVOL_IN = "EQL_Eqn309"},
                         .liquidFraction = {.LFVOL = "EQL_Eqn310", .LFVOL_IN = "EQL_Eqn311"},
                         .mixedFraction = {.LFVOL = "EQL_Eqn313", .LFVOL_IN = "EQL_Eqn312"},
                         .vapourViscosity = {.VISMX_IN = "EQL_Eqn314",
                                             .absentIn = "EQL_Eqn315",
                                             .VISMX = "EQL_Eqn316",
                                             .absent = "EQL_Eqn317",
                                             .inlet = {.name = "EQL_Eqn318", .site = kInletVapourViscositySite},
                                             .outlet = {.name = "EQL_Eqn319", .site = kOutletVapourViscositySite}},
                         .liquidViscosity = {.VISMX_IN = "EQL_Eqn320",
                                             .absentIn = "EQL_Eqn321",
                                             .VISMX = "EQL_Eqn322",
                                             .absent = "EQL_Eqn323",
                                             .inlet = {.name = "EQL_Eqn324", .site = kInletLiquidViscositySite},
                                             .outlet = {.name = "EQL_Eqn325", .site = kOutletLiquidViscositySite}},
                         .mixedViscosity = {.VISMX_IN = "EQL_Eqn326",
                                            .VISMX = "EQL_Eqn327",
                                            .vapourIn = {.name = "EQL_Eqn328", .site = kInletMixedVapourViscositySite},
                                            .vapourOut = {.name = "EQL_Eqn329", .site = kOutletMixedVapourViscositySite},
                                            .liquidIn = {.name = "EQL_Eqn330", .site = kInletMixedLiquidViscositySite},
                                            .liquidOut = {.name = "EQL_Eqn331", .site = kOutletMixedLiquidViscositySite}},
                         .overallSurfaceTension = {.inlet = {.name = "EQL_Eqn332", .site = kInletSurfaceTensionSite},
                                                   .outlet = {.name = "EQL_Eqn333", .site = kOutletSurfaceTensionSite}},
                         .liquidSurfaceTension = {.inlet = {.name = "EQL_Eqn334", .site = kInletLiquidSurfaceTensionSite},
                                                  .outlet = {.name = "EQL_Eqn335", .site = kOutletLiquidSurfaceTensionSite}}});
}

}  // namespace kestrel::pipe::cdp3
